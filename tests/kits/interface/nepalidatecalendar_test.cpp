/*
 * Checks the date picker's model for the Bikram Sambat calendar: the static month grid, and an
 * instance that keeps a shown month and a selected day within a first and last day. Picking a day
 * also shows its month, while shifting the month leaves the selection alone. A fake clock sets
 * today, so the results do not depend on when the test runs.
 */
#include "kits/interface/nepalidatecalendar.h"

#include "fakeclock.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Nepal is 5:45 ahead of UTC, so 06:00 UTC is 11:45 there and both sides agree on the date.
QDateTime nepaliNoon(QDate day, QTime time = QTime(6, 0))
{
    return QDateTime(day, time, Qt::UTC);
}

} // namespace

TEST(NepaliDateCalendar, MonthGridHasBlanksFromSundayThenEveryDay)
{
    const struct {
        int year;
        int month;
        // Weeks start on Sunday, so Sunday gives 0 blanks and Saturday 6.
        int blanks; // weekday of the Gregorian day of the 1st
        int days;
    } cases[] = {
        {2081, 1, 6, 31}, // 13 April 2024, a Saturday
        {2081, 3, 5, 32}, // 14 June 2024, a Friday; a 32-day Ashadh
        {2080, 1, 5, 31}, // 14 April 2023, a Friday
        {2082, 1, 1, 31}, // 14 April 2025, a Monday
        {2070, 1, 0, 31}, // 14 April 2013, a Sunday
    };
    for (const auto &c : cases) {
        const auto cells = NepaliDateCalendar::monthCells(c.year, c.month);
        const auto name = BikramSambat::format({c.year, c.month, 1}).toStdString();
        ASSERT_EQ(cells.size(), c.blanks + c.days) << name;
        EXPECT_EQ(NepaliDateCalendar::leadingBlanks(c.year, c.month), c.blanks) << name;
        for (int i = 0; i < cells.size(); ++i) {
            if (i < c.blanks)
                EXPECT_FALSE(cells[i]) << name << " cell " << i;
            else
                EXPECT_EQ(cells[i], (BsDate {c.year, c.month, i - c.blanks + 1})) << name;
        }
    }
    // A year outside the calendar's table gives an empty grid, without even the blanks.
    EXPECT_TRUE(NepaliDateCalendar::monthCells(2091, 1).isEmpty());
}

TEST(NepaliDateCalendar, RangeBoundsSelectionAndMonths)
{
    test::FakeClock clock(nepaliNoon(QDate(2026, 12, 19)));
    const BsDate first {2070, 1, 1};
    // onDay() returns an optional, which is dereferenced directly because this date lies inside
    // the table.
    const BsDate last = *BikramSambat::onDay(clock.now());
    // The arguments after the clock are the first day, the initial day and the last day, so this
    // calendar opens on its last day.
    NepaliDateCalendar calendar(clock, first, last, last);
    EXPECT_EQ(calendar.selected(), last);
    EXPECT_EQ(calendar.today(), last);
    EXPECT_FALSE(calendar.canGoForward());
    EXPECT_FALSE(calendar.shiftMonth(1)) << "no month after today's";
    EXPECT_FALSE(calendar.pick({last.year, last.month, last.day + 1})) << "no day after today";
    EXPECT_FALSE(calendar.pick({2069, 12, 30})) << "no day before the first";
    // Refused picks and shifts leave the selection as it was.
    EXPECT_EQ(calendar.selected(), last);

    // Across a year edge and back.
    ASSERT_TRUE(calendar.pick({2083, 1, 3}));
    // Picking moved the view to month 1 of 2083, so one step back lands in month 12 of 2082.
    EXPECT_TRUE(calendar.shiftMonth(-1));
    EXPECT_EQ(calendar.year(), 2082);
    EXPECT_EQ(calendar.month(), 12);
    EXPECT_TRUE(calendar.shiftMonth(1));
    EXPECT_EQ(calendar.year(), 2083);
    EXPECT_EQ(calendar.month(), 1);
    EXPECT_EQ(calendar.selected(), (BsDate {2083, 1, 3})) << "shifting keeps the selection";

    ASSERT_TRUE(calendar.pick(first));
    EXPECT_FALSE(calendar.canGoBack());
    EXPECT_FALSE(calendar.shiftMonth(-1));
    EXPECT_TRUE(calendar.canGoForward());
}

TEST(NepaliDateCalendar, InitialDayIsClampedIntoTheRange)
{
    test::FakeClock clock(nepaliNoon(QDate(2025, 1, 5)));
    const BsDate first {2075, 3, 10};
    const BsDate last {2081, 6, 20};
    const struct {
        BsDate initial;
        BsDate opens;
    } cases[] = {
        {{2075, 3, 9}, first}, {{2078, 5, 5}, {2078, 5, 5}}, {{2081, 6, 21}, last},
        {{2095, 1, 1}, last}, // off the table
        {{2081, 2, 40}, last}, // not a day
    };
    for (const auto &c : cases) {
        NepaliDateCalendar calendar(clock, first, c.initial, last);
        // An initial day that does not exist opens the last day. 2081/2/40 would sort before the
        // last day, so clamping alone would have let it through.
        EXPECT_EQ(calendar.selected(), c.opens) << BikramSambat::format(c.initial).toStdString();
        EXPECT_EQ(calendar.year(), c.opens.year);
        EXPECT_EQ(calendar.month(), c.opens.month);
    }
    // Crossed bounds: the last day wins.
    NepaliDateCalendar crossed(clock, last, first, first);
    // The range runs from 2081/6/20 down to 2075/3/10, and the upper limit decides.
    EXPECT_EQ(crossed.selected(), first);
}
