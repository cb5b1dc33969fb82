#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// Plain number text: digits with a minus sign before a negative value, no blank.
std::string numberText(std::int16_t value);
// A blank before values of 0 and above, a minus sign before the others.
std::string blankedText(double value);
// The shortest text that reads back as the same double, no blank.
std::string doubleText(double value);
// Reads a number at the start of the text after any blanks; 0 when there is none.
double toDouble(std::string_view text);
// To the nearest, ties to the even one; nothing when the result leaves -32768..32767.
std::optional<std::int16_t> roundToInt16(double value);
// The same for a value the caller has already bounded well inside the range; kept inline
// because every random draw goes through it.
inline std::int16_t roundInRange(double value) {
    return static_cast<std::int16_t>(std::rint(value));
}
// A one-character string for an ASCII code (0..127); empty for any other code.
std::string charFromCode(int code);

// 16-bit signed steps that report leaving -32768..32767 instead of wrapping.
std::optional<std::int16_t> add16(std::int16_t x, std::int16_t y);
std::optional<std::int16_t> sub16(std::int16_t x, std::int16_t y);
std::optional<std::int16_t> mul16(std::int16_t x, std::int16_t y);

// The same steps on values that may already have left the range: nothing stays nothing.
std::optional<std::int16_t> add16(std::optional<std::int16_t> x, std::optional<std::int16_t> y);
std::optional<std::int16_t> sub16(std::optional<std::int16_t> x, std::optional<std::int16_t> y);
std::optional<std::int16_t> mul16(std::optional<std::int16_t> x, std::optional<std::int16_t> y);

} // namespace forms
