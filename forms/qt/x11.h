#pragma once

#include <optional>

#include <QMargins>
#include <QRect>
#include <QWindow>

class QScreen;

// What a window needs from an X11 window manager beyond what Qt asks for it. Every rectangle
// and margin here is in device pixels, so that a fractional scale factor cannot leave the
// window a pixel off. Where the application does not run on X11, nothing here does anything.
namespace forms::qt::x11 {

// True when the application talks to an X server.
bool active();

// The frame that the window manager will draw around the window, asked before it maps: no
// margins when no window manager runs, none at all when one runs that cannot tell.
std::optional<QMargins> requestFrameExtents(WId window);

// The frame that the window manager says it drew, if it says.
std::optional<QMargins> frameExtents(WId window);

// The screen's work area: the screen less the panels and docks that reserve room on it.
QRect workArea(const QScreen& screen);

// Before the window maps: offers the window manager neither a resize nor a maximise, nor a
// move unless the window is movable, and says that the window stays off the taskbar when it
// has no taskbar entry.
void prepare(WId window, bool movable, bool taskbarEntry);

// Gives the shown window the keyboard.
void focus(WId window);

// Puts the client area at this rectangle and tells the window manager that it keeps that
// size.
void fix(WId window, const QRect& client);

} // namespace forms::qt::x11
