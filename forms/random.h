#pragma once

#include <cstdint>

namespace forms {

class Random {
public:
    virtual ~Random() = default;
    // Reseed from the clock. The values after a reseed differ from those after the one
    // before, even within one clock tick.
    virtual void randomize() = 0;
    // Uniform in [0, 1), single precision.
    virtual float next() = 0;
};

class ClockRandom final : public Random {
public:
    ClockRandom();
    void randomize() override;
    float next() override;

private:
    std::uint64_t m_state;
    std::uint64_t m_reseeds = 0;
};

} // namespace forms
