// Prints the window's layout as JSON in pixels, so the driver reads the same rectangles and
// colours the program is built from instead of a copy of them.
#include "app/layout.h"
#include "forms/layout.h"

#include <cmath>
#include <iostream>
#include <ostream>
#include <string>

namespace {

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (unsigned char ch : s) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 0x20) {
            const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[ch >> 4];
            out += hex[ch & 0xF];
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out + "\"";
}

// The cast keeps the fraction until lround, which rounds to the nearest pixel with halves away
// from zero. At 15 twips to the pixel, 1435 gives 95.67 and so 96.
long px(int twips) {
    return std::lround(static_cast<double>(twips) / forms::kTwipsPerPixel);
}

// Gives a colour a type of its own, so that streaming it picks the operator below.
struct Rgb {
    forms::Colour colour;
};

// A system colour has no fixed value: null, the driver takes it from the screen.
std::ostream& operator<<(std::ostream& out, Rgb c) {
    if (forms::isSystemColour(c.colour)) {
        return out << "null";
    }
    return out << "[" << forms::red(c.colour) << "," << forms::green(c.colour) << ","
               << forms::blue(c.colour) << "]";
}

const char* kindName(forms::Kind kind) {
    switch (kind) {
    case forms::Kind::Button:
        return "button";
    case forms::Kind::TextBox:
        return "textbox";
    case forms::Kind::ScrollBar:
        return "scrollbar";
    case forms::Kind::Picture:
        return "picture";
    case forms::Kind::Label:
        return "label";
    }
    // Reached only by a value that is none of the kinds above.
    return "";
}

} // namespace

int main() {
    const forms::Layout& layout = app::form1Layout();
    const forms::WindowLayout& w = layout.window;
    std::cout << "{\"window\":{\"caption\":" << quoted(w.caption)
              << ",\"width\":" << px(w.clientWidth) << ",\"height\":" << px(w.clientHeight)
              << ",\"back\":" << Rgb{w.back} << "},\n\"controls\":[";
    // The separator goes before a control, not after it, so the last one leaves no trailing comma.
    // With no controls the array is still valid, holding only a newline.
    const char* sep = "\n";
    for (const forms::ControlLayout& c : layout.controls) {
        std::cout << sep << "{\"name\":" << quoted(c.name) << ",\"kind\":\"" << kindName(c.kind)
                  << "\",\"rect\":[" << px(c.rect.left) << "," << px(c.rect.top) << ","
                  << px(c.rect.width) << "," << px(c.rect.height) << "],\"back\":" << Rgb{c.back}
                  << ",\"text\":" << quoted(c.text) << ",\"picture\":" << quoted(c.picture)
                  << ",\"minimum\":" << c.minimum << ",\"maximum\":" << c.maximum
                  << ",\"value\":" << c.value << "}";
        sep = ",\n";
    }
    std::cout << "\n]}\n";
    return 0;
}
