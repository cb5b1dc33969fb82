#pragma once

#include "forms/layout.h"

#include <string>

#include <QFont>
#include <QString>

namespace forms::qt {

// The face itself where the system has it, else a substitute with Cyrillic glyphs.
QString familyFor(const std::string& face);

QFont toQFont(const Font& font);

} // namespace forms::qt
