#pragma once

#include "app/layout.h"
#include "drill/form1.h"
#include "forms/qt/window.h"

#include <string>

#include <QAnyStringView>
#include <QApplication>
#include <QImage>
#include <QTest>

// Shows the window and waits until it is on the screen, or also has the keyboard.
inline bool showExposed(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}
inline bool showActive(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowActive(&window);
}

// The drill's window as the program builds it: the real layout, Form1 and its realisation,
// drawing from the clock unless a test gives its own source.
struct Realised {
    Realised() : Realised(clock) {}
    explicit Realised(forms::Random& random) : form(app::form1Layout(), random), window(form) {}

    // As the program starts: Load, then the window shows.
    bool start(bool active = false) {
        form.load();
        return active ? showActive(window) : showExposed(window);
    }

    template <class W = QWidget> W* widget(QAnyStringView name) const {
        return window.findChild<W*>(name.toString());
    }

    forms::ClockRandom clock;
    drill::Form1 form;
    forms::qt::Window window;
};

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
