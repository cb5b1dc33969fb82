#include "tests/support/scripted_random.h"

namespace test_support {

void ScriptedRandom::randomize() {
    m_log.emplace_back("reseed");
}

float ScriptedRandom::next() {
    if (m_values.empty()) {
        throw ScriptExhausted("the scripted random source has no value left");
    }
    m_log.emplace_back("next");
    float v = m_values.front();
    m_values.pop_front();
    return v;
}

ScriptedRandom& ScriptedRandom::value(float v) {
    if (!(v >= 0.0f && v < 1.0f)) {
        throw std::invalid_argument("a random value lies in [0, 1)");
    }
    m_values.push_back(v);
    return *this;
}

ScriptedRandom& ScriptedRandom::draw(int k, int n) {
    if (n <= 0 || k < 0 || k > n) {
        throw std::invalid_argument("a draw from 0 to n gives 0..n");
    }
    // k/n lands on k exactly; for k = n stay just below 1, which still rounds to n.
    float v = k == n ? 0.99999994f : static_cast<float>(k) / static_cast<float>(n);
    return value(v);
}

} // namespace test_support
