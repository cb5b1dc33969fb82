/*
 * Checks how the score, right answers minus wrong ones, sizes the ship picture. The table presets
 * the two counts and gives one answer, which reaches extreme scores without playing thousands of
 * rounds. The sequence tests play real answers instead, to cover what carries over from one answer
 * to the next, and one of them records the separate writes to height and width.
 */
#include "tests/core/drill_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace drill_test {
namespace {

struct ShipRow : Named {
    // The counts before the answer; suma and the size below are those after it, so 0 and 9 with a
    // wrong answer stand for a score of -10.
    int n, nn;
    bool right;
    int suma;
    float width, height;
};

using Ship = DrillTableTest<ShipRow>;

// The next exercise is 3+2= again, the text already shown: the ship is resized all the same.
TEST_P(Ship, SizesFromTheScoreAfterTheAnswer) {
    const ShipRow& row = GetParam();
    start();
    // The form keeps its counts as 16-bit integers, so 32766 is the highest preset that can still
    // take one more answer.
    form.n = static_cast<std::int16_t>(row.n);
    form.nn = static_cast<std::int16_t>(row.nn);
    answerEasy(row.right);
    EXPECT_EQ(form.suma, row.suma);
    // Exact comparison works because all the sizes are whole numbers that a float holds exactly.
    EXPECT_EQ(form.Image1.width(), row.width);
    EXPECT_EQ(form.Image1.height(), row.height);
}

// Width is 1335 + 100 * suma and height 1530 + 50 * suma, each capped at 32767. The width reaches
// its cap at 315 (32835 by formula), the height only at 625 (32780). Scores below -10 are sized as
// -8, so -11 gives 535 by 1130, larger than the 335 by 1030 of -10.
INSTANTIATE_TEST_SUITE_P(
    Scores, Ship,
    ::testing::Values(ShipRow{"score_minus_32767_as_minus_8", 0, 32766, false, -8, 535, 1130},
                      ShipRow{"score_minus_100_as_minus_8", 0, 99, false, -8, 535, 1130},
                      ShipRow{"score_minus_11_as_minus_8", 0, 10, false, -8, 535, 1130},
                      ShipRow{"score_minus_10_smallest", 0, 9, false, -10, 335, 1030},
                      ShipRow{"score_minus_9", 0, 8, false, -9, 435, 1080},
                      ShipRow{"score_minus_8", 0, 7, false, -8, 535, 1130},
                      ShipRow{"score_0", 5, 4, false, 0, 1335, 1530},
                      ShipRow{"score_0_from_full_counts", 32767, 32766, false, 0, 1335, 1530},
                      ShipRow{"score_1", 0, 0, true, 1, 1435, 1580},
                      ShipRow{"score_10", 9, 0, true, 10, 2335, 2030},
                      ShipRow{"score_100", 99, 0, true, 100, 11335, 6530},
                      ShipRow{"score_314_widest_by_formula", 313, 0, true, 314, 32735, 17230},
                      ShipRow{"score_315_width_capped", 314, 0, true, 315, 32767, 17280},
                      ShipRow{"score_624_highest_by_formula", 623, 0, true, 624, 32767, 32730},
                      ShipRow{"score_625_height_capped", 624, 0, true, 625, 32767, 32767},
                      ShipRow{"score_32767", 32766, 0, true, 32767, 32767, 32767}),
    RowName());

using ShipSequence = DrillTest;

TEST_F(ShipSequence, TenWrongAnswersGiveTheSmallestShipAndTheEleventhGrowsIt) {
    start();
    for (int k = 0; k < 10; ++k) {
        answerEasy(false);
    }
    EXPECT_EQ(form.Image1.width(), 335.0f);
    EXPECT_EQ(form.Image1.height(), 1030.0f);
    answerEasy(false);
    EXPECT_EQ(form.Image1.width(), 535.0f);
    EXPECT_EQ(form.Image1.height(), 1130.0f);
}

TEST_F(ShipSequence, ResetLeavesTheShipUntilTheNextAnswer) {
    start();
    for (int k = 0; k < 3; ++k) {
        answerEasy(true);
    }
    form.Command9.press();
    // Three right answers gave 1335 + 300 and 1530 + 150, and the reset leaves that size alone.
    // The next answer counts from zero, so the ship shrinks to the size for score 1.
    EXPECT_EQ(form.Image1.width(), 1635.0f);
    EXPECT_EQ(form.Image1.height(), 1680.0f);
    answerEasy(true);
    EXPECT_EQ(form.Image1.width(), 1435.0f);
    EXPECT_EQ(form.Image1.height(), 1580.0f);
}

// Stores both dimensions at every size event, so a write to one of them shows up next to the old
// value of the other. The cast requires that it be attached to pictures only.
class SizeRecorder : public forms::Observer {
public:
    void propertyChanged(forms::Control& control, forms::Property property) override {
        if (property == forms::Property::Size) {
            const auto& p = static_cast<forms::Picture&>(control);
            sizes.emplace_back(p.width(), p.height());
        }
    }
    std::vector<std::pair<float, float>> sizes;
};

TEST_F(ShipSequence, SetsTheHeightBeforeTheWidthInEveryAttemptThatWritesItsText) {
    start();
    SizeRecorder recorder;
    form.Image1.setObserver(&recorder);
    // The first attempt writes 0+0= and is dropped, the second stays.
    answer(true, 5, {{.a = 0, .b = 0, .pick = 0, .pick2 = 0, .side = 1}, accepted('+', 3, 2)});
    // The recorder is a local that ends with this test body, while the form lives on in the
    // fixture, so it is detached first.
    form.Image1.setObserver(nullptr);
    // The first pair has the new height beside the old width. The second attempt writes the same
    // two values again, and each write still raises an event.
    EXPECT_EQ(recorder.sizes, (std::vector<std::pair<float, float>>{
                                  {1335, 1580}, {1435, 1580}, {1435, 1580}, {1435, 1580}}));
}

} // namespace
} // namespace drill_test
