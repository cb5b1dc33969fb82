/*
 * Keeps the state of each control apart from any drawing of it. Setters store the new value first
 * and then notify the observer, so an observer that reads the control back sees the change. Events
 * such as Click and Change are run directly, inside the call that raises them.
 */
#include "forms/control.h"

#include <algorithm>

namespace forms {

Control::Control(const ControlLayout& row) : m_layout(row), m_back(row.back) {}

void Control::setVisible(bool visible) {
    m_visible = visible;
    notify(Property::Visible);
}

void Control::setEnabled(bool enabled) {
    m_enabled = enabled;
    notify(Property::Enabled);
}

void Control::setBackColour(Colour colour) {
    m_back = colour;
    notify(Property::BackColour);
}

void Control::notify(Property property) {
    // Without an observer the state still changes and events still run.
    if (m_observer != nullptr) {
        m_observer->propertyChanged(*this, property);
    }
}

Button::Button(const ControlLayout& row) : Control(row), m_caption(row.text) {}

void Button::setCaption(const std::string& caption) {
    m_caption = caption;
    notify(Property::Text);
}

void Button::press() {
    // Calling an empty std::function throws, so a button without a handler is skipped here, like a
    // disabled or hidden one.
    if (enabled() && visible() && Click) {
        Click();
    }
}

TextBox::TextBox(const ControlLayout& row) : Control(row), m_text(row.text) {}

void TextBox::setText(const std::string& text) {
    m_text = text;
    notify(Property::Text);
    if (Change) {
        // Runs after the text is stored, so the handler sees the new one. A handler that sets the
        // same box again without a stopping condition would recurse.
        Change();
    }
}

namespace {
std::int16_t clampTo16(int v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}
} // namespace

// std::clamp needs minimum <= maximum in the row. Narrowing saturates, so 40000 becomes 32767 and
// does not wrap.
ScrollBar::ScrollBar(const ControlLayout& row)
    : Control(row), m_minimum(clampTo16(row.minimum)), m_maximum(clampTo16(row.maximum)),
      m_value(clampTo16(std::clamp(row.value, row.minimum, row.maximum))) {}

bool ScrollBar::move(int value, const Event& raised) {
    // The range check uses the full int, before the cast, so an oversized value is refused and not
    // wrapped into range. Both ends are allowed.
    if (!enabled() || value < m_minimum || value > m_maximum) {
        return false;
    }
    m_value = static_cast<std::int16_t>(value);
    notify(Property::Value);
    if (raised) {
        raised();
    }
    return true;
}

bool ScrollBar::pupilScrolls(int value) {
    return move(value, Scroll);
}

bool ScrollBar::pupilChanges(int value) {
    return move(value, Change);
}

// The size is copied out of the row, so later resizing leaves layout() with the original
// rectangle.
Picture::Picture(const ControlLayout& row)
    : Control(row), m_width(static_cast<float>(row.rect.width)),
      m_height(static_cast<float>(row.rect.height)) {}

void Picture::setWidth(float twips) {
    m_width = twips;
    notify(Property::Size);
}

void Picture::setHeight(float twips) {
    m_height = twips;
    notify(Property::Size);
}

Label::Label(const ControlLayout& row) : Control(row), m_caption(row.text) {}

} // namespace forms
