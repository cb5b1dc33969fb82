/*
 * Runs the drill: it draws an exercise, offers four answers on Command1 to Command4, judges the
 * one pressed and moves on to the next. Form_Load shows the first exercise through clic2; after
 * that, each answer goes through answer into clic, which retries random draws until the candidates
 * are usable. The operation, bound and option handlers only store state that clic and its steps
 * read later, so the exercise on screen stays as it is. Writing Text1 raises Text1_Change at once,
 * which resizes the ship from the counts, so the counts must be up to date before a new exercise
 * is written.
 */
#include "drill/form1.h"

#include "drill/colours.h"
#include "forms/convert.h"

#include <algorithm>
#include <optional>
#include <string>

namespace drill {

using forms::add16;
using forms::mul16;
using forms::numberText;
using forms::sub16;
using std::int16_t;

namespace {
constexpr int16_t kMaxCount = 32767;
const char* const kResults = "Результати";
const char* const kBoundPrompt = "Вкажи межі числа";

using forms::roundInRange;

// An exercise as the pupil sees it, without the closing "=", and its right answer.
struct Exercise {
    std::string text;
    int16_t ans = 0;
};

// Nothing when a value has left the 16-bit range.
std::optional<Exercise> exerciseOf(std::optional<int16_t> first, const char* sign,
                                   std::optional<int16_t> second, std::optional<int16_t> ans) {
    if (!first || !second || !ans) {
        return std::nullopt;
    }
    return Exercise{numberText(*first) + sign + numberText(*second), *ans};
}

// A missing operand or a zero divisor yields nothing, which makes clic drop the attempt instead of
// dividing by zero.
std::optional<Exercise> quotientOf(std::optional<int16_t> dividend,
                                   std::optional<int16_t> divisor) {
    if (!dividend || !divisor || *divisor == 0) {
        return std::nullopt;
    }
    return exerciseOf(dividend, ":", divisor,
                      forms::roundToInt16(static_cast<double>(*dividend) / *divisor));
}

// The pick chooses the form; o is the first operand, or 1 for 0.
std::optional<Exercise> roundNumberExercise(int16_t a, int16_t b, int16_t pick, int16_t o) {
    switch (pick) {
    case 0:
        return exerciseOf(0, "*", mul16(b, 100), 0);
    case 1:
        return exerciseOf(a, "*", mul16(b, 10), mul16(mul16(a, b), 10));
    case 2:
    case 3:
        return exerciseOf(a, "*", mul16(b, 100), mul16(mul16(a, b), 100));
    case 4:
        return exerciseOf(mul16(a, 10), "*", b, mul16(mul16(a, 10), b));
    case 5:
        return exerciseOf(mul16(a, 100), "*", b, mul16(mul16(a, 100), b));
    case 6:
        return quotientOf(mul16(mul16(a, 6), 10), mul16(o, 10));
    case 7: {
        const auto first = mul16(mul16(a, 7), 100);
        const auto second = mul16(o, 10);
        // second may be dereferenced only when it holds a value, hence the test before sub16.
        return exerciseOf(first, "-", second, second ? sub16(first, *second) : std::nullopt);
    }
    case 8:
        return quotientOf(mul16(mul16(a, 8), 100), mul16(o, 100));
    case 9:
        return quotientOf(mul16(mul16(a, 9), 100), mul16(o, 10));
    case 10:
        return quotientOf(mul16(mul16(a, 10), 10), o);
    default:
        return std::nullopt;
    }
}

// The exercise of operation code 1 to 5 from the draws of one attempt.
std::optional<Exercise> exerciseFor(int16_t code, int16_t a, int16_t b, int16_t pick) {
    // Stands in for a as a divisor, so a = 0 gives 0:1 = 0 and not a division by zero.
    const int16_t o = a == 0 ? int16_t{1} : a;
    switch (code) {
    case 1:
        return exerciseOf(a, "+", b, add16(a, b));
    case 2:
        return exerciseOf(a, "-", b, sub16(a, b));
    case 3:
        return exerciseOf(a, "*", b, mul16(a, b));
    case 4:
        // The dividend is built as a multiple of a, so the division comes out whole: a = 7 and
        // pick = 6 give 42:7 with the answer 6.
        return quotientOf(mul16(a, pick), o);
    case 5:
        return roundNumberExercise(a, b, pick, o);
    default:
        return std::nullopt;
    }
}

// With the zero option on, an addition needs a zero operand, a subtraction x-0 or x-x.
bool zeroOptionRejects(int16_t code, int16_t a, int16_t b) {
    // A zero on either side passes here, so 0-4 does too; clic refuses that one later because a <
    // b.
    if (a == 0 || b == 0) {
        return false;
    }
    return code == 1 || (code == 2 && a != b);
}
} // namespace

// The control members are references looked up by name, so each name must match a row of the
// layout. The handlers capture this, which ties the form to its address for as long as its
// controls can raise events.
Form1::Form1(const forms::Layout& layout, forms::Random& random)
    : Form(layout), Command1(button("Command1")), Command2(button("Command2")),
      Command3(button("Command3")), Command4(button("Command4")), Command5(button("Command5")),
      Command6(button("Command6")), Command7(button("Command7")), Command8(button("Command8")),
      Command9(button("Command9")), Command10(button("Command10")), Command11(button("Command11")),
      Command12(button("Command12")), Command13(button("Command13")), Text1(textBox("Text1")),
      Text2(textBox("Text2")), txtspeed(textBox("txtspeed")), HSBspeed(scrollBar("HSBspeed")),
      Image1(picture("Image1")), Label1(label("Label1")), m_random(random) {
    for (int k = 1; k <= 23; ++k) {
        m_images[k - 1] = &picture("Image" + std::to_string(k));
    }
    Load = [this] { Form_Load(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    Command11.Click = [this] { Command11_Click(); };
    Command12.Click = [this] { Command12_Click(); };
    Command13.Click = [this] { Command13_Click(); };
    Text1.Change = [this] { Text1_Change(); };
    HSBspeed.Change = [this] { HSBspeed_Change(); };
    HSBspeed.Scroll = [this] { HSBspeed_Scroll(); };
}

// ---- start-up and the first exercise ---------------------------------------------------

void Form1::Form_Load() {
    for (int k = 2; k <= 23; ++k) {
        Image(k).setVisible(false);
    }
    // Must be set before the line break is used, here in boundText and later in statisticsText.
    crlf = forms::charFromCode(13) + forms::charFromCode(10);
    txtspeed.setText(boundText(numberText(5), crlf));
    Text2.setText(kResults);
    clic2();
}

// Needs no retry loop: both operands are at most 5, so the sum fits easily, and none of the three
// wrong values can equal the right one. A sum of 7 offers 7, 8, 9 and 6.
void Form1::clic2() {
    i = 1;
    limit = 5;
    m_random.randomize();
    a = draw(limit);
    const int16_t b = draw(limit);
    const int16_t pick = draw(10);
    Text1.setText(numberText(a) + "+" + numberText(b) + "=");
    const int16_t ans = static_cast<int16_t>(a + b);
    const int16_t d = static_cast<int16_t>(ans >= 3 ? ans - 1 : ans + 1);
    ringRule(slotFromPick(pick),
             {ans, static_cast<int16_t>(ans + 1), static_cast<int16_t>(ans + 2), d});
    captionReadBack(ans);
}

// With next() between 0 and 1, rounding makes both 0 and upTo possible, each about half as likely
// as a value in between.
int16_t Form1::draw(int16_t upTo) {
    return roundInRange(static_cast<double>(m_random.next()) * upTo);
}

// Spreads the picks 0 to 10 over four slots: 0 and 1 give slot 1, 2 to 4 slot 2, 5 to 7 slot 3,
// and 8 to 10 slot 4.
int16_t Form1::slotFromPick(int16_t pick) {
    return roundInRange(pick / 3.0 + 1.0);
}

std::string Form1::boundText(const std::string& number, const std::string& lineBreak) {
    return number + lineBreak + kBoundPrompt;
}

// From the given slot around the ring Command1..Command4, in that order of setting.
void Form1::ringRule(int16_t slot, const std::array<int16_t, 4>& values) {
    forms::Button* ring[] = {&Command1, &Command2, &Command3, &Command4};
    for (int k = 0; k < 4; ++k) {
        // slot counts from 1 and the ring from 0. Slot 3 puts the first value on Command3, then
        // the others on Command4, Command1 and Command2.
        ring[(slot - 1 + k) % 4]->setCaption(numberText(values[k]));
    }
}

// The last match in this order wins, so rez always names a button that shows the answer.
void Form1::captionReadBack(int16_t ans) {
    const std::pair<forms::Button*, int16_t> order[] = {
        {&Command3, 3}, {&Command1, 1}, {&Command2, 2}, {&Command4, 4}};
    for (const auto& [button, slot] : order) {
        if (forms::toDouble(button->caption()) == static_cast<double>(ans)) {
            rez = slot;
        }
    }
}

// ---- the next exercise ------------------------------------------------------------------

void Form1::clic() {
    // The bound stays at 10 after a change to another operation, until the scroll bar sets it
    // again.
    if (i == 5) {
        limit = 10;
    }
    // A disabled scroll bar refuses moves, so the bound cannot be scrolled again until
    // Command9_Click enables it.
    HSBspeed.setEnabled(false);
    // Carried from one attempt to the next on purpose: an attempt of code 0 builds none, so
    // it shows the text and keeps the answer of the last attempt that did.
    Exercise exercise;
    m_attempts = 0;
    for (;;) {
        ++m_attempts;
        m_random.randomize();
        a = draw(limit);
        const int16_t b = draw(limit);
        if (h == 200) {
            m_random.randomize();
            // The mix covers codes 0 to 2 only. Code 0 never ends the loop: its first wrong
            // candidate is ans + 0, a duplicate that acceptable refuses.
            i = draw(2);
        }
        if (j == 100 && zeroOptionRejects(i, a, b)) {
            continue;
        }
        pictureStep(b);
        const int16_t pick = draw(10);
        const int16_t pick2 = draw(10);
        if (i != 0) {
            const std::optional<Exercise> built = exerciseFor(i, a, b, pick);
            if (!built) {
                continue;
            }
            exercise = *built;
        }
        // Refused only once built, so a later attempt of code 0 still shows it.
        if (i == 2 && a < b) {
            continue;
        }
        // Written before the candidates are checked, so a refused attempt's text is replaced by a
        // later one. The repeated Text1_Change does no harm, as it recomputes the ship from the
        // counts each time.
        Text1.setText(exercise.text + "=");
        const std::optional<Candidates> c = candidateStep(exercise.ans, pick, pick2);
        if (c && acceptable(*c)) {
            placement(*c);
            break;
        }
    }
    statisticsStep();
}

// Hides all the counting pictures first, so each early return leaves none showing. Image(1), the
// ship, is not touched.
void Form1::pictureStep(int16_t b) {
    for (int k = 2; k <= 23; ++k) {
        Image(k).setVisible(false);
    }
    if (gg == 100) {
        return;
    }
    if (limit > 10) {
        return;
    }
    if (i > 2) {
        return;
    }
    if (i == 1) {
        Image(22).setVisible(true);
    }
    if (i == 2) {
        Image(23).setVisible(true);
    }
    // sss is one more than b, and the second loop takes the one off again. With a = 3 and b = 2
    // the loops show images 2 to 4 and 12 to 13.
    sss = static_cast<int16_t>(b + 1);
    for (int k = std::min<int>(a, 10); k >= 1; --k) {
        Image(k + 1).setVisible(true);
    }
    for (int k = std::min<int>(sss - 1, 10); k >= 1; --k) {
        Image(k + 11).setVisible(true);
    }
}

// Derives three wrong answers from the right one and the operation code. They may still be
// negative or coincide; acceptable sorts that out. For codes 4 and 5 the first values stand: ans =
// 6 with i = 4 gives 10, 11 and 2.
std::optional<Form1::Candidates> Form1::candidateStep(int16_t ans, int16_t pick, int16_t pick2) {
    Candidates c;
    c.ans = ans;
    c.slot = slotFromPick(pick);
    std::optional<int16_t> d = sub16(ans, i);
    if (ans < 3) {
        d = add16(ans, 1);
    }
    // A difference below zero is turned positive: ans = 3 with code 5 gives -2 and so 2.
    if (d && *d < 0) {
        d = sub16(0, *d);
    }
    // Each weight comes out as 1 or 2: pick 3 gives 1.4 and so 1, pick 8 gives 1.9 and so 2.
    const int16_t w1 = roundInRange((pick + 1) / 10.0 + 1.0);
    const int16_t w2 = roundInRange((pick2 + 1) / 10.0 + 1.0);
    std::optional<int16_t> c1 = add16(i, ans);
    std::optional<int16_t> c2 = add16(add16(i, ans), 1);
    std::optional<int16_t> c3 = d;

    m_random.randomize();
    const int16_t side = roundInRange(static_cast<double>(m_random.next()) + 1.0);

    if (i >= 1 && i <= 3) {
        // Formed on either side, so leaving the range here drops the attempt on both.
        c3 = mul16(mul16(w1, d), w2);
        if (ans > 3) {
            const std::optional<int16_t> iw1 = mul16(i, w1);
            const std::optional<int16_t> iw2twice = mul16(mul16(i, w2), 2);
            // With i = 1, ans = 7 and both weights 2, side 1 gives 9, 11 and 24, and the other
            // side gives 5, 3 and 6.
            if (side == 1) {
                c1 = add16(ans, iw1);
                c2 = add16(ans, iw2twice);
            } else {
                c1 = sub16(ans, iw1);
                c2 = sub16(ans, iw2twice);
                c3 = c3 ? d : std::nullopt;
            }
        }
    }
    if (!c1 || !c2 || !c3) {
        return std::nullopt;
    }
    c.c1 = *c1;
    c.c2 = *c2;
    c.c3 = *c3;
    return c;
}

// Four distinct values mean that just one button shows the right answer, so captionReadBack finds
// a single match.
bool Form1::acceptable(const Candidates& c) {
    const int16_t v[] = {c.ans, c.c1, c.c2, c.c3};
    for (int x = 0; x < 4; ++x) {
        if (v[x] < 0) {
            return false;
        }
        for (int y = x + 1; y < 4; ++y) {
            if (v[x] == v[y]) {
                return false;
            }
        }
    }
    return true;
}

void Form1::placement(const Candidates& c) {
    ringRule(c.slot, {c.ans, c.c1, c.c2, c.c3});
    captionReadBack(c.ans);
}

// ---- answers and the results box --------------------------------------------------------

void Form1::answer(int16_t slot) {
    // Past the largest count the box still tells right from wrong; the count stays.
    if (rez == slot) {
        Text2.setBackColour(kGreen);
        if (n < kMaxCount) {
            ++n;
        }
    } else {
        Text2.setBackColour(kRed);
        if (nn < kMaxCount) {
            ++nn;
        }
    }
    // Comes last because clic reads the new counts, for both the ship and the statistics text.
    clic();
}

void Form1::Command1_Click() {
    answer(1);
}
void Form1::Command2_Click() {
    answer(2);
}
void Form1::Command3_Click() {
    answer(3);
}
void Form1::Command4_Click() {
    answer(4);
}

std::string Form1::statisticsText(int16_t right, int16_t wrong, const std::string& lineBreak) {
    // In 32 bits the sum cannot wrap and the whole part is exact.
    const long sum = static_cast<long>(right) + wrong;
    // Whole percent, rounded down: 2 right and 1 wrong give 200 / 3 = 66. With no answers yet the
    // result is 0, which avoids dividing by zero.
    const long percent = sum > 0 ? 100L * right / sum : 0;
    return "Відсоток вірних відповідей " + std::to_string(percent) + "%" + lineBreak +
           "Кількість вірних " + numberText(right) + lineBreak + "Кількість помилкових " +
           numberText(wrong);
}

void Form1::statisticsStep() {
    Text2.setText(statisticsText(n, nn, crlf));
}

// Clears the score but leaves the exercise, the operation and the options alone. The ship keeps
// its size until the next text reaches Text1.
void Form1::Command9_Click() {
    HSBspeed.setEnabled(true);
    Text2.setBackColour(forms::kButtonFace);
    Text2.setText(kResults);
    n = 0;
    nn = 0;
    suma = 0;
}

// ---- the score picture ------------------------------------------------------------------

void Form1::Text1_Change() {
    const int score = n - nn;
    suma = static_cast<int16_t>(score);
    if (score < -10) {
        // Keeps the width positive: -8 gives 535 by 1130, whereas an unpinned -14 would give a
        // width of -65.
        suma = -8;
    }
    // The ship stops growing at the largest size a 16-bit value can give.
    Image1.setHeight(static_cast<float>(std::min(50 * suma + 1530, 32767)));
    Image1.setWidth(static_cast<float>(std::min(100 * suma + 1335, 32767)));
}

// ---- operation and option buttons -------------------------------------------------------

void Form1::Command8_Click() {
    i = 1;
    // Ends the random mix; otherwise clic would overwrite the chosen code on its next attempt.
    h = 0;
}

void Form1::Command7_Click() {
    i = 2;
    h = 0;
}

void Form1::Command5_Click() {
    i = 3;
    h = 0;
}

void Form1::Command6_Click() {
    i = 4;
    h = 0;
}

void Form1::Command10_Click() {
    i = 5;
    h = 0;
    j = 0;
}

void Form1::Command12_Click() {
    // Makes clic draw a fresh code on each attempt until one of the operation buttons clears h.
    h = 200;
}

void Form1::Command11_Click() {
    Command11.setBackColour(kRed);
    if (jj == 1) {
        Command11.setBackColour(kGreen);
        // jj is the toggle's memory. Setting it to -1 lets the shared increment below bring it
        // back to 0, so presses alternate between on and off.
        jj = -1;
        j = 0;
    } else {
        j = 100;
    }
    ++jj;
}

// Toggles like Command11_Click, with mmm as the memory: gg = 100 makes pictureStep show no
// counting pictures from the next exercise on.
void Form1::Command13_Click() {
    if (mmm == 1) {
        gg = 0;
        mmm = -1;
    } else {
        gg = 100;
    }
    ++mmm;
}

// ---- the operand bound ------------------------------------------------------------------

void Form1::HSBspeed_Change() {
    crlf = forms::charFromCode(13) + forms::charFromCode(10);
    txtspeed.setText(boundText(forms::blankedText(HSBspeed.value()), crlf));
    limit = HSBspeed.value();
    // Round-number exercises keep the bound 10 wherever the scroll bar stands.
    if (i == 5) {
        limit = 10;
    }
}

void Form1::HSBspeed_Scroll() {
    // Dragging raises Scroll and not Change, so without this call a drag would leave the bound and
    // its text behind.
    HSBspeed_Change();
}

} // namespace drill
