#pragma once

#include "drill/form1.h"

#include <cstdint>
#include <optional>

namespace drill {

// The steps of an exercise that only tests and benchmarks call one by one.
struct Form1Probe {
    static auto candidateStep(Form1& form, std::int16_t ans, std::int16_t pick,
                              std::int16_t pick2) {
        return form.candidateStep(ans, pick, pick2);
    }
    static bool acceptable(const Form1::Candidates& c) { return Form1::acceptable(c); }
    static long attemptsOfLastExercise(const Form1& form) { return form.m_attempts; }
};

} // namespace drill
