#pragma once

#include "forms/random.h"

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

// Hands out given values in order and records every call, so a test can pin each draw and
// check the order in which the generator is used.
class ScriptedRandom final : public forms::Random {
public:
    void randomize() override;
    float next() override;

    // Queue a raw value in [0, 1).
    ScriptedRandom& value(float v);
    // Queue the value that a draw from 0 to n turns into k.
    ScriptedRandom& draw(int k, int n);

    // "reseed" and "next" in the order they came.
    const std::vector<std::string>& log() const { return m_log; }
    std::size_t pending() const { return m_values.size(); }
    void clearLog() { m_log.clear(); }

private:
    std::deque<float> m_values;
    std::vector<std::string> m_log;
};

// Thrown when a scripted source runs dry: the code drew more than the test expected.
class ScriptExhausted : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace test_support
