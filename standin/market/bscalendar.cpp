/*
 * Converts dates between the Gregorian and Bikram Sambat calendars by counting days from the
 * Gregorian day on which the core table starts. Both directions take their lengths from the same
 * helpers, in and outside the table, so they stay each other's inverse. A year's length is summed
 * from its months.
 */
#include "standin/market/bscalendar.h"

#include "core/time/bikramsambat.h"

#include <array>

namespace tessaron::standin::bscalendar {

namespace {

// Years inside the core calendar's table take its months; years outside it
// take a usual year's, which is close enough for the simulated market.
constexpr std::array<int, 12> kUsualYear {31, 31, 32, 31, 31, 31, 30, 29, 30, 29, 30, 30};

constexpr int kTableFirstYear = BikramSambat::FirstYear;

int lengthOf(int year, int month)
{
    // A result of 0 or less selects the usual month. The index needs a month of 1 to 12, which the
    // public monthLength checks first.
    const int length = BikramSambat::monthLength(year, month);
    return length > 0 ? length : kUsualYear[std::size_t(month - 1)];
}

int yearLength(int year)
{
    int days = 0;
    for (int month = 1; month <= 12; ++month)
        days += lengthOf(year, month);
    return days;
}

} // namespace

int monthLength(int year, int month)
{
    return month >= 1 && month <= 12 ? lengthOf(year, month) : 0;
}

BsDate fromGregorian(QDate date)
{
    const QDate tableStart = BikramSambat::firstGregorian();
    qint64 offset = tableStart.daysTo(date);
    int year = kTableFirstYear;
    // Offset -1 becomes the last day of the year before the table.
    while (offset < 0)
        offset += yearLength(--year);
    while (offset >= yearLength(year))
        offset -= yearLength(year++);
    int month = 1;
    // The offset is now below the year's length, so this stops by month 12.
    while (offset >= monthLength(year, month))
        offset -= monthLength(year, month++);
    return {year, month, int(offset) + 1};
}

QDate toGregorian(const BsDate &date)
{
    qint64 offset = date.day - 1;
    for (int month = 1; month < date.month; ++month)
        offset += monthLength(date.year, month);
    for (int year = kTableFirstYear; year < date.year; ++year)
        offset += yearLength(year);
    // At most one of the two year loops runs.
    for (int year = date.year; year < kTableFirstYear; ++year)
        offset -= yearLength(year);
    return BikramSambat::firstGregorian().addDays(offset);
}

QString monthName(int month)
{
    return BikramSambat::monthName(month);
}

QString monthNameNe(int month)
{
    return BikramSambat::monthNameNe(month);
}

} // namespace tessaron::standin::bscalendar
