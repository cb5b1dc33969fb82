/*
 * Turns a layout font into a QFont, preferring a family that the system really has. The face from
 * the layout wins, then its substitute.
 */
#include "forms/qt/fonts.h"

#include <QFontDatabase>

namespace forms::qt {

namespace {
struct Substitute {
    const char* face;
    const char* family;
};

// Debian's URW base 35 fonts carry Cyrillic; their Bookman has the Light and Demi faces.
constexpr Substitute kSubstitutes[] = {
    {"Bookman Old Style", "URW Bookman"},
    {"Monotype Corsiva", "Z003"},
    {"MS Sans Serif", "Nimbus Sans"},
};
} // namespace

QString familyFor(const std::string& face) {
    const QString wanted = QString::fromStdString(face);
    if (QFontDatabase::hasFamily(wanted)) {
        return wanted;
    }
    for (const Substitute& s : kSubstitutes) {
        // The substitute must be installed as well; otherwise the wanted name is returned and Qt's
        // own font matching decides.
        if (wanted == QLatin1String(s.face) && QFontDatabase::hasFamily(s.family)) {
            return QString::fromLatin1(s.family);
        }
    }
    return wanted;
}

QFont toQFont(const Font& font) {
    QFont f(familyFor(font.face));
    f.setPointSizeF(font.points);
    // The weight is passed on unscaled: the layout's default of 400 is QFont::Normal.
    f.setWeight(static_cast<QFont::Weight>(font.weight));
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

} // namespace forms::qt
