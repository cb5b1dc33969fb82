/*
 * Follows the loop that draws attempts until an exercise is accepted, and checks where each
 * attempt stops and what it leaves behind. An attempt can end at the zero filter, at the
 * subtraction test or at the candidates, and by then it may have changed pictures or text. The
 * tests therefore look at events and the generator's log as well as the final screen. Each
 * scripted attempt has to state its true Reach, since a draw too many stays pending and fails the
 * answer helper.
 */
#include "tests/core/drill_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace drill_test {
namespace {

// Keeps the Text1 events in order and cuts off their prefix of six characters. A lone = arrives as
// the event Text1== and comes out as =.
std::vector<std::string> textSets(const Recorder& recorder) {
    std::vector<std::string> sets;
    for (const std::string& e : recorder.events()) {
        if (e.rfind("Text1=", 0) == 0) {
            sets.push_back(e.substr(6));
        }
    }
    return sets;
}

using NextExercise = DrillTest;

// Three attempts: the first fails the subtraction test after its pictures, the second the
// candidates after its text, the third stays.
TEST_F(NextExercise, WorkedSubtractionRunsAttemptByAttempt) {
    startWith(10, {"-"});
    Recorder recorder;
    recorder.watchCountingPictures(form);
    recorder.watch(form.Text1);
    answer(true, 10,
           {{.a = 3, .b = 8, .pick = 0, .pick2 = 0, .reach = Reach::SubtractionTest},
            {.a = 9, .b = 4, .pick = 5, .pick2 = 9, .side = 2},
            {.a = 7, .b = 2, .pick = 1, .pick2 = 4, .side = 1}});
    // Each attempt hides all pictures before it shows its own: the sign first, then the fish from
    // the highest number down, then the crabs likewise. 3-8 is dropped before Text1 is written.
    // 9-4 on side 2 gives 1, -3 and 3, and the negative candidate drops it after its text. Nothing
    // is undone at a drop; the next attempt's hides clear the old pictures.
    EXPECT_EQ(recorder.events(),
              joined({hidesThenShows({23, 4, 3, 2, 19, 18, 17, 16, 15, 14, 13, 12}),
                      hidesThenShows({23, 10, 9, 8, 7, 6, 5, 4, 3, 2, 15, 14, 13, 12}),
                      {"Text1=9-4="},
                      hidesThenShows({23, 8, 7, 6, 5, 4, 3, 2, 13, 12}),
                      {"Text1=7-2="}}));
    EXPECT_EQ(form.Text1.text(), "7-2=");
    EXPECT_EQ(visibleCountingPictures(form), countingPictures(7, 2, '-'));
    // 7-2 leaves 5, and pick 1 gives slot 1. Spread factors 1 and 2 with the subtraction step of 2
    // give 5+2=7, 5+8=13 and (5-2)*2=6.
    EXPECT_EQ(captions(form), (std::array<std::string, 4>{"5", "7", "13", "6"}));
    EXPECT_EQ(form.rez, 1);
    EXPECT_EQ(form.a, 7);
    EXPECT_EQ(form.sss, 3);
    EXPECT_EQ(form.Text2.text(), statistics(100, 1, 0));
}

// ---- the zero option -------------------------------------------------------------------

struct ZeroRow : Named {
    // Pressed in this order after the start. A row without an operation button stays with
    // addition.
    std::vector<std::string> buttons;
    // In the order they are drawn; the last one is accepted and the ones before it are dropped.
    std::vector<Attempt> attempts;
    std::string text;
};

using ZeroOption = DrillTableTest<ZeroRow>;

// An addition passes the filter when an operand is 0. A subtraction also passes with equal
// operands, because its result is 0. The scroll bar is not moved, so operands are drawn from 0 to
// 5.
TEST_P(ZeroOption, KeepsOnlyTheExercisesWithZero) {
    const ZeroRow& row = GetParam();
    start();
    pressSettings(row.buttons);
    answer(true, 5, row.attempts);
    EXPECT_EQ(form.Text1.text(), row.text);
}

// Has no zero, so with the option on this addition stops after the operand draws and nothing more
// is queued for it. The generator table uses it too.
const Attempt kFiltered34{.a = 3, .b = 4, .reach = Reach::Filter};

// 0-3 contains a zero and passes the filter, yet it falls at the subtraction test because its
// result is negative; the filter comes first and the two are separate. 0+0 needs both spread
// factors 2, which accepted supplies. The row with 0, 000 and + shows that round numbers clear the
// option and that going back to addition does not restore it.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ZeroOption,
    ::testing::Values(
        ZeroRow{"addition_without_zero_dropped", {"0"}, {kFiltered34, accepted('+', 0, 4)}, "0+4="},
        ZeroRow{"addition_zero_first", {"0"}, {accepted('+', 0, 4)}, "0+4="},
        ZeroRow{"addition_zero_second", {"0"}, {accepted('+', 4, 0)}, "4+0="},
        ZeroRow{"addition_zeros", {"0"}, {accepted('+', 0, 0)}, "0+0="},
        ZeroRow{"subtraction_of_distinct_nonzero_dropped",
                {"0", "-"},
                {{.a = 5, .b = 3, .reach = Reach::Filter}, accepted('-', 5, 0)},
                "5-0="},
        ZeroRow{"subtraction_of_zero", {"0", "-"}, {accepted('-', 4, 0)}, "4-0="},
        ZeroRow{"subtraction_of_equals", {"0", "-"}, {accepted('-', 4, 4)}, "4-4="},
        ZeroRow{"subtraction_of_zeros", {"0", "-"}, {accepted('-', 0, 0)}, "0-0="},
        ZeroRow{"zero_minus_x_passes_then_fails_the_subtraction_test",
                {"0", "-"},
                {{.a = 0, .b = 3, .pick = 0, .pick2 = 0, .reach = Reach::SubtractionTest},
                 accepted('-', 3, 3)},
                "3-3="},
        ZeroRow{"multiplication_unaffected", {"0", "*"}, {accepted('*', 3, 4)}, "3*4="},
        ZeroRow{"random_sign_filters_the_drawn_code",
                {"0", "+/-"},
                {{.a = 3, .b = 4, .code = 1, .reach = Reach::Filter},
                 {.a = 0, .b = 4, .pick = 0, .pick2 = 0, .side = 1, .code = 1}},
                "0+4="},
        ZeroRow{"switched_off_again", {"0", "0"}, {accepted('+', 3, 4)}, "3+4="},
        ZeroRow{"switched_off_by_round_numbers", {"0", "000", "+"}, {accepted('+', 3, 4)}, "3+4="},
        ZeroRow{"subtraction_below_dropped_without_option",
                {"-"},
                {{.a = 2, .b = 4, .pick = 0, .pick2 = 0, .reach = Reach::SubtractionTest},
                 accepted('-', 4, 2)},
                "4-2="}),
    RowName());

