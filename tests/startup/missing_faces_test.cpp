// Run where fontconfig knows only the DejaVu faces: neither the layout's faces nor their
// substitutes are there.
#include "forms/qt/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <QTest>

namespace {
// Controls are named by position: two faces give Control0 and Control1, then NoFont. That last
// control keeps its default font member, so each layout built here, even from an empty list, also
// has a control for which no face was set.
forms::Layout layoutOf(const QStringList& faces) {
    forms::Layout layout;
    for (const QString& face : faces) {
        forms::ControlLayout row;
        row.name = "Control" + std::to_string(layout.controls.size());
        row.font = forms::Font{face.toStdString()};
        layout.controls.push_back(row);
    }
    forms::ControlLayout plain;
    plain.name = "NoFont";
    layout.controls.push_back(plain);
    return layout;
}
} // namespace

class MissingFacesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // A skip in initTestCase skips the test functions too, so a machine without these fonts
        // reports no failure.
        if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans"))) {
            QSKIP("no DejaVu fonts here");
        }
        // A substitute that is installed fails the run instead of skipping it, because the rows
        // below expect the substitutes to be absent.
        QVERIFY2(!QFontDatabase::hasFamily(QStringLiteral("URW Bookman")),
                 "the test must run with the DejaVu fonts alone");
    }

    void warning_data() {
        QTest::addColumn<QStringList>("faces");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("unsaid");
        const QString package = QStringLiteral("Debian's package fonts-urw-base35");
        // Five faces with two repeats must give three entries, in order of first appearance. The
        // closing semicolon is part of the expected text, so a repeated name at the end of the
        // list would fail the row.
        QTest::newRow("each face with its substitute, once")
            << QStringList{"MS Sans Serif", "Bookman Old Style", "MS Sans Serif",
                           "Monotype Corsiva", "Bookman Old Style"}
            << QStringList{"fonts missing: MS Sans Serif (or Nimbus Sans), Bookman Old Style (or "
                           "URW Bookman), Monotype Corsiva (or Z003);",
                           package}
            << QStringList{};
        QTest::newRow("what is drawn instead")
            << QStringList{"MS Sans Serif", "Bookman Old Style"}
            << QStringList{"texts are drawn in DejaVu Sans, DejaVu Serif instead"}
            << QStringList{"empty boxes"};
        // The installed face may still turn up as the one drawn instead, so the bare name can't be
        // ruled out. The comma and the bracket catch it only where it stands as an entry in a
        // list.
        QTest::newRow("a face installed is not named")
            << QStringList{"DejaVu Sans", "Monotype Corsiva"}
            << QStringList{"fonts missing: Monotype Corsiva (or Z003);"}
            << QStringList{"DejaVu Sans,", "DejaVu Sans ("};
        QTest::newRow("a face without a substitute names no package")
            << QStringList{"No Such Face"} << QStringList{"fonts missing: No Such Face;"}
            << QStringList{"(or", "fonts-urw-base35"};
    }
    void warning() {
        QFETCH(QStringList, faces);
        QFETCH(QStringList, said);
        QFETCH(QStringList, unsaid);
        const QString line = forms::qt::missingFacesWarning(layoutOf(faces));
        // The warning has to stay on one line, whatever the row.
        QVERIFY(!line.contains(QLatin1Char('\n')));
        for (const QString& s : said) {
            QVERIFY2(line.contains(s), qPrintable(line));
        }
        for (const QString& s : unsaid) {
            QVERIFY2(!line.contains(s), qPrintable(line));
        }
    }

    void nothingWhenEveryFaceIsThere() {
        QVERIFY(
            forms::qt::missingFacesWarning(layoutOf({"DejaVu Sans", "DejaVu Serif"})).isEmpty());
        // This layout has no controls at all, unlike layoutOf({}), which still holds NoFont.
        QVERIFY(forms::qt::missingFacesWarning(forms::Layout{}).isEmpty());
    }

    // The nearest face of those there: a serif for Bookman, not whatever comes first.
    void nearestFace_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("drawnIn");
        QTest::newRow("Bookman Old Style") << "Bookman Old Style"
                                           << "DejaVu Serif";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "DejaVu Sans";
    }
    void nearestFace() {
        QFETCH(QString, face);
        QFETCH(QString, drawnIn);
        const QFont font = forms::qt::toQFont({face.toStdString(), 12, 400, false, false});
        // QFontInfo reports the family the font system really picked; QFont::family() would only
        // give back the one asked for.
        QCOMPARE(QFontInfo(font).family(), drawnIn);
    }
};

QTEST_MAIN(MissingFacesTest)
#include "missing_faces_test.moc"
