#pragma once

#include <memory>

#include <QApplication>
#include <QCoreApplication>

namespace forms::qt {

// Qt's application, its own texts in the user's language. Where no display can be opened,
// the process ends here with one plain line on standard error and status 1; Qt alone would
// abort, with advice to reinstall that sends the user the wrong way.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

// The texts Qt itself shows, such as a text box's context menu, in the user's language. The
// program's own texts are never looked up, so they stay as the layout has them.
void loadPlatformTranslations(QCoreApplication& application);

} // namespace forms::qt
