/*
 * Scripts single attempts into the drill form and compares the counting pictures that end up
 * visible, then the order in which they are hidden and shown. The first table looks at the window
 * after one answer, so it catches a wrong final set. The second attaches a recorder before the
 * answer and sees every change on the way, including those made by attempts that are dropped
 * before one stays.
 */
#include "tests/core/drill_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace drill_test {
namespace {

struct PictureRow : Named {
    std::vector<std::string> buttons;
    int bound;
    Attempt attempt;
    // Picture numbers in ascending order; the vectors are compared element by element, so order
    // matters. Fish for the first operand start at 2, crabs for the second at 12, 22 is the plus
    // sign and 23 the minus bar. For 7-3 that gives fish 2 to 8, crabs 12 to 14 and 23.
    std::vector<int> shown;
};

using CountingPictures = DrillTableTest<PictureRow>;

TEST_P(CountingPictures, MatchTheExerciseOnScreen) {
    const PictureRow& row = GetParam();
    startWith(row.bound, row.buttons);
    answer(true, row.bound, {row.attempt});
    EXPECT_EQ(visibleCountingPictures(form), row.shown);
}

// A zero operand contributes no picture, so 0+0 leaves just the sign. In the random sign rows the
// operands stay 7 and 3 and the code alone decides the sign: 2 gives minus, 1 gives plus.
INSTANTIATE_TEST_SUITE_P(
    Operands, CountingPictures,
    ::testing::Values(
        PictureRow{"zeros_show_the_plus_sign_only", {}, 10, accepted('+', 0, 0), {22}},
        PictureRow{"tens_show_all_fish_and_crabs",
                   {},
                   10,
                   accepted('+', 10, 10),
                   countingPictures(10, 10, '+')},
        PictureRow{"seven_minus_three",
                   {"-"},
                   10,
                   accepted('-', 7, 3),
                   {2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 23}},
        PictureRow{
            "zero_minus_zero_shows_the_minus_bar_only", {"-"}, 10, accepted('-', 0, 0), {23}},
        PictureRow{"one_plus_one", {}, 5, accepted('+', 1, 1), {2, 12, 22}},
        PictureRow{"nine_plus_four", {}, 10, accepted('+', 9, 4), countingPictures(9, 4, '+')},
        PictureRow{"fives_at_bound_5", {}, 5, accepted('+', 5, 5), countingPictures(5, 5, '+')},
        PictureRow{"random_sign_subtraction_shows_the_minus_bar",
                   {"+/-"},
                   10,
                   {.a = 7, .b = 3, .pick = 0, .pick2 = 0, .side = 1, .code = 2},
                   countingPictures(7, 3, '-')},
        PictureRow{"random_sign_addition_shows_the_plus_sign",
                   {"+/-"},
                   10,
                   {.a = 7, .b = 3, .pick = 0, .pick2 = 0, .side = 1, .code = 1},
                   countingPictures(7, 3, '+')}),
    RowName());

// Each press of the fish button toggles the pictures, so an odd number of presses leaves none. The
// bound rows sit on both sides of the limit: 3+2 has pictures at bound 10 and none at 11, although
// its operands are just as small.
INSTANTIATE_TEST_SUITE_P(
    Conditions, CountingPictures,
    ::testing::Values(
        PictureRow{"picture_button_once_hides_all", {"fish"}, 5, accepted('+', 3, 2), {}},
        PictureRow{"picture_button_twice_shows_again",
                   {"fish", "fish"},
                   5,
                   accepted('+', 3, 2),
                   countingPictures(3, 2, '+')},
        PictureRow{"picture_button_three_times_hides_all",
                   {"fish", "fish", "fish"},
                   5,
                   accepted('+', 3, 2),
                   {}},
        PictureRow{"bound_10_shows", {}, 10, accepted('+', 3, 2), countingPictures(3, 2, '+')},
        PictureRow{"bound_11_hides_additions", {}, 11, accepted('+', 3, 2), {}},
        PictureRow{"bound_100_hides_subtractions", {"-"}, 100, accepted('-', 3, 2), {}},
        PictureRow{"multiplication_at_bound_10", {"*"}, 10, accepted('*', 3, 2), {}},
        PictureRow{"division_at_bound_10",
                   {":"},
                   10,
                   {.a = 3, .b = 2, .pick = 3, .pick2 = 0, .side = 1},
                   {}},
        PictureRow{
            "round_numbers", {"000"}, 10, {.a = 3, .b = 4, .pick = 1, .pick2 = 0, .side = 1}, {}}),
    RowName());

struct OrderRow : Named {
    std::vector<std::string> buttons;
    std::vector<Attempt> attempts;
    std::vector<std::string> events;
};

using PictureOrder = DrillTableTest<OrderRow>;

TEST_P(PictureOrder, HidesAllInAscendingOrderThenShowsSignFishAndCrabsDescending) {
    const OrderRow& row = GetParam();
    start();
    // The settings are pressed before the recorder is attached, so the events hold just what the
    // answer causes.
    pressSettings(row.buttons);
    Recorder recorder;
    recorder.watchCountingPictures(form);
    answer(true, 5, row.attempts);
    EXPECT_EQ(recorder.events(), row.events);
}

// Code 0 draws 2 fish and 3 crabs without a sign before its attempt is dropped, so the next
// attempt hides everything again and the two sequences are joined. An attempt that ends at the
// zero filter leaves no events at all. Modes without pictures still run the hiding pass, hence the
// empty show lists.
INSTANTIATE_TEST_SUITE_P(
    Orders, PictureOrder,
    ::testing::Values(
        OrderRow{"addition", {}, {accepted('+', 3, 2)}, hidesThenShows({22, 4, 3, 2, 13, 12})},
        OrderRow{
            "code0_shows_fish_and_crabs_without_a_sign",
            {"+/-"},
            {{.a = 2, .b = 3, .pick = 0, .pick2 = 0, .side = 1, .code = 0},
             {.a = 3, .b = 2, .pick = 0, .pick2 = 0, .side = 1, .code = 1}},
            joined({hidesThenShows({3, 2, 14, 13, 12}), hidesThenShows({22, 4, 3, 2, 13, 12})})},
        OrderRow{"zero_filter_touches_no_picture",
                 {"0"},
                 {{.a = 3, .b = 4, .reach = Reach::Filter}, accepted('+', 0, 4)},
                 hidesThenShows({22, 15, 14, 13, 12})},
        OrderRow{"switched_off_still_hides", {"fish"}, {accepted('+', 3, 2)}, hidesThenShows({})},
        OrderRow{"multiplication_still_hides", {"*"}, {accepted('*', 3, 2)}, hidesThenShows({})}),
    RowName());

} // namespace
} // namespace drill_test
