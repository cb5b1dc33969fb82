#pragma once

#include <cstdint>

namespace forms {

// 0x00BBGGRR; a set high bit names a system colour whose low byte is its index.
using Colour = std::uint32_t;

inline constexpr Colour kSystemColourBit = 0x80000000u;
inline constexpr Colour kButtonFace = 0x8000000Fu;
inline constexpr Colour kActiveTitleBar = 0x80000002u;
inline constexpr Colour kWindowText = 0x80000008u;
inline constexpr Colour kButtonText = 0x80000012u;

constexpr bool isSystemColour(Colour c) {
    return (c & kSystemColourBit) != 0;
}
constexpr int systemColourIndex(Colour c) {
    return static_cast<int>(c & 0xFFu);
}
constexpr int red(Colour c) {
    return static_cast<int>(c & 0xFFu);
}
constexpr int green(Colour c) {
    return static_cast<int>((c >> 8) & 0xFFu);
}
constexpr int blue(Colour c) {
    return static_cast<int>((c >> 16) & 0xFFu);
}

} // namespace forms
