#include "forms/qt/views.h"

#include "forms/qt/colours.h"
#include "forms/qt/fonts.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QPainter>
#include <QTextDocument>
#include <QWheelEvent>
#include <qdrawutil.h>

namespace forms::qt {

// Halves go away from zero; 100 twips are 6.67 pixels and give 7.
int pixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// Position and size are rounded separately, not the far edge: left 8 and width 8 give 1 and 1, so
// the right edge is at 2, though 16 twips alone would round to 1.
QRect pixels(const Rect& rect) {
    return QRect(pixels(rect.left), pixels(rect.top), pixels(rect.width), pixels(rect.height));
}

namespace {
QString fromModel(const std::string& text) {
    return QString::fromStdString(text);
}

Qt::Alignment alignmentOf(Align align) {
    return align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Every way a text edit scrolls (the caret kept in view, the wheel, the keys, a drag that
// leaves the box) ends in a value of its scroll bar, and a bar without range keeps none.
void pin(QScrollBar& bar) {
    bar.setRange(0, 0);
    QObject::connect(&bar, &QScrollBar::rangeChanged, &bar, [&bar](int minimum, int maximum) {
        if (minimum != 0 || maximum != 0) {
            bar.setRange(0, 0);
        }
    });
}
} // namespace

// ---- View ------------------------------------------------------------------------------

View::View(QWidget& widget, Control& model) : m_widget(widget), m_model(model) {
    const ControlLayout& row = model.layout();
    widget.setObjectName(fromModel(row.name));
    widget.setGeometry(pixels(row.rect));
    if (row.font) {
        widget.setFont(toQFont(*row.font));
    }
    model.setObserver(this);
}

View::~View() {
    // Stops the model from reporting to a view that is gone. The model must therefore outlive its
    // view.
    m_model.setObserver(nullptr);
}

void View::mirrorAll() {
    for (Property p : {Property::Text, Property::BackColour, Property::Visible, Property::Enabled,
                       Property::Size, Property::Value}) {
        mirror(p);
    }
}

void View::propertyChanged(Control&, Property property) {
    mirror(property);
}

void View::applyDeferred() {
    m_widget.setVisible(m_model.visible());
}

void View::mirror(Property property) {
    // The end of the line for each view's mirror: a property that no branch takes is ignored.
    if (property == Property::Visible) {
        m_widget.setVisible(m_model.visible());
    } else if (property == Property::Enabled) {
        m_widget.setEnabled(m_model.enabled());
    }
}

// ---- VisibilityBatch ------------------------------------------------------------------

VisibilityBatch::Scope::Scope(VisibilityBatch& batch) : m_batch(batch) {
    ++m_batch.m_depth;
}

VisibilityBatch::Scope::~Scope() {
    if (--m_batch.m_depth > 0) {
        return;
    }
    std::vector<View*> pending;
    pending.swap(m_batch.m_pending);
    // A widget already in the state asked for is left alone by Qt.
    for (View* v : pending) {
        v->applyDeferred();
    }
}

void VisibilityBatch::defer(View& view) {
    // Keeps each view in the list once, however often it changes. The pointers are bare, so a
    // deferred view must live until the outermost scope ends.
    if (std::find(m_pending.begin(), m_pending.end(), &view) == m_pending.end()) {
        m_pending.push_back(&view);
    }
}

// ---- ButtonView ------------------------------------------------------------------------

ButtonView::ButtonView(Button& model, Pictures& pictures, VisibilityBatch& batch, QWidget* parent)
    : QPushButton(parent), View(*this, model), m_button(model), m_pictures(pictures),
      m_batch(batch) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        VisibilityBatch::Scope scope(m_batch);
        m_button.press();
    });
}

void ButtonView::mirror(Property property) {
    if (property == Property::Text) {
        setText(fromModel(m_button.caption()));
    } else if (property == Property::BackColour) {
        // The colour is read from the model in paintEvent, so a repaint is enough.
        update();
    } else {
        View::mirror(property);
    }
}

