#include "standin/market/bscalendar.h"

#include <array>

namespace tessaron::standin::bscalendar {

namespace {

// Baisakh 1, 2075 fell on 14 April 2018.
constexpr int kTableFirstYear = 2075;
const QDate kTableStart(2018, 4, 14);

const std::array<std::array<int, 12>, 9> kMonthDays {{
    {31, 31, 32, 32, 31, 30, 30, 29, 30, 29, 30, 30}, // 2075
    {31, 32, 31, 32, 31, 30, 30, 30, 29, 29, 30, 30}, // 2076
    {31, 32, 31, 32, 31, 30, 30, 30, 29, 30, 29, 31}, // 2077
    {31, 31, 31, 32, 31, 31, 30, 29, 30, 29, 30, 30}, // 2078
    {31, 31, 32, 31, 31, 31, 30, 29, 30, 29, 30, 30}, // 2079
    {31, 32, 31, 32, 31, 30, 30, 30, 29, 29, 30, 30}, // 2080
    {31, 32, 31, 32, 31, 30, 30, 30, 29, 30, 29, 31}, // 2081
    {31, 31, 32, 31, 31, 31, 30, 29, 30, 29, 30, 30}, // 2082
    {31, 31, 32, 31, 31, 30, 30, 30, 29, 30, 30, 30}, // 2083
}};
constexpr std::array<int, 12> kUsualYear {31, 31, 32, 31, 31, 31, 30, 29, 30, 29, 30, 30};

const char *const kNames[] = {"Baisakh", "Jestha", "Ashadh", "Shrawan", "Bhadra", "Ashwin", "Kartik", "Mangsir",
    "Poush", "Magh", "Falgun", "Chaitra"};
const char *const kNamesNe[]
    = {"बैशाख", "जेठ", "असार", "साउन", "भदौ", "असोज", "कात्तिक", "मंसिर", "पुस", "माघ", "फागुन", "चैत"};

const std::array<int, 12> &monthsOf(int year)
{
    const int row = year - kTableFirstYear;
    return row >= 0 && row < int(kMonthDays.size()) ? kMonthDays[std::size_t(row)] : kUsualYear;
}

int yearLength(int year)
{
    int days = 0;
    for (const int length : monthsOf(year))
        days += length;
    return days;
}

} // namespace

int monthLength(int year, int month)
{
    return month >= 1 && month <= 12 ? monthsOf(year)[std::size_t(month - 1)] : 0;
}

BsDate fromGregorian(QDate date)
{
    qint64 offset = kTableStart.daysTo(date);
    int year = kTableFirstYear;
    while (offset < 0)
        offset += yearLength(--year);
    while (offset >= yearLength(year))
        offset -= yearLength(year++);
    int month = 1;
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
    for (int year = date.year; year < kTableFirstYear; ++year)
        offset -= yearLength(year);
    return kTableStart.addDays(offset);
}

QString monthName(int month)
{
    return month >= 1 && month <= 12 ? QString::fromLatin1(kNames[month - 1]) : QString();
}

QString monthNameNe(int month)
{
    return month >= 1 && month <= 12 ? QString::fromUtf8(kNamesNe[month - 1]) : QString();
}

} // namespace tessaron::standin::bscalendar
