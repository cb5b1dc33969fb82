/*
 * Checks the pieces a window is built from one at a time: colour and font translation, the
 * Pictures store with its cache, prefetching and partial renders, and button and picture views
 * made straight from a ControlLayout, without the drill's form. A slot ending in _data fills a
 * table, and QtTest runs the slot it is named after once for each row. Rendering is judged both by
 * pixels and by Pictures::renders(), whose count tells a cached picture from a new render. Tests
 * that count use a fresh Pictures, so its count starts at 0. PictureProbe joins model, view and
 * ground for the tests that go through painting.
 */
#include "forms/qt/colours.h"
#include "forms/qt/fonts.h"
#include "forms/qt/pictures.h"
#include "forms/qt/views.h"
#include "realised.h"

#include <memory>

#include <QFontDatabase>
#include <QTest>

using forms::qt::Pictures;

namespace {
// test-half is blue in its upper half and transparent below. The ground is an opaque red, so a
// grabbed pixel tells the picture from the ground showing through.
const QColor kBlue(0, 0, 255);
const QColor kGround(200, 30, 30);

// A picture control of its own over a plain ground, to see what it paints and what it leaves.
struct PictureProbe {
    // The model is made before the view, which is built on it. The layout is in twips, 15 to a
    // pixel, so a width of 600 gives 40 pixels. The ground of 80 x 60 leaves room around the
    // control even after a test enlarges it to 60 x 30, when it ends at x 69 and y 39.
    explicit PictureProbe(const std::string& picture, bool border = false) {
        forms::ControlLayout row;
        row.name = "Probe";
        row.kind = forms::Kind::Picture;
        row.rect = {150, 150, 600, 300}; // 40 x 20 pixels at (10, 10)
        row.picture = picture;
        row.border = border;
        model = std::make_unique<forms::Picture>(row);
        ground.resize(80, 60);
        QPalette pal = ground.palette();
        pal.setColor(QPalette::Window, kGround);
        ground.setPalette(pal);
        ground.setAutoFillBackground(true);
        view = new forms::qt::PictureView(*model, pictures, batch, &ground);
        view->mirrorAll();
    }
    // The view goes first, while the model, pictures and batch it was given are still alive.
    // Deleting a child widget also takes it off its parent's list, so ground does not delete it a
    // second time.
    ~PictureProbe() { delete view; }

    // Every call grabs the ground again with its children, so it shows the present state and also
    // makes the view paint. The point counts from the ground's corner, not the control's: (12, 12)
    // here is (2, 2) in the picture.
    QColor at(int x, int y) { return ground.grab().toImage().pixelColor(x, y); }

    // Members are destroyed in reverse order, so what the view was built from has to stay declared
    // above ground.
    Pictures pictures;
    forms::qt::VisibilityBatch batch;
    std::unique_ptr<forms::Picture> model;
    QWidget ground;
    forms::qt::PictureView* view = nullptr;
};
} // namespace

class PartsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this once before the other slots, so the style is set before a test builds its
    // first widget.
    void initTestCase() { useProgramStyle(); }

    // Plain values are 0x00BBGGRR: 0x00C0FFFF has red FF, green FF and blue C0, which is
    // QColor(255, 255, 192). With the top bit set, the low byte is the number of a system colour
    // instead, and the answer must come from the palette handed in.
    void colour_data() {
        QTest::addColumn<unsigned>("value");
        QTest::addColumn<QColor>("expected");
        QPalette pal = customPalette();
        QTest::newRow("red is the low byte") << 0x000000FFu << QColor(255, 0, 0);
        QTest::newRow("green") << 0x0000FF00u << QColor(0, 255, 0);
        QTest::newRow("blue is the third byte") << 0x00FF0000u << QColor(0, 0, 255);
        QTest::newRow("pale yellow") << 0x00C0FFFFu << QColor(255, 255, 192);
        QTest::newRow("dark blue") << 0x00420001u << QColor(1, 0, 0x42);
        QTest::newRow("button face") << 0x8000000Fu << pal.color(QPalette::Button);
        QTest::newRow("active title bar") << 0x80000002u << pal.color(QPalette::Highlight);
        QTest::newRow("button text") << 0x80000012u << pal.color(QPalette::ButtonText);
        QTest::newRow("window text") << 0x80000008u << pal.color(QPalette::WindowText);
    }
    void colour() {
        QFETCH(unsigned, value);
        QFETCH(QColor, expected);
        QCOMPARE(forms::qt::toQColor(value, customPalette()), expected);
    }

    void family_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Bookman Old Style") << "Bookman Old Style"
                                           << "URW Bookman";
        QTest::newRow("Monotype Corsiva") << "Monotype Corsiva"
                                          << "Z003";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Nimbus Sans";
        QTest::newRow("a face the system has") << "Nimbus Sans"
                                               << "Nimbus Sans";
        QTest::newRow("a face nobody has") << "No Such Face"
                                           << "No Such Face";
    }
    // A row that expects another family only holds where the face itself is not installed, so it
    // is skipped elsewhere. Rows that expect the face's own name run on every system.
    void family() {
        QFETCH(QString, face);
        QFETCH(QString, expected);
        if (expected != face && QFontDatabase::hasFamily(face)) {
            QSKIP("this system has the face itself");
        }
        QCOMPARE(forms::qt::familyFor(face.toStdString()), expected);
    }

    void buttonFace_data() {
        QTest::addColumn<bool>("graphical");
        QTest::newRow("graphical: flat in its back colour") << true;
        QTest::newRow("standard: the style's own face") << false;
    }
    // One comparison serves both rows: back is pure red (0x000000FF), so the face must be red when
    // graphical is true and must not be red when it is false. What colour the style gives a
    // standard button is left open.
    void buttonFace() {
        QFETCH(bool, graphical);
        const forms::ControlLayout row{.name = "Probe",
                                       .kind = forms::Kind::Button,
                                       .rect = {0, 0, 600, 300},
                                       .back = 0x000000FF,
                                       .graphical = graphical};
        // The view has no parent and lives on the stack, so it is declared last and destroyed
        // before the model, pictures and batch it was given.
        forms::Button model(row);
        Pictures pictures;
        forms::qt::VisibilityBatch batch;
        forms::qt::ButtonView view(model, pictures, batch, nullptr);
        view.mirrorAll();
        QCOMPARE(facePixel(view) == QColor(255, 0, 0), graphical);
    }

    // The size is read with pointSizeF because a whole number of points would lose the .75. Weight
    // 600 is Qt's DemiBold, a step below Bold.
    void fontSettings() {
        const QFont f = forms::qt::toQFont({"Bookman Old Style", 15.75, 600, true, true});
        QCOMPARE(f.pointSizeF(), 15.75);
        QCOMPARE(f.weight(), QFont::DemiBold);
        QVERIFY(f.italic());
        QVERIFY(f.underline());
    }

    // The size a picture has before stretching. An unknown name gives an empty size rather than an
    // error, so a caller can test for it with isEmpty().
    void naturalSize() {
        Pictures pictures;
        QCOMPARE(pictures.naturalSize("test-half"), QSize(30, 12));
        QVERIFY(pictures.naturalSize("no-such-picture").isEmpty());
    }

    // The cache key is made of name, size and ratio, and a change of the last two is tried here.
    // An equal cacheKey() means that both pixmaps share the same data, so the second call was no
    // new render.
    void rendersOncePerSizeAndRatio() {
        Pictures pictures;
        const QPixmap first = pictures.pixmap("test-half", QSize(40, 20), 1.0);
        QCOMPARE(first.size(), QSize(40, 20));
        QCOMPARE(pictures.renders(), 1);
        QCOMPARE(pictures.pixmap("test-half", QSize(40, 20), 1.0).cacheKey(), first.cacheKey());
        QCOMPARE(pictures.renders(), 1);

        // The size asked for is logical, while the pixmap's own size is in device pixels: 40 x 20
        // at a ratio of 2 is 80 x 40.
        const QPixmap sharp = pictures.pixmap("test-half", QSize(40, 20), 2.0);
        QCOMPARE(pictures.renders(), 2);
        QCOMPARE(sharp.size(), QSize(80, 40));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);

        // One pixel more in width is already another entry; a near size is not scaled from the
        // cache.
        pictures.pixmap("test-half", QSize(41, 20), 1.0);
        QCOMPARE(pictures.renders(), 3);
    }

    // Prefetching must change only when the work is done, not its result. The unknown name is
    // prefetched as well, to show that it neither fails nor adds to the count, and that asking for
    // it later still gives a null pixmap.
    void prefetchedPictureIsTheOneRenderedInPlace() {
        Pictures direct;
        Pictures early;
        early.prefetch("test-half", QSize(40, 20), 2.0);
        early.prefetch("no-such-picture", QSize(40, 20), 1.0);
        const QPixmap fetched = early.pixmap("test-half", QSize(40, 20), 2.0);
        QCOMPARE(fetched.devicePixelRatio(), 2.0);
        // Images of different formats never compare equal, so both sides are brought to one format
        // before their pixels are compared.
        QCOMPARE(fetched.toImage().convertToFormat(QImage::Format_ARGB32),
                 direct.pixmap("test-half", QSize(40, 20), 2.0)
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32));
        // Taken over once, then served from the cache like any other.
        QCOMPARE(early.pixmap("test-half", QSize(40, 20), 2.0).cacheKey(), fetched.cacheKey());
        // The prefetch and the call that took its result over count together as one render.
        QCOMPARE(early.renders(), 1);
        QVERIFY(early.pixmap("no-such-picture", QSize(40, 20), 1.0).isNull());
    }

    // The window paints no ground under an opaque picture, so one with a single pixel short of
    // opaque must keep its alpha, or the ground would not show through that pixel.
    void opaqueOnlyWhenEveryPixelIs_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("prefetched");
        QTest::addColumn<bool>("opaque");
        QTest::newRow("filled to every edge")
            << "test-full" << QSize(40, 20) << 1.0 << false << true;
        QTest::newRow("filled, at a ratio of 2")
            << "test-full" << QSize(40, 20) << 2.0 << false << true;
        QTest::newRow("filled, prefetched") << "test-full" << QSize(40, 20) << 2.0 << true << true;
        QTest::newRow("filled, its last row half covered at 1.5")
            << "test-full" << QSize(40, 15) << 1.5 << false << false;
        QTest::newRow("transparent below") << "test-half" << QSize(40, 20) << 1.0 << false << false;
        QTest::newRow("transparent below, prefetched")
            << "test-half" << QSize(40, 20) << 2.0 << true << false;
    }
    // The pixmap must carry an alpha channel exactly when some pixel needs it. The last pixel, at
    // the bottom right, decides: 15 rows at a ratio of 1.5 are 22.5 device rows, so the picture
    // covers only half of the last one and its alpha stays below 255.
    void opaqueOnlyWhenEveryPixelIs() {
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QFETCH(bool, prefetched);
        QFETCH(bool, opaque);
        Pictures pictures;
        if (prefetched) {
            pictures.prefetch(picture.toStdString(), size, ratio);
        }
        const QImage drawn = pictures.pixmap(picture.toStdString(), size, ratio).toImage();
        QCOMPARE(drawn.hasAlphaChannel(), !opaque);
        const QImage argb = drawn.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(argb.pixelColor(0, 0), QColor(0, 0, 255));
        const QColor corner = argb.pixelColor(argb.width() - 1, argb.height() - 1);
        QCOMPARE(corner.alpha() == 255, opaque);
    }

    // shown and expected are logical rectangles. The second row asks for 50 x 50 from (30, 15) in
    // a picture of 40 x 20, of which only 10 x 5 exists.
    void partIsTheWholeCropped_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("shown");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("inside, across the blue edge")
            << QSize(40, 20) << QRect(10, 5, 20, 10) << 1.0 << QRect(10, 5, 20, 10);
        QTest::newRow("beyond the picture, cut to it")
            << QSize(40, 20) << QRect(30, 15, 50, 50) << 1.0 << QRect(30, 15, 10, 5);
        QTest::newRow("at a pixel ratio of 2")
            << QSize(40, 20) << QRect(10, 5, 20, 10) << 2.0 << QRect(10, 5, 20, 10);
    }
    void partIsTheWholeCropped() {
        QFETCH(QSize, size);
        QFETCH(QRect, shown);
        QFETCH(qreal, ratio);
        QFETCH(QRect, expected);
        Pictures pictures;
        QImage part;
        pictures.renderPart("test-half", size, shown, ratio, part);
        QCOMPARE(part.devicePixelRatio(), ratio);
        const QImage whole = pictures.pixmap("test-half", size, ratio).toImage();
        // The whole render is in device pixels, so the crop is scaled: (10, 5) 20 x 10 at a ratio
        // of 2 becomes (20, 10) 40 x 20.
        const QRect crop(expected.topLeft() * ratio, expected.size() * ratio);
        QCOMPARE(part.convertToFormat(QImage::Format_ARGB32),
                 whole.copy(crop).convertToFormat(QImage::Format_ARGB32));
    }

    // An image passed in again with the same part size and ratio is painted over in place, without
    // a new allocation. Both calls count as renders, since a part is drawn each time.
    void partKeepsTheMemoryOfItsSize() {
        Pictures pictures;
        QImage part;
        pictures.renderPart("test-half", QSize(40, 20), QRect(0, 5, 20, 10), 1.0, part);
        // constBits() does not detach the image, so reading the address cannot itself move the
        // pixels.
        const uchar* memory = part.constBits();
        QCOMPARE(part.pixelColor(2, 2), kBlue);
        // Stretched taller, the blue edge moves down through the same part.
        pictures.renderPart("test-half", QSize(40, 40), QRect(0, 5, 20, 10), 1.0, part);
        QCOMPARE(part.constBits(), memory);
        // Row 8 of the part is y 13 of the picture. At a height of 20 the blue ends at 10 and this
        // pixel was clear; at 40 it ends at 20, so blue here proves the old content was replaced.
        QCOMPARE(part.pixelColor(2, 8), kBlue);
        QCOMPARE(pictures.renders(), 2);
    }

    // The image starts out as 4 x 4, so a null one afterwards shows that the call cleared it and
    // did not leave old pixels behind. The first part begins at x 50, right of a picture 40 wide;
    // the second has no picture at all. Neither counts as a render.
    void partOfNothingIsNull() {
        Pictures pictures;
        QImage part(4, 4, QImage::Format_ARGB32_Premultiplied);
        pictures.renderPart("test-half", QSize(40, 20), QRect(50, 0, 10, 10), 1.0, part);
        QVERIFY(part.isNull());
        part = QImage(4, 4, QImage::Format_ARGB32_Premultiplied);
        pictures.renderPart("no-such-picture", QSize(40, 20), QRect(0, 0, 10, 10), 1.0, part);
        QVERIFY(part.isNull());
        QCOMPARE(pictures.renders(), 0);
    }

    void missingPictureGivesNothing() {
        Pictures pictures;
        QVERIFY(pictures.pixmap("no-such-picture", QSize(40, 20), 1.0).isNull());
        // A size with no width is answered like an unknown name, with a null pixmap and nothing
        // rendered.
        QVERIFY(pictures.pixmap("test-half", QSize(0, 20), 1.0).isNull());
        QCOMPARE(pictures.renders(), 0);
    }

    void pictureIsStretchedOverItsGround_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("expected");
        // The probe stands at (10, 10), 40 x 20: blue above y 20, its own ground below.
        QTest::newRow("top left of the picture") << QPoint(12, 12) << kBlue;
        // x 47 is column 37 of the control, beyond the picture's natural width of 30, so blue here
        // shows that it was stretched.
        QTest::newRow("top right of the picture") << QPoint(47, 12) << kBlue;
        QTest::newRow("bottom left shows the ground") << QPoint(12, 27) << kGround;
        QTest::newRow("bottom right shows the ground") << QPoint(47, 27) << kGround;
        QTest::newRow("outside the control") << QPoint(60, 12) << kGround;
    }
    void pictureIsStretchedOverItsGround() {
        QFETCH(QPoint, point);
        QFETCH(QColor, expected);
        PictureProbe probe("test-half");
        QCOMPARE(probe.at(point.x(), point.y()), expected);
    }

    // The frame is painted over the control's outermost pixels: 40 x 20 at (10, 10) ends at (49,
    // 29). The point (10, 27) lies on the transparent half, so the frame does not depend on the
    // picture being there.
    void borderFramesThePicture() {
        PictureProbe probe("test-half", true);
        const QColor frame = forms::qt::toQColor(forms::kWindowText, probe.view->palette());
        QCOMPARE(probe.at(10, 10), frame);
        QCOMPARE(probe.at(49, 29), frame);
        QCOMPARE(probe.at(10, 27), frame);
        QCOMPARE(probe.at(12, 12), kBlue);
    }

    void missingPictureDrawsNothing() {
        PictureProbe probe("no-such-picture");
        for (QPoint p : {QPoint(10, 10), QPoint(30, 20), QPoint(49, 29)}) {
            QCOMPARE(probe.at(p.x(), p.y()), kGround);
        }
    }

    // The first grab renders the picture once. Painting again, through the ground or the view
    // alone, must find it ready.
    void repaintRendersNothingNew() {
        PictureProbe probe("test-half");
        probe.ground.grab();
        const long once = probe.pictures.renders();
        QCOMPARE(once, 1);
        probe.ground.grab();
        probe.view->grab();
        QCOMPARE(probe.pictures.renders(), once);
    }

    // A press sets the size in every attempt: the part is rendered once, for the last size,
    // as soon as the press is handled, and the paint finds it ready.
    void onePressRendersItsLastSizeOnce() {
        PictureProbe probe("test-half");
        probe.ground.show();
        probe.ground.grab();
        const long before = probe.pictures.renders();
        {
            // While the scope is open the model changes but nothing is rendered; the work is done
            // when it closes at the end of the block.
            forms::qt::VisibilityBatch::Scope press(probe.batch);
            for (float width : {700.0f, 800.0f, 900.0f}) {
                probe.model->setWidth(width);
                probe.model->setHeight(452.0f);
            }
            QCOMPARE(probe.pictures.renders(), before);
        }
        QCOMPARE(probe.pictures.renders(), before + 1);
        // Only the last width, 900 twips or 60 pixels, reaches x 67: the control then ends at x
        // 69, while 800 twips would end it near x 63. With a height of 30 the blue stops at y 25,
        // so y 37 shows the ground.
        QCOMPARE(probe.at(67, 12), kBlue);
        QCOMPARE(probe.at(67, 37), kGround);
        QCOMPARE(probe.pictures.renders(), before + 1);
    }

    // Without an open scope each change reaches the view at once. 452 twips are a little over 30
    // pixels and give 30, and the position stays as it was.
    void resizeFollowsTheModel() {
        PictureProbe probe("test-half");
        probe.model->setWidth(900.0f);
        probe.model->setHeight(452.0f);
        QCOMPARE(probe.view->size(), QSize(60, 30));
        QCOMPARE(probe.view->pos(), QPoint(10, 10));
        QCOMPARE(probe.at(67, 12), kBlue);
        QCOMPARE(probe.at(67, 37), kGround);
    }

private:
    // Four distinct colours, so a system colour taken from the wrong role, or from the
    // application's own palette, is noticed.
    static QPalette customPalette() {
        QPalette pal;
        pal.setColor(QPalette::Button, QColor(11, 12, 13));
        pal.setColor(QPalette::Highlight, QColor(21, 22, 23));
        pal.setColor(QPalette::ButtonText, QColor(31, 32, 33));
        pal.setColor(QPalette::WindowText, QColor(41, 42, 43));
        return pal;
    }
};

// Builds the application object that widgets and fonts need, then runs the slots. The moc include
// has to follow because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(PartsTest)
#include "parts_test.moc"
