#include "core/base/typednumber.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tessaron;

TEST(TypedNumber, ReadsPlainAndGroupedDigits_AnEmptyTextIsZero_RefusesTheRest)
{
    const struct {
        const char *text;
        const char *number; // nullptr: refused
        std::optional<qint64> whole;
    } cases[] = {
        {"", "0", 0},
        {"   ", "0", 0},
        {" 42 ", "42", 42},
        {"1,000", "1000", 1000},
        {"1,250,000", "1250000", 1250000},
        {"12,50,000", "1250000", 1250000},
        {"1,00,00,000", "10000000", 10000000},
        {"1250000.50", "1250000.5", std::nullopt},
        {"1,250,000.50", "1250000.5", std::nullopt},
        {"1,250,000.00", "1250000", 1250000},
        {"35.5", "35.5", std::nullopt},
        {".5", "0.5", std::nullopt},
        {"12.", "12", 12},
        {"-3.25", "-3.25", std::nullopt},
        {"-5", "-5", std::nullopt},
        {"+7", "7", 7},
        {"0.1", "0.1", std::nullopt},
        {"99999999999999999999", "99999999999999999999", std::nullopt},
        {"12,5", nullptr, std::nullopt},
        {"1,00", nullptr, std::nullopt},
        {"1,0000", nullptr, std::nullopt},
        {"1,000,00", nullptr, std::nullopt},
        {",100", nullptr, std::nullopt},
        {"1,000,", nullptr, std::nullopt},
        {"123,45,678", nullptr, std::nullopt},
        {"abc", nullptr, std::nullopt},
        {"12a", nullptr, std::nullopt},
        {"1.2.3", nullptr, std::nullopt},
        {"380;400", nullptr, std::nullopt},
        {"1 000", nullptr, std::nullopt},
        {"1e3", nullptr, std::nullopt},
        {"1E3", nullptr, std::nullopt},
        {"inf", nullptr, std::nullopt},
        {"nan", nullptr, std::nullopt},
        {"-", nullptr, std::nullopt},
        {".", nullptr, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Decimal> read = typednumber::read(QString::fromLatin1(c.text));
        if (c.number) {
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(*read, *Decimal::fromString(QString::fromLatin1(c.number)));
        } else {
            EXPECT_FALSE(read.has_value());
        }
        EXPECT_EQ(typednumber::readWhole(QString::fromLatin1(c.text)), c.whole);
    }
}

TEST(TypedNumber, ARefusalQuotesTheTrimmedText)
{
    EXPECT_EQ(typednumber::refusal(u" 12,5 "), QStringLiteral("\"12,5\" is not a number"));
    EXPECT_EQ(typednumber::refusal(u"1.5", true), QStringLiteral("\"1.5\" is not a whole number"));
}
