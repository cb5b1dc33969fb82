/*
 * Describes the drill's window as data: build fills a forms::Layout with the window settings and
 * one row per control, and form1Layout keeps the result for the life of the program. Small helpers
 * turn a position, a size and a few traits into a row. The names and numbers used here are a
 * contract with drill::Form1, which looks its controls up by name and picks the counting pictures
 * by number. Rows are appended in drawing order, so moving a push_back can change which control
 * covers another.
 */
#include "app/layout.h"

#include "drill/colours.h"

#include <string>

namespace app {

namespace {

using forms::Align;
using forms::ControlLayout;
using forms::Font;
using forms::Kind;

// Colours are 0x00BBGGRR, so 0x00C0FFFF reads as blue 192, green 255, red 255.
constexpr forms::Colour kPaleYellow = 0x00C0FFFF;
constexpr forms::Colour kDarkBlue = 0x00420001;
constexpr forms::Colour kDarkGreen = 0x00008000;

const char* const kSans = "MS Sans Serif";
const char* const kBookman = "Bookman Old Style";
const char* const kCorsiva = "Monotype Corsiva";

Font font(const char* face, double points, int weight = 400, bool underline = false,
          bool italic = false) {
    // Font takes italic before underline, the reverse of this function's parameters. Both are
    // bool, so a swapped pair would still compile.
    return Font{face, points, weight, italic, underline};
}

// An empty f leaves the row without a font of its own, as for Command13, which carries a picture
// instead of a caption.
ControlLayout button(std::string name, int left, int top, int width, int height, int tab,
                     std::string caption, std::optional<Font> f, forms::Colour back) {
    ControlLayout c;
    c.name = std::move(name);
    c.kind = Kind::Button;
    c.rect = {left, top, width, height};
    c.tabIndex = tab;
    c.text = std::move(caption);
    c.font = std::move(f);
    c.back = back;
    c.graphical = true;
    c.align = Align::Centre;
    return c;
}

ControlLayout textBox(std::string name, int left, int top, int width, int height, int tab, Font f,
                      bool multiLine, Align align, bool border) {
    ControlLayout c;
    c.name = std::move(name);
    c.kind = Kind::TextBox;
    c.rect = {left, top, width, height};
    c.tabIndex = tab;
    c.font = std::move(f);
    c.back = kPaleYellow;
    c.multiLine = multiLine;
    c.locked = true;
    c.border = border;
    c.align = align;
    return c;
}

// Sets no tab index, so the row keeps whatever default ControlLayout gives it.
ControlLayout picture(std::string name, int left, int top, int width, int height, std::string pic,
                      bool border = false) {
    ControlLayout c;
    c.name = std::move(name);
    c.kind = Kind::Picture;
    c.rect = {left, top, width, height};
    c.picture = std::move(pic);
    c.border = border;
    return c;
}

forms::Layout build() {
    forms::Layout l;
    l.window.caption = "Тумарко";
    l.window.clientWidth = 11910;
    l.window.clientHeight = 8490;
    l.window.back = kDarkBlue;
    l.window.background = "background";
    l.window.icon = "icon";
    l.window.maximised = true;
    l.window.toolWindow = true;
    l.window.taskbarEntry = false;

    auto& c = l.controls;
    {
        ControlLayout b =
            button("Command13", 6360, 360, 615, 495, 17, "", std::nullopt, forms::kButtonFace);
        b.picture = "goldfish-button";
        c.push_back(b);
    }
    c.push_back(
        button("Command12", 9120, 360, 495, 495, 16, "+/-", font(kSans, 13.5), kPaleYellow));
    c.push_back(
        button("Command11", 6960, 360, 495, 495, 15, "0", font(kSans, 12, 700), drill::kGreen));
    c.push_back(
        button("Command10", 11400, 360, 495, 495, 13, "000", font(kSans, 9.75, 700), kPaleYellow));
    c.push_back(button("Command9", 240, 1320, 2775, 375, 12, "З початку !", font(kSans, 9.75, 700),
                       kPaleYellow));
    c.push_back(button("Command8", 7680, 360, 495, 495, 11, "+", font(kSans, 18), kPaleYellow));
    c.push_back(button("Command7", 8400, 360, 495, 495, 10, "-", font(kSans, 18), kPaleYellow));
    c.push_back(button("Command6", 10680, 360, 495, 495, 9, ":", font(kSans, 18), kPaleYellow));
    c.push_back(button("Command5", 9840, 360, 495, 495, 8, "*", font(kSans, 18), kPaleYellow));
    c.push_back(textBox("txtspeed", 3240, 120, 3015, 1215, 7, font(kBookman, 15.75, 300, true),
                        true, Align::Centre, true));
    {
        ControlLayout s;
        s.name = "HSBspeed";
        s.kind = Kind::ScrollBar;
        s.rect = {3240, 1320, 3015, 375};
        s.tabIndex = 6;
        // The starting value 5 is repeated in Form1, as the bound in clic2 and as the text in
        // Form_Load. Building the scroll bar raises no event that would carry it over, so the
        // three must change together.
        s.minimum = 5;
        s.maximum = 100;
        s.value = 5;
        c.push_back(s);
    }
    c.push_back(
        textBox("Text2", 240, 120, 2775, 1215, 5, font(kBookman, 9, 600), true, Align::Left, true));
    {
        ControlLayout t = textBox("Text1", 5040, 1920, 6735, 1635, 4, font(kBookman, 72, 300, true),
                                  false, Align::Centre, false);
        t.fore = forms::kActiveTitleBar;
        c.push_back(t);
    }
    const Font answer = font(kBookman, 36, 300, true);
    // The captions start empty because ringRule writes the candidate answers at load. The column
    // is listed bottom up, from Command4 at 7440 to Command1 at 4920.
    c.push_back(button("Command4", 8400, 7440, 2655, 735, 3, "", answer, kPaleYellow));
    c.push_back(button("Command3", 8400, 6600, 2655, 735, 2, "", answer, kPaleYellow));
    c.push_back(button("Command2", 8400, 5760, 2655, 735, 1, "", answer, kPaleYellow));
    c.push_back(button("Command1", 8400, 4920, 2655, 735, 0, "", answer, kPaleYellow));
    // Both signs share one spot, since pictureStep shows at most one of them: 22 for an addition,
    // 23 for a subtraction.
    c.push_back(picture("Image23", 3720, 7440, 660, 135, "minus", true));
    c.push_back(picture("Image22", 3720, 7200, 615, 570, "plus", true));

    struct Counting {
        int number, left, top, width, height;
    };
    // Highest number first: the drawing order puts it over its lower-numbered neighbour.
    const Counting counting[] = {
        {21, 7440, 7440, 810, 765}, {20, 7320, 6600, 735, 735}, {19, 6720, 7560, 810, 645},
        {18, 6600, 6600, 735, 735}, {17, 6000, 7440, 810, 885}, {16, 5880, 6600, 855, 735},
        {15, 5160, 7440, 855, 855}, {14, 5160, 6720, 855, 735}, {13, 4440, 7440, 810, 885},
        {12, 4440, 6720, 810, 765}, {11, 2640, 7440, 915, 795}, {10, 2760, 6720, 825, 795},
        {9, 2160, 7440, 825, 795},  {8, 2160, 6720, 825, 795},  {7, 1560, 7440, 795, 795},
        {6, 1440, 6720, 930, 885},  {5, 720, 7320, 915, 915},   {4, 840, 6720, 825, 855},
        {3, 120, 7440, 795, 795},   {2, 120, 6720, 780, 780},
    };
    for (const Counting& p : counting) {
        // Images 2 to 11 count the first operand and 12 to 21 the second, so 3+2 shows fish 2 to 4
        // and crabs 12 and 13. The split at 12 must agree with the offsets 1 and 11 in
        // pictureStep.
        c.push_back(picture("Image" + std::to_string(p.number), p.left, p.top, p.width, p.height,
                            p.number >= 12 ? "crab" : "fish"));
    }
    {
        ControlLayout lab;
        lab.name = "Label1";
        lab.kind = Kind::Label;
        lab.rect = {6840, 8280, 1695, 375};
        lab.tabIndex = 14;
        lab.text = "ромвела";
        lab.font = font(kCorsiva, 8.25, 400, false, true);
        lab.back = kDarkGreen;
        lab.transparent = true;
        lab.align = Align::Left;
        c.push_back(lab);
    }
    // This size lasts only until the first exercise text is set, when Text1_Change computes a new
    // one from the score.
    c.push_back(picture("Image1", 240, 4560, 1695, 1530, "ship"));
    return l;
}

} // namespace

const forms::Layout& form1Layout() {
    // Built on the first call and shared by every later one, so the returned reference stays valid
    // until the program ends.
    static const forms::Layout layout = build();
    return layout;
}

} // namespace app
