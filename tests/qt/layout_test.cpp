/*
 * Checks that the window built from the layout table looks and behaves as the table says. The
 * table serves twice: addRowsFor turns its controls into test rows, and layoutOf finds a row again
 * by name for the expected values. Each test builds its own Realised, so changes to a form or
 * palette do not reach the next test. Most tests look at the widgets as built, without starting
 * the drill; those that depend on exposure, focus or the real window size show the window first.
 */
#include "forms/qt/window.h"
#include "realised.h"

#include <algorithm>
#include <map>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontInfo>
#include <QRawFont>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

using forms::ControlLayout;
using forms::Kind;

namespace {
const forms::Layout& layout() {
    return app::form1Layout();
}

// Gives both the order in which Tab visits the controls and the full set of those that may take
// the focus: takesFocus expects every control not named here to refuse it.
const QStringList kTabOrder = {"Command1",  "Command2", "Command3", "Command4",  "Text1",
                               "Text2",     "HSBspeed", "txtspeed", "Command5",  "Command6",
                               "Command7",  "Command8", "Command9", "Command10", "Command11",
                               "Command12", "Command13"};

// The face each layout font is shown in on a system without the Windows faces, and the
// style of that face for a weight.
QString shownFamily(const std::string& face) {
    static const std::map<std::string, QString> families = {
        {"Bookman Old Style", "URW Bookman"},
        {"MS Sans Serif", "Nimbus Sans"},
        {"Monotype Corsiva", "Z003"},
    };
    return families.at(face);
}

QString shownStyle(const forms::Font& f) {
    if (f.face == "Bookman Old Style") {
        // Any weight other than 600 counts as Light for this face.
        return f.weight == 600 ? "Demi" : "Light";
    }
    if (f.face == "Monotype Corsiva") {
        return "Medium Italic";
    }
    return f.weight == 700 ? "Bold" : "Regular";
}

// Adds one row for each control that the filter accepts, tagged with the control's name so that a
// failure names it. The filter is a plain function pointer, so the lambdas passed in cannot
// capture anything.
void addRowsFor(bool (*wanted)(const ControlLayout&)) {
    QTest::addColumn<QString>("name");
    for (const ControlLayout& c : layout().controls) {
        if (wanted(c)) {
            QTest::newRow(c.name.c_str()) << QString::fromStdString(c.name);
        }
    }
}

// The name must be in the table, because the search result is used without a check for the end.
// Names that come from addRowsFor always are.
const ControlLayout& layoutOf(const QString& name) {
    const auto& rows = layout().controls;
    return *std::find_if(rows.begin(), rows.end(),
                         [&](const ControlLayout& row) { return row.name == name.toStdString(); });
}
} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useProgramStyle(); }

    void everyControlHasOneWidget() {
        Realised r;
        QCOMPARE(layout().controls.size(), std::size_t{41});
        for (const ControlLayout& c : layout().controls) {
            QWidget* w = r.widget(c.name);
            QVERIFY2(w != nullptr, c.name.c_str());
            // Each control is a direct child of the window. The geometry and stacking tests rest
            // on this: they read all rectangles in the window's coordinates and compare the
            // controls as siblings.
            QCOMPARE(w->parentWidget(), &r.window);
        }
    }

    void geometry_data() {
        addRowsFor([](const ControlLayout&) { return true; });
    }
    void geometry() {
        QFETCH(QString, name);
        const forms::Rect& t = layoutOf(name).rect;
        Realised r;
        // At 15 twips to the pixel, a left edge of 1500 twips is expected at 100. The division is
        // between integers and drops any remainder.
        QCOMPARE(r.widget(name)->geometry(),
                 QRect(t.left / 15, t.top / 15, t.width / 15, t.height / 15));
    }

    void font_data() {
        // Only controls with a font get a row, which lets the test below read the optional without
        // checking it.
        addRowsFor([](const ControlLayout& c) { return c.font.has_value(); });
    }
    void font() {
        QFETCH(QString, name);
        const forms::Font& f = *layoutOf(name).font;
        Realised r;
        const QFont font = r.widget(name)->font();
        // QFont holds what was asked for and QFontInfo what the system found for it. Family, style
        // name, size and slant are checked on the font found, weight and underline on the request.
        const QFontInfo shown(font);
        // Qt names the foundry too where one family comes in several files.
        QCOMPARE(shown.family().section(QStringLiteral(" ["), 0, 0), shownFamily(f.face));
        QCOMPARE(shown.styleName(), shownStyle(f));
        QCOMPARE(shown.pointSizeF(), f.points);
        QCOMPARE(font.weight(), f.weight);
        QCOMPARE(shown.italic(), f.italic);
        QCOMPARE(font.underline(), f.underline);
        // Every Ukrainian letter the window shows has a real glyph in the face.
        const QRawFont raw = QRawFont::fromFont(font);
        for (QChar ch : QStringLiteral("ЗпочаткуРезультатиВкажимежічисларомвелаВідсотокКкість")) {
            QVERIFY2(raw.supportsCharacter(ch), qPrintable(QString(ch)));
        }
    }

    void caption_data() {
        addRowsFor([](const ControlLayout& c) {
            return c.kind == Kind::Button || c.kind == Kind::Label || c.kind == Kind::TextBox;
        });
    }
    void caption() {
        QFETCH(QString, name);
        const ControlLayout& row = layoutOf(name);
        // The drill is not started here, as loading it writes texts of its own; the widgets still
        // carry those of the layout.
        Realised r;
        QWidget* w = r.widget(name);
        QString shown;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            shown = b->text();
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            shown = l->text();
        } else {
            // Rows are limited to buttons, labels and text boxes, so whatever is neither of the
            // first two is a QTextEdit.
            shown = qobject_cast<QTextEdit*>(w)->toPlainText();
        }
        QCOMPARE(shown, QString::fromStdString(row.text));
    }

    void backColour_data() {
        addRowsFor([](const ControlLayout& c) {
            return c.kind == Kind::Button || c.kind == Kind::TextBox;
        });
    }
    void backColour() {
        QFETCH(QString, name);
        const ControlLayout& row = layoutOf(name);
        Realised r;
        QWidget* w = r.widget(name);
        // The button face is a system colour with no fixed value, so it is taken from the widget's
        // palette; other colours come straight from the table.
        const QColor expected =
            row.back == forms::kButtonFace ? w->palette().color(QPalette::Button) : bgr(row.back);
        QCOMPARE(facePixel(*w), expected);
    }

    void captionColour_data() {
        // A button without a caption draws no text and would have no pixel in the ink colour.
        addRowsFor(
            [](const ControlLayout& c) { return c.kind == Kind::Button && !c.text.empty(); });
    }
    void captionColour() {
        QFETCH(QString, name);
        Realised r;
        // A button text colour of the palette's own, unlike anything else on the face.
        const QColor ink(200, 0, 200);
        QPalette pal = r.window.palette();
        pal.setColor(QPalette::ButtonText, ink);
        // Set on the window, the colour reaches the buttons by palette inheritance. A button with
        // a fixed text colour of its own would not take it, and the test would fail.
        r.window.setPalette(pal);
        QWidget* w = r.widget(name);
        const QImage face = w->grab().toImage();
        bool inked = false;
        for (int y = 0; y < face.height() && !inked; ++y) {
            for (int x = 0; x < face.width() && !inked; ++x) {
                // Needs one pixel of exactly this colour, so smoothed letter edges do not count;
                // the scan stops at the first match.
                inked = face.pixelColor(x, y) == ink;
            }
        }
        QVERIFY(inked);
    }

    void foreColour_data() {
        addRowsFor([](const ControlLayout& c) { return c.kind == Kind::TextBox; });
    }
    void foreColour() {
        QFETCH(QString, name);
        Realised r;
        QWidget* w = r.widget(name);
        // Only Text1 sets a colour of its own: the active title bar's.
        const QPalette standard = QApplication::palette(w);
        const QColor expected =
            name == "Text1" ? standard.color(QPalette::Highlight) : standard.color(QPalette::Text);
        QCOMPARE(w->palette().color(QPalette::Text), expected);
    }

    void textBoxStyle_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("framed");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("multiLine");
        QTest::newRow("Text1") << "Text1" << false << true << false;
        QTest::newRow("Text2") << "Text2" << true << false << true;
        QTest::newRow("txtspeed") << "txtspeed" << true << true << true;
    }
    void textBoxStyle() {
        QFETCH(QString, name);
        QFETCH(bool, framed);
        QFETCH(bool, centred);
        QFETCH(bool, multiLine);
        Realised r;
        auto* box = r.widget<QTextEdit>(name);
        QVERIFY(showExposed(r.window));
        QCOMPARE(box->frameShape() != QFrame::NoFrame, framed);
        // Holds for Text1 too, which has no frame: the shadow is set even where it is not drawn.
        QCOMPARE(box->frameShadow(), QFrame::Sunken);
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->lineWrapMode() != QTextEdit::NoWrap, multiLine);

        r.form.textBox(name.toStdString()).setText("12");
        // The caret's x at the start of the document is where the text begins. Centred, a text as
        // short as "12" starts well past a third of the width; aligned left, it starts within a
        // few pixels of the edge.
        const int left = box->cursorRect(QTextCursor(box->document())).left();
        if (centred) {
            QVERIFY2(left > box->width() / 3, qPrintable(QString::number(left)));
        } else {
            QVERIFY2(left < 8, qPrintable(QString::number(left)));
        }
    }

    void lockedBoxKeepsCaretAndSelection_data() {
        addRowsFor([](const ControlLayout& c) { return c.kind == Kind::TextBox; });
    }
    // A locked box refuses typing but still lets the pupil move the caret and select. The window
    // has to be active, or the key presses would not act on a focused box.
    void lockedBoxKeepsCaretAndSelection() {
        QFETCH(QString, name);
        Realised r;
        r.form.textBox(name.toStdString()).setText("34");
        auto* box = r.widget<QTextEdit>(name);
        QVERIFY(showActive(r.window));
        box->setFocus();
        QTest::keyClicks(box, "9");
        // With the caret at the start, an editable box would now show "94": the 9 typed in front
        // of "34" and the 3 deleted. Both the widget and the model must still hold "34".
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->toPlainText(), QString("34"));
        QCOMPARE(r.form.textBox(name.toStdString()).text(), std::string("34"));
        // Selects from the caret to the end of the line. Getting both characters also shows that
        // the caret is at the start.
        QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(box->textCursor().selectedText(), QString("34"));
    }

    void longLinesWrapBetweenWords() {
        Realised r;
        // Qt holds back the resize event of a hidden widget until it is shown, so the window is
        // shown before the wrapping is measured.
        QVERIFY(showExposed(r.window));
        r.form.Text2.setText("Кількість помилкових відповідей");
        auto* box = r.widget<QTextEdit>("Text2");
        const QTextBlock block = box->document()->firstBlock();
        QTextLayout* lines = block.layout();
        QVERIFY(lines->lineCount() >= 2);
        // Every line but the last must end in the space between two words; a break inside a word
        // would leave a letter there.
        for (int k = 0; k + 1 < lines->lineCount(); ++k) {
            const QTextLine line = lines->lineAt(k);
            QCOMPARE(block.text().at(line.textStart() + line.textLength() - 1), QChar(' '));
        }
    }

    // The counterpart of the test above: Text1 does not wrap, so even a sum this long stays on one
    // line.
    void singleLineBoxStaysOneLine() {
        Realised r;
        QVERIFY(showExposed(r.window));
        r.form.Text1.setText("12345+12345+12345=");
        auto* box = r.widget<QTextEdit>("Text1");
        QCOMPARE(box->document()->firstBlock().layout()->lineCount(), 1);
    }

    void labelIsTransparent() {
        Realised r;
        QWidget* label = r.widget("Label1");
        // Away from the text, the label shows what the window shows without it.
        const QPoint away = label->geometry().bottomRight() - QPoint(3, 3);
        const QColor withLabel = r.window.grab().toImage().pixelColor(away);
        label->hide();
        QCOMPARE(withLabel, r.window.grab().toImage().pixelColor(away));
        // Without this, a window that happened to have the label's own back colour at this point
        // would make the first comparison pass for an opaque label too.
        QVERIFY(withLabel != bgr(layoutOf("Label1").back));
    }

    // Each pair overlaps, and the first of the two must be on top. The ship, Image1, reaches the
    // last three only when enlarged, so those rows set shipGrown.
    void stacking_data() {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<bool>("shipGrown");
        QTest::newRow("Command13 over Command11") << "Command13"
                                                  << "Command11" << false;
        QTest::newRow("Command9 over Text2") << "Command9"
                                             << "Text2" << false;
        QTest::newRow("txtspeed over HSBspeed") << "txtspeed"
                                                << "HSBspeed" << false;
        QTest::newRow("Image3 over Image2") << "Image3"
                                            << "Image2" << false;
        QTest::newRow("Image13 over Image12") << "Image13"
                                              << "Image12" << false;
        QTest::newRow("Image23 over Image22") << "Image23"
                                              << "Image22" << false;
        QTest::newRow("Image2 over the grown ship") << "Image2"
                                                    << "Image1" << true;
        QTest::newRow("Label1 over the grown ship") << "Label1"
                                                    << "Image1" << true;
        QTest::newRow("Command1 over the grown ship") << "Command1"
                                                      << "Image1" << true;
    }
    void stacking() {
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(bool, shipGrown);
        // The drill is not started: loading it hides Image2 to Image23, and childAt passes over
        // hidden widgets.
        Realised r;
        if (shipGrown) {
            // At 15 twips to the pixel this is about 2184 pixels each way, enough to reach under
            // the other controls.
            r.form.Image1.setWidth(32767.0f);
            r.form.Image1.setHeight(32767.0f);
        }
        QWidget* top = r.widget(upper);
        QWidget* bottom = r.widget(lower);
        const QRect overlap = top->geometry() & bottom->geometry();
        // If the two controls no longer overlapped, the centre below would say nothing about their
        // order.
        QVERIFY(!overlap.isEmpty());
        QWidget* hit = r.window.childAt(overlap.center());
        QVERIFY(hit != nullptr);
        // A text box is made of several widgets, so the hit may be its viewport and not the box
        // itself; a descendant counts as the control.
        QVERIFY2(hit == top || top->isAncestorOf(hit), qPrintable(hit->objectName()));
    }

    void focusAtStart() {
        Realised r;
        QVERIFY(r.start(true));
        QCOMPARE(QApplication::focusWidget(), r.widget("Command1"));
    }

    void tabOrder() {
        Realised r;
        QVERIFY(showActive(r.window));
        QStringList visited;
        // One step more than there are names: 18 names are noted for 17 controls, and the last
        // must be Command1 again, which shows that the order closes into a ring. The name is noted
        // before Tab is pressed, so the list starts with the first focus. A box that kept the Tab
        // key for itself would appear twice.
        for (int k = 0; k <= kTabOrder.size(); ++k) {
            // focusWidget is null when no window of the program is active, hence showActive above.
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, kTabOrder + QStringList{"Command1"});
    }

    void backTab_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("Command11 back to Command10") << "Command11"
                                                     << "Command10";
        // The ring is closed in this direction too: before the first control comes the last.
        QTest::newRow("Command1 back to Command13") << "Command1"
                                                    << "Command13";
        QTest::newRow("txtspeed back to HSBspeed") << "txtspeed"
                                                   << "HSBspeed";
    }
    void backTab() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        Realised r;
        QVERIFY(showActive(r.window));
        r.widget(from)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
    }

    // Every control has a row, so one that wrongly takes the focus is found as well as one that
    // wrongly refuses it.
    void takesFocus_data() {
        addRowsFor([](const ControlLayout&) { return true; });
    }
    void takesFocus() {
        QFETCH(QString, name);
        Realised r;
        QCOMPARE(r.widget(name)->focusPolicy() != Qt::NoFocus, kTabOrder.contains(name));
    }

    void windowFrame() {
        Realised r;
        QCOMPARE(r.window.windowTitle(), QString("Тумарко"));
        const Qt::WindowFlags flags = r.window.windowFlags();
        // The mask leaves only the window type, without the hints for buttons. The values of the
        // types share bits, so testing for Qt::Tool with a plain & would match other types too.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Equal limits leave the user no way to resize the window.
        QCOMPARE(r.window.minimumSize(), r.window.maximumSize());
    }

    void windowFillsTheScreen() {
        Realised r;
        QVERIFY(showExposed(r.window));
        QVERIFY(r.window.isMaximized());
        // The frame, not just the inside, covers the area the desktop leaves free, so the title
        // bar is on the screen as well.
        QCOMPARE(r.window.frameGeometry(), r.window.screen()->availableGeometry());
        // Both limits equal the size the window has once maximised; the pupil cannot drag it to
        // another one.
        QCOMPARE(r.window.minimumSize(), r.window.size());
        QCOMPARE(r.window.maximumSize(), r.window.size());
    }

    // Minimised by a window manager that offers it anyway, the window comes back as it was.
    void minimiseIsUndone() {
        Realised r;
        QVERIFY(showExposed(r.window));
        const QRect before = r.window.frameGeometry();
        r.window.setWindowState(r.window.windowState() | Qt::WindowMinimized);
        QVERIFY(r.window.isMinimized());
        // The window undoes the minimising only when events are processed. The check above still
        // sees it minimised, while this macro runs the event loop and tries again until the window
        // is back or its time is up.
        QTRY_VERIFY(!r.window.isMinimized());
        QVERIFY(r.window.isMaximized());
        QCOMPARE(r.window.frameGeometry(), before);
    }

    // Qt by default ends the run only for closed windows of type Qt::Window, and this one is a
    // Qt::Tool, so the behaviour needs a test of its own.
    void closingEndsTheRun() {
        Realised r;
        QVERIFY(showExposed(r.window));
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        // Queued with no delay, so the close happens inside exec() and not before it. An ordinary
        // end returns 0, while the timer below ends the run with 1.
        QTimer::singleShot(0, &r.window, &QWidget::close);
        // Only a window that never ends the run lets this fire.
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(lastClosed.count(), 1);
    }

    void backColourBeyondTheBackground() {
        Realised r;
        QVERIFY(showActive(r.window));
        const QImage shot = r.window.grab().toImage();
        // The background picture is 966 by 725 pixels. If the window exceeds it in neither
        // direction, no bare back colour can be seen and the test is skipped.
        if (shot.height() <= 725 && shot.width() <= 966) {
            QSKIP("the screen is no larger than the background picture");
        }
        // Takes a point below the picture if the window is tall enough, otherwise one to the right
        // of it. With a height of 768 that is 5, 766.
        const QPoint beyond =
            shot.height() > 725 ? QPoint(5, shot.height() - 2) : QPoint(shot.width() - 2, 5);
        // Read from the lowest byte up, the colour is red 1, green 0 and blue 0x42, or 66: a dark
        // blue.
        QCOMPARE(shot.pixelColor(beyond), bgr(0x00420001));
    }

    void backgroundAtItsOwnSize() {
        // Checked first, so that a build without the pictures fails with this message and not with
        // an unexplained difference in colour.
        QVERIFY2(QFile::exists(":/pictures/background"), "the program's pictures are not built in");
        Realised r;
        QVERIFY(showActive(r.window));
        const QImage shot = r.window.grab().toImage();
        const QImage own = r.window.pictures().pixmap("background", QSize(966, 725), 1.0).toImage();
        // Points where no control stands.
        for (QPoint p : {QPoint(20, 200), QPoint(300, 250), QPoint(790, 200)}) {
            // Guards the choice of points: if a control moved over one of them, the pixel would be
            // the control's and not the background's.
            QVERIFY(r.window.childAt(p) == nullptr);
            // The same point is read in both images, so the picture must start in the window's top
            // left corner and be neither stretched nor shifted.
            QCOMPARE(shot.pixelColor(p), own.pixelColor(p));
        }
    }

    void icon() {
        QVERIFY2(QFile::exists(":/pictures/icon-32"), "the program's pictures are not built in");
        Realised r;
        const QList<QSize> sizes = r.window.windowIcon().availableSizes();
        // Both sizes must be in the icon itself; Qt would otherwise scale one picture for the
        // other use.
        QVERIFY(sizes.contains(QSize(32, 32)));
        QVERIFY(sizes.contains(QSize(16, 16)));
    }

    void goldfishOnItsButton() {
        QVERIFY2(QFile::exists(":/pictures/goldfish-button"),
                 "the program's pictures are not built in");
        Realised r;
        QWidget* button = r.widget("Command13");
        const QImage face = button->grab().toImage();
        const QColor plain = button->palette().color(QPalette::Button);
        // Near the corner the plain button face must show, so the picture neither fills the button
        // nor brings a background of its own that far. At the centre something else must be drawn.
        QCOMPARE(face.pixelColor(4, 4), plain);
        QVERIFY(face.pixelColor(button->rect().center()) != plain);
    }
};

// As LayoutTest is defined in this source file, its moc output is included below; without it the
// Q_OBJECT class would not link.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
