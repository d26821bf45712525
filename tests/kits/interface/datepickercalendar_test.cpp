/*
 * Exercises DatePickerCalendar without any widget: the month grid, the clamped initial day,
 * picking, moving between months and the shortcut list. A FakeClock stands in for the time, so
 * "today" is fixed by the test. The selected day and the shown month are separate state: picking
 * changes both, while shifting the month leaves the selection alone.
 */
#include "kits/interface/datepickercalendar.h"

#include "fakeclock.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The default 06:00 UTC is 11:45 in Nepal (UTC+5:45), so the given day is also Nepal's day.
QDateTime utc(QDate day, QTime time = QTime(6, 0))
{
    return QDateTime(day, time, Qt::UTC);
}

// Flattens each shortcut to "label date", so that a single list comparison covers labels, dates,
// order and count.
QStringList labels(const QList<DatePickerCalendar::Shortcut> &shortcuts)
{
    QStringList shown;
    for (const auto &shortcut : shortcuts)
        shown.append(shortcut.label + QLatin1Char(' ') + shortcut.date.toString(Qt::ISODate));
    return shown;
}

} // namespace

TEST(DatePickerCalendar, MonthGridHasBlanksFromSundayThenEveryDay)
{
    const struct {
        QDate month;
        // Invalid dates that fill the first week up to the 1st, counted from Sunday: 1 February
        // 2023 is a Wednesday, so 3 come before it.
        int blanks;
        int days;
    } cases[] = {
        {QDate(2100, 2, 1), 1, 28}, // divisible by 100, not by 400
        {QDate(2000, 2, 1), 2, 29}, // divisible by 400
        {QDate(2024, 2, 1), 4, 29}, {QDate(2023, 2, 1), 3, 28}, {QDate(2026, 3, 1), 0, 31}, // starts on a Sunday
        {QDate(2025, 11, 1), 6, 30}, // starts on a Saturday
        {QDate(2025, 6, 17), 0, 30}, // any day names its month
    };
    for (const auto &c : cases) {
        const QList<QDate> cells = DatePickerCalendar::monthCells(c.month);
        const QString name = c.month.toString(Qt::ISODate);
        // Has to stop the test on a wrong size, because the loops below index cells up to blanks +
        // days - 1.
        ASSERT_EQ(cells.size(), c.blanks + c.days) << name.toStdString();
        // The count computed on its own must agree with the blanks that monthCells puts in.
        EXPECT_EQ(DatePickerCalendar::leadingBlanks(c.month.year(), c.month.month()), c.blanks) << name.toStdString();
        for (int i = 0; i < c.blanks; ++i)
            EXPECT_FALSE(cells[i].isValid()) << name.toStdString() << " cell " << i;
        for (int i = 0; i < c.days; ++i)
            EXPECT_EQ(cells[c.blanks + i], QDate(c.month.year(), c.month.month(), i + 1)) << name.toStdString();
    }
}

TEST(DatePickerCalendar, InitialDayIsClampedIntoTheRange)
{
    const QDate first(2020, 1, 1);
    const QDate last(2025, 6, 30);
    const struct {
        QDate initial;
        QDate opens;
    } cases[] = {
        {QDate(2019, 12, 31), first},
        {QDate(2025, 7, 1), last},
        {QDate(2023, 5, 9), QDate(2023, 5, 9)},
        {first, first},
        {last, last},
    };
    test::FakeClock clock;
    for (const auto &c : cases) {
        // The calendar opens on the month of the clamped day, not of the requested one: 31
        // December 2019 opens January 2020.
        const DatePickerCalendar calendar(clock, first, c.initial, last);
        EXPECT_EQ(calendar.selected(), c.opens) << c.initial.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(calendar.month(), QDate(c.opens.year(), c.opens.month(), 1));
    }
    // Crossed bounds: the last day is applied after the first.
    EXPECT_EQ(
        DatePickerCalendar::clampInitial(QDate(2025, 2, 1), QDate(2025, 1, 1), QDate(2024, 1, 1)), QDate(2024, 1, 1));
}

TEST(DatePickerCalendar, TodayIsNepalsDate)
{
    // 20:00 UTC is already 01:45 of the next day in Nepal.
    test::FakeClock clock(utc(QDate(2025, 1, 5), QTime(20, 0)));
    const DatePickerCalendar calendar(clock, QDate(2020, 1, 1), QDate(2025, 1, 1), QDate(2030, 1, 1));
    EXPECT_EQ(calendar.today(), QDate(2025, 1, 6));
    // 18:14 UTC is 23:59 in Nepal, the last minute of 5 January. The calendar was built before the
    // clock changed, so today() has to read the clock on each call and not keep a date from
    // construction.
    clock.setNow(utc(QDate(2025, 1, 5), QTime(18, 14)));
    EXPECT_EQ(calendar.today(), QDate(2025, 1, 5));
}

TEST(DatePickerCalendar, PickSelectsOnlySelectableDays)
{
    test::FakeClock clock;
    // Qt numbers weekdays from Monday = 1, so 6 is Saturday and 7 Sunday.
    const auto notSaturday = [](QDate day) { return day.dayOfWeek() != 6; };
    DatePickerCalendar calendar(clock, QDate(2025, 1, 10), QDate(2025, 1, 15), QDate(2025, 3, 20), notSaturday);

    EXPECT_FALSE(calendar.pick(QDate(2025, 1, 9))); // before the range
    EXPECT_FALSE(calendar.pick(QDate(2025, 3, 21))); // after it
    EXPECT_FALSE(calendar.pick(QDate(2025, 1, 18))); // a Saturday
    // Refused picks leave the selection as it was.
    EXPECT_EQ(calendar.selected(), QDate(2025, 1, 15));

    // The last day belongs to the range. Picking it also moves the shown month from January to
    // March.
    EXPECT_TRUE(calendar.pick(QDate(2025, 3, 20)));
    EXPECT_EQ(calendar.selected(), QDate(2025, 3, 20));
    EXPECT_EQ(calendar.month(), QDate(2025, 3, 1));
}

