/*
 * Tests the small form toolkit by itself, with controls built directly from layout rows and no
 * drill form. It fixes the behaviour that event-driven code relies on: when handlers and observers
 * run, which moves a scroll bar refuses, and how controls are looked up. The random sources
 * follow: the clock-seeded one is judged by statistics, the scripted one by the exact values it
 * gives back.
 */
#include "forms/control.h"
#include "forms/form.h"
#include "forms/random.h"
#include "tests/support/scripted_random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Fills in just the name and kind; the other layout fields keep their defaults.
forms::ControlLayout row(const std::string& name, forms::Kind kind) {
    forms::ControlLayout s;
    s.name = name;
    s.kind = kind;
    return s;
}

// Keeps the name and property of each notification in order of arrival, so one recorder can follow
// several controls.
struct Recorder : forms::Observer {
    std::vector<std::pair<std::string, forms::Property>> seen;
    void propertyChanged(forms::Control& c, forms::Property p) override {
        seen.emplace_back(c.name(), p);
    }
};

} // namespace

TEST(TextBox, RaisesChangeInsideEverySetWithTheNewTextInPlace) {
    forms::TextBox box(row("Text1", forms::Kind::TextBox));
    std::vector<std::string> seenInHandler;
    // Reads the text back from the box, not from the setter's argument, which proves that the new
    // text is stored before the handler runs. Setting the same text again must raise the event
    // too.
    box.Change = [&] { seenInHandler.push_back(box.text()); };
    box.setText("3+4=");
    box.setText("3+4=");
    box.setText("");
    EXPECT_EQ(seenInHandler, (std::vector<std::string>{"3+4=", "3+4=", ""}));
}

TEST(TextBox, ChangeMayRunAnotherSetInsideIt) {
    forms::TextBox box(row("Text1", forms::Kind::TextBox));
    forms::TextBox other(row("Text2", forms::Kind::TextBox));
    // The inner set has to finish inside the outer one, so the second box already holds its text
    // when setText returns.
    box.Change = [&] { other.setText("seen " + box.text()); };
    box.setText("7");
    EXPECT_EQ(other.text(), "seen 7");
}

TEST(Button, CaptionGetReturnsWhatWasLastSetAndPressRaisesClick) {
    forms::Button button(row("Command1", forms::Kind::Button));
    int clicks = 0;
    button.Click = [&] { ++clicks; };
    button.setCaption("12");
    EXPECT_EQ(button.caption(), "12");
    button.press();
    button.press();
    EXPECT_EQ(clicks, 2);
}

// Scroll and Change are separate events, and a move raises just the one that belongs to it. A
// refused move, whether out of range or on a disabled bar, returns false, keeps the value and
// raises nothing.
TEST(ScrollBar, OnlyThePupilsHandMovesItAndEachMoveRaisesItsOwnEvent) {
    forms::ControlLayout s = row("HSBspeed", forms::Kind::ScrollBar);
    s.minimum = 5;
    s.maximum = 100;
    s.value = 5;
    forms::ScrollBar bar(s);
    std::vector<std::string> events;
    bar.Change = [&] { events.push_back("Change " + std::to_string(bar.value())); };
    bar.Scroll = [&] { events.push_back("Scroll " + std::to_string(bar.value())); };

    EXPECT_TRUE(bar.pupilScrolls(7));
    EXPECT_TRUE(bar.pupilChanges(8));
    EXPECT_FALSE(bar.pupilChanges(101));
    EXPECT_FALSE(bar.pupilChanges(4));
    bar.setEnabled(false);
    EXPECT_FALSE(bar.pupilChanges(9));
    EXPECT_FALSE(bar.pupilScrolls(9));
    EXPECT_EQ(bar.value(), 8);
    bar.setEnabled(true);
    // The maximum itself is accepted, and enabling the bar again is enough to make it move.
    EXPECT_TRUE(bar.pupilChanges(100));
    EXPECT_EQ(events, (std::vector<std::string>{"Scroll 7", "Change 8", "Change 100"}));
}

TEST(Control, EverySetTellsTheObserverAtOnce) {
    forms::Picture picture(row("Image1", forms::Kind::Picture));
    forms::Button button(row("Command11", forms::Kind::Button));
    Recorder recorder;
    picture.setObserver(&recorder);
    button.setObserver(&recorder);
    picture.setVisible(false);
    picture.setHeight(1530.0f);
    button.setBackColour(0x000000FF);
    button.setCaption("0");
    using P = forms::Property;
    // A height change is reported as Size, so an observer has to read the picture to learn which
    // dimension moved.
    EXPECT_EQ(recorder.seen, (std::vector<std::pair<std::string, P>>{{"Image1", P::Visible},
                                                                     {"Image1", P::Size},
                                                                     {"Command11", P::BackColour},
                                                                     {"Command11", P::Text}}));
    EXPECT_FALSE(picture.visible());
    EXPECT_EQ(picture.height(), 1530.0f);
    EXPECT_EQ(button.backColour(), 0x000000FFu);
}