// ---- random-sign attempts of code 0 ----------------------------------------------------

struct SignRow : Named {
    std::vector<Attempt> attempts;
    // Each write of Text1 during the answer, including those of dropped attempts.
    std::vector<std::string> textSets;
    // Sign code of the accepted attempt: 1 for +, 2 for -.
    int code;
};

using RandomSign = DrillTableTest<SignRow>;

// An attempt of code 0 builds no text of its own. It writes the text built last within the same
// call, or a lone = when there is none; the 3+2= of the earlier call does not count. Its first
// candidate equals the answer, so even two spread factors of 2 do not save it, and the script
// needs another attempt after it.
TEST_P(RandomSign, Code0KeepsTheLastTextOfTheCallAndIsAlwaysDropped) {
    const SignRow& row = GetParam();
    startWith(10, {"+/-"});
    Recorder recorder;
    recorder.watch(form.Text1);
    answer(true, 10, row.attempts);
    EXPECT_EQ(textSets(recorder), row.textSets);
    EXPECT_EQ(form.i, row.code);
    EXPECT_EQ(form.h, 200);
}

// 2-4 fails the subtraction test before Text1 is written, but its text is already built, so the
// code 0 attempt after it writes 2-4=. That row therefore has three attempts and two texts. A
// dropped 0+0 or 9-4 has written its text itself, so the same text appears twice.
INSTANTIATE_TEST_SUITE_P(
    Attempts, RandomSign,
    ::testing::Values(
        SignRow{"code0_first_sets_equals_alone",
                {{.a = 2, .b = 1, .pick = 0, .pick2 = 0, .side = 1, .code = 0},
                 {.a = 3, .b = 2, .pick = 0, .pick2 = 0, .side = 1, .code = 1}},
                {"=", "3+2="},
                1},
        SignRow{"code0_with_both_factors_2_still_dropped",
                {{.a = 4, .b = 4, .pick = 4, .pick2 = 4, .side = 1, .code = 0},
                 {.a = 3, .b = 2, .pick = 0, .pick2 = 0, .side = 1, .code = 2}},
                {"=", "3-2="},
                2},
        SignRow{"code0_keeps_the_text_of_a_dropped_addition",
                {{.a = 0, .b = 0, .pick = 0, .pick2 = 0, .side = 1, .code = 1},
                 {.a = 4, .b = 4, .pick = 7, .pick2 = 5, .side = 1, .code = 0},
                 {.a = 3, .b = 2, .pick = 0, .pick2 = 0, .side = 1, .code = 1}},
                {"0+0=", "0+0=", "3+2="},
                1},
        SignRow{
            "code0_keeps_the_text_of_the_subtraction_test",
            {{.a = 2, .b = 4, .pick = 0, .pick2 = 0, .code = 2, .reach = Reach::SubtractionTest},
             {.a = 1, .b = 1, .pick = 0, .pick2 = 0, .side = 1, .code = 0},
             {.a = 3, .b = 2, .pick = 0, .pick2 = 0, .side = 1, .code = 2}},
            {"2-4=", "3-2="},
            2},
        SignRow{"code0_after_a_dropped_subtraction",
                {{.a = 9, .b = 4, .pick = 5, .pick2 = 9, .side = 2, .code = 2},
                 {.a = 0, .b = 0, .pick = 4, .pick2 = 4, .side = 1, .code = 0},
                 {.a = 3, .b = 2, .pick = 0, .pick2 = 0, .side = 1, .code = 1}},
                {"9-4=", "9-4=", "3+2="},
                1}),
    RowName());

