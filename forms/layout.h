#pragma once

#include "forms/colour.h"

#include <optional>
#include <string>
#include <vector>

namespace forms {

enum class Kind { Button, TextBox, ScrollBar, Picture, Label };

// Twips: 1/1440 inch, 15 to a pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

// Every field has a default of its own, so a row written with designated initialisers
// names only what it sets.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Font {
    std::string face{};
    double points = 8.25;
    int weight = 400;
    bool italic = false;
    bool underline = false;
};

enum class Align { Left, Centre };

struct ControlLayout {
    std::string name{};
    Kind kind = Kind::Button;
    Rect rect{};
    std::optional<int> tabIndex{}; // none: never takes the focus
    std::string text{};            // caption of a button or label, text of a text box
    std::optional<Font> font{};
    Colour back = kButtonFace;
    std::optional<Colour> fore{};
    std::string picture{}; // resource name of the picture, empty for none
    bool graphical = false;
    bool multiLine = false;
    bool locked = false;
    bool border = false;
    bool transparent = false;
    Align align = Align::Left;
    int minimum = 0; // scroll bar range and start value
    int maximum = 0;
    int value = 0;
};

struct WindowLayout {
    std::string caption{};
    int clientWidth = 0; // twips
    int clientHeight = 0;
    Colour back = kButtonFace;
    std::string background{}; // drawn unscaled from the top left
    std::string icon{};
    bool maximised = false;
    bool toolWindow = false;
    bool taskbarEntry = true;
};

// Controls stand in drawing order within their layer: an earlier one is drawn over a later one.
struct Layout {
    WindowLayout window{};
    std::vector<ControlLayout> controls{};
};

} // namespace forms
