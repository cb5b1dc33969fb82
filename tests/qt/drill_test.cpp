/*
 * Runs the arithmetic drill through its real widgets: each test builds its own form and window in
 * a Realised, clicks or types as a pupil would, then checks both the widgets and the form's model.
 * Tests that need a known exercise queue their draws in a ScriptedRandom before the form starts,
 * while the others ask the form which button holds the right answer. For the speed bar, move plays
 * one gesture and ScrollLog records the events that follow. Slots whose names end in _data supply
 * the rows for the slot of the same name without that ending.
 */
#include "forms/qt/colours.h"
#include "realised.h"
#include "tests/support/scripted_random.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using test_support::ScriptedRandom;

namespace {
// The exact text of Text2 after a single answer, so a test that uses it must answer once on a
// fresh form.
const QString kStatisticsRight =
    "Відсоток вірних відповідей 100%\nКількість вірних 1\nКількість помилкових 0";
const QString kStatisticsWrong =
    "Відсоток вірних відповідей 0%\nКількість вірних 0\nКількість помилкових 1";

// The first exercise 2+3=, its answer 5 on Command1: candidates 5, 6, 7, 4.
void scriptFirstExercise(ScriptedRandom& random) {
    // The first two draws are the operands in the order shown, 2 then 3. The script has to be
    // queued before start(), which sets the first exercise.
    random.draw(2, 5).draw(3, 5).draw(0, 10);
}

// One attempt of the next exercise that passes: 3+2=, answer 5 on Command1.
void scriptNextExercise(ScriptedRandom& random) {
    // Queued after the first script, since the draws are used in order. Here 3 comes before 2, so
    // the two exercises have the same answer but can be told apart in Text1.
    random.draw(3, 5).draw(2, 5).draw(0, 10).draw(0, 10).value(0.0f);
}

QString textOf(Realised& r, const char* name) {
    return r.widget<QTextEdit>(name)->toPlainText();
}

QString buttonName(int slot) {
    return QStringLiteral("Command%1").arg(slot);
}

// Every Scroll and Change that reaches the drill, with the value it reads.
struct ScrollLog {
    explicit ScrollLog(drill::Form1& form) : bar(form.HSBspeed) {
        forms::Event scroll = bar.Scroll;
        forms::Event change = bar.Change;
        bar.Scroll = [this, scroll] {
            events << QStringLiteral("Scroll %1").arg(bar.value());
            scroll();
        };
        bar.Change = [this, change] {
            events << QStringLiteral("Change %1").arg(bar.value());
            change();
        };
    }
    forms::ScrollBar& bar;
    QStringList events;
};

// Gives the rectangle of one part of the bar, in the bar's own coordinates, by asking the style
// with the same facts the bar would give it. The option is filled by hand because QScrollBar's own
// initStyleOption is protected. The thumb's place follows from the range, page step and slider
// position, so the rectangle is good only until the bar next moves.
QRect partOf(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    // Set whatever the orientation, so this helper is for horizontal bars.
    opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

enum class Hand { ArrowClick, TrackClick, KeyRight, KeyLeft, KeyEnd, Drag };

// Moves the thumb by the pupil's hand; a drag goes right in small steps.
void move(QScrollBar* bar, Hand hand) {
    switch (hand) {
    case Hand::ArrowClick:
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          partOf(bar, QStyle::SC_ScrollBarAddLine).center());
        break;
    // The part between the thumb and the right arrow, where a click moves one page: from 5 to 15.
    case Hand::TrackClick:
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          partOf(bar, QStyle::SC_ScrollBarAddPage).center());
        break;
    case Hand::KeyRight:
        QTest::keyClick(bar, Qt::Key_Right);
        break;
    case Hand::KeyLeft:
        QTest::keyClick(bar, Qt::Key_Left);
        break;
    case Hand::KeyEnd:
        QTest::keyClick(bar, Qt::Key_End);
        break;
    case Hand::Drag: {
        // Taken before the press, because the thumb moves during the drag and each later point is
        // counted from here.
        const QPoint start = partOf(bar, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, start);
        // Moves to 3, 6, 9, 12 and 15 pixels from the start, so that the bar passes through values
        // in between and does not jump to the last one. The release is at the same 15 pixels and
        // adds no movement.
        for (int dx = 3; dx <= 15; dx += 3) {
            QTest::mouseMove(bar, start + QPoint(dx, 0));
        }
        QTest::mouseRelease(bar, Qt::LeftButton, {}, start + QPoint(15, 0));
        break;
    }
    }
}
} // namespace

