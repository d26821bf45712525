/*
 * Converts between Gregorian days and Bikram Sambat dates by counting days from one anchor, the
 * Julian day of the table's first date. fromGregorian() spends a day offset month by month until
 * it lands in one, and toGregorian() adds the same month lengths up again, so the two undo each
 * other as long as both read the same table and anchor. monthLength() guards the table: its 0 for
 * anything outside is what makes isValid(), and through it parse() and toGregorian(), refuse a
 * date.
 */
#include "core/time/bikramsambat.h"

#include "core/time/markettime.h"

#include <QRegularExpression>

#include <array>

namespace tessaron {

namespace {

using MonthRow = std::array<int, 12>;

// Days of each month, Baisakh first, of every year the table covers.
constexpr std::array<MonthRow, BikramSambat::LastYear - BikramSambat::FirstYear + 1> kMonthDays {{
    {31, 31, 31, 32, 31, 31, 29, 30, 30, 29, 30, 30}, // 2070
    {31, 31, 32, 31, 31, 31, 30, 29, 30, 29, 30, 30}, // 2071
    {31, 32, 31, 32, 31, 30, 30, 29, 30, 29, 30, 30}, // 2072
    {31, 32, 31, 32, 31, 30, 30, 30, 29, 29, 30, 31}, // 2073
    {31, 31, 31, 32, 31, 31, 30, 29, 30, 29, 30, 30}, // 2074
    {31, 31, 32, 31, 31, 31, 30, 29, 30, 29, 30, 30}, // 2075
    {31, 32, 31, 32, 31, 30, 30, 30, 29, 29, 30, 30}, // 2076
    {31, 32, 31, 32, 31, 30, 30, 30, 29, 30, 29, 31}, // 2077
    {31, 31, 31, 32, 31, 31, 30, 29, 30, 29, 30, 30}, // 2078
    {31, 31, 32, 31, 31, 31, 30, 29, 30, 29, 30, 30}, // 2079
    {31, 32, 31, 32, 31, 30, 30, 30, 29, 29, 30, 30}, // 2080
    {31, 31, 32, 32, 31, 30, 30, 30, 29, 30, 30, 30}, // 2081
    {31, 31, 32, 31, 31, 30, 30, 30, 29, 30, 30, 30}, // 2082
    {31, 31, 32, 31, 31, 30, 30, 30, 29, 30, 30, 30}, // 2083
    {31, 31, 32, 31, 31, 30, 30, 30, 29, 30, 30, 30}, // 2084
    {31, 32, 31, 32, 30, 31, 30, 30, 29, 30, 30, 30}, // 2085
    {30, 32, 31, 32, 31, 30, 30, 30, 29, 30, 30, 30}, // 2086
    {31, 31, 32, 31, 31, 31, 30, 30, 29, 30, 30, 30}, // 2087
    {30, 31, 32, 32, 30, 31, 30, 30, 29, 30, 30, 30}, // 2088
    {30, 32, 31, 32, 31, 30, 30, 30, 29, 30, 30, 30}, // 2089
    {30, 32, 31, 32, 31, 30, 30, 30, 29, 30, 30, 30}, // 2090
}};

// Baisakh 1, 2070 fell on 14 April 2013.
constexpr int kFirstJulianDay = 2456397;

// Indexed by month - 1, so the order must stay that of the calendar, with twelve entries in both
// name lists.
const char *const kNames[] = {"Baisakh", "Jestha", "Ashadh", "Shrawan", "Bhadra", "Ashwin", "Kartik", "Mangsir",
    "Poush", "Magh", "Falgun", "Chaitra"};
const char *const kNamesNe[]
    = {"बैशाख", "जेठ", "असार", "साउन", "भदौ", "असोज", "कात्तिक", "मंसिर", "पुस", "माघ", "फागुन", "चैत"};

} // namespace

// The range check comes before the lookup because the indexes are cast to an unsigned type: year
// 2069 would otherwise become a huge index. Year 2072, month 2 reads row 2, column 1: 32 days.
int BikramSambat::monthLength(int year, int month)
{
    if (year < FirstYear || year > LastYear || month < 1 || month > 12)
        return 0;
    return kMonthDays[std::size_t(year - FirstYear)][std::size_t(month - 1)];
}

// A year outside the table adds up twelve zeros and gives 0.
int BikramSambat::yearLength(int year)
{
    int days = 0;
    for (int month = 1; month <= 12; ++month)
        days += monthLength(year, month);
    return days;
}

// No separate check of year and month is needed: outside the table the month length is 0, and no
// day is both at least 1 and at most 0. A default BsDate is invalid for the same reason.
bool BikramSambat::isValid(const BsDate &date)
{
    return date.day >= 1 && date.day <= monthLength(date.year, date.month);
}

BsDate BikramSambat::first()
{
    return {FirstYear, 1, 1};
}

BsDate BikramSambat::last()
{
    return {LastYear, 12, monthLength(LastYear, 12)};
}

QDate BikramSambat::firstGregorian()
{
    return QDate::fromJulianDay(kFirstJulianDay);
}

// Day 0 is the anchor, 2070-01-01. An offset of 31 is not below Baisakh's 31 days, so it drops to
// 0 and lands in the next month: 15 May 2013 is 2070-02-01.
std::optional<BsDate> BikramSambat::fromGregorian(QDate date)
{
    if (!date.isValid())
        return std::nullopt;
    qint64 offset = date.toJulianDay() - kFirstJulianDay;
    if (offset < 0)
        return std::nullopt;
    for (int year = FirstYear; year <= LastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int length = monthLength(year, month);
            // Strictly less, since offsets count from 0: a month of 31 days holds offsets 0 to 30.
            // The offset is below 32 here, so the cast to int loses nothing.
            if (offset < length)
                return BsDate {year, month, int(offset) + 1};
            offset -= length;
        }
    }
    // Days were left over after the last month, so the date lies past the table.
    return std::nullopt;
}

