/*
 * Checks the labels that say how fresh scan results are, and the small text helpers of the live
 * bar. The freshness cases are built from Nepal wall times and, for the desk label, compared with
 * a fixed present moment, so neither the machine's clock nor its zone affects them.
 */
#include "features/scanner_kit/deskscanfreshness.h"
#include "features/scanner_kit/livescannerbar.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Nepal wall time (UTC+5:45) as an instant.
QDateTime nepal(int y, int mo, int d, int h, int mi)
{
    // The offset is in seconds: 5 × 3600 + 45 × 60 = 20700.
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone(20700));
}

// The desk label is judged against this Friday: the same day, an earlier day or an earlier year
// decides how much of the date is written out.
const QDateTime now = nepal(2025, 3, 7, 14, 50);

} // namespace

TEST(DeskScanFreshnessLabel, LiveTodayIsTheTime_OlderLiveHasTheDate_SettledIsTheDay)
{
    // The time appears only when both live and open are true; with either one false the label is
    // the weekday and date. The year is added when it is not the current one, and an invalid
    // instant gives an empty label.
    const struct {
        bool live, open;
        QDateTime asOf;
        const char *expected;
    } cases[] = {
        {true, true, nepal(2025, 3, 7, 14, 45), "2:45 PM"},
        {true, true, nepal(2025, 3, 6, 14, 59), "Mar 6, 2:59 PM"},
        {true, true, nepal(2024, 12, 31, 14, 59), "Dec 31, 2024, 2:59 PM"},
        {true, false, nepal(2025, 3, 7, 14, 59), "Fri, Mar 7"},
        {false, true, nepal(2025, 3, 7, 0, 0), "Fri, Mar 7"},
        {false, false, nepal(2024, 3, 7, 0, 0), "Thu, Mar 7, 2024"},
        {true, true, QDateTime(), ""},
        {false, false, QDateTime(), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(deskScanFreshnessLabel(c.live, c.open, c.asOf, now).toStdString(), c.expected) << c.expected;
}

TEST(DeskScanFreshnessLabel, UsesNepalTimeWhateverTheZoneOfTheInstant)
{
    // 18:30 UTC on Mar 6 is 00:15 on Mar 7 in Nepal.
    const QDateTime utc(QDate(2025, 3, 6), QTime(18, 30), QTimeZone::utc());
    // Read in UTC the instant would fall on the day before and the label would gain "Mar 6";
    // converted first, it is today and shows the time alone.
    EXPECT_EQ(deskScanFreshnessLabel(true, true, utc, now).toStdString(), "12:15 AM");
}

TEST(LiveFreshnessLabel, LiveByFetchTime_SettledBySessionDate)
{
    const QDateTime fetched = nepal(2025, 3, 5, 14, 59);
    // value_or turns a missing label into the text "none", so the comparison fails with a readable
    // message instead of reading an empty optional.
    EXPECT_EQ(
        liveFreshnessLabel(std::nullopt, fetched, true, true).value_or("none").toStdString(), "Live · Mar 5, 2:59 PM");
    EXPECT_EQ(liveFreshnessLabel(std::nullopt, fetched, true, false).value_or("none").toStdString(),
        "Last session · Mar 5, 2:59 PM");
    EXPECT_FALSE(liveFreshnessLabel(QDate(2025, 3, 5), QDateTime(), true, true)) << "live without a fetch time";
    // A settled label takes the session date and ignores the fetch time; without a session date
    // there is no label, even though a fetch time is given.
    EXPECT_EQ(
        liveFreshnessLabel(QDate(2025, 3, 5), fetched, false, true).value_or("none").toStdString(), "Mar 5, 2025");
    EXPECT_FALSE(liveFreshnessLabel(std::nullopt, fetched, false, true));
}

TEST(LiveScannerBar, CountNounAndTimeframeSelection)
{
    EXPECT_EQ(liveCountNoun(1, QStringLiteral("stock")), QStringLiteral("stock"));
    EXPECT_EQ(liveCountNoun(0, QStringLiteral("stock")), QStringLiteral("stocks"));
    EXPECT_EQ(liveCountNoun(12, QStringLiteral("signal")), QStringLiteral("signals"));
    const QStringList frames {QStringLiteral("1D"), QStringLiteral("1W")};
    EXPECT_EQ(liveTimeframeSelected(false, QStringLiteral("1W"), frames), QStringLiteral("1W"));
    EXPECT_EQ(liveTimeframeSelected(false, QStringLiteral("1M"), frames), liveModeValue) << "no longer offered";
    // The live flag wins even when the chosen timeframe is still offered.
    EXPECT_EQ(liveTimeframeSelected(true, QStringLiteral("1W"), frames), liveModeValue);
}
