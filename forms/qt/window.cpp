#include "forms/qt/window.h"

#include "forms/qt/colours.h"

#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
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
        setWindowState(Qt::WindowMaximized);
        fillScreen();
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
    m_fittedFrame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const QRect client = s->availableGeometry().marginsRemoved(m_fittedFrame);
    setFixedSize(client.size());
    setGeometry(client);
}

void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_form.layout().window.maximised) {
        fillScreen();
    }
}

// A window manager frames the window only after it shows; the client shrinks to fit.
void Window::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (m_form.layout().window.maximised && windowHandle() != nullptr &&
        windowHandle()->frameMargins() != m_fittedFrame) {
        fillScreen();
    }
}

void Window::paintEvent(QPaintEvent* event) {
    const WindowLayout& win = m_form.layout().window;
    QPainter p(this);
    p.fillRect(event->rect(), toQColor(win.back, palette()));
    if (win.background.empty()) {
        return;
    }
    const QSize own = m_pictures.naturalSize(win.background);
    const QPixmap pm = m_pictures.pixmap(win.background, own, devicePixelRatioF());
    if (!pm.isNull()) {
        p.drawPixmap(QPoint(0, 0), pm);
    }
}

} // namespace forms::qt