// For 2071-02-03 the offset is 2 days, plus 365 for the year 2070, plus 31 for Baisakh 2071: 398
// days after the anchor, 17 May 2014.
std::optional<QDate> BikramSambat::toGregorian(const BsDate &date)
{
    if (!isValid(date))
        return std::nullopt;
    // The first of a month adds no days, hence the minus one.
    qint64 offset = date.day - 1;
    for (int year = FirstYear; year < date.year; ++year)
        offset += yearLength(year);
    for (int month = 1; month < date.month; ++month)
        offset += monthLength(date.year, month);
    return QDate::fromJulianDay(kFirstJulianDay + offset);
}

// The change to Nepal time must come before the date is taken: 18:30 UTC on 13 April 2013 is
// already 00:15 on 14 April in Nepal, so it gives 2070-01-01.
std::optional<BsDate> BikramSambat::onDay(const QDateTime &instant)
{
    if (!instant.isValid())
        return std::nullopt;
    return fromGregorian(MarketTime::toNepal(instant).date());
}

// Writes the fields as they are, without checking them. Month and day are padded to two digits,
// which parse() requires.
QString BikramSambat::format(const BsDate &date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year)
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

std::optional<BsDate> BikramSambat::parse(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern fixes only the number of digits; a month 13 or a day 32 in a shorter month gets
    // this far and is turned away by isValid().
    const BsDate date {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
    if (!isValid(date))
        return std::nullopt;
    return date;
}

QString BikramSambat::monthName(int month)
{
    return month >= 1 && month <= 12 ? QString::fromLatin1(kNames[month - 1]) : QString();
}

// These names are UTF-8 text, so they need fromUtf8(), where the plain ASCII names of monthName()
// can go through fromLatin1().
QString BikramSambat::monthNameNe(int month)
{
    return month >= 1 && month <= 12 ? QString::fromUtf8(kNamesNe[month - 1]) : QString();
}

} // namespace tessaron
