#include "forms/convert.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace forms {

namespace {
// The callers compute in long, which holds even -32768 * -32768 = 1073741824, so the range test
// sees the true result.
std::optional<std::int16_t> fit16(long v) {
    if (v < std::numeric_limits<std::int16_t>::min() ||
        v > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(v);
}
} // namespace

std::string numberText(std::int16_t value) {
    return std::to_string(value);
}

std::string doubleText(double value) {
    if (value == 0.0) {
        return "0"; // no "-0"
    }
    // Shortest round trip; a whole number of 16 bits comes out as its digits.
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

// The blank stands where a minus would: 5 gives " 5", -5 gives "-5".
std::string blankedText(double value) {
    std::string text = doubleText(value);
    return value >= 0.0 || text == "0" ? " " + text : text;
}

// Reads a leading number and ignores what follows, so "12abc" gives 12; text without a number
// gives 0. The copy supplies the terminating null that strtod needs and a string_view may lack.
double toDouble(std::string_view text) {
    std::string s(text);
    const char* begin = s.c_str();
    while (*begin == ' ' || *begin == '\t') {
        ++begin;
    }
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(begin, &end);
    if (end == begin || errno == ERANGE || !std::isfinite(v)) {
        return 0.0;
    }
    return v;
}

std::optional<std::int16_t> roundToInt16(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    // rint rounds halves to even in the default rounding mode, which the program never
    // leaves; nearbyint would also save and restore the floating-point environment on
    // every call, which costs more than the draw around it.
    const double r = std::rint(value);
    // Tested after rounding: 32767.4 becomes 32767 and fits, 32767.5 becomes 32768 and does not.
    if (r < -32768.0 || r > 32767.0) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(r);
}

// Codes outside 0 to 127 give an empty string.
std::string charFromCode(int code) {
    if (code < 0 || code > 127) {
        return {};
    }
    return std::string(1, static_cast<char>(code));
}

std::optional<std::int16_t> add16(std::int16_t x, std::int16_t y) {
    return fit16(static_cast<long>(x) + y);
}
std::optional<std::int16_t> sub16(std::int16_t x, std::int16_t y) {
    return fit16(static_cast<long>(x) - y);
}
std::optional<std::int16_t> mul16(std::int16_t x, std::int16_t y) {
    return fit16(static_cast<long>(x) * y);
}

// An empty operand gives an empty result, so mul16(mul16(a, b), 100) needs no check in between.
std::optional<std::int16_t> add16(std::optional<std::int16_t> x, std::optional<std::int16_t> y) {
    return x && y ? add16(*x, *y) : std::nullopt;
}
std::optional<std::int16_t> sub16(std::optional<std::int16_t> x, std::optional<std::int16_t> y) {
    return x && y ? sub16(*x, *y) : std::nullopt;
}
std::optional<std::int16_t> mul16(std::optional<std::int16_t> x, std::optional<std::int16_t> y) {
    return x && y ? mul16(*x, *y) : std::nullopt;
}

} // namespace forms
