/*
 * Resolves a model colour for Qt: a plain value is split into its channels, a system one is
 * matched by index and read from the caller's palette. An index without a case gets the window
 * colour.
 */
#include "forms/qt/colours.h"

namespace forms::qt {

QColor toQColor(Colour colour, const QPalette& palette) {
    if (!isSystemColour(colour)) {
        return QColor(red(colour), green(colour), blue(colour));
    }
    switch (systemColourIndex(colour)) {
    case systemColourIndex(kActiveTitleBar):
        return palette.color(QPalette::Highlight);
    case systemColourIndex(kWindowText):
        return palette.color(QPalette::WindowText);
    case systemColourIndex(kButtonFace):
        return palette.color(QPalette::Button);
    case systemColourIndex(kButtonText):
        return palette.color(QPalette::ButtonText);
    default:
        return palette.color(QPalette::Window);
    }
}

} // namespace forms::qt
