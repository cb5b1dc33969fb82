/*
 * Checks what an answer does to the results box and the two counts, and what the reset on Command9
 * undoes. The tests bring the form to a known state, in places by writing rez or the counts
 * directly, press buttons and compare text, colour and counts. A press both judges the exercise on
 * screen and draws the next one, so the draws have to be queued before it. The text reflects the
 * totals since the last reset, the colour only the last answer.
 */
#include "tests/core/drill_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace drill_test {
namespace {

using Results = DrillTest;

// Spells the text out, where the other tests build it with statistics(), so a mistake shared by
// that helper and the form would show up here. No line break follows the third line.
TEST_F(Results, FirstRightAnswerShowsThreeLinesJoinedByCrLf) {
    start();
    answerEasy(true);
    EXPECT_EQ(form.Text2.text(), "Відсоток вірних відповідей 100%\r\n"
                                 "Кількість вірних 1\r\n"
                                 "Кількість помилкових 0");
    EXPECT_EQ(form.Text2.backColour(), kGreen);
}

// R a right answer, W a wrong one, X the reset.
struct SequenceRow : Named {
    std::string sequence;
    forms::Colour colour;
    std::string text;
    int n, nn;
};

using AnswerSequence = DrillTableTest<SequenceRow>;

TEST_P(AnswerSequence, ColoursTheBoxByTheLastAnswerAndCountsThemAll) {
    const SequenceRow& row = GetParam();
    start(4, 1, 6); // its right answer 5 stands on Command3
    for (char step : row.sequence) {
        if (step == 'X') {
            form.Command9.press();
        } else {
            answerEasy(step == 'R');
        }
    }
    EXPECT_EQ(form.Text2.backColour(), row.colour);
    EXPECT_EQ(form.Text2.text(), row.text);
    EXPECT_EQ(form.n, row.n);
    EXPECT_EQ(form.nn, row.nn);
    // An answer locks the bar and a reset frees it, so the last step alone decides. back()
    // requires a sequence that is not empty.
    EXPECT_EQ(form.HSBspeed.enabled(), row.sequence.back() == 'X');
}

// Percentages lose their fraction: 1 of 3 is 33, 2 of 3 is 66, 1 of 7 is 14. "RRW" and "WRR" end
// with the same text but different colours, and nine right answers do not keep the box green after
// a wrong one.
INSTANTIATE_TEST_SUITE_P(
    Sequences, AnswerSequence,
    ::testing::Values(
        SequenceRow{"first_right", "R", kGreen, statistics(100, 1, 0), 1, 0},
        SequenceRow{"first_wrong", "W", kRed, statistics(0, 0, 1), 0, 1},
        SequenceRow{"one_right_two_wrong_33", "RWW", kRed, statistics(33, 1, 2), 1, 2},
        SequenceRow{"two_right_one_wrong_66_not_67", "RRW", kRed, statistics(66, 2, 1), 2, 1},
        SequenceRow{"wrong_then_two_right", "WRR", kGreen, statistics(66, 2, 1), 2, 1},
        SequenceRow{"one_right_six_wrong_14", "RWWWWWW", kRed, statistics(14, 1, 6), 1, 6},
        SequenceRow{"nine_right_then_wrong_90_red", "RRRRRRRRRW", kRed, statistics(90, 9, 1), 9, 1},
        SequenceRow{"two_right_stays_green", "RR", kGreen, statistics(100, 2, 0), 2, 0},
        SequenceRow{"three_right_one_wrong_75", "RRRW", kRed, statistics(75, 3, 1), 3, 1},
        SequenceRow{"reset_before_any_answer", "X", kButtonFace, kResults, 0, 0},
        SequenceRow{"reset_after_answers", "RWX", kButtonFace, kResults, 0, 0},
        SequenceRow{"right_after_reset_counts_afresh", "RWXR", kGreen, statistics(100, 1, 0), 1, 0},
        SequenceRow{"two_resets_act_as_one", "RWXX", kButtonFace, kResults, 0, 0},
        SequenceRow{"wrong_after_reset_before_any_answer", "XW", kRed, statistics(0, 0, 1), 0, 1}),
    RowName());

// The handler judges by its own slot, never by the caption it shows.
struct SlotRow : Named {
    int slot;
};

using AnswerSlot = DrillTableTest<SlotRow>;

TEST_P(AnswerSlot, IsRightExactlyWhenItEqualsRez) {
    const int slot = GetParam().slot;
    start();
    // Replaces the slot the form chose and leaves the captions alone, so the button pressed need
    // not show the right answer.
    form.rez = static_cast<std::int16_t>(slot);
    queue(random, 5, accepted('+', 3, 2));
    answerButton(form, slot).press();
    EXPECT_EQ(form.Text2.backColour(), kGreen);
    EXPECT_EQ(form.n, 1);

    // Set again because the first press put up a new exercise with its own rez.
    form.rez = static_cast<std::int16_t>(slot);
    queue(random, 5, accepted('+', 3, 2));
    // The next button round, with 4 wrapping to 1, so it differs from rez for all four slots.
    answerButton(form, slot % 4 + 1).press();
    EXPECT_EQ(form.Text2.backColour(), kRed);
    EXPECT_EQ(form.nn, 1);
    EXPECT_EQ(random.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Slots, AnswerSlot,
                         ::testing::Values(SlotRow{"Command1", 1}, SlotRow{"Command2", 2},
                                           SlotRow{"Command3", 3}, SlotRow{"Command4", 4}),
                         RowName());

// ---- the 16-bit counts and the exact percentage ----------------------------------------

struct CountRow : Named {
    // The counts before the press; n1 and nn1 are the counts after it.
    int n, nn;
    bool right;
    int n1, nn1, percent;
};

using CountLimits = DrillTableTest<CountRow>;

// Writing the counts directly reaches the 16-bit limit without thousands of presses. A count at
// 32767 stays there, yet colour, text and the next exercise still follow; the recorded "3+2="
// would be absent if the press broke off at the limit.
TEST_P(CountLimits, StopAtTheLargestCountAndStillPutUpTheNextExercise) {
    const CountRow& row = GetParam();
    start();
    form.n = static_cast<std::int16_t>(row.n);
    form.nn = static_cast<std::int16_t>(row.nn);
    Recorder recorder;
    recorder.watch(form.Text1);
    answerEasy(row.right);
    EXPECT_EQ(recorder.events(), std::vector<std::string>{"Text1=3+2="});
    EXPECT_EQ(form.Text2.backColour(), row.right ? kGreen : kRed);
    EXPECT_EQ(form.n, row.n1);
    EXPECT_EQ(form.nn, row.nn1);
    EXPECT_EQ(form.Text2.text(), statistics(row.percent, row.n1, row.nn1));
}

// 32767 right and 32767 wrong add up to 65534, past 16 bits, and still have to give 50. 32767 of
// 32768 is 99 because the fraction is cut. Rows such as 29 of 100 need exact arithmetic: in double
// precision 0.29 * 100 falls just under 29 and would be cut to 28.
INSTANTIATE_TEST_SUITE_P(
    Counts, CountLimits,
    ::testing::Values(CountRow{"right_reaches_32767", 32766, 0, true, 32767, 0, 100},
                      CountRow{"right_past_32767_keeps_the_count", 32767, 0, true, 32767, 0, 100},
                      CountRow{"wrong_past_32767_keeps_the_count", 0, 32767, false, 0, 32767, 0},
                      CountRow{"wrong_past_32767_with_rights", 5, 32767, false, 5, 32767, 0},
                      CountRow{"sum_past_16_bits_half", 32767, 32766, false, 32767, 32767, 50},
                      CountRow{"sum_past_16_bits_after_right", 32766, 32767, true, 32767, 32767,
                               50},
                      CountRow{"one_wrong_among_32768_is_99", 32767, 0, false, 32767, 1, 99},
                      CountRow{"exact_29_of_50_is_58", 28, 21, true, 29, 21, 58},
                      CountRow{"exact_29_of_100", 28, 71, true, 29, 71, 29},
                      CountRow{"exact_53_of_100", 52, 47, true, 53, 47, 53},
                      CountRow{"exact_57_of_100", 56, 43, true, 57, 43, 57},
                      CountRow{"exact_58_of_100", 57, 42, true, 58, 42, 58},
                      CountRow{"exact_59_of_100", 58, 41, true, 59, 41, 59}),
    RowName());

// ---- the reset -------------------------------------------------------------------------

TEST_F(Results, ResetClearsTheCountsAndFreesTheScrollBarOnly) {
    start();
    answerEasy(true);
    answerEasy(true); // addition at bound 5: pictures and a grown ship on screen
    // These presses move settings away from their starting state, so a reset that also restored
    // them would be noticed below.
    form.Command13.press();
    form.Command11.press();
    form.Command7.press();
    const Screen before = screenOf(form);
    const auto fields =
        std::vector<int>{form.i, form.h, form.j, form.jj, form.gg, form.mmm, form.a, form.sss};
    form.Command9.press();

    // Copying the earlier screen and changing three entries makes the test fail on a change to
    // anything else that Screen holds. The snapshot therefore has to be taken after the settings
    // presses and before the reset.
    Screen expected = before;
    expected.scrollEnabled = true;
    expected.text2 = kResults;
    expected.text2Back = kButtonFace;
    EXPECT_EQ(screenOf(form), expected);
    EXPECT_EQ(
        (std::vector<int>{form.i, form.h, form.j, form.jj, form.gg, form.mmm, form.a, form.sss}),
        fields);
    EXPECT_EQ(form.n, 0);
    EXPECT_EQ(form.nn, 0);
    EXPECT_EQ(form.suma, 0);
    EXPECT_EQ(form.lineBreak(), "\r\n");
}

} // namespace
} // namespace drill_test
