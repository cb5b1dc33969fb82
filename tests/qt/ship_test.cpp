// The ship as the window draws it, at scores where it fits the window and where it far
// outgrows it, against a whole render of the picture made here, apart from the window.
#include "realised.h"

#include <algorithm>
#include <cstdlib>

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace {

// The largest difference of one colour channel, alpha included, between two images of one
// size and format.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (int shift : {0, 8, 16, 24}) {
                const int ca = (pa[x] >> shift) & 0xFF;
                const int cb = (pb[x] >> shift) & 0xFF;
                largest = std::max(largest, std::abs(ca - cb));
            }
        }
    }
    return largest;
}

QImage wholeShip(QSize size, qreal ratio) {
    QSvgRenderer svg(QStringLiteral(":/pictures/ship"));
    svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QRect devicePixels(const QRect& logical, qreal ratio) {
    return QRect(logical.topLeft() * ratio, logical.size() * ratio);
}

} // namespace

class ShipTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useProgramStyle(); }

    // The run on a screen of another ratio names it, so that a screen left at 1 fails it.
    void pixelRatioIsTheScreens() {
        Realised r;
        QVERIFY(r.start());
        const QByteArray ratio = qgetenv("SHIP_TEST_RATIO");
        QCOMPARE(r.window.devicePixelRatioF(), ratio.isEmpty() ? 1.0 : ratio.toDouble());
    }

    void drawnAsTheWholePictureCropped_data() {
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("width");
        QTest::addColumn<bool>("outgrows");
        // Heights and widths in twips as the score gives them, 16-bit limits reached.
        QTest::newRow("score 0, far within the window") << 1530.0f << 1335.0f << false;
        QTest::newRow("score 100, nearly as wide as the window") << 6530.0f << 11335.0f << false;
        QTest::newRow("score 400, wider as well") << 21530.0f << 32767.0f << true;
        QTest::newRow("score 700, both at the limit") << 32767.0f << 32767.0f << true;
    }
    void drawnAsTheWholePictureCropped() {
        QFETCH(float, height);
        QFETCH(float, width);
        QFETCH(bool, outgrows);
        Realised r;
        QVERIFY(r.start());
        r.form.Image1.setHeight(height);
        r.form.Image1.setWidth(width);
        auto* ship = r.widget("Image1");
        QVERIFY(ship != nullptr);
        const QRect seen = ship->rect() & QRect(-ship->pos(), r.window.size());
        QVERIFY2((seen != ship->rect()) == outgrows, qPrintable(QDebug::toString(seen)));

        const qreal ratio = r.window.devicePixelRatioF();
        // Without the window's ground, which a grab would put behind it.
        QImage drawn(ship->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        ship->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        const QImage expected = wholeShip(ship->size(), ratio);
        const QRect crop = devicePixels(seen, ratio);
        // The part is painted in bands, each with the picture shifted by whole device pixels,
        // which puts a few antialiased edges a level apart from the whole render's.
        const int difference = largestDifference(drawn.copy(crop), expected.copy(crop));
        QVERIFY2(difference <= kTolerance, qPrintable(QStringLiteral("%1 levels apart in %2")
                                                          .arg(difference)
                                                          .arg(QDebug::toString(crop))));

        // What the window cannot show is not drawn at all: here the sea near the bottom.
        if (outgrows) {
            const QPoint beyond(drawn.width() / 2, drawn.height() * 85 / 100);
            QCOMPARE(expected.pixelColor(beyond).alpha(), 255);
            QCOMPARE(drawn.pixelColor(beyond).alpha(), 0);
        }
    }

private:
    static constexpr int kTolerance = 2;
};

QTEST_MAIN(ShipTest)
#include "ship_test.moc"
