// The yardstick for the drill's start-up: a bare Qt Widgets window of the drill's client
// size, shown maximised as the drill's window is, that ends after its first painted frame.
// The frame stays a moment first, so that a watcher of the screen sees it as it sees the
// drill's; the watcher ends both programs the moment it does.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
public:
    BareWindow() {
        setWindowTitle(QStringLiteral("bare"));
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        resize(794, 566);
        setWindowState(Qt::WindowMaximized);
        // With no window manager to maximise it, the window takes the work area itself,
        // as the drill's does.
        if (QScreen* s = screen()) {
            setFixedSize(s->availableGeometry().size());
            setGeometry(s->availableGeometry());
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).fillRect(event->rect(), palette().window());
        if (!m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [] {
                QGuiApplication::sync(); // the frame has reached the X server
                QTimer::singleShot(100, qApp, &QCoreApplication::quit);
            });
        }
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    BareWindow window;
    window.show();
    return QApplication::exec();
}
