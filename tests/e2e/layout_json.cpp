// Prints the window's layout as JSON in pixels, so the driver reads the same rectangles and
// colours the program is built from instead of a copy of them.
#include "app/layout.h"
#include "forms/layout.h"

#include <cmath>
#include <iostream>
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

long px(int twips) {
    return std::lround(static_cast<double>(twips) / forms::kTwipsPerPixel);
}

// A system colour has no fixed value: null, the driver takes it from the screen.
std::string rgb(forms::Colour c) {
    if (forms::isSystemColour(c)) {
        return "null";
    }
    return "[" + std::to_string(forms::red(c)) + "," + std::to_string(forms::green(c)) + "," +
           std::to_string(forms::blue(c)) + "]";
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
    return "";
}

} // namespace

int main() {
    const forms::Layout& layout = app::form1Layout();
    const forms::WindowSpec& w = layout.window;
    std::cout << "{\"window\":{\"caption\":" << quoted(w.caption)
              << ",\"width\":" << px(w.clientWidth) << ",\"height\":" << px(w.clientHeight)
              << ",\"back\":" << rgb(w.back) << "},\n\"controls\":[";
    const char* sep = "\n";
    for (const forms::ControlSpec& c : layout.controls) {
        std::cout << sep << "{\"name\":" << quoted(c.name) << ",\"kind\":\"" << kindName(c.kind)
                  << "\",\"rect\":[" << px(c.rect.left) << "," << px(c.rect.top) << ","
                  << px(c.rect.width) << "," << px(c.rect.height) << "],\"back\":"
                  << rgb(c.back) << ",\"text\":" << quoted(c.text)
                  << ",\"picture\":" << quoted(c.picture) << ",\"minimum\":" << c.minimum
                  << ",\"maximum\":" << c.maximum << ",\"value\":" << c.value << "}";
        sep = ",\n";
    }
    std::cout << "\n]}\n";
    return 0;
}
