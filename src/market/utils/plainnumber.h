#pragma once

#include "market/utils/jsonscalar.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Numbers as JSON writes them, read straight from their text: the usual
// shapes of a reply's numbers, at a fraction of a general reader's cost.
namespace tessaron {

// The digits from `p` up to `end` into `value`; where they end. One at a
// time: most numbers are short, and for them a wider step costs more.
inline const char *readDigits(const char *p, const char *end, std::uint64_t &value)
{
    while (p < end && unsigned(*p - '0') < 10)
        value = value * 10 + unsigned(*p++ - '0');
    return p;
}

// The usual numbers, white space after them allowed: an integer of at most 18
// digits, or a decimal fraction whose digits make a whole number below 2^53
// with at most 22 of them after the point, which is then the quotient of two
// exact doubles and rounds as any exact reader rounds it. Anything else is
// left to a general reader (false).
[[gnu::always_inline]] inline bool readPlainNumber(std::string_view text, JsonScalar &out)
{
    static constexpr double Tens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14,
        1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char *p = text.data();
    const char *end = p + text.size();
    while (end > p && (end[-1] == ' ' || end[-1] == '\n' || end[-1] == '\r' || end[-1] == '\t'))
        --end;
    const bool negative = p < end && *p == '-';
    p += negative;
    const char *whole = p;
    std::uint64_t digits = 0;
    p = readDigits(p, end, digits);
    const ptrdiff_t wholeDigits = p - whole;
    if (wholeDigits == 0 || wholeDigits > 18 || (wholeDigits > 1 && *whole == '0'))
        return false;
    if (p == end) {
        out.kind = JsonScalar::Int;
        out.integer = negative ? -qint64(digits) : qint64(digits);
        return true;
    }
    if (*p != '.')
        return false;
    const char *fraction = ++p;
    p = readDigits(p, end, digits);
    const ptrdiff_t fractionDigits = p - fraction;
    if (p != end || fractionDigits == 0 || fractionDigits > 22 || wholeDigits + fractionDigits > 19
        || digits > (std::uint64_t(1) << 53))
        return false;
    const double real = double(digits) / Tens[fractionDigits];
    out.kind = JsonScalar::Real;
    out.real = negative ? -real : real;
    return true;
}

// The number a String holds when written as JSON writes numbers (the usual
// case of a number sent as text): what the general reading of the text gives.
inline std::optional<JsonScalar> plainNumberText(const JsonScalar &value)
{
    JsonScalar number;
    if (value.kind != JsonScalar::String || !readPlainNumber(value.text, number))
        return std::nullopt;
    // The general reading keeps the sign of a negative zero.
    if (number.kind == JsonScalar::Int && number.integer == 0 && value.text.front() == '-')
        return std::nullopt;
    return number;
}

} // namespace tessaron
