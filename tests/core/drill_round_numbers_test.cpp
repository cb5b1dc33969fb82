/*
 * Checks the round-number exercises that Command10 switches on. Each row scripts two operands and
 * a pick from 0 to 10, and the pick selects how the operands are scaled and which operation joins
 * them. The tables run the same forms over ordinary operands, the largest ones and zeros. One case
 * falls outside them: pick 7 with a zero first operand, whose attempt does not survive.
 */
#include "tests/core/drill_fixture.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace drill_test {
namespace {

struct RoundRow : Named {
    // Here form is the number of the exercise form, handed to the attempt as its pick; it is not
    // the window.
    int a, b, form;
    std::string text;
    int answer;
    int rez;
    // Left empty, the four-way comparison is skipped, but the button at rez is still checked for
    // the answer.
    std::optional<std::array<std::string, 4>> captions;
};

using RoundNumbers = DrillTableTest<RoundRow>;

TEST_P(RoundNumbers, BuildTheFormThatThePickChooses) {
    const RoundRow& row = GetParam();
    start();
    form.Command10.press();
    answer(true, 10, {{.a = row.a, .b = row.b, .pick = row.form, .pick2 = 9, .side = 2}});
    EXPECT_EQ(form.Text1.text(), row.text);
    EXPECT_EQ(form.rez, row.rez);
    // Indexes with the expected rez, not the form's own, so an answer on the wrong button fails
    // here too.
    EXPECT_EQ(answerButton(form, row.rez).caption(), std::to_string(row.answer));
    if (row.captions) {
        EXPECT_EQ(captions(form), *row.captions);
    }
    EXPECT_EQ(form.i, 5);
    // The field keeps the operand as drawn, not as scaled: for 300*4= it is still 3.
    EXPECT_EQ(form.a, row.a);
}

using Captions = std::array<std::string, 4>;

// Picks 0 to 5 multiply, and from 6 on the text is built from the first operand alone: with 3,
// pick 6 gives 180:30 and pick 7 gives 2100-30. The wrong captions follow the answer's button in
// the order +5, +6, -5, wrapping round. For 6 on button 3 that puts 11 on button 4, 12 on button 1
// and 1 on button 2.
INSTANTIATE_TEST_SUITE_P(
    ThreeAndFour, RoundNumbers,
    ::testing::Values(
        RoundRow{"form0", 3, 4, 0, "0*400=", 0, 1, Captions{"0", "5", "6", "1"}},
        RoundRow{"form1", 3, 4, 1, "3*40=", 120, 1, Captions{"120", "125", "126", "115"}},
        RoundRow{"form2", 3, 4, 2, "3*400=", 1200, 2, Captions{"1195", "1200", "1205", "1206"}},
        RoundRow{"form3", 3, 4, 3, "3*400=", 1200, 2, std::nullopt},
        RoundRow{"form4", 3, 4, 4, "30*4=", 120, 2, std::nullopt},
        RoundRow{"form5", 3, 4, 5, "300*4=", 1200, 3, std::nullopt},
        RoundRow{"form6", 3, 4, 6, "180:30=", 6, 3, Captions{"12", "1", "6", "11"}},
        RoundRow{"form7", 3, 4, 7, "2100-30=", 2070, 3, Captions{"2076", "2065", "2070", "2075"}},
        RoundRow{"form8", 3, 4, 8, "2400:300=", 8, 4, Captions{"13", "14", "3", "8"}},
        RoundRow{"form9", 3, 4, 9, "2700:30=", 90, 4, Captions{"95", "96", "85", "90"}},
        RoundRow{"form10", 3, 4, 10, "300:3=", 100, 4, Captions{"105", "106", "95", "100"}}),
    RowName());

// Operands of 10 give the largest numbers, up to 10000, while the quotients stay 6, 8, 90 and 100
// as in the table above.
INSTANTIATE_TEST_SUITE_P(
    Tens, RoundNumbers,
    ::testing::Values(RoundRow{"form0", 10, 10, 0, "0*1000=", 0, 1, std::nullopt},
                      RoundRow{"form1", 10, 10, 1, "10*100=", 1000, 1, std::nullopt},
                      RoundRow{"form2", 10, 10, 2, "10*1000=", 10000, 2,
                               Captions{"9995", "10000", "10005", "10006"}},
                      RoundRow{"form3", 10, 10, 3, "10*1000=", 10000, 2, std::nullopt},
                      RoundRow{"form4", 10, 10, 4, "100*10=", 1000, 2, std::nullopt},
                      RoundRow{"form5", 10, 10, 5, "1000*10=", 10000, 3, std::nullopt},
                      RoundRow{"form6", 10, 10, 6, "600:100=", 6, 3, std::nullopt},
                      RoundRow{"form7", 10, 10, 7, "7000-100=", 6900, 3, std::nullopt},
                      RoundRow{"form8", 10, 10, 8, "8000:1000=", 8, 4, std::nullopt},
                      RoundRow{"form9", 10, 10, 9, "9000:100=", 90, 4, std::nullopt},
                      RoundRow{"form10", 10, 10, 10, "1000:10=", 100, 4, std::nullopt}),
    RowName());

// With a zero first operand the divisor is built as if it were 1, so pick 6 gives 0:10 and never
// divides by zero. When the answer is 0, the caption that would be -5 reads 1 instead. Pick 7 is
// missing because 0-10 would be negative; it has its own test below.
INSTANTIATE_TEST_SUITE_P(
    ZeroOperand, RoundNumbers,
    ::testing::Values(RoundRow{"form0_b0", 3, 0, 0, "0*0=", 0, 1, std::nullopt},
                      RoundRow{"form1_a0", 0, 4, 1, "0*40=", 0, 1, std::nullopt},
                      RoundRow{"form1_b0", 3, 0, 1, "3*0=", 0, 1, std::nullopt},
                      RoundRow{"form2_b0", 3, 0, 2, "3*0=", 0, 2, Captions{"1", "0", "5", "6"}},
                      RoundRow{"form4_a0", 0, 4, 4, "0*4=", 0, 2, std::nullopt},
                      RoundRow{"form4_b0", 3, 0, 4, "30*0=", 0, 2, std::nullopt},
                      RoundRow{"form5_a0", 0, 4, 5, "0*4=", 0, 3, std::nullopt},
                      RoundRow{"form5_b0", 3, 0, 5, "300*0=", 0, 3, std::nullopt},
                      RoundRow{"form6_a0", 0, 4, 6, "0:10=", 0, 3, Captions{"6", "1", "0", "5"}},
                      RoundRow{"form8_a0", 0, 4, 8, "0:100=", 0, 4, std::nullopt},
                      RoundRow{"form9_a0", 0, 4, 9, "0:10=", 0, 4, std::nullopt},
                      RoundRow{"form10_a0", 0, 4, 10, "0:1=", 0, 4, Captions{"5", "6", "1", "0"}}),
    RowName());

using RoundNumberForm7 = DrillTest;

TEST_F(RoundNumberForm7, WithFirstOperandZeroIsDroppedForItsNegativeAnswer) {
    start();
    form.Command10.press();
    // Records text changes because the dropped exercise is overwritten within the same answer and
    // could not be seen afterwards.
    Recorder recorder;
    recorder.watch(form.Text1);
    // The first attempt writes 0-10= before it is dropped, so both texts appear, in this order.
    answer(true, 10,
           {{.a = 0, .b = 5, .pick = 7, .pick2 = 3, .side = 1},
            {.a = 3, .b = 4, .pick = 1, .pick2 = 0, .side = 1}});
    EXPECT_EQ(recorder.events(), (std::vector<std::string>{"Text1=0-10=", "Text1=3*40="}));
}

} // namespace
} // namespace drill_test
