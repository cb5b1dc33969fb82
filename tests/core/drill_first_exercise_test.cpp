/*
 * Checks the window before loading and the first exercise that loading puts on screen. Most tests
 * call the fixture's start(), which queues two operands and a pick, loads the form and clears the
 * random log. Tests that look at the draws themselves or at their rounding queue them by hand and
 * call load() directly. The first exercise is an addition with simpler candidates than later ones,
 * and it takes no draws for a second pick or a side.
 */
#include "tests/core/drill_fixture.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace drill_test {
namespace {

struct FirstRow : Named {
    int a, b, pick;
    std::string text;
    std::array<std::string, 4> captions;
    int rez;
};

using FirstExercise = DrillTableTest<FirstRow>;

// For a sum s the candidates are s + 1, s + 2 and s - 1, or s + 1 again when s is below 3. They
// follow the right answer around the ring: 5+5 in slot 4 puts 10 on Command4, then 11, 12 and 9 on
// Command1 to Command3.
TEST_P(FirstExercise, ShowsTheSumWithItsCandidatesAroundTheRing) {
    const FirstRow& row = GetParam();
    start(row.a, row.b, row.pick);
    EXPECT_EQ(form.Text1.text(), row.text);
    EXPECT_EQ(captions(form), row.captions);
    EXPECT_EQ(form.rez, row.rez);
    EXPECT_EQ(form.a, row.a);
}

// Repeated candidates are shown here and not drawn again: 0+0 has 1 on two buttons. The right
// answer itself still appears once in each row.
INSTANTIATE_TEST_SUITE_P(
    Sums, FirstExercise,
    ::testing::Values(
        FirstRow{"zeros_slot1_shows_one_twice", 0, 0, 0, "0+0=", {"0", "1", "2", "1"}, 1},
        FirstRow{"fives_slot4", 5, 5, 10, "5+5=", {"11", "12", "9", "10"}, 4},
        FirstRow{"fives_slot1", 5, 5, 1, "5+5=", {"10", "11", "12", "9"}, 1},
        FirstRow{"two_as_one_and_one_slot3", 1, 1, 5, "1+1=", {"4", "3", "2", "3"}, 3},
        FirstRow{"two_as_zero_and_two_slot2", 0, 2, 2, "0+2=", {"3", "2", "3", "4"}, 2},
        FirstRow{"two_as_two_and_zero_slot4", 2, 0, 9, "2+0=", {"3", "4", "3", "2"}, 4},
        FirstRow{"three_all_distinct_slot2", 1, 2, 2, "1+2=", {"2", "3", "4", "5"}, 2},
        FirstRow{"three_plus_four_pick3", 3, 4, 3, "3+4=", {"6", "7", "8", "9"}, 2}),
    RowName());

struct PickRow : Named {
    int pick, slot;
};

using FirstExercisePick = DrillTableTest<PickRow>;

// 3+4: four distinct values, so only the slot's button can show 7.
TEST_P(FirstExercisePick, PutsTheRightAnswerOnTheSlotOfThePick) {
    start(3, 4, GetParam().pick);
    const int slot = GetParam().slot;
    EXPECT_EQ(form.rez, slot);
    EXPECT_EQ(answerButton(form, slot).caption(), "7");
    // slot % 4 + 1 is the next button on the ring. From slot 4 the three expressions give 1, 2 and
    // 3.
    EXPECT_EQ(answerButton(form, slot % 4 + 1).caption(), "8");
    EXPECT_EQ(answerButton(form, (slot + 1) % 4 + 1).caption(), "9");
    EXPECT_EQ(answerButton(form, (slot + 2) % 4 + 1).caption(), "6");
}

// The eleven picks are not shared out evenly: 0 and 1 go to slot 1, while slots 2, 3 and 4 get
// three picks each.
INSTANTIATE_TEST_SUITE_P(Picks, FirstExercisePick,
                         ::testing::Values(PickRow{"pick0", 0, 1}, PickRow{"pick1", 1, 1},
                                           PickRow{"pick2", 2, 2}, PickRow{"pick3", 3, 2},
                                           PickRow{"pick4", 4, 2}, PickRow{"pick5", 5, 3},
                                           PickRow{"pick6", 6, 3}, PickRow{"pick7", 7, 3},
                                           PickRow{"pick8", 8, 4}, PickRow{"pick9", 9, 4},
                                           PickRow{"pick10", 10, 4}),
                         RowName());

using StartUp = DrillTest;

// Uses the form as the fixture constructs it; a call to start() here would already load it.
TEST_F(StartUp, BeforeLoadEveryFieldIsZeroAndEveryControlShows) {
    EXPECT_EQ(form.n, 0);
    EXPECT_EQ(form.a, 0);
    EXPECT_EQ(form.rez, 0);
    EXPECT_EQ(form.i, 0);
    EXPECT_EQ(form.operandBound(), 0);
    EXPECT_EQ(form.lineBreak(), "");
    EXPECT_EQ(form.Text1.text(), "");
    EXPECT_EQ(captions(form), (std::array<std::string, 4>{"", "", "", ""}));
    EXPECT_EQ(form.Text2.text(), "");
    EXPECT_EQ(form.txtspeed.text(), "");
    // The control's name goes into the failure message, since the loop would otherwise not tell
    // which one is hidden or disabled.
    for (const auto& control : form.controls()) {
        EXPECT_TRUE(control->visible() && control->enabled()) << control->name();
    }
}

TEST_F(StartUp, LeavesTheFieldsAsTheFirstExerciseSetsThem) {
    // 4, 1 and slot 3 differ from each other and from the bound 5, so a mix-up of these values
    // would show.
    start(4, 1, 6);
    EXPECT_EQ(form.i, 1);
    EXPECT_EQ(form.operandBound(), 5);
    EXPECT_EQ(form.a, 4);
    EXPECT_EQ(form.rez, 3);
    EXPECT_EQ(form.lineBreak(), "\r\n");
    for (auto [name, value] : std::vector<std::pair<const char*, int>>{{"n", form.n},
                                                                       {"nn", form.nn},
                                                                       {"suma", form.suma},
                                                                       {"sss", form.sss},
                                                                       {"j", form.j},
                                                                       {"h", form.h},
                                                                       {"jj", form.jj},
                                                                       {"gg", form.gg},
                                                                       {"mmm", form.mmm}}) {
        EXPECT_EQ(value, 0) << name;
    }
}

// Checks the state that loading leaves behind; the order in which it comes about is checked in the
// next test.
TEST_F(StartUp, ShowsTheBoundResultsAndShipAndNoCountingPicture) {
    start(5, 5, 0);
    EXPECT_EQ(form.txtspeed.text(), "5\r\nВкажи межі числа");
    EXPECT_EQ(form.Text2.text(), kResults);
    EXPECT_EQ(form.Text2.backColour(), kPaleYellow);
    EXPECT_TRUE(visibleCountingPictures(form).empty());
    EXPECT_EQ(form.Image1.width(), 1335.0f);
    EXPECT_EQ(form.Image1.height(), 1530.0f);
    EXPECT_TRUE(form.HSBspeed.enabled());
    EXPECT_EQ(form.HSBspeed.value(), 5);
    EXPECT_EQ(form.Command11.backColour(), kGreen);
    EXPECT_EQ(form.Command13.backColour(), kButtonFace);
}

// Any extra or misplaced update of a watched control fails the test. No colour event is expected,
// so loading must not set the back colour of Text2.
TEST_F(StartUp, HidesTheCountingPicturesInAscendingOrderBeforeAnythingElse) {
    // The watches have to be in place before start(), because loading happens inside it.
    Recorder recorder;
    recorder.watchCountingPictures(form);
    recorder.watch(form.Text1);
    recorder.watch(form.Text2);
    recorder.watch(form.txtspeed);
    start(3, 2, 0);
    // With nothing to show, this is just the 22 hides from Image2 to Image23.
    std::vector<std::string> expected = hidesThenShows({});
    expected.push_back("txtspeed=5\r\nВкажи межі числа");
    expected.push_back("Text2=Результати");
    expected.push_back("Text1=3+2=");
    EXPECT_EQ(recorder.events(), expected);
}

TEST_F(StartUp, FirstExerciseReseedsOnceThenDrawsThreeTimes) {
    // Queued by hand because start() clears the log that this test reads.
    random.draw(1, 5).draw(2, 5).draw(3, 10);
    form.load();
    EXPECT_EQ(random.log(), (std::vector<std::string>{"reseed", "next", "next", "next"}));
    EXPECT_EQ(random.pending(), 0u);
}

// A draw rounds to the nearest value rather than cutting the fraction off.
TEST_F(StartUp, RoundsEachDrawToTheNearestValue) {
    // Cutting the fraction off would show 4+1= and turn the pick into 1, which belongs to slot 1
    // and not 2.
    random.value(0.91f).value(0.29f).value(0.16f); // 4.55 -> 5, 1.45 -> 1, 1.6 -> 2
    form.load();
    EXPECT_EQ(form.Text1.text(), "5+1=");
    EXPECT_EQ(form.rez, 2);
}

// start() has already loaded the form and emptied the log, so a second load that reseeded or drew
// would leave an entry.
TEST_F(StartUp, LoadRunsOnce) {
    start(3, 2, 0);
    form.load();
    EXPECT_EQ(random.log(), std::vector<std::string>{});
    EXPECT_EQ(form.Text1.text(), "3+2=");
}

} // namespace
} // namespace drill_test
