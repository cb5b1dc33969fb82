#include "forms/convert.h"

#include <gtest/gtest.h>

TEST(Convert, Placeholder) { EXPECT_EQ(forms::numberText(-3), "-3"); }