TEST(Form, FindsControlsByNameAndKindAndRaisesLoadOnce) {
    forms::Layout layout;
    layout.controls = {row("Command1", forms::Kind::Button), row("Text1", forms::Kind::TextBox)};
    forms::Form form(layout);
    int loads = 0;
    form.Load = [&] { ++loads; };
    form.load();
    // The second call must do nothing, so load handlers may hold one-time setup.
    form.load();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(form.button("Command1").name(), "Command1");
    // A control that exists but has another kind is refused just like a missing name.
    EXPECT_THROW(form.button("Text1"), std::invalid_argument);
    EXPECT_THROW(form.textBox("Text9"), std::invalid_argument);
}

TEST(Form, RefusesALayoutWithTwoControlsOfOneName) {
    forms::Layout layout;
    layout.controls = {row("Command1", forms::Kind::Button), row("Command1", forms::Kind::Button)};
    // The braces matter: with parentheses the statement would declare a variable named layout
    // instead of building a form from this one.
    EXPECT_THROW(forms::Form{layout}, std::invalid_argument);
}

TEST(ClockRandom, ReseedsInOneClockTickStillGiveNewValues) {
    forms::ClockRandom random;
    std::set<std::vector<float>> runs;
    constexpr int kReseeds = 10000;
    for (int k = 0; k < kReseeds; ++k) {
        random.randomize();
        // Three draws identify a run, because a single float could repeat by chance among 10000
        // runs. The set drops duplicates, so its size equals the number of reseeds only if no two
        // runs match.
        runs.insert({random.next(), random.next(), random.next()});
    }
    EXPECT_EQ(runs.size(), static_cast<std::size_t>(kReseeds));
}

TEST(ClockRandom, ValuesLieInTheHalfOpenUnitIntervalAndSpreadEvenly) {
    forms::ClockRandom random;
    constexpr int kBuckets = 20;
    constexpr int kDraws = 200000;
    std::vector<int> counts(kBuckets);
    for (int k = 0; k < kDraws; ++k) {
        // Reseeding every third draw brings the first values after a reseed into the sample, where
        // a poor seed would show.
        if (k % 3 == 0) {
            random.randomize();
        }
        const float v = random.next();
        ASSERT_GE(v, 0.0f);
        // This has to be an ASSERT: a value of 1 would give index 20, past the last bucket.
        ASSERT_LT(v, 1.0f);
        ++counts[static_cast<int>(v * kBuckets)];
    }
    // Chi-square with 19 degrees of freedom: 60 lies past the one-in-a-quarter-million tail, so
    // a sound generator all but never fails here and a skewed one fails at once.
    double chi = 0;
    // Each bucket should get 10000 draws; one holding 10100 adds 100 * 100 / 10000 = 1 to the sum.
    const double expected = static_cast<double>(kDraws) / kBuckets;
    for (int c : counts) {
        chi += (c - expected) * (c - expected) / expected;
    }
    EXPECT_LT(chi, 60.0);
}

// Covers every whole number from 0 to n for each n up to 100. The value queued by draw must give k
// once it is multiplied by n and rounded to the nearest integer, including k = n at the very top
// of the range.
TEST(ScriptedRandom, ADrawFromZeroToNGivesBackTheValueAsked) {
    for (int n = 1; n <= 100; ++n) {
        for (int k = 0; k <= n; ++k) {
            test_support::ScriptedRandom random;
            random.draw(k, n);
            const double product = static_cast<double>(random.next()) * n;
            ASSERT_EQ(std::nearbyint(product), k) << k << " of " << n;
        }
    }
}

TEST(ScriptedRandom, LogsTheOrderOfUseAndRefusesToRunDry) {
    test_support::ScriptedRandom random;
    random.value(0.25f);
    random.randomize();
    EXPECT_EQ(random.next(), 0.25f);
    // Queuing a value leaves no entry; the log lists just the reseed and the draw, in the order
    // they were used.
    EXPECT_EQ(random.log(), (std::vector<std::string>{"reseed", "next"}));
    EXPECT_THROW(random.next(), test_support::ScriptExhausted);
    // 1 is refused because a draw lies in the half-open interval from 0 to 1.
    EXPECT_THROW(random.value(1.0f), std::invalid_argument);
}
