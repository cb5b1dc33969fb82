/*
 * Drives the quiz form from outside and reads back what it shows. DrillTest scripts the generator,
 * loads the form and presses settings, then queues the next exercise's draws and presses an answer
 * button found by parsing the text on screen. Tests compare the outcome either as state, through
 * captions and Screen, or as an ordered list of events from a Recorder. Expected picture sets and
 * ship sizes are computed here without asking the form.
 */
#include "tests/core/drill_fixture.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace drill_test {

namespace {
// Reads the digits from `at` on; nothing when there are none.
std::optional<long> digits(const std::string& text, std::size_t& at) {
    // Nine digits at most keep the value below a billion, so even a 32-bit long cannot overflow
    // here. A tenth digit stays unread and makes the caller reject the text.
    const std::size_t from = at;
    long v = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - from < 9) {
        v = v * 10 + (text[at++] - '0');
    }
    return at > from ? std::optional<long>(v) : std::nullopt;
}
} // namespace

// Reads from left to right, with at marking the first unread character. 21:7= gives 3, while 7:2=,
// a text without its final = and a number with a leading minus give nothing.
std::optional<Parsed> parseExercise(const std::string& text) {
    std::size_t at = 0;
    const auto x = digits(text, at);
    if (!x || at >= text.size() || std::string("+-*:").find(text[at]) == std::string::npos) {
        return std::nullopt;
    }
    const char sign = text[at++];
    const auto y = digits(text, at);
    if (!y || text.substr(at) != "=") {
        return std::nullopt;
    }
    Parsed p{*x, sign, *y, 0};
    switch (p.sign) {
    case '+':
        p.answer = p.x + p.y;
        break;
    case '-':
        p.answer = p.x - p.y;
        break;
    case '*':
        p.answer = p.x * p.y;
        break;
    default:
        // The zero test comes first so that the remainder is not taken by zero; 0:0= has no
        // answer.
        if (p.y == 0 || p.x % p.y != 0) {
            return std::nullopt;
        }
        p.answer = p.x / p.y;
        break;
    }
    return p;
}

// Words replace the captions because a googletest parameter name may hold only letters, digits and
// underscores. An unknown caption makes at() throw.
std::string operationName(const std::string& caption) {
    static const std::map<std::string, std::string> names = {
        {"+", "plus"},        {"-", "minus"},           {"*", "times"},
        {":", "divide"},      {"000", "round_numbers"}, {"+/-", "random_sign"},
        {"0", "zero_option"}, {"fish", "pictures"},
    };
    return names.at(caption);
}

ShipSize shipSize(int right, int wrong) {
    // A score of -10 stays and gives 335 by 1030, but -11 becomes -8 and gives 535 by 1130. The
    // cap first takes effect at a score of 315 for the width and 625 for the height.
    const int score = right - wrong < -10 ? -8 : right - wrong;
    return {static_cast<float>(std::min(100 * score + 1335, 32767)),
            static_cast<float>(std::min(50 * score + 1530, 32767))};
}

// The result is ascending for up to 10 fish, so it compares directly with visibleCountingPictures.
// 7 fish and 2 crabs with '-' give 2 to 8, 12, 13 and 23.
std::vector<int> countingPictures(int fish, int crabs, char sign) {
    std::vector<int> v;
    for (int k = 1; k <= fish; ++k) {
        v.push_back(k + 1);
    }
    for (int k = 1; k <= crabs; ++k) {
        v.push_back(k + 11);
    }
    if (sign == '+') {
        v.push_back(22);
    }
    if (sign == '-') {
        v.push_back(23);
    }
    return v;
}

std::vector<int> visibleCountingPictures(const drill::Form1& form) {
    std::vector<int> v;
    for (int k = 2; k <= 23; ++k) {
        if (form.Image(k).visible()) {
            v.push_back(k);
        }
    }
    return v;
}

std::array<std::string, 4> captions(const drill::Form1& form) {
    return {form.Command1.caption(), form.Command2.caption(), form.Command3.caption(),
            form.Command4.caption()};
}

forms::Button& answerButton(drill::Form1& form, int slot) {
    switch (slot) {
    case 1:
        return form.Command1;
    case 2:
        return form.Command2;
    case 3:
        return form.Command3;
    case 4:
        return form.Command4;
    default:
        throw std::out_of_range("no answer slot " + std::to_string(slot));
    }
}

forms::Button& settingsButton(drill::Form1& form, const std::string& caption) {
    if (caption == "fish") {
        return form.Command13;
    }
    for (forms::Button* b : {&form.Command5, &form.Command6, &form.Command7, &form.Command8,
                             &form.Command10, &form.Command11, &form.Command12}) {
        if (b->caption() == caption) {
            return *b;
        }
    }
    throw std::out_of_range("no settings button " + caption);
}

// limit comes from operandBound and can differ from scrollValue: with round numbers it is 10 while
// the bar may stand at 100.
Screen screenOf(const drill::Form1& form) {
    Screen s;
    s.text1 = form.Text1.text();
    s.captions = captions(form);
    s.rez = form.rez;
    s.text2 = form.Text2.text();
    s.text2Back = form.Text2.backColour();
    s.zeroButtonBack = form.Command11.backColour();
    s.shipWidth = form.Image1.width();
    s.shipHeight = form.Image1.height();
    s.pictures = visibleCountingPictures(form);
    s.scrollEnabled = form.HSBspeed.enabled();
    s.scrollValue = form.HSBspeed.value();
    s.boundText = form.txtspeed.text();
    s.limit = form.operandBound();
    return s;
}

