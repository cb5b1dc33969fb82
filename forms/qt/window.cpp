#include "forms/qt/window.h"

#include "forms/qt/colours.h"
#include "forms/qt/x11.h"

#include <algorithm>
#include <cmath>

#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace forms::qt {

namespace {
View* makeView(Control& control, Pictures& pictures, VisibilityBatch& batch, QWidget* parent) {
    switch (control.kind()) {
    case Kind::Button:
        return new ButtonView(static_cast<Button&>(control), pictures, batch, parent);
    case Kind::TextBox:
        return new TextBoxView(static_cast<TextBox&>(control), parent);
    case Kind::ScrollBar:
        return new ScrollBarView(static_cast<ScrollBar&>(control), parent);
    case Kind::Picture:
        return new PictureView(static_cast<Picture&>(control), pictures, batch, parent);
    case Kind::Label:
        return new LabelView(static_cast<Label&>(control), parent);
    }
    return nullptr;
}

// Pictures and labels form the layer behind the other controls.
bool inBackLayer(Kind kind) {
    return kind == Kind::Picture || kind == Kind::Label;
}

QIcon iconFrom(Pictures& pictures, const std::string& name) {
    QIcon icon;
    for (int side : {32, 16}) {
        const QPixmap pm =
            pictures.pixmap(name + "-" + std::to_string(side), QSize(side, side), 1.0);
        if (!pm.isNull()) {
            icon.addPixmap(pm);
        }
    }
    return icon;
}
} // namespace

Window::Window(Form& form, QWidget* parent) : QWidget(parent), m_form(form) {
    const WindowLayout& win = form.layout().window;
    setWindowTitle(QString::fromStdString(win.caption));
    if (win.toolWindow) {
        // A tool window has a narrow title bar and, on the desktops Qt serves, no taskbar
        // entry; only the close button is asked for.
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        // Qt lets no tool window end the application; this one is the whole program.
        setAttribute(Qt::WA_QuitOnClose, true);
    }
    if (!win.icon.empty()) {
        setWindowIcon(iconFrom(m_pictures, win.icon));
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!win.background.empty()) {
        m_pictures.prefetch(win.background, m_pictures.naturalSize(win.background),
                            devicePixelRatioF());
    }
    createViews();
    stack();
    orderTabs();
    if (win.maximised) {
        // On X11 the window is placed in device pixels, and no window manager maximises a
        // window of one size; elsewhere the platform is asked to maximise it as well.
        m_native = x11::active();
        if (!m_native) {
            setWindowState(Qt::WindowMaximized);
            fillScreen();
        }
    } else {
        setFixedSize(pixels(win.clientWidth), pixels(win.clientHeight));
    }
}

Window::~Window() {
    // The views leave their models before the pictures they draw from go.
    for (View* v : m_views) {
        delete &v->widget();
    }
}

void Window::createViews() {
    for (const auto& control : m_form.controls()) {
        View* v = makeView(*control, m_pictures, m_batch, this);
        v->mirrorAll();
        m_views.push_back(v);
    }
}

// Within a layer an earlier control lies over a later one, so each layer is raised from its
// last control to its first, the back layer before the front one.
void Window::stack() {
    for (bool back : {true, false}) {
        for (auto it = m_views.rbegin(); it != m_views.rend(); ++it) {
            if (inBackLayer((*it)->model().kind()) == back) {
                (*it)->widget().raise();
            }
        }
    }
}

void Window::orderTabs() {
    std::vector<View*> tabbed;
    for (View* v : m_views) {
        const ControlLayout& row = v->model().layout();
        const bool takesFocus =
            row.tabIndex && row.kind != Kind::Label && row.kind != Kind::Picture;
        v->widget().setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
        if (takesFocus) {
            tabbed.push_back(v);
        }
    }
    std::stable_sort(tabbed.begin(), tabbed.end(), [](View* x, View* y) {
        return *x->model().layout().tabIndex < *y->model().layout().tabIndex;
    });
    for (std::size_t k = 1; k < tabbed.size(); ++k) {
        QWidget::setTabOrder(&tabbed[k - 1]->widget(), &tabbed[k]->widget());
    }
    if (!tabbed.empty()) {
        tabbed.front()->widget().setFocus();
    }
}

