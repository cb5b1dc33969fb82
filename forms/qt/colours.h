#pragma once

#include "forms/colour.h"

#include <QColor>
#include <QPalette>

namespace forms::qt {

// A 0x00BBGGRR value as a colour; a system colour is taken from the palette.
QColor toQColor(Colour colour, const QPalette& palette);

} // namespace forms::qt
