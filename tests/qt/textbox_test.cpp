/*
 * Checks that the drill's text boxes show their text from its first line and that a pupil's wheel,
 * keys or mouse move it only where they may. Each test builds a Realised window, sets text through
 * the form's model and looks at the QTextEdit that mirrors it. Position is measured in three ways:
 * where the document starts (linePlace), whether a scroll bar moved at all (ScrollSpy) and where
 * the painted text begins (inkTop). Input is kept as a list of steps in the data table, so the
 * test can measure after each step and name the one that moved the text.
 */
#include "realised.h"

#include <functional>
#include <vector>

#include <QCursor>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

namespace {
// Exercises of different widths, the last wider than the box; each has a 0, so the top of
// the ink is the top of a 0.
const QStringList kExercises = {"0=", "10+0=", "100:10=", "1000-100=", "10000+10000="};

// Numbered lines joined by CR LF with no break after the last: lines(2) is two lines, not three.
// The number makes each line different.
QString lines(int count) {
    QStringList all;
    for (int k = 1; k <= count; ++k) {
        all << QStringLiteral("%1 рядок").arg(k);
    }
    return all.join("\r\n");
}

// Where the box shows the start of its text, in its own pixels.
QPoint linePlace(QTextEdit& box) {
    // A new cursor on the document stands at its start, so the box's own caret is not touched.
    // cursorRect follows the scroll bars: y is 0 at the top and turns negative once the box has
    // scrolled down.
    return box.cursorRect(QTextCursor(box.document())).topLeft();
}

// Every move of the box's contents, also one taken back before the box is painted.
struct ScrollSpy {
    // valueChanged is sent only when a value really changes. A scroll by 5 and back therefore
    // counts as two moves, although the position looks the same afterwards.
    explicit ScrollSpy(QTextEdit& box)
        : across(box.horizontalScrollBar(), &QScrollBar::valueChanged),
          down(box.verticalScrollBar(), &QScrollBar::valueChanged) {}
    qsizetype moves() const { return across.count() + down.count(); }

    QSignalSpy across;
    QSignalSpy down;
};

// The first row of the box's face with text on it, the caret's columns left out.
int inkTop(QTextEdit& box) {
    const QImage face = box.viewport()->grab().toImage();
    const QColor back = box.palette().color(QPalette::Base);
    const QRect caret = box.cursorRect().adjusted(-2, 0, 2, 0);
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const QColor c = face.pixelColor(x, y);
            const int away = qAbs(c.red() - back.red()) + qAbs(c.green() - back.green()) +
                             qAbs(c.blue() - back.blue());
            // The three channel differences are added up, so black on white gives 765, while a
            // faint smoothed edge of up to 50 a channel stays out.
            if (away > 150 && (x < caret.left() || x > caret.right())) {
                return y;
            }
        }
    }
    return -1;
}

// delta is in Qt's eighths of a degree, 120 for a usual notch, and a negative one turns towards
// the end of the text. The event goes to the viewport, where a scroll area receives its wheel
// events, and sendEvent returns only after it is handled, so it can live on the stack.
void wheelNotch(QTextEdit& box, int delta, Qt::KeyboardModifiers modifiers) {
    QWidget* area = box.viewport();
    const QPoint at = area->rect().center();
    QWheelEvent event(at, area->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &event);
}

// Focus takes hold only in an active window, so the tests that press keys show theirs with
// showActive.
void keys(QTextEdit& box, const std::vector<QKeyCombination>& presses) {
    box.setFocus();
    for (QKeyCombination key : presses) {
        QTest::keyClick(&box, key.key(), key.keyboardModifiers());
    }
}

// The pupil's hand, one act at a time, so that a test can look at the box after each.
using Step = std::function<void(QTextEdit&)>;
struct Input {
    std::vector<Step> steps;
};

// Positive notches turn down: wheel(3) is three steps of -120, wheel(-3) three of 120, and
// wheel(0) has no steps.
Input wheel(int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const int delta = notches < 0 ? 120 : -120;
    return {std::vector<Step>(std::abs(notches),
                              [=](QTextEdit& box) { wheelNotch(box, delta, modifiers); })};
}

// Each key is a step of its own, so a move undone by the next key is still seen. The key is
// captured by value, since the steps run long after the list is gone.
Input press(std::initializer_list<QKeyCombination> presses) {
    Input input;
    for (QKeyCombination key : presses) {
        input.steps.push_back([key](QTextEdit& box) { keys(box, {key}); });
    }
    return input;
}