// Maximised and fixed: the frame covers the screen's work area, and without a window
// manager to do it the window takes that place itself.
void Window::fillScreen() {
    QScreen* s = screen();
    if (s == nullptr) {
        return;
    }
    if (m_native) {
        fillScreenNatively(*s);
        return;
    }
    m_fittedFrame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const QRect client = s->availableGeometry().marginsRemoved(m_fittedFrame);
    setFixedSize(client.size());
    setGeometry(client);
}

// Logical pixels cannot name every device pixel at a fractional scale, so Qt gets a rectangle
// that covers the client and the X server gets the client exactly.
void Window::fillScreenNatively(const QScreen& s) {
    m_nativeClient = x11::workArea(s).marginsRemoved(m_fittedFrame);
    const qreal ratio = s.devicePixelRatio();
    const QRect& c = m_nativeClient;
    const QPoint at(int(std::floor(c.x() / ratio)), int(std::floor(c.y() / ratio)));
    const QPoint end(int(std::ceil((c.x() + c.width()) / ratio)),
                     int(std::ceil((c.y() + c.height()) / ratio)));
    setGeometry(QRect(at, end - QPoint(1, 1)));
    x11::fix(winId(), m_nativeClient);
}

void Window::setVisible(bool visible) {
    const WindowLayout& win = m_form.layout().window;
    const bool maps = visible && !isVisible() && x11::active();
    if (maps) {
        // A maximised window that was dragged away would have no button to bring it back.
        x11::prepare(winId(), !win.maximised, win.taskbarEntry);
        if (!win.taskbarEntry) {
            windowHandle()->installEventFilter(this);
        }
        if (m_native) {
            m_fittedFrame = x11::requestFrameExtents(winId()).value_or(QMargins());
            fillScreen();
        }
    }
    QWidget::setVisible(visible);
    if (maps && m_native) {
        // Qt writes size hints of its own as it maps the window.
        x11::fix(winId(), m_nativeClient);
        if (QScreen* s = screen()) {
            connect(s, &QScreen::availableGeometryChanged, this, &Window::fillScreen,
                    Qt::UniqueConnection);
        }
    }
}

void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_form.layout().window.maximised && !m_native) {
        fillScreen();
    }
}

// A window manager that cannot tell its frame before the window shows frames it later; the
// client shrinks to fit.
void Window::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!m_form.layout().window.maximised || windowHandle() == nullptr) {
        return;
    }
    const QMargins frame = m_native ? x11::frameExtents(winId()).value_or(m_fittedFrame)
                                    : windowHandle()->frameMargins();
    if (frame != m_fittedFrame) {
        m_fittedFrame = frame;
        fillScreen();
    }
}

// The window has no minimise button and may have no taskbar entry to come back from, so a
// minimise that the window manager offers anyway is undone at once.
void Window::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            activateWindow();
        });
    }
}

// Some window managers (openbox) give no new window the keyboard when it stays off the
// taskbar; the program's only window takes it once it is on the screen.
bool Window::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        if (!isActiveWindow()) {
            x11::focus(winId());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Window::paintEvent(QPaintEvent* event) {
    const WindowLayout& win = m_form.layout().window;
    QPainter p(this);
    QPixmap pm;
    if (!win.background.empty()) {
        pm = m_pictures.pixmap(win.background, m_pictures.naturalSize(win.background),
                               devicePixelRatioF());
    }
    // The ground shows only beside an opaque background.
    QRegion ground = event->region();
    if (!pm.isNull() && !pm.hasAlphaChannel()) {
        const qreal ratio = pm.devicePixelRatio();
        ground -= QRect(0, 0, int(pm.width() / ratio), int(pm.height() / ratio));
    }
    const QColor back = toQColor(win.back, palette());
    for (const QRect& r : ground) {
        p.fillRect(r, back);
    }
    if (!pm.isNull()) {
        p.drawPixmap(QPoint(0, 0), pm);
    }
}

} // namespace forms::qt