// Lets Hand, and with it QList<Hand>, be a column of test data. The macro specialises a Qt
// template and so must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Hand)

class DrillTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other slots, so every widget is built in the same style.
    void initTestCase() { useProgramStyle(); }

    void afterLoad() {
        ScriptedRandom random;
        scriptFirstExercise(random);
        Realised r(random);
        QVERIFY(r.start());
        // Until something is answered, no counting picture shows; only Image1, checked below, is
        // outside this range.
        for (int k = 2; k <= 23; ++k) {
            QVERIFY2(!r.widget(QStringLiteral("Image%1").arg(k))->isVisible(),
                     qPrintable(QString::number(k)));
        }
        QCOMPARE(r.widget("Image1")->size(), QSize(89, 102));
        QCOMPARE(textOf(r, "Text2"), QString("Результати"));
        QCOMPARE(textOf(r, "Text1"), QString("2+3="));
        auto* bound = r.widget<QTextEdit>("txtspeed");
        // No space before the 5: the text set at load differs from the " 5" written once the bar
        // has raised an event. Later tests use this to tell whether a handler ran.
        QCOMPARE(bound->toPlainText(), QString("5\nВкажи межі числа"));
        // Counts lines as laid out, not newlines. The text has two paragraphs, so a total of 2
        // means that neither of them wraps.
        int lines = 0;
        for (QTextBlock b = bound->document()->begin(); b.isValid(); b = b.next()) {
            lines += b.layout()->lineCount();
        }
        QCOMPARE(lines, 2);
        const QStringList captions = {"5", "6", "7", "4"};
        for (int slot = 1; slot <= 4; ++slot) {
            QCOMPARE(r.widget<QAbstractButton>(buttonName(slot))->text(), captions[slot - 1]);
        }
        // The right answer, 5, is the first caption, and slots count from 1.
        QCOMPARE(r.form.rez, 1);
    }

    void rightAnswerShowsItsPictures() {
        ScriptedRandom random;
        scriptFirstExercise(random);
        // Both scripts are queued before the start, because a right answer brings up the next
        // exercise at once: after the click Text1 already reads 3+2=.
        scriptNextExercise(random);
        Realised r(random);
        QVERIFY(r.start());
        QTest::mouseClick(r.widget("Command1"), Qt::LeftButton);

        // The lowest byte of these colours is red and the next one green, so 0x0000FF00 is pure
        // green.
        QCOMPARE(facePixel(*r.widget("Text2")), bgr(0x0000FF00));
        QCOMPARE(textOf(r, "Text2"), kStatisticsRight);
        QCOMPARE(textOf(r, "Text1"), QString("3+2="));
        // Three fish, two crabs and the plus sign; nothing else.
        const QStringList shown = {"Image2", "Image3", "Image4", "Image12", "Image13", "Image22"};
        // Goes through all the pictures, so that one shown by mistake fails the test as surely as
        // one missing. The counts, three and two, match the operands of 3+2= in their order.
        for (int k = 2; k <= 23; ++k) {
            const QString name = QStringLiteral("Image%1").arg(k);
            QCOMPARE(r.widget(name)->isVisible(), shown.contains(name));
        }
        // The ship for the score 1: 1435 x 1580 twips.
        QCOMPARE(r.widget("Image1")->size(), QSize(96, 105));
    }

    void answer_data() {
        QTest::addColumn<bool>("right");
        // A key of 0 stands for a mouse click.
        QTest::addColumn<int>("key");
        QTest::addColumn<unsigned>("colour");
        QTest::addColumn<QString>("statistics");
        const unsigned green = 0x0000FF00u;
        const unsigned red = 0x000000FFu;
        QTest::newRow("right, clicked") << true << 0 << green << kStatisticsRight;
        QTest::newRow("wrong, clicked") << false << 0 << red << kStatisticsWrong;
        QTest::newRow("right, space bar")
            << true << int(Qt::Key_Space) << green << kStatisticsRight;
        QTest::newRow("wrong, space bar") << false << int(Qt::Key_Space) << red << kStatisticsWrong;
        QTest::newRow("right, Enter") << true << int(Qt::Key_Return) << green << kStatisticsRight;
    }
    void answer() {
        QFETCH(bool, right);
        QFETCH(int, key);
        QFETCH(unsigned, colour);
        QFETCH(QString, statistics);
        Realised r;
        QVERIFY(r.start(true));
        // Read before the answer is given, since the next exercise may put rez on another slot.
        // The wrong slot is the neighbour, wrapping round: 1 gives 2, and 4 gives 4 % 4 + 1 = 1,
        // so it stays within 1 to 4 and never equals rez.
        const int slot = right ? r.form.rez : r.form.rez % 4 + 1;
        QWidget* button = r.widget(buttonName(slot));
        if (key != 0) {
            // The key goes to the button that has the focus, as it would for a pupil. The tests
            // here that send keys pass true to start().
            button->setFocus();
            QTest::keyClick(button, Qt::Key(key));
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(facePixel(*r.widget("Text2")), bgr(colour));
        QCOMPARE(textOf(r, "Text2"), statistics);
        QCOMPARE(r.form.n + r.form.nn, 1);
        // The next exercise is on the buttons, the right answer on the slot rez names.
        const QString answer = r.widget<QAbstractButton>(buttonName(r.form.rez))->text();
        QCOMPARE(answer.toStdString(),
                 r.form.button(buttonName(r.form.rez).toStdString()).caption());
    }

    // A drag must give Scroll events with rising values and then one Change with the value of the
    // last Scroll, for example Scroll 6, Scroll 8, Change 8.
    void dragScrollsThenChangesOnce() {
        Realised r;
        QVERIFY(r.start());
        ScrollLog log(r.form);
        auto* bar = r.widget<QScrollBar>("HSBspeed");
        move(bar, Hand::Drag);

        QVERIFY2(log.events.size() >= 2, qPrintable(log.events.join(", ")));
        const int last = bar->value();
        QVERIFY(last > 5);
        QCOMPARE(log.events.last(), QStringLiteral("Change %1").arg(last));
        int previous = 5;
        // Stops one short of the end, where the Change just checked stands. A second Change
        // earlier in the list would fail the comparison with Scroll.
        for (int k = 0; k + 1 < log.events.size(); ++k) {
            const QStringList e = log.events[k].split(' ');
            QCOMPARE(e[0], QString("Scroll"));
            QVERIFY(e[1].toInt() > previous);
            previous = e[1].toInt();
        }
        // The last Scroll already carried the final value, so the Change reports nothing the drill
        // had not seen.
        QCOMPARE(previous, last);
        QCOMPARE(textOf(r, "txtspeed"), QStringLiteral(" %1\nВкажи межі числа").arg(last));
        QCOMPARE(r.form.operandBound(), last);
    }

    // The thumb leaves its place and returns before the release. The drill follows it with Scroll
    // events, but the value ends at 5 where it began, so no Change may come.
    void dragBackToItsStartChangesNothing() {
        Realised r;
        QVERIFY(r.start());
        ScrollLog log(r.form);
        auto* bar = r.widget<QScrollBar>("HSBspeed");
        const QPoint start = partOf(bar, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, start);
        QTest::mouseMove(bar, start + QPoint(20, 0));
        QTest::mouseMove(bar, start);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, start);

        QVERIFY(!log.events.isEmpty());
        for (const QString& e : log.events) {
            QVERIFY2(e.startsWith("Scroll"), qPrintable(e));
        }
        QCOMPARE(log.events.last(), QString("Scroll 5"));
        QCOMPARE(bar->value(), 5);
        // The value is the same as at the start, but the space before the 5 shows that the Scroll
        // handler has rewritten the text.
        QCOMPARE(textOf(r, "txtspeed"), QString(" 5\nВкажи межі числа"));
    }

    void otherMovesChange_data() {
        QTest::addColumn<QList<Hand>>("hands");
        QTest::addColumn<int>("value");
        // The whole list is compared, so a stray Scroll fails a row just as a missing Change does.
        QTest::addColumn<QStringList>("events");
        using L = QList<Hand>;
        QTest::newRow("arrow click") << L{Hand::ArrowClick} << 6 << QStringList{"Change 6"};
        QTest::newRow("track click") << L{Hand::TrackClick} << 15 << QStringList{"Change 15"};
        QTest::newRow("right arrow key") << L{Hand::KeyRight} << 6 << QStringList{"Change 6"};
        QTest::newRow("right, then left arrow key")
            << L{Hand::KeyRight, Hand::KeyLeft} << 5 << QStringList{"Change 6", "Change 5"};
        // The bar starts at its minimum, 5, so the key has nowhere to go and raises no event.
        QTest::newRow("left arrow key at the left end") << L{Hand::KeyLeft} << 5 << QStringList{};
        QTest::newRow("end key") << L{Hand::KeyEnd} << 100 << QStringList{"Change 100"};
    }
    void otherMovesChange() {
        QFETCH(QList<Hand>, hands);
        QFETCH(int, value);
        QFETCH(QStringList, events);
        Realised r;
        QVERIFY(r.start(true));
        ScrollLog log(r.form);
        auto* bar = r.widget<QScrollBar>("HSBspeed");
        bar->setFocus();
        for (Hand hand : hands) {
            move(bar, hand);
        }
        QCOMPARE(log.events, events);
        QCOMPARE(bar->value(), value);
        // With no event the text from loading stays, without the space; any Change rewrites it
        // with one.
        const QString bound = events.isEmpty() ? QString("5") : QStringLiteral(" %1").arg(value);
        QCOMPARE(textOf(r, "txtspeed"), bound + "\nВкажи межі числа");
    }

    // The left arrow key has no row here: from 5 it could not move even a free bar, and the second
    // half of the test needs a value above 5.
    void lockedAfterAnAnswerFreedByReset_data() {
        QTest::addColumn<Hand>("hand");
        QTest::newRow("drag") << Hand::Drag;
        QTest::newRow("arrow click") << Hand::ArrowClick;
        QTest::newRow("track click") << Hand::TrackClick;
        QTest::newRow("right arrow key") << Hand::KeyRight;
        QTest::newRow("end key") << Hand::KeyEnd;
    }
    void lockedAfterAnAnswerFreedByReset() {
        QFETCH(Hand, hand);
        Realised r;
        QVERIFY(r.start(true));
        auto* bar = r.widget<QScrollBar>("HSBspeed");
        QTest::mouseClick(r.widget("Command2"), Qt::LeftButton);
        QVERIFY(!bar->isEnabled());

        // Made after the answer, so the log holds only what the gestures on the bar cause.
        ScrollLog log(r.form);
        bar->setFocus();
        move(bar, hand);
        QCOMPARE(log.events, QStringList());
        QCOMPARE(bar->value(), 5);
        // Still without the leading space, so no handler has touched the text.
        QCOMPARE(textOf(r, "txtspeed"), QString("5\nВкажи межі числа"));

        QTest::mouseClick(r.widget("Command9"), Qt::LeftButton);
        QVERIFY(bar->isEnabled());
        bar->setFocus();
        // The same gesture that did nothing on the locked bar has to work now, which shows that
        // the lock stopped it and not a gesture that missed.
        move(bar, hand);
        QVERIFY(!log.events.isEmpty());
        QVERIFY(bar->value() > 5);
        QCOMPARE(log.events.last(), QStringLiteral("Change %1").arg(bar->value()));
    }

    // When the model changes first, the widget is set to match. That must not come back as a
    // second event, and neither may disabling and enabling the bar, so exactly one Change is
    // logged.
    void programMovesRaiseNothingMore() {
        Realised r;
        r.form.load();
        ScrollLog log(r.form);
        // Moves that reach the model some other way are only mirrored.
        QVERIFY(r.form.HSBspeed.pupilChanges(7));
        QCOMPARE(r.widget<QScrollBar>("HSBspeed")->value(), 7);
        r.form.HSBspeed.setEnabled(false);
        r.form.HSBspeed.setEnabled(true);
        QCOMPARE(log.events, QStringList{"Change 7"});
    }

    void pictureFollowsItsModel() {
        Realised r;
        QVERIFY(r.start());
        QWidget* fish = r.widget("Image7");
        QVERIFY(!fish->isVisible());
        r.form.Image(7).setVisible(true);
        QVERIFY(fish->isVisible());
        r.form.Image1.setWidth(2000.0f);
        r.form.Image1.setHeight(1000.0f);
        // Only the size changes and the corner stays at 16, 304. At 15 twips to the pixel, 2000
        // gives 133.3 and so 133, and 1000 gives 66.7 and so 67.
        QCOMPARE(r.widget("Image1")->geometry(), QRect(16, 304, 133, 67));
    }
};

// Supplies main with a QApplication and runs the slots. The moc file is included after it because
// a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(DrillTest)
#include "drill_test.moc"