struct SignDrawRow : Named {
    // A raw value for the sign draw. queue takes whole codes and so cannot express a value on the
    // edge between two of them.
    float value;
    std::vector<std::string> textSets;
};

using RandomSignDraw = DrillTableTest<SignDrawRow>;

// The code is the value times 2, rounded to a whole number. 0.25 gives 0.5 and becomes 0, while
// 0.75 gives 1.5 and becomes 2. Rounding halves up would turn the first into 1 and its row would
// fail.
TEST_P(RandomSignDraw, RoundsHalvesToEven) {
    start();
    form.Command12.press();
    // Stands in for queue in the same order: operands, sign value, two picks, side value.
    random.draw(3, 5).draw(2, 5).value(GetParam().value).draw(0, 10).draw(0, 10).value(0.25f);
    // Two expected texts mean that the first attempt has code 0 and is dropped, so a second one
    // must be ready before the press.
    if (GetParam().textSets.size() > 1) {
        queue(random, 5, {.a = 3, .b = 2, .pick = 0, .pick2 = 0, .side = 1, .code = 1});
    }
    Recorder recorder;
    recorder.watch(form.Text1);
    // The start placed 3+2= with pick 0, so Command1 holds the right answer.
    form.Command1.press();
    EXPECT_EQ(random.pending(), 0u);
    EXPECT_EQ(textSets(recorder), GetParam().textSets);
}

INSTANTIATE_TEST_SUITE_P(Draws, RandomSignDraw,
                         ::testing::Values(SignDrawRow{"quarter_is_0", 0.25f, {"=", "3+2="}},
                                           SignDrawRow{"above_quarter_is_1", 0.2500001f, {"3+2="}},
                                           SignDrawRow{
                                               "below_three_quarters_is_1", 0.7499999f, {"3+2="}},
                                           SignDrawRow{"three_quarters_is_2", 0.75f, {"3-2="}}),
                         RowName());

// ---- the generator's use ---------------------------------------------------------------

struct GeneratorRow : Named {
    std::vector<std::string> buttons;
    int bound;
    std::vector<Attempt> attempts;
    std::string log; // R for a reseed, n for a value
};

