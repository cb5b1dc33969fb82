#pragma once

#include "forms/form.h"
#include "forms/random.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace drill {

// The one window of the drill: its state, its controls and every handler.
class Form1 : public forms::Form {
public:
    Form1(const forms::Layout& layout, forms::Random& random);

    // The next exercise, after an answer; the first exercise, at start-up.
    void clic();
    void clic2();

    std::int16_t n = 0;
    std::int16_t a = 0;
    std::int16_t rez = 0;
    std::int16_t nn = 0;
    std::int16_t suma = 0;
    std::int16_t i = 0;
    std::int16_t sss = 0;
    std::int16_t j = 0;
    std::int16_t h = 0;
    std::int16_t jj = 0;
    std::int16_t gg = 0;
    std::int16_t mmm = 0;

    std::int16_t operandBound() const { return limit; }
    const std::string& lineBreak() const { return crlf; }

    forms::Button& Command1;
    forms::Button& Command2;
    forms::Button& Command3;
    forms::Button& Command4;
    forms::Button& Command5;
    forms::Button& Command6;
    forms::Button& Command7;
    forms::Button& Command8;
    forms::Button& Command9;
    forms::Button& Command10;
    forms::Button& Command11;
    forms::Button& Command12;
    forms::Button& Command13;
    forms::TextBox& Text1;
    forms::TextBox& Text2;
    forms::TextBox& txtspeed;
    forms::ScrollBar& HSBspeed;
    forms::Picture& Image1;
    forms::Label& Label1;
    // Image(2)..Image(23): the counting pictures; Image(1) is the ship.
    forms::Picture& Image(int number) const { return *m_images.at(number - 1); }

private:
    // Tests and benchmarks reach single steps of an exercise through it.
    friend struct Form1Probe;

    // The candidate answers of one attempt.
    struct Candidates {
        std::int16_t slot = 0;
        std::int16_t ans = 0;
        std::int16_t c1 = 0;
        std::int16_t c2 = 0;
        std::int16_t c3 = 0;
    };

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Text1_Change();
    void HSBspeed_Change();
    void HSBspeed_Scroll();

    void answer(std::int16_t slot);
    void pictureStep(std::int16_t b);
    void ringRule(std::int16_t slot, const std::array<std::int16_t, 4>& values);
    void captionReadBack(std::int16_t ans);
    // Nothing when a value would leave the 16-bit range; such an attempt is dropped.
    std::optional<Candidates> candidateStep(std::int16_t ans, std::int16_t pick,
                                            std::int16_t pick2);
    static bool acceptable(const Candidates& c);
    void placement(const Candidates& c);
    void statisticsStep();
    std::int16_t draw(std::int16_t upTo);
    static std::int16_t slotFromPick(std::int16_t pick);
    static std::string boundText(const std::string& number, const std::string& lineBreak);
    static std::string statisticsText(std::int16_t right, std::int16_t wrong,
                                      const std::string& lineBreak);

    std::int16_t limit = 0;
    std::string crlf;

    forms::Random& m_random;
    std::array<forms::Picture*, 23> m_images{};
    long m_attempts = 0; // of the last clic, for the benchmarks
};

} // namespace drill
