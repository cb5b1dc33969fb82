#pragma once

#include "forms/layout.h"

#include <string>

#include <QFont>
#include <QString>

namespace forms::qt {

// The face itself where the system has it, else a substitute with Cyrillic glyphs.
QString familyFor(const std::string& face);

QFont toQFont(const Font& font);

// One line that names the faces of the layout missing together with their substitutes, what Qt
// draws instead and the package that brings them; empty when every face can be drawn.
QString missingFacesWarning(const Layout& layout);

// The line above, if there is one, on standard error.
void warnOfMissingFaces(const Layout& layout);

} // namespace forms::qt
