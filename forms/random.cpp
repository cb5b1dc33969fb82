#include "forms/random.h"

#include <chrono>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace forms {

namespace {
std::uint64_t splitmix(std::uint64_t& s) {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The time-stamp counter where there is one: reading the system clock costs more than the
// rest of an attempt, and every attempt reseeds.
std::uint64_t clockTicks() {
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}
} // namespace

ClockRandom::ClockRandom() : m_state(clockTicks()) {
    randomize();
}

// The running state is kept and the clock and a counter are mixed into it, so a reseed in
// the same tick as the last one still moves the sequence on instead of replaying it.
void ClockRandom::randomize() {
    ++m_reseeds;
    std::uint64_t mix = clockTicks() ^ (m_reseeds * 0xD1B54A32D192ED03ull);
    m_state ^= splitmix(mix);
    splitmix(m_state);
}

float ClockRandom::next() {
    // 24 bits fill a float's mantissa exactly, so the value is always below 1.
    return static_cast<float>(splitmix(m_state) >> 40) * (1.0f / 16777216.0f);
}

} // namespace forms