// Presses in the line and holds the button outside the box, long enough for Qt's scrolling
// during a drag, before it lets go there. outside is given as a point of the box.
Input dragOut(QPoint (*outside)(QTextEdit&)) {
    // The steps outlive this call, so they copy start and outside instead of referring to them.
    const auto start = [](QTextEdit& box) { return box.viewport()->rect().center(); };
    return {{
        [=](QTextEdit& box) {
            QTest::mousePress(box.viewport(), Qt::LeftButton, Qt::NoModifier, start(box));
        },
        [=](QTextEdit& box) { QTest::mouseMove(box.viewport(), (start(box) + outside(box)) / 2); },
        [=](QTextEdit& box) {
            // The timer with which QTextEdit scrolls during a drag reads the real cursor, so that
            // is moved as well as the event sent. The wait lets the timer fire several times.
            QCursor::setPos(box.viewport()->mapToGlobal(outside(box)));
            QTest::mouseMove(box.viewport(), outside(box));
            QTest::qWait(350);
        },
        [=](QTextEdit& box) {
            QTest::mouseRelease(box.viewport(), Qt::LeftButton, Qt::NoModifier, outside(box));
        },
    }};
}
} // namespace

// Makes Input known to Qt's type system, by which addColumn and QFETCH carry it. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Input)

class TextBoxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useProgramStyle(); }

    void exerciseLineStartsAtTheTop() {
        Realised r;
        QVERIFY(showExposed(r.window));
        auto* box = r.widget<QTextEdit>("Text1");
        // -1 stands for not measured yet: the first text sets the height that all later ones must
        // match.
        int top = -1;
        // Twice over: a box that scrolls to keep its caret in view moves every other text.
        for (const QString& text : kExercises + kExercises) {
            r.form.Text1.setText(text.toStdString());
            QCOMPARE(box->toPlainText(), text);
            QCOMPARE(linePlace(*box).y(), 0);
            const int ink = inkTop(*box);
            QVERIFY2(ink > 0, qPrintable(text));
            if (top < 0) {
                top = ink;
            }
            QVERIFY2(ink == top, qPrintable(QStringLiteral("%1: ink from %2, first text from %3")
                                                .arg(text)
                                                .arg(ink)
                                                .arg(top)));
        }
        // The line is taller than the box, and the rest of it is cut, not scrolled to.
        QVERIFY(box->cursorRect().height() > box->viewport()->height());
    }

    // selects is true where the input should leave a selection: Shift with End, and the drags. The
    // wide text is the one that End or a drag to the right could scroll sideways.
    void exerciseStaysPut_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Input>("input");
        QTest::addColumn<bool>("selects");
        const QString fits = "100:10=";
        const QString wide = kExercises.last();
        // These lambdas capture nothing, which lets them turn into the plain function pointer that
        // dragOut takes.
        const auto below = [](QTextEdit& b) { return QPoint(b.width() / 2, b.height() + 60); };
        const auto above = [](QTextEdit&) { return QPoint(-40, -60); };
        const auto right = [](QTextEdit& b) { return QPoint(b.width() + 60, b.height() / 2); };
        QTest::newRow("wheel down") << fits << wheel(3) << false;
        QTest::newRow("wheel up") << fits << wheel(-3) << false;
        QTest::newRow("ctrl and wheel") << fits << wheel(3, Qt::ControlModifier) << false;
        QTest::newRow("down") << fits << press({Qt::Key_Down, Qt::Key_Down}) << false;
        QTest::newRow("up") << fits << press({Qt::Key_Up, Qt::Key_Up}) << false;
        QTest::newRow("left and right")
            << fits << press({Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}) << false;
        QTest::newRow("page down") << fits << press({Qt::Key_PageDown, Qt::Key_PageDown}) << false;
        QTest::newRow("page up") << fits << press({Qt::Key_PageUp, Qt::Key_PageUp}) << false;
        QTest::newRow("home and end")
            << fits
            << press({Qt::Key_End, Qt::Key_Home, Qt::ControlModifier | Qt::Key_End,
                      Qt::ControlModifier | Qt::Key_Home})
            << false;
        QTest::newRow("shift and end") << fits << press({Qt::ShiftModifier | Qt::Key_End}) << true;
        QTest::newRow("drag out below") << fits << dragOut(below) << true;
        QTest::newRow("drag out above") << fits << dragOut(above) << true;
        QTest::newRow("wide, end") << wide << press({Qt::Key_End}) << false;
        QTest::newRow("wide, drag out right") << wide << dragOut(right) << true;
        QTest::newRow("wide, wheel down") << wide << wheel(3) << false;
    }
    void exerciseStaysPut() {
        QFETCH(QString, text);
        QFETCH(Input, input);
        QFETCH(bool, selects);
        Realised r;
        QVERIFY(showActive(r.window));
        auto* box = r.widget<QTextEdit>("Text1");
        r.form.Text1.setText(text.toStdString());
        const QPoint place = linePlace(*box);
        const int ink = inkTop(*box);
        const QFont font = box->font();

        // Made only after the text is set, so that scrolling done by setText is not counted as the
        // pupil's.
        const ScrollSpy scrolls(*box);
        for (std::size_t k = 0; k < input.steps.size(); ++k) {
            input.steps[k](*box);
            const QPoint now = linePlace(*box);
            QVERIFY2(
                now == place && scrolls.moves() == 0,
                qPrintable(QStringLiteral("after step %1 the line is at %2, %3, moved %4 times")
                               .arg(k + 1)
                               .arg(now.x())
                               .arg(now.y())
                               .arg(scrolls.moves())));
            // Ctrl with the wheel can zoom a QTextEdit, which changes its font and need not move a
            // scroll bar.
            QCOMPARE(box->font(), font);
        }
        // Locked, not disabled: the pupil's selection stands.
        QCOMPARE(box->textCursor().hasSelection(), selects);
        // Drops the selection before the ink is measured, as its highlight differs from the base
        // colour and would be taken for text. Setting a cursor also scrolls it into view, which
        // must not move the line either.
        box->setTextCursor(QTextCursor(box->document()));
        QCOMPARE(linePlace(*box), place);
        QCOMPARE(inkTop(*box), ink);
        QCOMPARE(box->toPlainText(), text);
    }

    void newTextFromItsFirstLine_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Text2") << "Text2";
        QTest::newRow("txtspeed") << "txtspeed";
    }
    // Each new text has to undo a scroll, whether it is again longer than the box or a single
    // line.
    void newTextFromItsFirstLine() {
        QFETCH(QString, name);
        Realised r;
        QVERIFY(showActive(r.window));
        auto* box = r.widget<QTextEdit>(name);
        forms::TextBox& model = r.form.textBox(name.toStdString());
        model.setText(lines(12).toStdString());
        const QPoint first = linePlace(*box);
        QCOMPARE(first.y(), 0);

        // The pupil may read on with the keys; the next text starts at the top again.
        keys(*box, {Qt::ControlModifier | Qt::Key_End});
        // Proves that the keys did scroll; without it the next check would pass on a box that
        // never moved.
        QVERIFY(linePlace(*box).y() < 0);
        model.setText(lines(11).toStdString());
        QCOMPARE(linePlace(*box), first);
        keys(*box, {Qt::Key_PageDown, Qt::Key_PageDown});
        QVERIFY(linePlace(*box).y() < 0);
        model.setText("1 рядок");
        QCOMPARE(linePlace(*box), first);
    }

    void wheelMovesNoBox_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        for (const char* name : {"Text1", "Text2", "txtspeed"}) {
            QTest::addRow("%s", name) << name << Qt::KeyboardModifiers();
            QTest::addRow("%s, ctrl", name) << name << Qt::KeyboardModifiers(Qt::ControlModifier);
        }
    }
    void wheelMovesNoBox() {
        QFETCH(QString, name);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Realised r;
        QVERIFY(showActive(r.window));
        auto* box = r.widget<QTextEdit>(name);
        // The other boxes get twelve lines, so they have something to scroll and staying put means
        // something.
        const QString text = name == "Text1" ? QString("10+10=") : lines(12);
        r.form.textBox(name.toStdString()).setText(text.toStdString());
        box->setFocus();
        const QPoint place = linePlace(*box);
        const QFont font = box->font();
        const ScrollSpy scrolls(*box);
        // Three notches down come before one up, so that the upward one would have somewhere to
        // go. The last is a quarter of a notch, as finer wheels send.
        for (int delta : {-120, -120, -120, 120, -30}) {
            wheelNotch(*box, delta, modifiers);
            QCOMPARE(linePlace(*box), place);
            QCOMPARE(scrolls.moves(), 0);
            QCOMPARE(box->font(), font);
        }
    }
};

QTEST_MAIN(TextBoxTest)
#include "textbox_test.moc"
