/*
 * Maps the faces a layout names to installed families and reports those for which neither the face
 * nor its substitute is there. The conversion and the warning both choose through familyFor, so
 * the report agrees with what Qt is asked for. The font database needs the GUI application to
 * exist first.
 */
#include "forms/qt/fonts.h"

#include <cstdio>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace forms::qt {

namespace {
struct Substitute {
    const char* face;
    const char* family;
    // Leads Qt to the nearest face it has when the substitute is missing too.
    QFont::StyleHint hint;
};

// Debian's URW base 35 fonts carry Cyrillic; their Bookman has the Light and Demi faces.
constexpr Substitute kSubstitutes[] = {
    {"Bookman Old Style", "URW Bookman", QFont::Serif},
    {"Monotype Corsiva", "Z003", QFont::Cursive},
    {"MS Sans Serif", "Nimbus Sans", QFont::SansSerif},
};
constexpr const char* kSubstitutesPackage = "fonts-urw-base35";

// The match is exact, case included; null means the face has no substitute.
const Substitute* substituteOf(const QString& face) {
    for (const Substitute& s : kSubstitutes) {
        if (face == QLatin1String(s.face)) {
            return &s;
        }
    }
    return nullptr;
}
} // namespace

QString familyFor(const std::string& face) {
    const QString wanted = QString::fromStdString(face);
    if (QFontDatabase::hasFamily(wanted)) {
        return wanted;
    }
    const Substitute* s = substituteOf(wanted);
    // When neither is installed the original name goes back, which lets missingFacesWarning notice
    // the gap with hasFamily.
    return s && QFontDatabase::hasFamily(s->family) ? QString::fromLatin1(s->family) : wanted;
}

QFont toQFont(const Font& font) {
    QFont f(familyFor(font.face));
    // Looked up by the layout's face, not by the chosen family, so the hint is set whichever of
    // the two was taken.
    if (const Substitute* s = substituteOf(QString::fromStdString(font.face))) {
        f.setStyleHint(s->hint);
    }
    f.setPointSizeF(font.points);
    // Qt 6 counts weights from 1 to 1000, so the layout's default of 400 is QFont::Normal.
    f.setWeight(static_cast<QFont::Weight>(font.weight));
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

QString missingFacesWarning(const Layout& layout) {
    QStringList missing;
    QStringList drawnWith;
    bool substitutable = false;
    for (const ControlLayout& row : layout.controls) {
        if (!row.font) {
            continue;
        }
        const QString face = QString::fromStdString(row.font->face);
        const QString family = familyFor(row.font->face);
        if (QFontDatabase::hasFamily(family)) {
            continue;
        }
        const Substitute* s = substituteOf(face);
        const QString named = s ? QStringLiteral("%1 (or %2)").arg(face, s->family) : face;
        // Rows sharing a face are reported once.
        if (missing.contains(named)) {
            continue;
        }
        missing << named;
        substitutable = substitutable || s;
        // QFontInfo tells the family Qt really settles on, where the QFont would only repeat the
        // one requested.
        const QString nearest = QFontInfo(toQFont(*row.font)).family();
        if (!nearest.isEmpty() && !drawnWith.contains(nearest)) {
            drawnWith << nearest;
        }
    }
    if (missing.isEmpty()) {
        return {};
    }
    // If only Monotype Corsiva is missing and Qt falls back to DejaVu Sans, the line reads "fonts
    // missing: Monotype Corsiva (or Z003); texts are drawn in DejaVu Sans instead", followed by
    // the package.
    QString line = QStringLiteral("fonts missing: %1; ").arg(missing.join(QStringLiteral(", ")));
    line += drawnWith.isEmpty()
                ? QStringLiteral("no other face is installed, so texts may show as empty boxes")
                : QStringLiteral("texts are drawn in %1 instead")
                      .arg(drawnWith.join(QStringLiteral(", ")));
    if (substitutable) {
        line += QStringLiteral("; Debian's package %1 brings them")
                    .arg(QLatin1String(kSubstitutesPackage));
    }
    return line;
}

void warnOfMissingFaces(const Layout& layout) {
    const QString line = missingFacesWarning(layout);
    if (!line.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                     qUtf8Printable(line));
    }
}

} // namespace forms::qt
