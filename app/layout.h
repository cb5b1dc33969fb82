#pragma once

#include "forms/layout.h"

namespace app {

// The window of the drill as laid out: its settings and its 41 controls in drawing order.
const forms::Layout& form1Layout();

} // namespace app