using GeneratorUse = DrillTableTest<GeneratorRow>;

// The start clears the log, so it should hold just the draws of this one answer; a draw made by a
// settings button would show up in front of them.
TEST_P(GeneratorUse, FollowsTheOrderOfTheAttempt) {
    const GeneratorRow& row = GetParam();
    startWith(row.bound, row.buttons);
    answer(true, row.bound, row.attempts);
    std::string log;
    for (const std::string& e : random.log()) {
        log += e == "reseed" ? 'R' : 'n';
    }
    EXPECT_EQ(log, row.log);
}

// A full attempt reads Rnnnn for two operands and two picks, then Rn for the side. A random sign
// puts its own reseed and draw between operands and picks, giving RnnRnnnRn. A dropped attempt
// ends early: Rnn at the filter, RnnRn there with a random sign, and Rnnnn at the subtraction
// test. The next attempt then begins with a new R.
INSTANTIATE_TEST_SUITE_P(
    Orders, GeneratorUse,
    ::testing::Values(GeneratorRow{"fixed_operation", {}, 5, {accepted('+', 3, 2)}, "RnnnnRn"},
                      GeneratorRow{"random_sign_reseeds_before_the_code",
                                   {"+/-"},
                                   5,
                                   {{.a = 3, .b = 2, .pick = 0, .pick2 = 0, .side = 1, .code = 1}},
                                   "RnnRnnnRn"},
                      GeneratorRow{"zero_filter_ends_after_the_operands",
                                   {"0"},
                                   5,
                                   {kFiltered34, accepted('+', 0, 4)},
                                   "RnnRnnnnRn"},
                      GeneratorRow{"random_sign_zero_filter_ends_after_the_code",
                                   {"0", "+/-"},
                                   5,
                                   {{.a = 3, .b = 4, .code = 1, .reach = Reach::Filter},
                                    {.a = 0, .b = 4, .pick = 0, .pick2 = 0, .side = 1, .code = 1}},
                                   "RnnRnRnnRnnnRn"},
                      GeneratorRow{
                          "subtraction_test_ends_after_the_picks",
                          {"-"},
                          5,
                          {{.a = 2, .b = 4, .pick = 0, .pick2 = 0, .reach = Reach::SubtractionTest},
                           accepted('-', 4, 2)},
                          "RnnnnRnnnnRn"},
                      GeneratorRow{"division_draws_a_side_too",
                                   {":"},
                                   5,
                                   {{.a = 3, .b = 2, .pick = 3, .pick2 = 0, .side = 1}},
                                   "RnnnnRn"},
                      GeneratorRow{"round_numbers_draw_a_side_too",
                                   {"000"},
                                   10,
                                   {{.a = 3, .b = 4, .pick = 1, .pick2 = 0, .side = 1}},
                                   "RnnnnRn"}),
    RowName());

// ---- the bound on entry and the lock ---------------------------------------------------

TEST_F(NextExercise, RoundNumbersOnEntryDrawAtBound10WhateverTheScrollBar) {
    // The bar stands at 100, yet the operands are queued for 0 to 10. The bar keeps its value, so
    // with round numbers it does not tell the bound in force; operandBound does.
    startWith(100, {"000"});
    answer(true, 10, {{.a = 3, .b = 4, .pick = 1, .pick2 = 0, .side = 1}});
    EXPECT_EQ(form.operandBound(), 10);
    EXPECT_EQ(form.Text1.text(), "3*40=");
    EXPECT_EQ(form.HSBspeed.value(), 100);
}

TEST_F(NextExercise, EveryAnswerLocksTheScrollBar) {
    start();
    // Both results are tried, so neither a right nor a wrong answer may leave the bar free.
    for (bool right : {true, false, true}) {
        answerEasy(right);
        EXPECT_FALSE(form.HSBspeed.enabled());
    }
    // Command9 frees the bar, and the next answer has to lock it again.
    form.Command9.press();
    EXPECT_TRUE(form.HSBspeed.enabled());
    answerEasy(false);
    EXPECT_FALSE(form.HSBspeed.enabled());
}

} // namespace
} // namespace drill_test
