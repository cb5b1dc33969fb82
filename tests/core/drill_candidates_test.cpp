/*
 * Checks how the wrong answers, called candidates, are built, judged and placed on the four answer
 * buttons. Most tests work through a whole form: the fixture loads 3+2=, applies the settings,
 * queues scripted draws and presses an answer, so the exercise under test is the one that appears
 * next. The last table bypasses the window and hands the candidate step its inputs through the
 * probe. The window tables pin texts, captions and slot, while the step table pins the arithmetic
 * behind them, so a change to a spread rule has to be followed through both.
 */
#include "tests/core/drill_fixture.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace drill_test {
namespace {

// ---- one exercise through the window: text, captions and rez ---------------------------

struct PlacedRow : Named {
    std::string operation;
    // Upper end of the operand draws. It is set on the scroll bar and also used to script the
    // draws, so the two agree.
    int bound;
    Attempt attempt;
    std::string text;
    // In button order from Command1 to Command4, not in ring order from the slot.
    std::array<std::string, 4> captions;
    // Expected slot, 1 to 4, of the button with the right answer. It follows from pick; pick 7,
    // for example, gives 3.
    int rez;
};

using PlacedCandidates = DrillTableTest<PlacedRow>;

// The right answer goes to the slot and the three candidates to the buttons after it, wrapping
// from Command4 to Command1. In the first row the answer 5 has slot 3, so Command3 shows 5,
// Command4 shows 7, Command1 shows 9 and Command2 shows 16.
TEST_P(PlacedCandidates, GoOntoTheButtonsAroundTheRingFromTheSlot) {
    const PlacedRow& row = GetParam();
    startWith(row.bound, {row.operation});
    // The press answers the 3+2= left by the start; the row's attempt scripts the exercise that
    // replaces it.
    answer(true, row.bound, {row.attempt});
    EXPECT_EQ(form.Text1.text(), row.text);
    EXPECT_EQ(captions(form), row.captions);
    EXPECT_EQ(form.rez, row.rez);
}

// For answers above 3, picks 0 to 3 give a spread factor of 1 and picks 4 to 10 a factor of 2.
// With a step s of 1 for +, 2 for - and 3 for *, side 1 gives ans+s*f1, ans+2*s*f2 and
// (ans-s)*f1*f2. For 6*7 with factors 1 and 2 that is 45, 54 and 39*2=78. Bound 91 is listed
// because 8278*4 is 33112, past 32767, so 91*91 fits only with smaller factors.
INSTANTIATE_TEST_SUITE_P(
    Exercises, PlacedCandidates,
    ::testing::Values(PlacedRow{"worked_addition_side1",
                                "+",
                                5,
                                {.a = 3, .b = 2, .pick = 7, .pick2 = 5, .side = 1},
                                "3+2=",
                                {"9", "16", "5", "7"},
                                3},
                      PlacedRow{"addition_side2",
                                "+",
                                10,
                                {.a = 6, .b = 3, .pick = 9, .pick2 = 8, .side = 2},
                                "6+3=",
                                {"7", "5", "8", "9"},
                                4},
                      PlacedRow{"multiplication_side1",
                                "*",
                                10,
                                {.a = 6, .b = 7, .pick = 2, .pick2 = 5, .side = 1},
                                "6*7=",
                                {"78", "42", "45", "54"},
                                2},
                      PlacedRow{"division_whatever_pick2_and_side",
                                ":",
                                10,
                                {.a = 7, .b = 4, .pick = 3, .pick2 = 9, .side = 2},
                                "21:7=",
                                {"1", "3", "7", "8"},
                                2},
                      PlacedRow{"zeros_with_both_spread_factors_2",
                                "+",
                                5,
                                {.a = 0, .b = 0, .pick = 4, .pick2 = 4, .side = 1},
                                "0+0=",
                                {"4", "0", "1", "2"},
                                2},
                      PlacedRow{"hundred_squared_fits",
                                "*",
                                100,
                                {.a = 100, .b = 100, .pick = 2, .pick2 = 9, .side = 1},
                                "100*100=",
                                {"19994", "10000", "10003", "10012"},
                                2},
                      PlacedRow{"largest_square_of_bound_91_with_factors_1",
                                "*",
                                91,
                                {.a = 91, .b = 91, .pick = 0, .pick2 = 0, .side = 1},
                                "91*91=",
                                {"8281", "8284", "8287", "8278"},
                                1},
                      PlacedRow{"two_digit_subtraction_has_no_blanks",
                                "-",
                                20,
                                {.a = 12, .b = 5, .pick = 0, .pick2 = 0, .side = 1},
                                "12-5=",
                                {"7", "9", "11", "5"},
                                1},
                      PlacedRow{"division_by_zero_operand_shows_0_by_1",
                                ":",
                                10,
                                {.a = 0, .b = 3, .pick = 9, .pick2 = 1, .side = 1},
                                "0:1=",
                                {"4", "5", "1", "0"},
                                4},
                      PlacedRow{"division_at_bound_100_reaches_1000",
                                ":",
                                100,
                                {.a = 100, .b = 50, .pick = 10, .pick2 = 0, .side = 2},
                                "1000:100=",
                                {"14", "15", "6", "10"},
                                4}),
    RowName());

using Placement = DrillTest;

// Watching starts after the window has loaded, so the list holds just what one wrong answer does.
// An order by button number would end in the same screen and still pass the table above; the event
// list is what pins the ring order.
TEST_F(Placement, SetsTheCaptionsFromTheSlotAroundTheRingThenTheStatistics) {
    start();
    Recorder recorder;
    for (int slot = 1; slot <= 4; ++slot) {
        recorder.watch(answerButton(form, slot));
    }
    recorder.watch(form.Text2);
    answer(false, 5, {{.a = 3, .b = 2, .pick = 7, .pick2 = 5, .side = 1}});
    // Text2 turns red before the first caption changes, and the new counts are written after the
    // last one.
    EXPECT_EQ(recorder.events(), (std::vector<std::string>{
                                     "Text2 colour 000000FF", "Command3=5", "Command4=7",
                                     "Command1=9", "Command2=16", "Text2=" + statistics(0, 0, 1)}));
}

// ---- division: the captions follow from the quotient alone -----------------------------

struct QuotientRow : Named {
    // Drawn as pick, so it runs from 0 to 10 and fixes the slot as well as the answer.
    int quotient;
    std::array<std::string, 4> captions;
    int rez;
};

using DivisionCandidates = DrillTableTest<QuotientRow>;

// A division shows a*pick and then a, so 7 with pick 3 reads 21:7= and the answer is pick itself.
// The second operand is drawn but does not appear in the text. The modulo keeps pick2 within the 0
// to 10 that can be drawn: quotient 4 gives 12 % 11 = 1.
TEST_P(DivisionCandidates, FollowFromTheQuotient) {
    const QuotientRow& row = GetParam();
    startWith(10, {":"});
    // pick2 and side vary with the row: they must not matter.
    answer(true, 10,
           {{.a = 7,
             .b = 4,
             .pick = row.quotient,
             .pick2 = (row.quotient * 3) % 11,
             .side = 1 + row.quotient % 2}});
    EXPECT_EQ(form.Text1.text(), std::to_string(7 * row.quotient) + ":7=");
    EXPECT_EQ(captions(form), row.captions);
    EXPECT_EQ(form.rez, row.rez);
}

// The first two candidates are q+4 and q+5. The third is q+1 for quotients below 3, 1 for quotient
// 3 and q-4 from 4 on, so quotient 8 gives 12, 13 and 4. The rows also run through each possible
// pick: 0 and 1 give slot 1, 2 to 4 give slot 2, 5 to 7 give slot 3 and 8 to 10 give slot 4.
INSTANTIATE_TEST_SUITE_P(Quotients, DivisionCandidates,
                         ::testing::Values(QuotientRow{"q0", 0, {"0", "4", "5", "1"}, 1},
                                           QuotientRow{"q1", 1, {"1", "5", "6", "2"}, 1},
                                           QuotientRow{"q2", 2, {"3", "2", "6", "7"}, 2},
                                           QuotientRow{"q3", 3, {"1", "3", "7", "8"}, 2},
                                           QuotientRow{"q4", 4, {"0", "4", "8", "9"}, 2},
                                           QuotientRow{"q5", 5, {"10", "1", "5", "9"}, 3},
                                           QuotientRow{"q6", 6, {"11", "2", "6", "10"}, 3},
                                           QuotientRow{"q7", 7, {"12", "3", "7", "11"}, 3},
                                           QuotientRow{"q8", 8, {"12", "13", "4", "8"}, 4},
                                           QuotientRow{"q9", 9, {"13", "14", "5", "9"}, 4},
                                           QuotientRow{"q10", 10, {"14", "15", "6", "10"}, 4}),
                         RowName());

// ---- rejected attempts: the loop draws anew ---------------------------------------------

struct RejectedRow : Named {
    std::string operation;
    int bound;
    // Gets as far as the candidates, so its side value is queued too although the attempt is
    // dropped.
    Attempt rejected;
    // Text1 is written before the candidates are judged, so a dropped exercise still leaves this
    // trace.
    std::string rejectedText;
};

using RejectedCandidates = DrillTableTest<RejectedRow>;

// Queues a bad attempt and a good one for a single answer and expects both texts in order. The
// final text alone would look the same if the first exercise had not been tried at all.
TEST_P(RejectedCandidates, DropTheAttemptAndTheNextOneStays) {
    const RejectedRow& row = GetParam();
    startWith(row.bound, {row.operation});
    const char sign = row.operation[0];
    // 3 and 2 give acceptable candidates under each sign the rows use. The answers are 5, 1 and 6,
    // and with both spread factors 1 the candidates are 6, 7, 4 for +, then 3, 4, 2 for - and 9,
    // 12, 3 for *.
    const Attempt next = accepted(sign, 3, 2);
    const std::string nextText = std::string("3") + sign + "2=";
    Recorder recorder;
    recorder.watch(form.Text1);
    answer(true, row.bound, {row.rejected, next});
    EXPECT_EQ(recorder.events(),
              (std::vector<std::string>{"Text1=" + row.rejectedText, "Text1=" + nextText}));
    EXPECT_EQ(form.Text1.text(), nextText);
    EXPECT_EQ(form.a, 3);
}

// A set is dropped when a candidate repeats another one or the answer, is negative, or goes past
// 16 bits. 4+3 on side 1 with factors 2 and 1 gives 9 twice, and 9-4 on side 2 with factors 2
// gives 5-8=-3. 100*100 with factors 2 gives 9997*4=39988 and is dropped on side 2 as well. 0+0
// has the candidates 1, 2 and f1*f2, so it passes only when both factors are 2; the other three
// pairs are listed here.
INSTANTIATE_TEST_SUITE_P(
    Attempts, RejectedCandidates,
    ::testing::Values(RejectedRow{"zeros_with_spread_factors_1_1",
                                  "+",
                                  5,
                                  {.a = 0, .b = 0, .pick = 0, .pick2 = 0, .side = 1},
                                  "0+0="},
                      RejectedRow{"zeros_with_spread_factors_1_2",
                                  "+",
                                  5,
                                  {.a = 0, .b = 0, .pick = 3, .pick2 = 10, .side = 2},
                                  "0+0="},
                      RejectedRow{"zeros_with_spread_factors_2_1",
                                  "+",
                                  5,
                                  {.a = 0, .b = 0, .pick = 4, .pick2 = 3, .side = 1},
                                  "0+0="},
                      RejectedRow{"negative_candidate",
                                  "-",
                                  10,
                                  {.a = 9, .b = 4, .pick = 5, .pick2 = 9, .side = 2},
                                  "9-4="},
                      RejectedRow{"side1_first_factor_2_second_1",
                                  "+",
                                  10,
                                  {.a = 4, .b = 3, .pick = 4, .pick2 = 0, .side = 1},
                                  "4+3="},
                      RejectedRow{"side2_first_factor_1",
                                  "+",
                                  10,
                                  {.a = 4, .b = 3, .pick = 0, .pick2 = 10, .side = 2},
                                  "4+3="},
                      RejectedRow{"product_past_16_bits_on_side1",
                                  "*",
                                  100,
                                  {.a = 100, .b = 100, .pick = 4, .pick2 = 4, .side = 1},
                                  "100*100="},
                      RejectedRow{"product_past_16_bits_on_side2",
                                  "*",
                                  100,
                                  {.a = 100, .b = 100, .pick = 10, .pick2 = 4, .side = 2},
                                  "100*100="},
                      RejectedRow{"square_of_91_past_16_bits",
                                  "*",
                                  91,
                                  {.a = 91, .b = 91, .pick = 4, .pick2 = 7, .side = 1},
                                  "91*91="}),
    RowName());

// ---- the candidate step on its own -----------------------------------------------------

struct StepRow : Named {
    // pick and pick2 are raw draws from 0 to 10. The slot follows from pick, the spread factors
    // from both.
    int i, ans, pick, pick2;
    // A raw generator value rather than a side number, so that rows can sit right at the limit of
    // 0.5.
    float sideDraw;
    // False for a dropped set, whether the step gave no result or the result failed the check.
    bool accepted;
    // The candidates, where all of them fit 16 bits.
    std::optional<std::array<int, 4>> slotAndCandidates;
};

using CandidateStep = DrillTableTest<StepRow>;

// Runs one candidate step on a form that has not been loaded, so a row can use answers that no
// exercise has. 8195, for example, is not a product of two operands up to 100, yet it marks the
// exact limit.
TEST_P(CandidateStep, BuildsTheCandidatesAndJudgesThem) {
    const StepRow& row = GetParam();
    // The code is not an argument of the step, so it must be on the form before the call.
    form.i = static_cast<std::int16_t>(row.i);
    random.value(row.sideDraw);
    const auto c = drill::Form1Probe::candidateStep(form, static_cast<std::int16_t>(row.ans),
                                                    static_cast<std::int16_t>(row.pick),
                                                    static_cast<std::int16_t>(row.pick2));
    // One reseed and one draw are expected even for division and round numbers, whose candidates
    // do not depend on the side. Without that draw the window tests would end with a queued value
    // left over.
    EXPECT_EQ(random.log(), (std::vector<std::string>{"reseed", "next"}));
    // The step may return nothing, so has_value is tested before the dereference. The third
    // candidate's product sets the limit: (8194-3)*4 = 32764 still fits, while (8195-3)*4 = 32768
    // is one past 32767, and that answer is dropped on both sides.
    EXPECT_EQ(c.has_value() && drill::Form1Probe::acceptable(*c), row.accepted);
    // Rows without candidates state only the verdict. For the others a missing result has to end
    // the test at the ASSERT, because the lines after it dereference c.
    if (row.slotAndCandidates) {
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ((std::array<int, 4>{c->slot, c->c1, c->c2, c->c3}), *row.slotAndCandidates);
        EXPECT_EQ(c->ans, row.ans);
    }
}

// Values below 0.5 pick side 1 and the rest side 2; these two lie well inside their halves.
constexpr float kSide1 = 0.25f;
constexpr float kSide2 = 0.75f;
// The nearest float below 0.5. Next to the row with 0.5 itself it shows that the limit belongs to
// side 2.
constexpr float kJustBelowHalf = 0.49999997f;

// The first number of a row is 1 for addition, 2 for subtraction, 3 for multiplication, 4 for
// division and 5 for round numbers. Taking it as the step s, side 2 gives ans-s*f1, ans-2*s*f2 and
// ans-s: 9 in an addition with factors 2 gives 7, 5 and 8. With a factor of 1 two of them meet, so
// side 2 needs both factors 2 and an answer of at least 4*s. Answers up to 3 ignore the side. Code
// 0 adds nothing, so its first candidate equals the answer and the set is dropped.
INSTANTIATE_TEST_SUITE_P(
    Steps, CandidateStep,
    ::testing::Values(
        StepRow{"worked_addition", 1, 5, 7, 5, kSide1, true, {{3, 7, 9, 16}}},
        StepRow{"addition_side2", 1, 9, 9, 8, kSide2, true, {{4, 7, 5, 8}}},
        StepRow{"multiplication", 3, 42, 2, 5, kSide1, true, {{2, 45, 54, 78}}},
        StepRow{"subtraction_negative_candidate", 2, 5, 5, 9, kSide2, false, {{3, 1, -3, 3}}},
        StepRow{"hundred_squared", 3, 10000, 2, 9, kSide1, true, {{2, 10003, 10012, 19994}}},
        StepRow{"product_8194_fits_with_both_factors_2",
                3,
                8194,
                4,
                4,
                kSide1,
                true,
                {{2, 8200, 8206, 32764}}},
        StepRow{"product_8195_past_16_bits_side1", 3, 8195, 4, 4, kSide1, false, {}},
        StepRow{"product_8195_past_16_bits_side2", 3, 8195, 4, 4, kSide2, false, {}},
        StepRow{"hundred_squared_past_16_bits_side2", 3, 10000, 10, 4, kSide2, false, {}},
        StepRow{"small_answer_both_factors_1", 1, 0, 0, 0, kSide1, false, {{1, 1, 2, 1}}},
        StepRow{"small_answer_second_factor_2", 1, 0, 0, 4, kSide2, false, {{1, 1, 2, 2}}},
        StepRow{"small_answer_first_factor_2", 1, 0, 4, 0, kSide1, false, {{2, 1, 2, 2}}},
        StepRow{"small_answer_both_factors_2", 1, 0, 4, 4, kSide2, true, {{2, 1, 2, 4}}},
        StepRow{"small_subtraction", 2, 2, 0, 0, kSide1, true, {{1, 4, 5, 3}}},
        StepRow{"answer_3_addition", 1, 3, 0, 0, kSide2, true, {{1, 4, 5, 2}}},
        StepRow{"answer_3_multiplication_base_0", 3, 3, 4, 4, kSide1, true, {{2, 6, 7, 0}}},
        StepRow{"s1_factors_1_1_addition", 1, 7, 0, 0, kSide1, true, {{1, 8, 9, 6}}},
        StepRow{"s1_factors_1_1_subtraction", 2, 10, 3, 3, kSide1, true, {{2, 12, 14, 8}}},
        StepRow{"s1_factors_1_2_answer_6i", 1, 6, 0, 4, kSide1, false, {{1, 7, 10, 10}}},
        StepRow{"s1_factors_1_2_answer_3i", 2, 6, 0, 4, kSide1, false, {{1, 8, 14, 8}}},
        StepRow{"s1_factors_1_2_answer_2i", 3, 6, 0, 4, kSide1, false, {{1, 9, 18, 6}}},
        StepRow{"s1_factors_1_2_other_answer", 1, 5, 0, 4, kSide1, true, {{1, 6, 9, 8}}},
        StepRow{"s1_factors_2_1_always_equal", 1, 7, 4, 0, kSide1, false, {{2, 9, 9, 12}}},
        StepRow{"s1_factors_2_2_addition", 1, 4, 4, 4, kSide1, true, {{2, 6, 8, 12}}},
        StepRow{"s1_factors_2_2_subtraction_4", 2, 4, 4, 4, kSide1, false, {{2, 8, 12, 8}}},
        StepRow{"s1_factors_2_2_multiplication_4", 3, 4, 4, 4, kSide1, false, {{2, 10, 16, 4}}},
        StepRow{"s1_factors_2_2_multiplication_6", 3, 6, 4, 4, kSide1, false, {{2, 12, 18, 12}}},
        StepRow{"s1_factors_2_2_multiplication_8", 3, 8, 4, 4, kSide1, false, {{2, 14, 20, 20}}},
        StepRow{"s1_factors_2_2_multiplication_9", 3, 9, 10, 10, kSide1, true, {{4, 15, 21, 24}}},
        StepRow{"s2_factors_1_1", 1, 7, 0, 0, kSide2, false, {{1, 6, 5, 6}}},
        StepRow{"s2_factors_1_2", 1, 7, 3, 10, kSide2, false, {{2, 6, 3, 6}}},
        StepRow{"s2_factors_2_1", 1, 7, 4, 3, kSide2, false, {{2, 5, 5, 6}}},
        StepRow{"s2_factors_2_2_addition", 1, 7, 4, 4, kSide2, true, {{2, 5, 3, 6}}},
        StepRow{"s2_factors_2_2_answer_4i", 2, 8, 4, 4, kSide2, true, {{2, 4, 0, 6}}},
        StepRow{"s2_factors_2_2_below_4i", 2, 7, 4, 4, kSide2, false, {{2, 3, -1, 5}}},
        StepRow{"half_draws_side2", 1, 7, 4, 4, 0.5f, true, {{2, 5, 3, 6}}},
        StepRow{"just_below_half_draws_side1", 1, 7, 4, 4, kJustBelowHalf, true, {{2, 9, 11, 24}}},
        StepRow{"division_defaults", 4, 3, 3, 9, kSide2, true, {{2, 7, 8, 1}}},
        StepRow{"division_zero", 4, 0, 9, 0, kSide1, true, {{4, 4, 5, 1}}},
        StepRow{"round_number_defaults", 5, 2070, 7, 4, kSide2, true, {{3, 2075, 2076, 2065}}},
        StepRow{"round_number_zero", 5, 0, 0, 10, kSide1, true, {{1, 5, 6, 1}}},
        StepRow{"round_number_negative", 5, -10, 7, 0, kSide1, false, {}},
        StepRow{"code0_repeats_the_answer", 0, 5, 7, 5, kSide1, false, {{3, 5, 6, 5}}},
        StepRow{"code0_without_answer", 0, 0, 4, 4, kSide1, false, {{2, 0, 1, 1}}}),
    RowName());

} // namespace
} // namespace drill_test
