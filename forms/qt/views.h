#pragma once

#include "forms/control.h"
#include "forms/qt/pictures.h"

#include <future>
#include <string>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>

namespace forms::qt {

// Twips to logical pixels, to the nearest.
int pixels(double twips);
QRect pixels(const Rect& rect);

// The widget side of one control: it watches the model and mirrors each property at once.
class View : public Observer {
public:
    View(QWidget& widget, Control& model);
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    QWidget& widget() const { return m_widget; }
    Control& model() const { return m_model; }

    // Reads every property of the model, as the realisation does at creation.
    void mirrorAll();
    void propertyChanged(Control& control, Property property) final;
    // What a press deferred, once it has been handled: the visibility of the model.
    virtual void applyDeferred();

protected:
    // Visible and Enabled; a view adds the properties of its own kind.
    virtual void mirror(Property property);

private:
    QWidget& m_widget;
    Control& m_model;
};

// Pictures shown or hidden while the drill answers one press are touched once, when the
// press has been handled: the drill hides every counting picture and shows them again in
// each attempt, and Qt asks the display server where the mouse is for every picture it
// shows, a round trip each. A picture resized meanwhile starts its render then.
class VisibilityBatch {
public:
    // Open while a press is handled; the outermost one applies what was deferred.
    class Scope {
    public:
        explicit Scope(VisibilityBatch& batch);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        VisibilityBatch& m_batch;
    };

    bool open() const { return m_depth > 0; }
    void defer(View& view);

private:
    int m_depth = 0;
    std::vector<View*> m_pending;
};

// A button in the graphical style: flat in its exact back colour with a raised bevel.
class ButtonView : public QPushButton, public View {
    Q_OBJECT
public:
    ButtonView(Button& model, Pictures& pictures, VisibilityBatch& batch, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mirror(Property property) override;

private:
    Button& m_button;
    Pictures& m_pictures;
    VisibilityBatch& m_batch;
};

// A single-line box never scrolls: its line starts at the top and what does not fit is cut.
// The wheel moves no locked box.
class TextBoxView : public QTextEdit, public View {
    Q_OBJECT
public:
    TextBoxView(TextBox& model, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mirror(Property property) override;

private:
    TextBox& m_textBox;
    std::string m_shown;
};

// Raises the model's Scroll for each step of a drag and Change for every other move; a move
// the program made through the model raises nothing here.
class ScrollBarView : public QScrollBar, public View {
    Q_OBJECT
public:
    ScrollBarView(ScrollBar& model, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mirror(Property property) override;

private:
    void pupilMoved(int value);
    void dragEnded();
    void hand(bool (ScrollBar::*pupilMove)(int), int value);

    ScrollBar& m_bar;
    bool m_mirroring = false;
    int m_dragStart = 0;
};

class PictureView : public QWidget, public View {
    Q_OBJECT
public:
    PictureView(Picture& model, Pictures& pictures, VisibilityBatch& batch, QWidget* parent);
    ~PictureView() override;

    void applyDeferred() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mirror(Property property) override;

private:
    // The picture stretched to `area`, of which `part` (in its own coordinates) is seen.
    struct Target {
        QRect area;
        QRect part;
        qreal ratio = 0;
    };
    Target target() const;
    // Where the parent, which clips it, lets this widget be seen.
    QRect visibleArea() const;
    bool laidOutSize() const;
    // Makes what is drawn the target's, rendering on another thread when `ahead`.
    void follow(const Target& t, bool ahead);

    Picture& m_picture;
    Pictures& m_pictures;
    VisibilityBatch& m_batch;
    // What is drawn, from the shared cache or rendered for this view alone: the part m_part
    // of the picture stretched to m_stretched.
    QPixmap m_pixmap;
    QImage m_own;
    QSize m_stretched;
    QRect m_part;
    qreal m_ratio = 0;
    // Renders into m_own ahead of the paint; after it, so that it ends before m_own goes.
    std::future<void> m_rendering;
};

class LabelView : public QLabel, public View {
    Q_OBJECT
public:
    LabelView(Label& model, QWidget* parent);
};

} // namespace forms::qt
