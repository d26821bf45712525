#include "market/paper/workingdayutils.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

// Nepal wall time as an instant.
QDateTime nepal(int y, int m, int d, int h = 10, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone(20700)).toUTC();
}

TEST(WorkingDayUtils, SettlementDay_SkipsOnlySaturday_ByNepalDay)
{
    // 2025-01-08 is a Wednesday.
    const struct {
        QDateTime trade;
        QDate settles;
    } cases[] = {
        {nepal(2025, 1, 8), QDate(2025, 1, 10)}, // Wednesday -> Friday
        {nepal(2025, 1, 9), QDate(2025, 1, 12)}, // Thursday -> Sunday
        {nepal(2025, 1, 10), QDate(2025, 1, 13)}, // Friday -> Monday
        {nepal(2025, 1, 11), QDate(2025, 1, 13)}, // Saturday -> Monday
        {nepal(2025, 1, 12), QDate(2025, 1, 14)}, // Sunday -> Tuesday
        {nepal(2025, 1, 13), QDate(2025, 1, 15)}, // Monday -> Wednesday
        {nepal(2025, 1, 14), QDate(2025, 1, 16)}, // Tuesday -> Thursday
        // 00:15 Thursday in Nepal is still Wednesday afternoon in New York
        // and in UTC: the Nepal day decides.
        {nepal(2025, 1, 9, 0, 15), QDate(2025, 1, 12)},
        // 23:50 Wednesday in Nepal.
        {nepal(2025, 1, 8, 23, 50), QDate(2025, 1, 10)},
    };
    for (const auto &c : cases) {
        const QDateTime due = WorkingDayUtils::calculateSettlementDate(c.trade);
        EXPECT_EQ(due, nepal(c.settles.year(), c.settles.month(), c.settles.day(), 0, 0))
            << c.trade.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(WorkingDayUtils::nepalDay(due), c.settles);
    }
}

TEST(WorkingDayUtils, Countdown_ForASundaySettlement)
{
    const QDateTime sunday = nepal(2025, 1, 12, 0, 0);
    const struct {
        QDateTime now;
        const char *text;
        int days;
    } cases[] = {
        {nepal(2025, 1, 9, 14, 0), "T+2", 2}, // Thursday
        {nepal(2025, 1, 10, 9, 0), "T+1", 1}, // Friday
        {nepal(2025, 1, 11, 23, 59), "T+1", 1}, // Saturday, a minute before Sunday
        {nepal(2025, 1, 12, 0, 0), "Today", 0}, // Sunday
        {nepal(2025, 1, 14, 16, 0), "Today", 0}, // later
        {nepal(2025, 1, 9, 0, 5), "T+2", 2}, // Thursday just after midnight in Nepal
    };
    for (const auto &c : cases) {
        EXPECT_EQ(WorkingDayUtils::getSettlementCountdownText(sunday, c.now), QString::fromLatin1(c.text))
            << c.now.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(WorkingDayUtils::daysUntilSettlement(sunday, c.now), c.days);
        EXPECT_EQ(WorkingDayUtils::hasMatured(sunday, c.now), c.days == 0);
    }
}

TEST(WorkingDayUtils, WorkingDaysBetween_CountsDaysAfterTheFirst_WithoutSaturdays)
{
    EXPECT_EQ(WorkingDayUtils::workingDaysBetween(QDate(2025, 1, 9), QDate(2025, 1, 12)), 2);
    EXPECT_EQ(WorkingDayUtils::workingDaysBetween(QDate(2025, 1, 12), QDate(2025, 1, 12)), 0);
    EXPECT_EQ(WorkingDayUtils::workingDaysBetween(QDate(2025, 1, 13), QDate(2025, 1, 12)), 0);
    EXPECT_EQ(WorkingDayUtils::workingDaysBetween(QDate(2025, 1, 5), QDate(2025, 1, 19)), 12);
}

TEST(WorkingDayUtils, DayKey_IsTheIsoDate_AndTheNepalDayOfAnInstant)
{
    for (const QDate &day : {QDate(2025, 1, 5), QDate(2024, 12, 31), QDate(999, 3, 7), QDate(2000, 2, 29)})
        EXPECT_EQ(WorkingDayUtils::dayKey(day), day.toString(Qt::ISODate));
    EXPECT_EQ(WorkingDayUtils::dayKey(QDate()), QString());
    // 18:30 UTC on the 4th is 00:15 on the 5th in Nepal.
    EXPECT_EQ(WorkingDayUtils::nepalDayKey(QDateTime(QDate(2025, 1, 4), QTime(18, 30), QTimeZone::utc())),
        QStringLiteral("2025-01-05"));
}

} // namespace
} // namespace tessaron
