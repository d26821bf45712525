#pragma once

#include <QDate>
#include <QString>

namespace tessaron::standin {

// A Bikram Sambat date; months run 1 (Baisakh) to 12 (Chaitra).
struct BsDate {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const BsDate &) const = default;
};

// The Nepali calendar from its month-length table. Years outside the table
// take a usual year's months, which is close enough for the simulated market.
namespace bscalendar {

BsDate fromGregorian(QDate date);
QDate toGregorian(const BsDate &date);
int monthLength(int year, int month);
// "Baisakh" ... "Chaitra"; empty outside 1..12.
QString monthName(int month);
QString monthNameNe(int month);

} // namespace bscalendar

} // namespace tessaron::standin
