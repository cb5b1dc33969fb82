#pragma once

#include "app/layout.h"
#include "drill/form1.h"
#include "forms/qt/window.h"

#include <string>

#include <QApplication>
#include <QImage>
#include <QTest>

// The drill's window as the program builds it: the real layout, Form1 and its realisation.
struct Realised {
    explicit Realised(forms::Random& random) : form(app::form1Layout(), random), window(form) {}

    template <class W = QWidget> W* widget(const std::string& name) const {
        return window.findChild<W*>(QString::fromStdString(name));
    }

    drill::Form1 form;
    forms::qt::Window window;
};

// Shows the window and waits until it is on the screen, or also has the keyboard.
inline bool showExposed(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}
inline bool showActive(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowActive(&window);
}

// A pixel of a control's face, inside its border and away from its text.
inline QColor facePixel(QWidget& widget) {
    return widget.grab().toImage().pixelColor(4, 4);
}

// 0x00BBGGRR as the test reads it, apart from the code under test.
inline QColor bgr(unsigned value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Fusion as in the program, so the window looks the same wherever the tests run.
inline void useProgramStyle() {
    QApplication::setStyle(QStringLiteral("Fusion"));
}
