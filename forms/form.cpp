/*
 * Turns a layout into control models, one per row in the rows' order, and finds them again by
 * name. The typed getters share one checked lookup, so their callers get a reference of the class
 * they asked for or an exception, while control() answers an unknown name with null.
 */
#include "forms/form.h"

#include <stdexcept>

namespace forms {

namespace {
std::unique_ptr<Control> make(const ControlLayout& row) {
    switch (row.kind) {
    case Kind::Button:
        return std::make_unique<Button>(row);
    case Kind::TextBox:
        return std::make_unique<TextBox>(row);
    case Kind::ScrollBar:
        return std::make_unique<ScrollBar>(row);
    case Kind::Picture:
        return std::make_unique<Picture>(row);
    case Kind::Label:
        return std::make_unique<Label>(row);
    }
    throw std::invalid_argument("unknown control kind for " + row.name);
}
} // namespace

// The models are made from the rows of the form's own copy, so the caller's layout need not
// outlive this call.
Form::Form(const Layout& layout) : m_layout(layout) {
    m_controls.reserve(m_layout.controls.size());
    for (const ControlLayout& row : m_layout.controls) {
        // Searches the models built so far: with rows A, B, A the third one throws.
        if (control(row.name) != nullptr) {
            throw std::invalid_argument("two controls are named " + row.name);
        }
        m_controls.push_back(make(row));
    }
}

Control* Form::control(const std::string& name) const {
    for (const auto& c : m_controls) {
        if (c->name() == name) {
            return c.get();
        }
    }
    return nullptr;
}

// A missing or mistyped control is a fault of the layout, found when the form is built.
template <class T> T& Form::get(const std::string& name, Kind kind) const {
    Control* c = control(name);
    if (c == nullptr || c->kind() != kind) {
        throw std::invalid_argument("the layout has no control " + name + " of that kind");
    }
    // The cast rests on make() pairing each Kind with one class; the getters below must name the
    // same pairs.
    return static_cast<T&>(*c);
}

Button& Form::button(const std::string& name) const {
    return get<Button>(name, Kind::Button);
}
TextBox& Form::textBox(const std::string& name) const {
    return get<TextBox>(name, Kind::TextBox);
}
ScrollBar& Form::scrollBar(const std::string& name) const {
    return get<ScrollBar>(name, Kind::ScrollBar);
}
Picture& Form::picture(const std::string& name) const {
    return get<Picture>(name, Kind::Picture);
}
Label& Form::label(const std::string& name) const {
    return get<Label>(name, Kind::Label);
}

void Form::load() {
    if (m_loaded) {
        return;
    }
    // Set before the handler runs, so a load() called from inside it returns at once.
    m_loaded = true;
    if (Load) {
        Load();
    }
}

} // namespace forms