// googletest calls this to print screens that differ. Hex mode stays on in the stream until
// std::dec; without the reset, picture 10 would print as a.
void PrintTo(const Screen& s, std::ostream* os) {
    *os << "{Text1 " << s.text1 << ", captions " << s.captions[0] << " " << s.captions[1] << " "
        << s.captions[2] << " " << s.captions[3] << ", rez " << s.rez << ", Text2 back " << std::hex
        << s.text2Back << ", Command11 back " << s.zeroButtonBack << std::dec << ", ship "
        << s.shipWidth << " x " << s.shipHeight << ", pictures";
    for (int p : s.pictures) {
        *os << " " << p;
    }
    std::string bound = s.boundText;
    // The replacement contains no real line break, so searching from the start again comes to an
    // end.
    for (std::size_t at = bound.find("\r\n"); at != std::string::npos; at = bound.find("\r\n")) {
        bound.replace(at, 2, "\\r\\n");
    }
    *os << ", scroll " << (s.scrollEnabled ? "free" : "locked") << " at " << s.scrollValue
        << ", bound text '" << bound << "', limit " << s.limit << "}";
}

// The controls were given a pointer to this recorder, so it is taken back here. The watched
// controls must outlive the recorder, as a fixture's form outlives a local one.
Recorder::~Recorder() {
    for (forms::Control* c : m_watched) {
        c->setObserver(nullptr);
    }
}

void Recorder::watch(forms::Control& control) {
    control.setObserver(this);
    m_watched.push_back(&control);
}

void Recorder::watchCountingPictures(drill::Form1& form) {
    for (int k = 2; k <= 23; ++k) {
        watch(form.Image(k));
    }
}

// The notification names only the property, so the value is read from the control. The kind is
// tested before each static_cast, which checks nothing itself. Other properties leave no event.
void Recorder::propertyChanged(forms::Control& control, forms::Property property) {
    if (property == forms::Property::Visible) {
        m_events.push_back(control.name() + (control.visible() ? "+" : "-"));
    } else if (property == forms::Property::Text && control.kind() == forms::Kind::TextBox) {
        m_events.push_back(control.name() + "=" + static_cast<forms::TextBox&>(control).text());
    } else if (property == forms::Property::Text && control.kind() == forms::Kind::Button) {
        m_events.push_back(control.name() + "=" + static_cast<forms::Button&>(control).caption());
    } else if (property == forms::Property::BackColour) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08X", control.backColour());
        m_events.push_back(control.name() + " colour " + hex);
    }
}

std::vector<std::string> hidesThenShows(std::initializer_list<int> shown) {
    std::vector<std::string> v;
    for (int k = 2; k <= 23; ++k) {
        v.push_back("Image" + std::to_string(k) + "-");
    }
    for (int k : shown) {
        v.push_back("Image" + std::to_string(k) + "+");
    }
    return v;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// The draws are queued before load, which has to take all three. Operands lie in 0 to 5 here,
// whatever bound is set later. A failed ASSERT leaves this helper but not the test that called it.
void DrillTest::start(int a, int b, int pick) {
    random.draw(a, 5).draw(b, 5).draw(pick, 10);
    form.load();
    ASSERT_EQ(random.pending(), 0u);
    random.clearLog();
}

void DrillTest::moveBound(int value) {
    ASSERT_TRUE(form.HSBspeed.pupilChanges(value));
}

void DrillTest::startWith(int bound, const std::vector<std::string>& settings) {
    start();
    moveBound(bound);
    pressSettings(settings);
}

void DrillTest::pressSettings(const std::vector<std::string>& captions) {
    for (const std::string& c : captions) {
        settingsButton(form, c).press();
    }
}

void DrillTest::answer(bool right, int bound, std::initializer_list<Attempt> attempts) {
    answer(right, bound, std::vector<Attempt>(attempts));
}

// Attempts are queued before the press, because the handler draws them while it runs. bound must
// be the range in force for the next exercise, which is 10 with round numbers.
void DrillTest::answer(bool right, int bound, const std::vector<Attempt>& attempts) {
    for (const Attempt& t : attempts) {
        queue(random, bound, t);
    }
    // Parsed before the press, which replaces the text.
    const auto exercise = parseExercise(form.Text1.text());
    ASSERT_TRUE(exercise) << "no exercise on screen: " << form.Text1.text();
    (right ? buttonShowing(exercise->answer) : buttonNotShowing(exercise->answer)).press();
    EXPECT_EQ(random.pending(), 0u) << "the next exercise took fewer draws than queued";
}

void DrillTest::answerEasy(bool right, int bound) {
    answer(right, bound, {accepted('+', 3, 2)});
}

// Accepted candidates differ from the answer, so the first match is the only one.
forms::Button& DrillTest::buttonShowing(long value) {
    for (int slot = 1; slot <= 4; ++slot) {
        if (answerButton(form, slot).caption() == std::to_string(value)) {
            return answerButton(form, slot);
        }
    }
    throw std::logic_error("no button shows " + std::to_string(value));
}

// Picks slot 1 unless it shows the right answer, then slot 2.
forms::Button& DrillTest::buttonNotShowing(long value) {
    for (int slot = 1; slot <= 4; ++slot) {
        if (answerButton(form, slot).caption() != std::to_string(value)) {
            return answerButton(form, slot);
        }
    }
    throw std::logic_error("every button shows " + std::to_string(value));
}

} // namespace drill_test
