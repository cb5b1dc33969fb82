#pragma once

#include "forms/colour.h"

namespace drill {

// Set by the handlers; the layout starts the zero option's button in the green it turns
// back to.
inline constexpr forms::Colour kGreen = 0x0000FF00; // a right answer; the zero option off
inline constexpr forms::Colour kRed = 0x000000FF;   // a wrong answer; the zero option on

} // namespace drill
