#include "forms/qt/x11.h"

#include <QGuiApplication>
#include <QScreen>

#if TUMARKO_X11 && QT_CONFIG(xcb)

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace forms::qt::x11 {

namespace {

// Reply structures of libxcb are malloc'd.
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* connection() {
    auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return native != nullptr ? native->connection() : nullptr;
}

xcb_screen_t* rootScreen(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr),
        &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property of 32-bit items; empty when it is not there.
std::vector<std::uint32_t> property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name) {
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
        &std::free);
    if (!r || r->format != 32) {
        return {};
    }
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    return {items, items + xcb_get_property_value_length(r.get()) / 4};
}

void setProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type,
                 const std::vector<std::uint32_t>& items) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, name, type, 32, items.size(), items.data());
}

// A window manager runs when the root names a live check window that names itself.
bool windowManagerRuns(xcb_connection_t* c) {
    const xcb_window_t root = rootScreen(c)->root;
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto named = property(c, root, check);
    return !named.empty() && property(c, named.front(), check) == named;
}

bool supported(xcb_connection_t* c, xcb_atom_t what) {
    const auto all = property(c, rootScreen(c)->root, atom(c, "_NET_SUPPORTED"));
    return std::find(all.begin(), all.end(), what) != all.end();
}

std::optional<QMargins> marginsFrom(const std::vector<std::uint32_t>& extents) {
    if (extents.size() != 4) {
        return std::nullopt;
    }
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

// The screen in device pixels. Qt keeps a screen's top left in device pixels; only its size
// is scaled, so a lone screen is read from the root window instead.
QRect nativeGeometry(xcb_connection_t* c, const QScreen& screen) {
    if (QGuiApplication::screens().size() == 1) {
        const xcb_screen_t* s = rootScreen(c);
        return {0, 0, s->width_in_pixels, s->height_in_pixels};
    }
    const QRect logical = screen.geometry();
    return {logical.topLeft(), (QSizeF(logical.size()) * screen.devicePixelRatio()).toSize()};
}

enum : std::uint32_t { MotifFunctions = 1, MotifResize = 2, MotifMove = 4, MotifMaximise = 16 };

} // namespace

bool active() {
    return QGuiApplication::platformName() == QLatin1String("xcb") && connection() != nullptr;
}

std::optional<QMargins> requestFrameExtents(WId window) {
    xcb_connection_t* c = connection();
    if (c == nullptr || !windowManagerRuns(c)) {
        return QMargins();
    }
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    if (!supported(c, request)) {
        return std::nullopt;
    }
    const auto w = xcb_window_t(window);
    xcb_delete_property(c, w, extents);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = w;
    message.type = request;
    xcb_send_event(c, 0, rootScreen(c)->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    // The answer comes as a property; its notification is Qt's to read, so the property is
    // polled. A window manager answers within a few milliseconds, or never.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    do {
        if (auto m = marginsFrom(property(c, w, extents))) {
            return m;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

std::optional<QMargins> frameExtents(WId window) {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return std::nullopt;
    }
    return marginsFrom(property(c, xcb_window_t(window), atom(c, "_NET_FRAME_EXTENTS")));
}

QRect workArea(const QScreen& screen) {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return {};
    }
    const QRect whole = nativeGeometry(c, screen);
    const xcb_window_t root = rootScreen(c)->root;
    const auto areas = property(c, root, atom(c, "_NET_WORKAREA"));
    const auto desktop = property(c, root, atom(c, "_NET_CURRENT_DESKTOP"));
    const std::size_t at = 4 * (desktop.empty() ? 0 : desktop.front());
    if (areas.size() < at + 4) {
        return whole;
    }
    return whole.intersected(
        QRect(int(areas[at]), int(areas[at + 1]), int(areas[at + 2]), int(areas[at + 3])));
}

void prepare(WId window, bool movable, bool taskbarEntry) {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return;
    }
    const auto w = xcb_window_t(window);
    // Qt always offers a resize; some window managers read that alone, not the size limits.
    const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    auto hints = property(c, w, motif);
    if (hints.size() == 5 && (hints[0] & MotifFunctions) != 0) {
        const std::uint32_t held = movable ? 0 : std::uint32_t(MotifMove);
        hints[1] &= ~(MotifResize | MotifMaximise | held);
        setProperty(c, w, motif, motif, hints);
    }
    if (!taskbarEntry) {
        // Qt adds its own states to these when it maps the window.
        const xcb_atom_t state = atom(c, "_NET_WM_STATE");
        auto states = property(c, w, state);
        states.push_back(atom(c, "_NET_WM_STATE_SKIP_TASKBAR"));
        setProperty(c, w, state, XCB_ATOM_ATOM, states);
    }
    xcb_flush(c);
}

void focus(WId window) {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return;
    }
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window), XCB_CURRENT_TIME);
    xcb_flush(c);
}

void fix(WId window, const QRect& client) {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return;
    }
    const auto w = xcb_window_t(window);
    enum : std::uint32_t { USPosition = 1, USSize = 2, PMinSize = 16, PMaxSize = 32 };
    enum : std::uint32_t { PWinGravity = 512, StaticGravity = 10 };
    const auto x = std::uint32_t(client.x());
    const auto y = std::uint32_t(client.y());
    const auto width = std::uint32_t(client.width());
    const auto height = std::uint32_t(client.height());
    // WM_SIZE_HINTS: the client itself is placed, not its frame, and it has one size only.
    // The limits go first, or a window manager would hold the window at its old size.
    setProperty(c, w, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
                {USPosition | USSize | PMinSize | PMaxSize | PWinGravity, x, y, width, height,
                 width, height, width, height, 0, 0, 0, 0, 0, 0, 0, 0, StaticGravity});
    const std::uint32_t values[] = {x, y, width, height};
    xcb_configure_window(c, w,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(c);
}

} // namespace forms::qt::x11

#else

namespace forms::qt::x11 {

bool active() {
    return false;
}
std::optional<QMargins> requestFrameExtents(WId) {
    return QMargins();
}
std::optional<QMargins> frameExtents(WId) {
    return std::nullopt;
}
QRect workArea(const QScreen& screen) {
    return screen.availableGeometry();
}
void prepare(WId, bool, bool) {}
void focus(WId) {}
void fix(WId, const QRect&) {}

} // namespace forms::qt::x11

#endif
