/*
 * Checks how backend texts become UTC instants and how instants turn into Nepal days and labels. A
 * text without a zone is read as Nepal wall time, 5:45 ahead of UTC, and the zone of the device
 * must not affect a result. Expected instants are built with utc(), which keeps the tables
 * independent of the machine.
 */
#include "core/time/markettime.h"

#include <gtest/gtest.h>

using tessaron::MarketTime;

namespace {

QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

struct ParseCase {
    const char *text;
    std::optional<QDateTime> expected;
};

// Carries the parameter type for TEST_P; the texts run as separate tests, so one that fails does
// not stop the others.
class MarketTimeParse : public ::testing::TestWithParam<ParseCase> { };

TEST_P(MarketTimeParse, ReadsBackendTexts)
{
    const auto &c = GetParam();
    const auto parsed = MarketTime::parse(QString::fromUtf8(c.text));
    // Has to be an ASSERT: it stops a case where one side is empty before the lines below
    // dereference the result.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
    if (c.expected) {
        EXPECT_EQ(parsed->toMSecsSinceEpoch(), c.expected->toMSecsSinceEpoch()) << c.text;
        // Equal milliseconds prove the same instant but not its form, so the UTC spec is checked
        // apart.
        EXPECT_EQ(parsed->timeSpec(), Qt::UTC) << c.text;
    }
}

// Bare 03:00 less 5:45 falls on the day before, at 21:15 UTC. An offset of -0200 lies behind UTC,
// so 10:30 becomes 12:30. A date without a time is refused, not taken as midnight.
INSTANTIATE_TEST_SUITE_P(Texts, MarketTimeParse,
    ::testing::Values(
        // Bare texts are Nepal wall time.
        ParseCase {"2025-01-05 10:30:00", utc(2025, 1, 5, 4, 45)},
        ParseCase {"  2025-01-05T10:30:00  ", utc(2025, 1, 5, 4, 45)},
        ParseCase {"2025-01-05T03:00:00", utc(2025, 1, 4, 21, 15)},
        ParseCase {"2025-01-05T10:30:00.250", utc(2025, 1, 5, 4, 45, 0, 250)},
        // Texts with their own zone.
        ParseCase {"2025-01-05T10:30:00Z", utc(2025, 1, 5, 10, 30)},
        ParseCase {"2025-01-05T10:30:00+05:45", utc(2025, 1, 5, 4, 45)},
        ParseCase {"2025-01-05 10:30:00.123Z", utc(2025, 1, 5, 10, 30, 0, 123)},
        ParseCase {"2025-01-05T10:30:00-0200", utc(2025, 1, 5, 12, 30)},
        // Unreadable.
        ParseCase {"2025-01-05", std::nullopt}, ParseCase {"2025-01-05X10:30:00", std::nullopt},
        ParseCase {"20250105T10:30:00000", std::nullopt}, ParseCase {"2025-02-30T10:30:00", std::nullopt},
        ParseCase {"2025-01-05T10:30:00 garbage", std::nullopt}, ParseCase {"", std::nullopt}));

TEST(MarketTime, Parse_NullText_GivesNothing)
{
    EXPECT_FALSE(MarketTime::parse(QString()).has_value());
}

TEST(MarketTime, DayKey_UsesNepalDateNotDeviceZone)
{
    // 18:20 UTC plus 5:45 passes midnight; New York (the test zone) is still on the 5th.
    EXPECT_EQ(MarketTime::dayKey(utc(2025, 1, 5, 18, 20)), QStringLiteral("2025-01-06"));
    // This is 23:59:59 in Nepal: the key takes the day as it stands, without rounding to the
    // minute as label() does.
    EXPECT_EQ(MarketTime::dayKey(utc(2025, 1, 5, 18, 14, 59)), QStringLiteral("2025-01-05"));
    EXPECT_EQ(MarketTime::dayKey(utc(2025, 1, 5, 4, 0).toLocalTime()), QStringLiteral("2025-01-05"));
    // The year is padded to four digits, which keeps the key's fixed width.
    EXPECT_EQ(MarketTime::dayKey(utc(987, 3, 4, 0, 0)), QStringLiteral("0987-03-04"));
}

TEST(MarketTime, ToNepal_KeepsInstantAndReadsNepalFields)
{
    const QDateTime instant = utc(2025, 1, 5, 18, 20);
    const QDateTime nepal = MarketTime::toNepal(instant);
    // QDateTime equality compares instants whatever their zones, so the Nepal fields need checks
    // of their own: 18:20 plus 5:45 is 00:05 on the 6th.
    EXPECT_EQ(nepal, instant);
    EXPECT_EQ(nepal.date(), QDate(2025, 1, 6));
    EXPECT_EQ(nepal.time(), QTime(0, 5));
    EXPECT_FALSE(MarketTime::toNepal(QDateTime()).isValid());
}

// Seconds round to the nearest minute before the day is read: 18:14:30 UTC is 23:59:30 in Nepal
// and shows as midnight on Monday. For such an instant label() and dayKey() name different days.
TEST(MarketTime, Label_RoundsToMinuteInNepalTime)
{
    const struct {
        QDateTime instant;
        const char *expected;
    } cases[] = {
        {utc(2025, 1, 5, 3, 29, 30), "Sun, Jan 5, 9:15 AM"},
        {utc(2025, 1, 5, 3, 29, 29, 999), "Sun, Jan 5, 9:14 AM"},
        {utc(2025, 1, 6, 3, 20), "Mon, Jan 6, 9:05 AM"},
        {utc(2025, 1, 5, 6, 15), "Sun, Jan 5, 12:00 PM"},
        {utc(2025, 1, 5, 18, 15), "Mon, Jan 6, 12:00 AM"},
        {utc(2025, 1, 5, 18, 14, 30), "Mon, Jan 6, 12:00 AM"},
        {utc(2025, 1, 5, 9, 50), "Sun, Jan 5, 3:35 PM"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MarketTime::label(c.instant), QString::fromUtf8(c.expected)) << c.expected;
}

// Outer spaces are dropped, but the key needs its zero padding and may not carry a time. 29
// February passes in 2024 and fails in 2023.
TEST(MarketTime, DayLabel_AcceptsOnlyRealCalendarDays)
{
    const struct {
        const char *key;
        std::optional<const char *> expected;
    } cases[] = {
        {"2025-01-05", "Sun, Jan 5"},
        {" 2025-12-29 ", "Mon, Dec 29"},
        {"2024-02-29", "Thu, Feb 29"},
        {"2023-02-29", std::nullopt},
        {"2025-02-30", std::nullopt},
        {"2025-13-01", std::nullopt},
        {"2025-01-00", std::nullopt},
        {"2025-1-5", std::nullopt},
        {"2025-01-05T00:00:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto label = MarketTime::dayLabel(QString::fromUtf8(c.key));
        ASSERT_EQ(label.has_value(), c.expected.has_value()) << c.key;
        if (c.expected) {
            EXPECT_EQ(*label, QString::fromUtf8(*c.expected)) << c.key;
        }
    }
    EXPECT_FALSE(MarketTime::dayLabel(QString()).has_value());
}

} // namespace
