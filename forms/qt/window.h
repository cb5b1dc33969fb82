#pragma once

#include "forms/form.h"
#include "forms/qt/pictures.h"
#include "forms/qt/views.h"

#include <vector>

#include <QWidget>

namespace forms::qt {

// A form realised as a window: its client area holds one widget per control, each named as
// its control. The form must outlive the window.
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(Form& form, QWidget* parent = nullptr);
    ~Window() override;

    Pictures& pictures() { return m_pictures; }
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createViews();
    void stack();
    void orderTabs();
    void fillScreen();
    void fillScreenNatively(const QScreen& s);

    Form& m_form;
    Pictures m_pictures;
    VisibilityBatch m_batch;
    std::vector<View*> m_views;
    // Maximised on X11, where the window is placed in device pixels.
    bool m_native = false;
    // The frame the client was last fitted into: in device pixels when m_native, else in
    // logical pixels.
    QMargins m_fittedFrame;
    QRect m_nativeClient;
};

} // namespace forms::qt
