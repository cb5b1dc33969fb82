/*
 * Presses the settings buttons in different orders and checks what they leave behind. The table
 * tests start from a fresh form and compare six of its fields, the colour of the "0" button and
 * the bound. The later tests look at the screen, because a setting acts on the following exercises
 * and must leave the current one as it is. The last test follows the picture button through
 * several answers to show when its effect appears.
 */
#include "tests/core/drill_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace drill_test {
namespace {

struct SettingsRow : Named {
    std::vector<std::string> buttons;
    // The operation is in `i`, from 1 for plus to 5 for round numbers, and `h` is 200 while the
    // sign is random. With the zero option on, `j` is 100; `jj` is 1 in the rows where the button
    // is red. With pictures off, `gg` is 100 and `mmm` is 1. The rows fill these by position, so
    // swapping two of them would shift the numbers without a compile error.
    int i, h, j, jj, gg, mmm;
    forms::Colour zeroButton;
};

using Settings = DrillTableTest<SettingsRow>;

TEST_P(Settings, SetTheFieldsOfTheFollowingExercises) {
    const SettingsRow& row = GetParam();
    start();
    pressSettings(row.buttons);
    // Comparing the six values as one vector shows them together on a failure, in the order given
    // by the message.
    EXPECT_EQ((std::vector<int>{form.i, form.h, form.j, form.jj, form.gg, form.mmm}),
              (std::vector<int>{row.i, row.h, row.j, row.jj, row.gg, row.mmm}))
        << "i, h, j, jj, gg, mmm";
    EXPECT_EQ(form.Command11.backColour(), row.zeroButton);
    // Even "000" leaves the starting bound here, as the change to 10 waits for an answer or a move
    // of the scroll bar.
    EXPECT_EQ(form.operandBound(), 5);
}

// An operation button sets `i` and clears `h`, while "+/-" sets `h` and keeps `i`, so the order
// counts: "+/-" then "*" ends with 3 and 0, "*" then "+/-" with 3 and 200.
INSTANTIATE_TEST_SUITE_P(
    Operations, Settings,
    ::testing::Values(
        SettingsRow{"plus_ends_random_sign", {"+/-", "+"}, 1, 0, 0, 0, 0, 0, kGreen},
        SettingsRow{"minus", {"-"}, 2, 0, 0, 0, 0, 0, kGreen},
        SettingsRow{"minus_twice", {"-", "-"}, 2, 0, 0, 0, 0, 0, kGreen},
        SettingsRow{"times", {"*"}, 3, 0, 0, 0, 0, 0, kGreen},
        SettingsRow{"divide", {":"}, 4, 0, 0, 0, 0, 0, kGreen},
        SettingsRow{
            "round_numbers_leave_the_bound_to_the_answer", {"000"}, 5, 0, 0, 0, 0, 0, kGreen},
        SettingsRow{"random_sign_keeps_the_operation", {"+/-"}, 1, 200, 0, 0, 0, 0, kGreen},
        SettingsRow{"random_sign_twice", {"+/-", "+/-"}, 1, 200, 0, 0, 0, 0, kGreen},
        SettingsRow{"random_sign_then_times", {"+/-", "*"}, 3, 0, 0, 0, 0, 0, kGreen},
        SettingsRow{"times_then_random_sign", {"*", "+/-"}, 3, 200, 0, 0, 0, 0, kGreen},
        SettingsRow{"round_numbers_then_random_sign", {"000", "+/-"}, 5, 200, 0, 0, 0, 0, kGreen},
        SettingsRow{"random_sign_then_round_numbers", {"+/-", "000"}, 5, 0, 0, 0, 0, 0, kGreen}),
    RowName());

// Round numbers clear `j` but leave `jj` and the red colour. The next click on "0" goes by the
// shown state: after "0", "000", "0" the button is green and `j` is still 0, and it takes one more
// click to reach 100 and red.
INSTANTIATE_TEST_SUITE_P(
    ZeroOption, Settings,
    ::testing::Values(
        SettingsRow{"on", {"0"}, 1, 0, 100, 1, 0, 0, kRed},
        SettingsRow{"off_again", {"0", "0"}, 1, 0, 0, 0, 0, 0, kGreen},
        SettingsRow{"on_three_clicks", {"0", "0", "0"}, 1, 0, 100, 1, 0, 0, kRed},
        SettingsRow{"round_numbers_switch_it_off_shown_red", {"0", "000"}, 5, 0, 0, 1, 0, 0, kRed},
        SettingsRow{
            "off_shown_red_then_zero_turns_green", {"0", "000", "0"}, 5, 0, 0, 0, 0, 0, kGreen},
        SettingsRow{
            "off_shown_red_then_zero_twice_on", {"0", "000", "0", "0"}, 5, 0, 100, 1, 0, 0, kRed},
        SettingsRow{
            "off_shown_red_stays_after_round_numbers", {"0", "000", "000"}, 5, 0, 0, 1, 0, 0, kRed},
        SettingsRow{"off_shown_red_stays_after_plus", {"0", "000", "+"}, 1, 0, 0, 1, 0, 0, kRed},
        SettingsRow{"round_numbers_with_option_off_stay_green", {"000"}, 5, 0, 0, 0, 0, 0, kGreen},
        SettingsRow{"on_survives_an_operation", {"0", "-"}, 2, 0, 100, 1, 0, 0, kRed},
        SettingsRow{"on_with_multiplication", {"*", "0"}, 3, 0, 100, 1, 0, 0, kRed},
        SettingsRow{"on_survives_random_sign", {"0", "+/-"}, 1, 200, 100, 1, 0, 0, kRed}),
    RowName());

// Each click on "fish" flips both picture fields together, and neither an operation nor the zero
// option touches them.
INSTANTIATE_TEST_SUITE_P(
    PictureButton, Settings,
    ::testing::Values(
        SettingsRow{"off", {"fish"}, 1, 0, 0, 0, 100, 1, kGreen},
        SettingsRow{"on_again", {"fish", "fish"}, 1, 0, 0, 0, 0, 0, kGreen},
        SettingsRow{"off_three_clicks", {"fish", "fish", "fish"}, 1, 0, 0, 0, 100, 1, kGreen},
        SettingsRow{"survives_an_operation", {"fish", "*"}, 3, 0, 0, 0, 100, 1, kGreen},
        SettingsRow{
            "independent_of_the_zero_option", {"0", "fish", "0"}, 1, 0, 0, 0, 100, 1, kGreen}),
    RowName());

// Each settings button, before the first answer and after one: nothing on screen changes
// but the colour of the "0" button.
using Untouched = DrillTest;

// The parameter interface is added as a second base, so the test gets its caption and flag along
// with the form of the common fixture.
class ScreenUntouched : public DrillTest,
                        public ::testing::WithParamInterface<std::tuple<std::string, bool>> {};

TEST_P(ScreenUntouched, ByASettingsButton) {
    const auto& [caption, answered] = GetParam();
    start();
    if (answered) {
        answerEasy(true); // pictures shown, results green, ship grown, scroll bar locked
    }
    // The snapshot comes after the optional answer, so that the changes made by the answer itself
    // do not count against the button.
    Screen expected = screenOf(form);
    settingsButton(form, caption).press();
    // The zero option is off at this point in both variants, so one press turns its button red.
    if (caption == "0") {
        expected.zeroButtonBack = kRed;
    }
    EXPECT_EQ(screenOf(form), expected);
}

// Eight captions with both flags make 16 tests. The captions hold signs that a test name may not
// contain, hence the conversion by `operationName`.
INSTANTIATE_TEST_SUITE_P(Buttons, ScreenUntouched,
                         ::testing::Combine(::testing::Values("+", "-", "*", ":", "000", "+/-", "0",
                                                              "fish"),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<std::string, bool>>& row) {
                             return operationName(std::get<0>(row.param)) +
                                    (std::get<1>(row.param) ? "_after_an_answer"
                                                            : "_before_any_answer");
                         });

// Each press shows only at the answer after it: the pictures for 3+2 stay after the first press
// and vanish with the next answer, then stay hidden after the second press and return with the
// answer that follows.
TEST_F(Untouched, PictureButtonLeavesThePicturesOnScreenUntilTheNextAnswer) {
    start();
    answerEasy(true);
    form.Command13.press();
    EXPECT_EQ(visibleCountingPictures(form), countingPictures(3, 2, '+'));
    answerEasy(true);
    EXPECT_TRUE(visibleCountingPictures(form).empty());
    form.Command13.press();
    EXPECT_TRUE(visibleCountingPictures(form).empty());
    answerEasy(true);
    EXPECT_EQ(visibleCountingPictures(form), countingPictures(3, 2, '+'));
}

} // namespace
} // namespace drill_test
