#pragma once

#include "features/utils/jsonscalar.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

// Numbers as JSON writes them, read straight from their text: the usual
// shapes of a reply's numbers, at a fraction of a general reader's cost.
namespace tessaron {

// Where the text lies: a padded buffer may be read eight bytes past its end.
enum class TextEnd { Padded, Exact };

// The digits from `p` up to `end` into `value`, eight bytes at a time while
// that many may be read; where they end.
template <TextEnd Text> const char *readDigits(const char *p, const char *end, std::uint64_t &value)
{
    static constexpr std::uint64_t Tens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    while (Text == TextEnd::Padded || end - p >= 8) {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        v ^= 0x3030303030303030ULL; // a digit's byte is now its value
        // The bytes from the first that is no digit are marked (a carry out of
        // a marked byte only touches bytes after it).
        const std::uint64_t marked = (v | (v + 0x0606060606060606ULL)) & 0xF0F0F0F0F0F0F0F0ULL;
        const ptrdiff_t count = std::min<ptrdiff_t>(marked ? std::countr_zero(marked) >> 3 : 8, end - p);
        if (count <= 0)
            return p;
        // The digits moved to the top, zeros before them; then paired up.
        v <<= 8 * (8 - count);
        v = v * 10 + (v >> 8);
        v = (((v & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32)))
                + (((v >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32))))
            >> 32;
        value = value * Tens[count] + v;
        p += count;
        if (count < 8)
            return p;
    }
    while (p < end && unsigned(*p - '0') < 10)
        value = value * 10 + unsigned(*p++ - '0');
    return p;
}

// The usual numbers, white space after them allowed: an integer of at most 18
// digits, or a decimal fraction whose digits make a whole number below 2^53
// with at most 22 of them after the point, which is then the quotient of two
// exact doubles and rounds as any exact reader rounds it. Anything else is
// left to a general reader (false).
template <TextEnd Text> bool readPlainNumber(std::string_view text, JsonScalar &out)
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
    p = readDigits<Text>(p, end, digits);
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
    p = readDigits<Text>(p, end, digits);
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
    if (value.kind != JsonScalar::String || !readPlainNumber<TextEnd::Exact>(value.text, number))
        return std::nullopt;
    // The general reading keeps the sign of a negative zero.
    if (number.kind == JsonScalar::Int && number.integer == 0 && value.text.front() == '-')
        return std::nullopt;
    return number;
}

} // namespace tessaron
