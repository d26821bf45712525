/*
 * Tells whether a date is an exchange holiday by looking it up in one set of Gregorian dates. The
 * set is filled on the first question and then kept for the life of the program.
 */
#include "standin/market/marketholidays.h"

#include "standin/market/bscalendar.h"

#include <set>

namespace tessaron::standin {

namespace {

// The static is built once, even if several threads ask first at the same moment, and is read-only
// afterwards. Dates beyond the years listed here are simply not found.
const std::set<QDate> &holidays()
{
    static const std::set<QDate> days = [] {
        std::set<QDate> out;
        // New Year, Republic Day, Constitution Day, Prithvi Jayanti, Maghe Sankranti, Democracy Day.
        const std::pair<int, int> fixed[] = {{1, 1}, {2, 15}, {6, 3}, {9, 27}, {10, 1}, {11, 7}};
        for (int year = 2075; year <= 2100; ++year) {
            for (const auto &[month, day] : fixed)
                out.insert(bscalendar::toGregorian({year, month, day}));
        }
        // Nepali year 2075 begins in April 2018, so these years run beside the ones above.
        for (int year = 2018; year <= 2043; ++year)
            out.insert(QDate(year, 5, 1));
        // Vijaya Dashami and Laxmi Puja follow the moon.
        const QDate lunar[] = {QDate(2019, 10, 8), QDate(2019, 10, 27), QDate(2020, 10, 26), QDate(2020, 11, 14),
            QDate(2021, 10, 15), QDate(2021, 11, 4), QDate(2022, 10, 5), QDate(2022, 10, 24), QDate(2023, 10, 24),
            QDate(2023, 11, 12), QDate(2024, 10, 12), QDate(2024, 11, 1), QDate(2025, 10, 2), QDate(2025, 10, 21),
            QDate(2026, 10, 21), QDate(2026, 11, 8)};
        out.insert(std::begin(lunar), std::end(lunar));
        return out;
    }();
    return days;
}

} // namespace

bool isMarketHoliday(QDate date)
{
    return holidays().count(date) > 0;
}

} // namespace tessaron::standin
