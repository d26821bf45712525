/*
 * Keeps the picker's bounds, selection and shown month consistent and leaves the calendar
 * arithmetic to BikramSambat. The constructor cuts the days to the table and takes the month from
 * the selection; after that pick moves both together, while shiftMonth moves only the month. Both
 * return false and change nothing when they refuse. canGoBack and canGoForward ask the same
 * overlap question as shiftMonth, so they agree with what a step of one month would do.
 */
#include "kits/interface/nepalidatecalendar.h"

#include "core/base/clock.h"

#include <algorithm>

namespace tessaron {

namespace {

BsDate clampToTable(const BsDate &date)
{
    // An invalid date that does not come before the table's first day ends up on the last day,
    // even one inside the table's span such as day 40 of a month.
    if (!BikramSambat::isValid(date))
        return date < BikramSambat::first() ? BikramSambat::first() : BikramSambat::last();
    return date;
}

} // namespace

NepaliDateCalendar::NepaliDateCalendar(Clock &clock, BsDate first, BsDate initial, BsDate last)
    : m_clock(clock), m_first(clampToTable(first)), m_last(clampToTable(last))
{
    m_selected = std::min(std::max(clampToTable(initial), m_first), m_last);
    m_year = m_selected.year;
    m_month = m_selected.month;
}

int NepaliDateCalendar::leadingBlanks(int year, int month)
{
    const auto day = BikramSambat::toGregorian({year, month, 1});
    // Qt counts Monday as 1 to Sunday as 7, so the remainder turns Sunday into 0 and keeps the
    // others. A month that has no Gregorian date gets no blanks.
    return day ? day->dayOfWeek() % 7 : 0;
}

QList<std::optional<BsDate>> NepaliDateCalendar::monthCells(int year, int month)
{
    QList<std::optional<BsDate>> cells(leadingBlanks(year, month));
    for (int day = 1; day <= BikramSambat::monthLength(year, month); ++day)
        cells.append(BsDate {year, month, day});
    return cells;
}

std::optional<BsDate> NepaliDateCalendar::today() const
{
    return BikramSambat::onDay(m_clock.now());
}

bool NepaliDateCalendar::selectable(const BsDate &day) const
{
    return BikramSambat::isValid(day) && m_first <= day && day <= m_last;
}

bool NepaliDateCalendar::pick(const BsDate &day)
{
    if (!selectable(day))
        return false;
    m_selected = day;
    m_year = day.year;
    m_month = day.month;
    return true;
}

bool NepaliDateCalendar::monthOverlaps(int year, int month, const BsDate &first, const BsDate &last)
{
    // A month without days overlaps nothing, which stops the shifting at the edge of the table.
    if (BikramSambat::monthLength(year, month) == 0)
        return false;
    return BsDate {year, month, BikramSambat::monthLength(year, month)} >= first && BsDate {year, month, 1} <= last;
}

bool NepaliDateCalendar::shiftMonth(int delta)
{
    // Counting months from zero lets a shift carry over the year: month 12 of 2081 plus 1 gives
    // 24984, which is year 2082, remainder 0, so month 1.
    const int index = m_year * 12 + (m_month - 1) + delta;
    const int year = index / 12;
    const int month = index % 12 + 1;
    if (!monthOverlaps(year, month, m_first, m_last))
        return false;
    m_year = year;
    m_month = month;
    return true;
}

bool NepaliDateCalendar::canGoBack() const
{
    // One less for the zero-based month and one for the step back: month 1 of 2081 gives 24971,
    // which is month 12 of 2080.
    const int index = m_year * 12 + m_month - 2;
    return monthOverlaps(index / 12, index % 12 + 1, m_first, m_last);
}

bool NepaliDateCalendar::canGoForward() const
{
    // The step forward cancels the zero-based month's minus one.
    const int index = m_year * 12 + m_month;
    return monthOverlaps(index / 12, index % 12 + 1, m_first, m_last);
}

} // namespace tessaron
