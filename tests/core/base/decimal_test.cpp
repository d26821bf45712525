#include "core/base/decimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using tessaron::Decimal;

namespace {

Decimal dec(const char *text)
{
    const auto value = Decimal::fromString(QString::fromLatin1(text));
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Decimal());
}

} // namespace

TEST(Decimal, ReadsPlainDecimalText_RejectsEverythingElse)
{
    const struct {
        const char *text;
        std::optional<qint64> micros;
    } cases[] = {
        {"12", 12'000'000},
        {" -0.5 ", -500'000},
        {"+1234.50", 1'234'500'000},
        {".5", 500'000},
        {"5.", 5'000'000},
        {"0.0000155", 16},
        {"0.0000154", 15},
        {"0.1", 100'000},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1,234.50", std::nullopt},
        {"1e3", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1.2.3", std::nullopt},
        {"abc", std::nullopt},
        {"99999999999999", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto value = Decimal::fromString(QString::fromLatin1(c.text));
        EXPECT_EQ(value ? std::optional<qint64>(value->micros()) : std::nullopt, c.micros) << c.text;
    }
}

TEST(Decimal, ArithmeticIsExact_AndRoundsHalfAwayFromZeroAtTheSixthPlace)
{
    EXPECT_EQ(dec("0.1") + dec("0.2"), dec("0.3")) << "no binary rounding";
    EXPECT_EQ(dec("50000") * dec("0.000015"), dec("0.75"));
    EXPECT_EQ(dec("50000.50") * dec("0.0033"), dec("165.00165"));
    EXPECT_EQ(dec("1") / dec("3"), dec("0.333333"));
    EXPECT_EQ(dec("2") / dec("3"), dec("0.666667"));
    EXPECT_EQ(dec("-2") / dec("3"), dec("-0.666667"));
    EXPECT_EQ(dec("0.000001") * dec("0.5"), dec("0.000001")) << "half a millionth rounds away from zero";
    EXPECT_EQ(dec("-0.000001") * dec("0.5"), dec("-0.000001"));
    EXPECT_LT(dec("-1"), dec("0.5"));
    EXPECT_EQ(dec("12.7").floorWhole(), 12);
    EXPECT_EQ(dec("-12.2").floorWhole(), -13);
}

TEST(Decimal, OverflowAndDivisionByZeroThrow_InsteadOfWrapping)
{
    const Decimal big = dec("9000000000000");
    EXPECT_THROW(big * big, std::overflow_error);
    EXPECT_THROW(big + big, std::overflow_error);
    EXPECT_THROW(dec("1") / Decimal(), std::domain_error);
}

TEST(Decimal, FixedTextRoundsOnceEvenWhenScaled)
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
    };
    for (const auto &c : cases)
        EXPECT_EQ(dec(c.value).toFixed(c.decimals, c.divisor), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(dec("100.000").toString(), QStringLiteral("100"));
    EXPECT_EQ(dec("-0.50").toString(), QStringLiteral("-0.5"));
}

TEST(Decimal, FromDoubleTakesTheNearestMillionth_NoneForNonFinite)
{
    EXPECT_EQ(Decimal::fromDouble(0.1), dec("0.1"));
    EXPECT_EQ(Decimal::fromDouble(1234.5), dec("1234.5"));
    EXPECT_FALSE(Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(Decimal::fromDouble(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(Decimal::fromDouble(1e20));
}
