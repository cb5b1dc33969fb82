#pragma once

#include "app/layout.h"
#include "drill/form1.h"
#include "forms/colour.h"
#include "forms/control.h"
#include "tests/support/form1_probe.h"
#include "tests/support/scripted_random.h"

#include <array>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace drill_test {

inline constexpr forms::Colour kGreen = 0x0000FF00;
inline constexpr forms::Colour kRed = 0x000000FF;
inline constexpr forms::Colour kPaleYellow = 0x00C0FFFF;
inline constexpr forms::Colour kButtonFace = 0x8000000F;
inline const std::string kResults = "Результати";
inline const std::string kPrompt = "Вкажи межі числа";

// How far an attempt of the next exercise gets before it is dropped or accepted; the
// draws it takes from the generator end there.
enum class Reach { Filter, SubtractionTest, Candidates };

// The draws of one attempt; those past its reach are never taken.
struct Attempt {
    int a = 0;
    int b = 0;
    int pick = 0;
    int pick2 = 0;
    int side = 1;
    std::optional<int> code{}; // the random-sign draw, only in random-sign mode
    Reach reach = Reach::Candidates;
};

// A raw value on each side of 0.5.
inline float sideValue(int side) {
    return side == 1 ? 0.25f : 0.75f;
}

// Queues the draws that the attempt takes, operands drawn from 0 to bound.
inline void queue(test_support::ScriptedRandom& random, int bound, const Attempt& t) {
    random.draw(t.a, bound).draw(t.b, bound);
    if (t.code) {
        random.draw(*t.code, 2);
    }
    if (t.reach == Reach::Filter) {
        return;
    }
    random.draw(t.pick, 10).draw(t.pick2, 10);
    if (t.reach == Reach::SubtractionTest) {
        return;
    }
    random.value(sideValue(t.side));
}

// An attempt of a+b, a-b (a >= b) or a*b whose candidates are accepted: side 1 with both
// spread factors 1, except small sums, which need both factors 2. Its slot is 1 or 2.
inline Attempt accepted(char sign, int a, int b) {
    const bool smallSum = sign == '+' && a + b < 3;
    const int pick = smallSum ? 4 : 0; // spread factor 2, else 1
    return Attempt{.a = a, .b = b, .pick = pick, .pick2 = pick};
}

// The right answer of an exercise text "x+y=", "x-y=", "x*y=" or "x:y="; nothing for
// any other text or a division that does not come out whole.
struct Parsed {
    long x = 0;
    char sign = 0;
    long y = 0;
    long answer = 0;
};
std::optional<Parsed> parseExercise(const std::string& text);

inline std::string statistics(int percent, int right, int wrong) {
    return "Відсоток вірних відповідей " + std::to_string(percent) + "%\r\nКількість вірних " +
           std::to_string(right) + "\r\nКількість помилкових " + std::to_string(wrong);
}

// The name a test row gives a settings button, from the caption settingsButton takes.
std::string operationName(const std::string& caption);

// The ship's size in twips for the score right - wrong; a score below -10 counts as -8.
struct ShipSize {
    float width = 0;
    float height = 0;
    bool operator==(const ShipSize&) const = default;
};
ShipSize shipSize(int right, int wrong);

inline std::string boundText(const std::string& number) {
    return number + "\r\n" + kPrompt;
}

// The counting pictures fish = 2..fish+1, crabs = 12..crabs+11 and the sign picture
// (22 for '+', 23 for '-', none otherwise), ascending.
std::vector<int> countingPictures(int fish, int crabs, char sign);
std::vector<int> visibleCountingPictures(const drill::Form1& form);

std::array<std::string, 4> captions(const drill::Form1& form);
forms::Button& answerButton(drill::Form1& form, int slot);
// The settings buttons by caption: "+", "-", "*", ":", "000", "+/-", "0", and "fish" for the
// picture button.
forms::Button& settingsButton(drill::Form1& form, const std::string& caption);

// Everything on screen that a handler may touch, and the bound in force.
struct Screen {
    std::string text1;
    std::array<std::string, 4> captions;
    int rez = 0;
    std::string text2;
    forms::Colour text2Back = 0;
    forms::Colour zeroButtonBack = 0;
    float shipWidth = 0;
    float shipHeight = 0;
    std::vector<int> pictures;
    bool scrollEnabled = false;
    int scrollValue = 0;
    std::string boundText;
    int limit = 0;
    bool operator==(const Screen&) const = default;
};
Screen screenOf(const drill::Form1& form);
void PrintTo(const Screen& s, std::ostream* os);

// Records, in order, each text or caption set ("Text1=3+2="), visibility set ("Image4+",
// "Image4-") and back colour set ("Text2 colour 0000FF00") of the controls it watches.
class Recorder : public forms::Observer {
public:
    ~Recorder() override;
    void watch(forms::Control& control);
    void watchCountingPictures(drill::Form1& form);
    void propertyChanged(forms::Control& control, forms::Property property) override;
    const std::vector<std::string>& events() const { return m_events; }
    void clear() { m_events.clear(); }

private:
    std::vector<forms::Control*> m_watched;
    std::vector<std::string> m_events;
};

// The 22 hides in ascending order, then the shows in the order given.
std::vector<std::string> hidesThenShows(std::initializer_list<int> shown);
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts);

class DrillTest : public ::testing::Test {
protected:
    test_support::ScriptedRandom random;
    drill::Form1 form{app::form1Layout(), random};

    // Starts the window with the first exercise a+b= placed from pick; clears the log.
    void start(int a = 3, int b = 2, int pick = 0);
    void moveBound(int value);
    // Starts, moves the bound before the first answer and presses the settings buttons.
    void startWith(int bound, const std::vector<std::string>& settings);
    // Presses the settings buttons named by their captions (see settingsButton), in order.
    void pressSettings(const std::vector<std::string>& captions);
    // Queues the attempts of the next exercise and answers the one on screen: right presses
    // the button that shows its right answer, wrong another one. Every queued draw must be
    // used.
    void answer(bool right, int bound, std::initializer_list<Attempt> attempts);
    void answer(bool right, int bound, const std::vector<Attempt>& attempts);
    // Right or wrong answers to additions 3+2 at the given bound.
    void answerEasy(bool right, int bound = 5);
    forms::Button& buttonShowing(long value);
    forms::Button& buttonNotShowing(long value);
};

template <class Row>
class DrillTableTest : public DrillTest, public ::testing::WithParamInterface<Row> {};

// A row of a table of cases, named by what it shows.
struct Named {
    std::string name;
};
inline std::ostream& operator<<(std::ostream& os, const Named& row) {
    return os << row.name;
}

// Names a table's rows by their `name` field.
struct RowName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

} // namespace drill_test
