#pragma once

#include "forms/colour.h"
#include "forms/layout.h"

#include <cstdint>
#include <functional>
#include <string>

namespace forms {

enum class Property { Text, BackColour, Visible, Enabled, Size, Value };

class Control;

// The realisation watches its models through this; a headless form has none.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void propertyChanged(Control& control, Property property) = 0;
};

using Event = std::function<void()>;

class Control {
public:
    explicit Control(const ControlLayout& row);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const ControlLayout& layout() const { return m_layout; }
    const std::string& name() const { return m_layout.name; }
    Kind kind() const { return m_layout.kind; }

    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    Colour backColour() const { return m_back; }
    void setBackColour(Colour colour);

    void setObserver(Observer* observer) { m_observer = observer; }

protected:
    void notify(Property property);

private:
    ControlLayout m_layout;
    bool m_visible = true;
    bool m_enabled = true;
    Colour m_back;
    Observer* m_observer = nullptr;
};

class Button : public Control {
public:
    explicit Button(const ControlLayout& row);

    const std::string& caption() const { return m_caption; }
    void setCaption(const std::string& caption);

    // The pupil pressed it.
    void press();

    Event Click;

private:
    std::string m_caption;
};

class TextBox : public Control {
public:
    explicit TextBox(const ControlLayout& row);

    const std::string& text() const { return m_text; }
    // Raises Change before it returns, also when the text is the one already shown.
    void setText(const std::string& text);

    Event Change;

private:
    std::string m_text;
};

class ScrollBar : public Control {
public:
    explicit ScrollBar(const ControlLayout& row);

    std::int16_t value() const { return m_value; }
    std::int16_t minimum() const { return m_minimum; }
    std::int16_t maximum() const { return m_maximum; }

    // The pupil's hand is the only way to move it: a drag step raises Scroll, any other
    // move raises Change. Refused (false, nothing raised) while disabled or out of range.
    bool pupilScrolls(int value);
    bool pupilChanges(int value);

    Event Change;
    Event Scroll;

private:
    bool move(int value, const Event& raised);

    std::int16_t m_minimum;
    std::int16_t m_maximum;
    std::int16_t m_value;
};

class Picture : public Control {
public:
    explicit Picture(const ControlLayout& row);

    float width() const { return m_width; }
    float height() const { return m_height; }
    void setWidth(float twips);
    void setHeight(float twips);

private:
    float m_width;
    float m_height;
};

class Label : public Control {
public:
    explicit Label(const ControlLayout& row);

    const std::string& caption() const { return m_caption; }

private:
    std::string m_caption;
};

} // namespace forms
