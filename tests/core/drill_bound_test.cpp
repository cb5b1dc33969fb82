/*
 * Checks how moves of the scroll bar turn into the bound on the operands, and when the text beside
 * the bar and that bound part ways. A table covers moves made before the first answer, alone or
 * after settings buttons. The scenarios after it carry one form through answers and resets,
 * because an answer locks the bar and a reset frees it. Each answer is given together with the
 * bound and the draws for the exercise that follows.
 */
#include "tests/core/drill_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace drill_test {
namespace {

struct Move {
    int value;
    bool drag; // Scroll while dragging the thumb, else Change
};

// The buttons are pressed before the moves are made. The number is the shown text with its leading
// blank, and the limit is the operand bound, which can differ from it.
struct MoveRow : Named {
    std::vector<std::string> buttons;
    std::vector<Move> moves;
    std::string number;
    int limit;
};

using BoundText = DrillTableTest<MoveRow>;

TEST_P(BoundText, ShowsTheValueWithABlankAndSetsTheBound) {
    const MoveRow& row = GetParam();
    start();
    pressSettings(row.buttons);
    for (const Move& m : row.moves) {
        // A locked bar refuses the move and returns false, so the test stops here instead of
        // checking a state that was never reached.
        ASSERT_TRUE(m.drag ? form.HSBspeed.pupilScrolls(m.value)
                           : form.HSBspeed.pupilChanges(m.value));
    }
    EXPECT_EQ(form.operandBound(), row.limit);
    EXPECT_EQ(form.lineBreak(), "\r\n");
    EXPECT_EQ(form.txtspeed.text(), boundText(row.number));
}

// The bar starts at 5 with a text that has no blank, so the second row goes to 6 and back to
// obtain " 5". After "000" a move to 50 shows " 50" but gives the bound 10, also with the random
// sign; pressing "+" before the move lets the bound follow the bar to 50.
INSTANTIATE_TEST_SUITE_P(
    Moves, BoundText,
    ::testing::Values(
        MoveRow{"to_6", {}, {{6, false}}, " 6", 6},
        MoveRow{"back_to_5_with_the_blank", {}, {{6, false}, {5, false}}, " 5", 5},
        MoveRow{"to_10", {}, {{10, false}}, " 10", 10},
        MoveRow{"to_11", {}, {{11, false}}, " 11", 11},
        MoveRow{"to_20", {}, {{20, false}}, " 20", 20},
        MoveRow{"to_50", {}, {{50, false}}, " 50", 50},
        MoveRow{"to_99", {}, {{99, false}}, " 99", 99},
        MoveRow{"to_100", {}, {{100, false}}, " 100", 100},
        MoveRow{"dragged_to_37", {}, {{37, true}}, " 37", 37},
        MoveRow{"dragged_through_to_90", {}, {{60, true}, {75, true}, {90, true}}, " 90", 90},
        MoveRow{"round_numbers_keep_10", {"000"}, {{50, false}}, " 50", 10},
        MoveRow{"round_numbers_keep_10_while_dragged", {"000"}, {{60, true}}, " 60", 10},
        MoveRow{
            "random_sign_after_round_numbers_keeps_10", {"000", "+/-"}, {{50, false}}, " 50", 10},
        MoveRow{
            "plus_after_round_numbers_takes_the_value", {"000", "+"}, {{50, false}}, " 50", 50}),
    RowName());

using Bound = DrillTest;

TEST_F(Bound, MovedBeforeTheFirstAnswerLeavesTheExerciseAndActsOnTheNext) {
    start();
    // The snapshot is taken before the move and only three fields are altered, so a change to the
    // exercise or to anything else in the snapshot fails the comparison.
    Screen expected = screenOf(form);
    moveBound(99);
    expected.scrollValue = 99;
    expected.boundText = boundText(" 99");
    expected.limit = 99;
    EXPECT_EQ(screenOf(form), expected);

    answer(true, 99, {accepted('+', 99, 98)});
    EXPECT_EQ(form.Text1.text(), "99+98=");
    EXPECT_TRUE(visibleCountingPictures(form).empty());
}

TEST_F(Bound, RandomSignAfterRoundNumbersDrawsAtBound10) {
    startWith(100, {"000"});
    form.Command12.press();
    answer(true, 10, {{.a = 7, .b = 3, .pick = 0, .pick2 = 0, .side = 1, .code = 1}});
    EXPECT_EQ(form.Text1.text(), "7+3=");
    EXPECT_EQ(form.operandBound(), 10);
    EXPECT_EQ(visibleCountingPictures(form), countingPictures(7, 3, '+'));
}

// The bar stands at 45, yet the first answer after "000" brings the bound to 10. Neither Command8
// nor the reset takes it back to 45, although the text still says so.
TEST_F(Bound, StaysAt10AfterRoundNumbersUntilTheScrollBarMovesAfterAReset) {
    startWith(45, {"000"});
    answer(true, 10, {{.a = 3, .b = 4, .pick = 1, .pick2 = 0, .side = 1}});
    form.Command8.press();
    answer(true, 10, {accepted('+', 7, 3)});
    EXPECT_EQ(visibleCountingPictures(form), countingPictures(7, 3, '+'));

    form.Command9.press();
    EXPECT_EQ(form.operandBound(), 10);
    EXPECT_EQ(form.txtspeed.text(), boundText(" 45"));
    answer(true, 10, {accepted('+', 9, 8)});
    EXPECT_EQ(form.Text1.text(), "9+8=");

    // The answer before this has locked the bar again, so a second reset must come before the move
    // to 20.
    form.Command9.press();
    moveBound(20);
    answer(true, 20, {accepted('+', 15, 20)});
    EXPECT_EQ(form.Text1.text(), "15+20=");
    EXPECT_TRUE(visibleCountingPictures(form).empty());
}

TEST_F(Bound, LockedScrollBarRefusesThePupilUntilTheReset) {
    start();
    answerEasy(true);
    EXPECT_FALSE(form.HSBspeed.pupilChanges(50));
    EXPECT_FALSE(form.HSBspeed.pupilScrolls(60));
    EXPECT_EQ(form.HSBspeed.value(), 5);
    EXPECT_EQ(form.txtspeed.text(), "5\r\nВкажи межі числа");
    EXPECT_EQ(form.operandBound(), 5);

    // The reset unlocks the bar but leaves text and bound alone; the text keeps its form without a
    // blank because no move has succeeded yet.
    form.Command9.press();
    EXPECT_EQ(form.operandBound(), 5);
    EXPECT_EQ(form.txtspeed.text(), "5\r\nВкажи межі числа");
    moveBound(50);
    EXPECT_EQ(form.operandBound(), 50);
    answer(true, 50, {accepted('+', 50, 49)});
    EXPECT_EQ(form.Text1.text(), "50+49=");
}

} // namespace
} // namespace drill_test