// The day test guards picking, not opening: the initial day is only clamped to the range, so a
// calendar can start on a day that selectable() refuses.
TEST(DatePickerCalendar, InitialDayTheTestRejectsStaysSelected)
{
    test::FakeClock clock;
    const DatePickerCalendar calendar(
        clock, QDate(2025, 1, 1), QDate(2025, 1, 18), QDate(2025, 12, 31), [](QDate) { return false; });
    EXPECT_EQ(calendar.selected(), QDate(2025, 1, 18));
    EXPECT_FALSE(calendar.selectable(QDate(2025, 1, 18)));
}

TEST(DatePickerCalendar, MonthsOutsideTheRangeCannotBeReached)
{
    test::FakeClock clock;
    // The range covers one day of January and one of March; a month is reachable as soon as it
    // holds a single day of the range.
    DatePickerCalendar calendar(clock, QDate(2025, 1, 31), QDate(2025, 2, 14), QDate(2025, 3, 1));
    EXPECT_TRUE(calendar.canGoBack()); // January still holds the first day
    EXPECT_TRUE(calendar.canGoForward());

    EXPECT_TRUE(calendar.shiftMonth(-1));
    EXPECT_EQ(calendar.month(), QDate(2025, 1, 1));
    EXPECT_FALSE(calendar.canGoBack());
    // A refused shift returns false and keeps the month.
    EXPECT_FALSE(calendar.shiftMonth(-1));
    EXPECT_EQ(calendar.month(), QDate(2025, 1, 1));

    EXPECT_TRUE(calendar.shiftMonth(+1));
    EXPECT_TRUE(calendar.shiftMonth(+1));
    EXPECT_EQ(calendar.month(), QDate(2025, 3, 1)); // holds only the last day
    EXPECT_FALSE(calendar.canGoForward());
    EXPECT_FALSE(calendar.shiftMonth(+1));
    EXPECT_EQ(calendar.selected(), QDate(2025, 2, 14)); // shifting never selects
}

TEST(DatePickerCalendar, MonthShiftRollsOverTheYear)
{
    test::FakeClock clock;
    // The walk goes December 2024, January 2025, then back to December and November.
    DatePickerCalendar calendar(clock, QDate(1900, 1, 1), QDate(2024, 12, 31), QDate(2100, 1, 1));
    EXPECT_TRUE(calendar.shiftMonth(+1));
    EXPECT_EQ(calendar.month(), QDate(2025, 1, 1));
    EXPECT_TRUE(calendar.shiftMonth(-1));
    EXPECT_TRUE(calendar.shiftMonth(-1));
    EXPECT_EQ(calendar.month(), QDate(2024, 11, 1));
}

// The day number is kept and the excess spills into the next month: 31 March becomes "31
// February", which is 3 days past the 28th and so 3 March. In a leap year it is 2 March.
TEST(DatePickerCalendar, MonthBeforeRollsOverShortMonths)
{
    const struct {
        QDate day;
        QDate monthBefore;
    } cases[] = {
        {QDate(2025, 3, 31), QDate(2025, 3, 3)},
        {QDate(2024, 3, 31), QDate(2024, 3, 2)}, // leap February
        {QDate(2025, 3, 28), QDate(2025, 2, 28)},
        {QDate(2025, 1, 15), QDate(2024, 12, 15)},
        {QDate(2025, 5, 31), QDate(2025, 5, 1)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DatePickerCalendar::monthBefore(c.day), c.monthBefore) << c.day.toString(Qt::ISODate).toStdString();
}

TEST(DatePickerCalendar, ShortcutsAreTheSelectableOnesFromToday)
{
    // Nepal's 31 March 2025.
    test::FakeClock clock(utc(QDate(2025, 3, 31)));
    const struct {
        const char *name;
        QDate first;
        QDate last;
        // An empty test lets every day of the range through.
        DatePickerCalendar::DayTest test;
        QStringList shown;
    } cases[] = {
        {"all in range", QDate(2025, 1, 1), QDate(2025, 12, 31), {},
            {"Today 2025-03-31", "Yesterday 2025-03-30", "1 week ago 2025-03-24", "1 month ago 2025-03-03"}},
        {"today past the last day", QDate(2025, 1, 1), QDate(2025, 2, 10), {},
            {"Today 2025-02-10", "Yesterday 2025-02-09", "1 week ago 2025-02-03", "1 month ago 2025-01-10"}},
        {"first day cuts the older ones", QDate(2025, 3, 25), QDate(2025, 12, 31), {},
            {"Today 2025-03-31", "Yesterday 2025-03-30"}},
        {"the test removes a weekend day", QDate(2025, 1, 1), QDate(2025, 12, 31),
            [](QDate day) { return day.dayOfWeek() != 7; }, // 30 March is a Sunday
            {"Today 2025-03-31", "1 week ago 2025-03-24", "1 month ago 2025-03-03"}},
        {"none selectable", QDate(2025, 1, 1), QDate(2025, 12, 31), [](QDate) { return false; }, {}},
        {"range in the future", QDate(2025, 4, 1), QDate(2025, 5, 1), {}, {}},
    };
    for (const auto &c : cases) {
        // The first day is also passed as the initial one, which shows that shortcuts count from
        // the clock's day and not from the selection.
        const DatePickerCalendar calendar(clock, c.first, c.first, c.last, c.test);
        EXPECT_EQ(labels(calendar.shortcuts()), c.shown) << c.name;
    }
}
