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

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void createViews();
    void stack();
    void orderTabs();
    void fillScreen();

    Form& m_form;
    Pictures m_pictures;
    VisibilityBatch m_batch;
    std::vector<View*> m_views;
    QMargins m_fittedFrame;
};

} // namespace forms::qt
