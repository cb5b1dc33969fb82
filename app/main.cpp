#include "app/layout.h"
#include "drill/form1.h"
#include "forms/qt/application.h"
#include "forms/qt/fonts.h"
#include "forms/qt/window.h"
#include "forms/random.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const auto application = forms::qt::startApplication(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    forms::qt::warnOfMissingFaces(app::form1Layout());
    forms::ClockRandom random;
    drill::Form1 form(app::form1Layout(), random);
    forms::qt::Window window(form);
    // Load puts up the first exercise, which the pupil sees as the window opens.
    form.load();
    window.show();
    return QApplication::exec();
}
