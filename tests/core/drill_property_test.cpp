/*
 * Plays long random games against the form in every mode of allModes and checks the whole window
 * after each answer. Unlike a scripted test it cannot know the next exercise, so it parses the
 * text on screen and derives from it what the captions, fields, pictures and ship should be. The
 * test body keeps its own tally of right and wrong answers, and fault() compares the form with
 * that tally and with the mode's rules.
 */
#include "tests/core/drill_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace drill_test {
namespace {

// Shared out over all modes: 39 modes get 100000 / 39 + 1 = 2565 answers each.
constexpr int kTotalAnswers = 100000;

struct Mode {
    std::string operation; // a settings caption
    bool zeroOption;
    int bound;
    bool picturesOff;
};

// Serves both as the test's name, which must be unique within the suite, and as the seed text for
// the button choices. Every field that tells two modes apart therefore has to appear in it.
std::string modeName(const Mode& m) {
    return operationName(m.operation) + (m.zeroOption ? "_zero_on" : "_zero_off") + "_bound" +
           std::to_string(m.bound) + (m.picturesOff ? "_pictures_off" : "");
}

// Six operations, two zero settings and three bounds give 36 modes; the loop below adds three
// more.
std::vector<Mode> allModes() {
    std::vector<Mode> modes;
    for (const char* op : {"+", "-", "*", ":", "000", "+/-"}) {
        for (bool zero : {false, true}) {
            for (int bound : {5, 10, 100}) {
                modes.push_back({op, zero, bound, false});
            }
        }
    }
    // Pictures are switched off just where they would otherwise appear, so that an empty picture
    // list is proof of the switch.
    for (const char* op : {"+", "-", "+/-"}) {
        modes.push_back({op, false, 10, true});
    }
    return modes;
}

// Lets GoogleTest print a readable mode when a test fails.
std::ostream& operator<<(std::ostream& os, const Mode& m) {
    return os << modeName(m);
}

// Rejects the empty string and any sign or space, so a negative caption such as "-3" counts as a
// fault.
bool plainNumber(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class Property : public ::testing::TestWithParam<Mode> {
protected:
    // Must stay declared before the form, because members are built in this order and the form's
    // constructor takes it.
    forms::ClockRandom random;
    drill::Form1 form{app::form1Layout(), random};
    int right = 0;
    int wrong = 0;
    bool lastRight = false;

    // What is wrong with the window after an answer, or nothing.
    std::string fault() const;
};

// Collects every fault it finds into one message, so a failure shows the full picture. It returns
// early only when the text cannot be parsed, since the later checks need the operands. The tally
// must already include the answer just given.
std::string Property::fault() const {
    const Mode& mode = GetParam();
    std::ostringstream out;
    const auto caps = captions(form);
    for (const std::string& c : caps) {
        if (!plainNumber(c)) {
            out << "caption '" << c << "' is not a plain number; ";
        }
    }
    if (std::set<std::string>(caps.begin(), caps.end()).size() != 4) {
        out << "captions not distinct; ";
    }
    const auto p = parseExercise(form.Text1.text());
    if (!p) {
        return out.str() + "Text1 holds no exercise: " + form.Text1.text();
    }
    // The range test comes first and short-circuits, which keeps the 1-based rez from indexing
    // outside the four captions.
    if (form.rez < 1 || form.rez > 4 || caps[form.rez - 1] != std::to_string(p->answer)) {
        out << "rez " << form.rez << " does not show the answer " << p->answer << "; ";
    }

    const bool round = mode.operation == "000";
    const bool randomSign = mode.operation == "+/-";
    const int bound = round ? 10 : mode.bound;
    if (round        ? !(p->sign == '*' || p->sign == ':' || p->sign == '-')
        : randomSign ? !(p->sign == '+' || p->sign == '-')
                     : p->sign != mode.operation[0]) {
        out << "sign " << p->sign << " in this mode; ";
    }
    if (randomSign && form.i != (p->sign == '+' ? 1 : 2)) {
        out << "i " << form.i << " does not match the sign; ";
    }
    if (!round) {
        if (p->sign == ':') {
            // Division bounds the divisor and the quotient but not the dividend: at bound 5, 50:5
            // is allowed.
            if (p->y > std::max(bound, 1) || p->answer > 10) {
                out << "division out of bounds; ";
            }
            // The exercise 0:1 may leave a at 0 or 1; every other division must leave the divisor
            // in it.
            const bool zeroDividend = p->x == 0 && p->y == 1;
            if (zeroDividend ? form.a > 1 : form.a != p->y) {
                out << "a " << form.a << " is not the divisor; ";
            }
        } else {
            // The bound applies to the operands, not the result, so 5+5 is fine at bound 5.
            if (p->x > bound || p->y > bound) {
                out << "operand above the bound " << bound << "; ";
            }
            if (form.a != p->x) {
                out << "a " << form.a << " is not the first operand; ";
            }
        }
        if (p->sign == '-' && p->x < p->y) {
            out << "negative difference; ";
        }
        if (mode.zeroOption && p->sign == '+' && p->x != 0 && p->y != 0) {
            out << "addition without zero; ";
        }
        // A subtraction meets the zero option through a zero second operand or a zero result: 7-0
        // and 7-7 pass, 7-3 does not.
        if (mode.zeroOption && p->sign == '-' && p->y != 0 && p->x != p->y) {
            out << "subtraction without zero; ";
        }
    }

    const bool pictures =
        !round && (p->sign == '+' || p->sign == '-') && bound <= 10 && !mode.picturesOff;
    const auto expected =
        pictures ? countingPictures(static_cast<int>(p->x), static_cast<int>(p->y), p->sign)
                 : std::vector<int>{};
    if (visibleCountingPictures(form) != expected) {
        out << "counting pictures do not match; ";
    }

    // Integer division drops the fraction, so 2 right and 1 wrong give 200 / 3 = 66. The sum is
    // never zero here because an answer is counted before this runs.
    if (form.Text2.text() != statistics(100 * right / (right + wrong), right, wrong)) {
        out << "statistics " << form.Text2.text() << "; ";
    }
    if (form.Text2.backColour() != (lastRight ? kGreen : kRed)) {
        out << "results colour; ";
    }
    if ((ShipSize{form.Image1.width(), form.Image1.height()}) != shipSize(right, wrong)) {
        out << "ship " << form.Image1.width() << " x " << form.Image1.height() << " for score "
            << right - wrong << "; ";
    }
    if (form.n != right || form.nn != wrong) {
        out << "counts " << form.n << ", " << form.nn << "; ";
    }
    if (form.HSBspeed.enabled()) {
        out << "scroll bar free; ";
    }
    return out.str();
}

// Half the answers go to the right button, the others to a button drawn at random.
TEST_P(Property, EveryAnswerLeavesAConsistentWindow) {
    const Mode& mode = GetParam();
    const int answers = kTotalAnswers / static_cast<int>(allModes().size()) + 1;
    std::mt19937 choose(static_cast<unsigned>(std::hash<std::string>{}(modeName(mode))));
    form.load();
    // The bound has to be set before the first answer, since answering locks the scroll bar.
    ASSERT_TRUE(form.HSBspeed.pupilChanges(mode.bound));
    settingsButton(form, mode.operation).press();
    if (mode.zeroOption) {
        form.Command11.press();
    }
    if (mode.picturesOff) {
        form.Command13.press();
    }
    for (int k = 0; k < answers; ++k) {
        // Halfway through, the reset button is pressed and the local tally is cleared with it. The
        // scroll bar must accept a move again, which shows that the reset unlocked it.
        if (k == answers / 2) {
            form.Command9.press();
            right = wrong = 0;
            ASSERT_TRUE(form.HSBspeed.pupilChanges(mode.bound));
        }
        const auto p = parseExercise(form.Text1.text());
        ASSERT_TRUE(p) << form.Text1.text();
        int slot = 1 + static_cast<int>(choose() % 4);
        // A random slot can also hit the answer, so about 5 in 8 presses are right (1/2 + 1/2 *
        // 1/4) and the score tends to climb.
        if (choose() % 2 == 0) {
            for (int s = 1; s <= 4; ++s) {
                if (answerButton(form, s).caption() == std::to_string(p->answer)) {
                    slot = s;
                }
            }
        }
        // Read before the press, which replaces the captions and the exercise.
        lastRight = answerButton(form, slot).caption() == std::to_string(p->answer);
        (lastRight ? right : wrong) += 1;
        answerButton(form, slot).press();
        const std::string f = fault();
        ASSERT_EQ(f, "") << "after answer " << k + 1 << ", Text1 " << form.Text1.text();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Property, ::testing::ValuesIn(allModes()),
                         [](const ::testing::TestParamInfo<Mode>& row) {
                             return modeName(row.param);
                         });

} // namespace
} // namespace drill_test
