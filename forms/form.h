#pragma once

#include "forms/control.h"
#include "forms/layout.h"

#include <memory>
#include <string>
#include <vector>

namespace forms {

// A window built from its layout: one model per control, reachable by name.
class Form {
public:
    explicit Form(const Layout& layout);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const Layout& layout() const { return m_layout; }
    const std::vector<std::unique_ptr<Control>>& controls() const { return m_controls; }

    Control* control(const std::string& name) const;
    Button& button(const std::string& name) const;
    TextBox& textBox(const std::string& name) const;
    ScrollBar& scrollBar(const std::string& name) const;
    Picture& picture(const std::string& name) const;
    Label& label(const std::string& name) const;

    // Raised once by whoever creates the window, before the pupil can act on it.
    void load();
    Event Load;

private:
    template <class T> T& get(const std::string& name, Kind kind) const;

    Layout m_layout;
    std::vector<std::unique_ptr<Control>> m_controls;
    bool m_loaded = false;
};

} // namespace forms
