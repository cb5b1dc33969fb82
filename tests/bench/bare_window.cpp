// The yardstick for the drill's start-up: a bare Qt Widgets window of the drill's client
// size, shown maximised as the drill's window is, that ends after its first painted frame.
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
        // The frame reaches the screen when this paint returns; then the program ends.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    BareWindow window;
    window.show();
    return QApplication::exec();
}