void ButtonView::keyPressEvent(QKeyEvent* event) {
    // As on Windows, Enter presses the button that has the focus.
    const int key = event->key();
    if (event->modifiers() == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ButtonView::paintEvent(QPaintEvent* event) {
    if (!m_button.layout().graphical) {
        QPushButton::paintEvent(event);
        return;
    }
    constexpr int kBevel = 2;
    constexpr int kFocusInset = 3;
    QPainter p(this);
    const QBrush face(toQColor(m_button.backColour(), palette()));
    qDrawWinButton(&p, rect(), palette(), isDown(), &face);

    const QRect inner = rect()
                            .adjusted(kBevel, kBevel, -kBevel, -kBevel)
                            .translated(isDown() ? QPoint(1, 1) : QPoint());
    const std::string& picture = m_button.layout().picture;
    if (!picture.empty()) {
        const QSize own = m_pictures.naturalSize(picture);
        const QPixmap pm = m_pictures.pixmap(picture, own, devicePixelRatioF());
        if (!pm.isNull()) {
            QRect target(QPoint(), own);
            target.moveCenter(inner.center());
            p.drawPixmap(target, pm);
        }
    } else {
        p.setPen(toQColor(kButtonText, palette()));
        p.drawText(inner, Qt::AlignCenter, text());
    }
    if (hasFocus()) {
        p.setPen(QPen(toQColor(kButtonText, palette()), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
    }
}

// ---- TextBoxView -----------------------------------------------------------------------

TextBoxView::TextBoxView(TextBox& model, QWidget* parent)
    : QTextEdit(parent), View(*this, model), m_textBox(model) {
    const ControlLayout& row = model.layout();
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (row.locked) {
        // Read-only, yet the caret and a selection stay.
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    if (!row.border) {
        setFrameShape(QFrame::NoFrame);
    }
    // A single-line box cuts what does not fit; a wrapped line passes the box by the caret's
    // width at most, not worth a scroll.
    pin(*horizontalScrollBar());
    if (!row.multiLine) {
        pin(*verticalScrollBar());
    }
    // The bound prompt just fits one line of the substitute Bookman without a margin.
    document()->setDocumentMargin(0);
    setLineWrapMode(row.multiLine ? QTextEdit::FixedPixelWidth : QTextEdit::NoWrap);
    setWordWrapMode(QTextOption::WordWrap);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignmentOf(row.align));
    document()->setDefaultTextOption(option);
    if (row.fore) {
        QPalette pal = palette();
        pal.setColor(QPalette::Text, toQColor(*row.fore, pal));
        setPalette(pal);
    }
}

void TextBoxView::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    // Qt keeps the caret's width free at the end of every line; a line may fill the box.
    if (lineWrapMode() == QTextEdit::FixedPixelWidth) {
        // A viewport of 300 with a caret of 1 gives 301, which leaves the full 300 for text.
        setLineWrapColumnOrWidth(viewport()->width() + cursorWidth());
    }
}

void TextBoxView::wheelEvent(QWheelEvent* event) {
    // Qt zooms a read-only text edit on Ctrl and the wheel.
    if (m_textBox.layout().locked) {
        event->ignore();
        return;
    }
    QTextEdit::wheelEvent(event);
}

void TextBoxView::mirror(Property property) {
    if (property == Property::Text) {
        // One answer may write the same exercise many times over while it looks for one
        // that passes; laying the document out again each time would cost the click.
        if (m_textBox.text() == m_shown) {
            return;
        }
        // Holds the model's text from before the line ends are changed, so the test above compares
        // like with like. It starts empty, as the widget does.
        m_shown = m_textBox.text();
        QString text = fromModel(m_shown);
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        setPlainText(text);
    } else if (property == Property::BackColour) {
        QPalette pal = palette();
        pal.setColor(QPalette::Base, toQColor(m_textBox.backColour(), pal));
        setPalette(pal);
    } else {
        View::mirror(property);
    }
}

// ---- ScrollBarView ---------------------------------------------------------------------

ScrollBarView::ScrollBarView(ScrollBar& model, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), View(*this, model), m_bar(model) {
    m_mirroring = true;
    setRange(model.minimum(), model.maximum());
    m_mirroring = false;
    // Remembered for dragEnded, which compares it with the value at release.
    connect(this, &QScrollBar::sliderPressed, this, [this] { m_dragStart = value(); });
    connect(this, &QScrollBar::valueChanged, this, &ScrollBarView::pupilMoved);
    connect(this, &QScrollBar::sliderReleased, this, &ScrollBarView::dragEnded);
}

void ScrollBarView::mirror(Property property) {
    if (property == Property::Value) {
        // setValue emits valueChanged before it returns; the flag makes pupilMoved ignore it, or a
        // write by the program would come back as a move by the pupil.
        m_mirroring = true;
        setValue(m_bar.value());
        m_mirroring = false;
    } else {
        View::mirror(property);
    }
}

void ScrollBarView::keyPressEvent(QKeyEvent* event) {
    // Qt turns the arrow keys round on a horizontal bar, for the wheel's sake; the pupil's
    // Right arrow moves the thumb right, as on any other horizontal scroll bar.
    const int key = event->key();
    if (event->modifiers() == Qt::NoModifier && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        // The comparison flips the direction in a right-to-left layout, where Right steps down.
        // The step then reaches the model through valueChanged like other moves.
        const bool forward = (key == Qt::Key_Right) != isRightToLeft();
        triggerAction(forward ? SliderSingleStepAdd : SliderSingleStepSub);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

void ScrollBarView::pupilMoved(int v) {
    if (m_mirroring) {
        return;
    }
    // A drag from 2 to 5 in single steps hands 3, 4 and 5 to pupilScrolls, and dragEnded then
    // hands 5 to pupilChanges. Moves without a drag go straight to pupilChanges.
    hand(isSliderDown() ? &ScrollBar::pupilScrolls : &ScrollBar::pupilChanges, v);
}

void ScrollBarView::dragEnded() {
    // A drag that returns to its start counts as no change, though its steps were handed on as
    // scrolls.
    if (value() != m_dragStart) {
        hand(&ScrollBar::pupilChanges, value());
    }
}

void ScrollBarView::hand(bool (ScrollBar::*pupilMove)(int), int v) {
    // A move the model refuses is taken back, so the widget never shows another value.
    if (!(m_bar.*pupilMove)(v)) {
        // mirror sets the flag around setValue, so taking the move back does not lead here again.
        mirror(Property::Value);
    }
}

// ---- PictureView -----------------------------------------------------------------------

PictureView::PictureView(Picture& model, Pictures& pictures, VisibilityBatch& batch,
                         QWidget* parent)
    : QWidget(parent), View(*this, model), m_picture(model), m_pictures(pictures), m_batch(batch) {}

PictureView::~PictureView() {
    if (m_rendering.valid()) {
        m_rendering.wait();
    }
}

void PictureView::mirror(Property property) {
    if (property == Property::Visible && m_batch.open()) {
        m_batch.defer(*this);
    } else if (property == Property::Size) {
        resize(std::max(0, pixels(m_picture.width())), std::max(0, pixels(m_picture.height())));
        // Each attempt of one answer sets a size; only the last is worth a render.
        if (m_batch.open()) {
            m_batch.defer(*this);
        }
    } else {
        View::mirror(property);
    }
}

void PictureView::applyDeferred() {
    View::applyDeferred();
    // The render runs while the rest of the window repaints.
    if (isVisible()) {
        follow(target(), true);
    }
}

QRect PictureView::visibleArea() const {
    const QWidget* parent = parentWidget();
    return parent != nullptr ? QRect(-pos(), parent->size()) : rect();
}

bool PictureView::laidOutSize() const {
    return size() == pixels(m_picture.layout().rect).size();
}

PictureView::Target PictureView::target() const {
    Target t;
    t.area = rect();
    if (m_picture.layout().border) {
        t.area.adjust(1, 1, -1, -1);
    }
    // The ship outgrows the window at high scores: only what can be seen of it is rendered.
    t.part = (t.area & visibleArea()).translated(-t.area.topLeft());
    t.ratio = devicePixelRatioF();
    return t;
}

void PictureView::follow(const Target& t, bool ahead) {
    if (m_rendering.valid()) {
        m_rendering.get();
    }
    if (t.area.size() == m_stretched && t.part == m_part && t.ratio == m_ratio) {
        return;
    }
    m_stretched = t.area.size();
    m_part = t.part;
    m_ratio = t.ratio;
    const std::string& name = m_picture.layout().picture;
    // A picture the program resizes would fill the shared cache with sizes gone by.
    if (t.part == QRect(QPoint(), t.area.size()) && laidOutSize()) {
        m_own = QImage();
        m_pixmap = m_pictures.pixmap(name, t.area.size(), t.ratio);
        return;
    }
    m_pixmap = QPixmap();
    std::function<void()> render =
        m_pictures.partRender(name, t.area.size(), t.part, t.ratio, m_own);
    if (!render) {
        return;
    }
    if (ahead) {
        m_rendering = std::async(std::launch::async, std::move(render));
    } else {
        render();
    }
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Target t = target();
    if (m_picture.layout().border) {
        p.setPen(toQColor(kWindowText, palette()));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    follow(t, false);
    const QPoint at = t.area.topLeft() + t.part.topLeft();
    if (!m_pixmap.isNull()) {
        p.drawPixmap(at, m_pixmap);
    } else if (!m_own.isNull()) {
        p.drawImage(at, m_own);
    }
}

// ---- LabelView -------------------------------------------------------------------------

LabelView::LabelView(Label& model, QWidget* parent) : QLabel(parent), View(*this, model) {
    setTextFormat(Qt::PlainText);
    setText(fromModel(model.caption()));
    setAlignment(alignmentOf(model.layout().align) | Qt::AlignTop);
    setWordWrap(true);
    // A transparent label lets the window's background show around its text.
    if (!model.layout().transparent) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, toQColor(model.backColour(), pal));
        setPalette(pal);
        setAutoFillBackground(true);
    }
}

} // namespace forms::qt
