#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tessaron {

// A day of the Bikram Sambat calendar; months run 1 (Baisakh) to 12 (Chaitra).
struct BsDate {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const BsDate &) const = default;
    auto operator<=>(const BsDate &) const = default;
};

// Nepal's official calendar. Its month lengths follow no rule, so they come
// from a table; days outside the table have no Bikram Sambat date here.
class BikramSambat {
public:
    BikramSambat() = delete;

    static constexpr int FirstYear = 2070;
    static constexpr int LastYear = 2090;

    // 29 to 32 inside the table; 0 for a month outside it.
    static int monthLength(int year, int month);
    static int yearLength(int year);
    static bool isValid(const BsDate &date);

    // The first and last days the table covers (2070-01-01, 2090-12-30).
    static BsDate first();
    static BsDate last();
    // Baisakh 1 of the table's first year, on the Gregorian calendar.
    static QDate firstGregorian();

    static std::optional<BsDate> fromGregorian(QDate date);
    static std::optional<QDate> toGregorian(const BsDate &date);

    // The Bikram Sambat date of the instant in Nepal time, whatever the
    // device's zone. Nothing when the instant is invalid or off the table.
    static std::optional<BsDate> onDay(const QDateTime &instant);

    // "2081-05-07"
    static QString format(const BsDate &date);
    // Reads format()'s text back; nothing for anything else or a day that
    // does not exist.
    static std::optional<BsDate> parse(const QString &text);

    // "Baisakh" ... "Chaitra"; empty outside 1..12.
    static QString monthName(int month);
    static QString monthNameNe(int month);
};

} // namespace tessaron
