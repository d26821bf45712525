/*
 * Pins down a fixed-point decimal that counts units of 10^-12: how it reads text and doubles,
 * calculates, and writes text again. Two rounding rules apply. Reading, products and quotients
 * round halves to the even unit, while toFixed and rounded take halves away from zero. Results
 * outside the range throw, and text or doubles that cannot be held give an empty optional.
 */
#include "core/base/decimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using tessaron::Decimal;

namespace {

// For literals that must be valid. A bad one marks the test as failed and carries on with zero
// instead of throwing on the empty optional.
Decimal dec(const char *text)
{
    const auto value = Decimal::fromString(QString::fromLatin1(text));
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Decimal());
}

// Keeps the optional, for cases where being rejected is the expected answer.
std::optional<Decimal> read(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text));
}

} // namespace

// The count is the value in units of 10^-12, so -0.5 gives -500'000'000'000. Past the twelfth
// place, 1.5 units round to 2 and 2.5 also to 2, the even neighbour, but 2.50001 is more than a
// half and gives 3.
TEST(Decimal, ReadsPlainDecimalText_RoundsPastTheTwelfthPlaceHalfToEven_RejectsEverythingElse)
{
    const struct {
        const char *text;
        std::optional<qint64> count; // in 10^-12
    } cases[] = {
        {"12", 12'000'000'000'000},
        {" -0.5 ", -500'000'000'000},
        {"+1234.50", 1'234'500'000'000'000},
        {".5", 500'000'000'000},
        {"5.", 5'000'000'000'000},
        {"000.000000000001", 1},
        {"0.0000000000015", 2},
        {"0.0000000000025", 2},
        {"0.00000000000250001", 3},
        {"-0.0000000000015", -2},
        {"0.00000000000049999", 0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1,234.50", std::nullopt},
        {"1e3", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1.2.3", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto value = read(c.text);
        // The cast is harmless only because each count in the table fits 64 bits; larger values
        // are compared as text below.
        EXPECT_EQ(value ? std::optional<qint64>(qint64(value->count())) : std::nullopt, c.count) << c.text;
    }
    EXPECT_EQ(dec("99999999999999.5").toString(), QStringLiteral("99999999999999.5")) << "beyond 64 bits of 10^-12";
    // This is 10^26, or 10^38 units, which still fits a signed 128-bit count with its limit near
    // 1.7 * 10^38. Twice as much does not.
    EXPECT_TRUE(read("100000000000000000000000000"));
    EXPECT_FALSE(read("200000000000000000000000000")) << "past the range";
}

TEST(Decimal, ArithmeticIsExact_ProductsAndQuotientsRoundHalfToEvenAtTheTwelfthPlace)
{
    EXPECT_EQ(dec("0.1") + dec("0.2"), dec("0.3")) << "no binary rounding";
    EXPECT_EQ(dec("50000") * dec("0.00015"), dec("7.5"));
    EXPECT_EQ(dec("50000.50") * dec("0.0033"), dec("165.00165"));
    EXPECT_EQ(dec("92675") * dec("0.00015"), dec("13.90125"));
    EXPECT_EQ(dec("1") / dec("3"), dec("0.333333333333"));
    EXPECT_EQ(dec("2") / dec("3"), dec("0.666666666667"));
    EXPECT_EQ(dec("-2") / dec("3"), dec("-0.666666666667"));
    EXPECT_EQ(dec("2") / dec("-3"), dec("-0.666666666667"));
    EXPECT_EQ(dec("0.000000000001") * dec("0.5"), Decimal()) << "a half rounds to the even zero";
    // Three units times a half are 1.5 units, which go to the even 2; the single unit above gave
    // 0.5 and went to 0.
    EXPECT_EQ(dec("0.000000000003") * dec("0.5"), dec("0.000000000002"));
    EXPECT_EQ(dec("-0.000000000003") * dec("0.5"), dec("-0.000000000002"));
    EXPECT_LT(dec("-1"), dec("0.5"));
    EXPECT_EQ(dec("12.7").floorWhole(), 12);
    // Floors towards minus infinity, so -12.2 gives -13 where cutting off the fraction would give
    // -12.
    EXPECT_EQ(dec("-12.2").floorWhole(), -13);
}

TEST(Decimal, LargeOperandsKeepEveryPlace)
{
    // Products and dividends past 128 bits before their scaling.
    const Decimal product = dec("10000000000000.000000000001") * dec("123.456789");
    // The last unit times 123.456789 is 123.456789 units, kept as 123. Dividing back gives about
    // 0.996 of a unit, which rounds to 1 and restores the first operand.
    EXPECT_EQ(product, dec("1234567890000000.000000000123"));
    EXPECT_EQ(product / dec("123.456789"), dec("10000000000000.000000000001"));
    EXPECT_EQ(dec("-10000000000000") * dec("100"), dec("-1000000000000000"));
}

TEST(Decimal, OverflowAndDivisionByZeroThrow_InsteadOfWrapping)
{
    const Decimal big = dec("100000000000000000000000000");
    // Each operand is 10^38 units and fits, but their sum of 2 * 10^38 is past the range.
    EXPECT_THROW(big + big, std::overflow_error);
    EXPECT_THROW(-big - big, std::overflow_error);
    EXPECT_THROW(big * dec("2"), std::overflow_error);
    EXPECT_THROW(dec("10000000000000") * dec("100000000000000"), std::overflow_error);
    EXPECT_THROW(big / dec("0.5"), std::overflow_error);
    // The value itself is valid; its whole part of 10^26 is too large for what floorWhole returns.
    EXPECT_THROW(big.floorWhole(), std::overflow_error);
    EXPECT_THROW(dec("1") / Decimal(), std::domain_error);
}

// The divisor and the rounding must act in one step: 12349995 / 10000000 is 1.2349995 and gives
// 1.23, while rounding first to 1.235 and then again would give 1.24. The case of 0.0000000000005
// prints zero because reading it already rounded half a unit to the even zero.
TEST(Decimal, FixedTextAndRoundingTakeHalvesAwayFromZero_OnceEvenWhenScaled)
{
    const struct {
        const char *value;
        int decimals;
        qint64 divisor;
        const char *text;
    } cases[] = {
        {"501.9075", 2, 1, "501.91"},
        {"2.345", 2, 1, "2.35"},
        {"-2.345", 2, 1, "-2.35"},
        {"-0.001", 2, 1, "0.00"}, // no minus on a zero
        {"12.5", 0, 1, "13"},
        {"99999.999", 2, 1000, "100.00"},
        {"12345678", 2, 10000000, "1.23"},
        {"12349995", 2, 10000000, "1.23"},
        {"259.807621", 6, 1, "259.807621"},
        {"0.0000000000005", 12, 1, "0.000000000000"},
        {"100000000000000000000000000.5", 0, 1, "100000000000000000000000001"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dec(c.value).toFixed(c.decimals, c.divisor), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(dec("100.000").toString(), QStringLiteral("100"));
    EXPECT_EQ(dec("-0.50").toString(), QStringLiteral("-0.5"));
    EXPECT_EQ(dec("0.000000000001").toString(), QStringLiteral("0.000000000001"));

    // Halves move away from zero on both sides, and 35.16499 stays below the half and goes down.
    EXPECT_EQ(dec("35.165").rounded(2), dec("35.17"));
    EXPECT_EQ(dec("-35.165").rounded(2), dec("-35.17"));
    EXPECT_EQ(dec("35.16499").rounded(2), dec("35.16"));
    EXPECT_EQ(dec("12.5").rounded(0), dec("13"));
    EXPECT_EQ(dec("1.23").rounded(12), dec("1.23"));
}

// Going through the shortest text that reads back as the same double makes 0.1 exactly 0.1,
// without its binary tail. The smallest double, 5e-324, lies far below one unit and becomes zero.
TEST(Decimal, FromDoubleReadsTheShortestRoundTripText_NoneForNonFinite)
{
    const struct {
        double value;
        const char *expected;
    } cases[] = {
        {0.1, "0.1"},
        {1234.5, "1234.5"},
        {35.165, "35.165"},
        {1e-7, "0.0000001"},
        {-2.5e-3, "-0.0025"},
        {1e20, "100000000000000000000"},
        {0.1 + 0.2, "0.3"}, // 0.30000000000000004 rounds at the twelfth place
        {5e-324, "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Decimal::fromDouble(c.value), dec(c.expected)) << c.expected;
    EXPECT_FALSE(Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(Decimal::fromDouble(std::numeric_limits<double>::infinity()));
    // Finite, but beyond the range, so it gives no value just as NaN and infinity do.
    EXPECT_FALSE(Decimal::fromDouble(1e30));
    EXPECT_DOUBLE_EQ(dec("1234.5678").toDouble(), 1234.5678);
    EXPECT_DOUBLE_EQ(dec("-0.25").toDouble(), -0.25);
}
