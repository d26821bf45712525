/*
 * Checks the conversion between Gregorian and Bikram Sambat dates, first on picked pairs, then on
 * the run of days from firstGregorian() to the day of last(). The pairs tie the mapping to real
 * dates; the sweep catches gaps and steps out of order between them. Later tests cover dates off
 * the table, the text form, and the day an instant falls on in Nepal. That last one sets TZ for
 * the whole process and relies on a scope guard to undo it.
 */
#include "core/time/bikramsambat.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <ostream>
#include <string>

namespace tessaron {
// GoogleTest finds this through argument-dependent lookup, so it has to stand in the namespace of
// BsDate; a failed comparison then prints a date such as 2081-05-07.
void PrintTo(const BsDate &date, std::ostream *out)
{
    *out << BikramSambat::format(date).toStdString();
}
} // namespace tessaron

using tessaron::BikramSambat;
using tessaron::BsDate;

namespace {

struct Known {
    QDate gregorian;
    BsDate bs;
};

// Month and year edges: the first and last day of months, of years, of the table.
const Known kKnown[] = {
    {QDate(2013, 4, 14), {2070, 1, 1}}, // the table's first day
    {QDate(2013, 5, 14), {2070, 1, 31}},
    {QDate(2013, 5, 15), {2070, 2, 1}},
    {QDate(2014, 4, 13), {2070, 12, 30}},
    {QDate(2014, 4, 14), {2071, 1, 1}},
    {QDate(2017, 4, 13), {2073, 12, 31}}, // a 31-day Chaitra
    {QDate(2017, 4, 14), {2074, 1, 1}},
    {QDate(2018, 4, 14), {2075, 1, 1}},
    {QDate(2020, 4, 13), {2077, 1, 1}},
    {QDate(2020, 2, 29), {2076, 11, 17}}, // a Gregorian leap day
    {QDate(2023, 4, 14), {2080, 1, 1}},
    {QDate(2024, 4, 13), {2081, 1, 1}},
    {QDate(2024, 7, 16), {2081, 4, 1}}, // after a 32-day Ashadh
    {QDate(2024, 7, 15), {2081, 3, 32}},
    {QDate(2025, 1, 14), {2081, 10, 1}}, // Maghe Sankranti
    {QDate(2025, 4, 13), {2081, 12, 30}},
    {QDate(2025, 4, 14), {2082, 1, 1}},
    {QDate(2026, 4, 14), {2083, 1, 1}},
    {QDate(2026, 12, 19), {2083, 9, 4}},
};

TEST(BikramSambat, KnownDays_ConvertBothWays)
{
    for (const auto &c : kKnown) {
        const auto label = c.gregorian.toString(Qt::ISODate).toStdString();
        // The result is compared without unwrapping it: an empty one equals no date, so a missing
        // conversion fails here with its label.
        EXPECT_EQ(BikramSambat::fromGregorian(c.gregorian), c.bs) << label;
        EXPECT_EQ(BikramSambat::toGregorian(c.bs), c.gregorian) << label;
    }
}

TEST(BikramSambat, EveryDayOfTheTable_RoundTripsInOrder)
{
    const QDate start = BikramSambat::firstGregorian();
    const QDate end = *BikramSambat::toGregorian(BikramSambat::last());
    // Has to sort before 2070-01-01, or the strict comparison would fail on the first pass of the
    // loop.
    BsDate previous {};
    for (QDate day = start; day <= end; day = day.addDays(1)) {
        const auto bs = BikramSambat::fromGregorian(day);
        ASSERT_TRUE(bs) << day.toString(Qt::ISODate).toStdString();
        ASSERT_TRUE(BikramSambat::isValid(*bs));
        // A round trip alone would also pass for days mapped in the wrong order; this makes
        // 2081-04-01 come after 2081-03-32.
        ASSERT_LT(previous, *bs);
        ASSERT_EQ(BikramSambat::toGregorian(*bs), day);
        previous = *bs;
    }
    // Every year of the table is a solar year long.
    for (int year = BikramSambat::FirstYear; year <= BikramSambat::LastYear; ++year) {
        // Month lengths differ from year to year, but their sum may not drift: 2081 runs from 13
        // April 2024 to 13 April 2025, which is 366 days.
        EXPECT_GE(BikramSambat::yearLength(year), 365) << year;
        EXPECT_LE(BikramSambat::yearLength(year), 366) << year;
    }
}

TEST(BikramSambat, DaysOffTheTable_HaveNoDate)
{
    const QDate start = BikramSambat::firstGregorian();
    const QDate end = *BikramSambat::toGregorian(BikramSambat::last());
    EXPECT_FALSE(BikramSambat::fromGregorian(start.addDays(-1)));
    EXPECT_FALSE(BikramSambat::fromGregorian(end.addDays(1)));
    EXPECT_FALSE(BikramSambat::fromGregorian(QDate()));
    // The day limit depends on the year as well as the month: the twelfth month has 31 days in
    // 2073, yet day 31 is refused in 2082.
    const BsDate invalid[] = {{2069, 12, 30}, {2091, 1, 1}, {2081, 13, 1}, {2081, 0, 1}, {2081, 1, 0}, {2081, 1, 32},
        {2081, 3, 33}, {2082, 12, 31}};
    for (const auto &date : invalid) {
        EXPECT_FALSE(BikramSambat::toGregorian(date)) << BikramSambat::format(date).toStdString();
        EXPECT_FALSE(BikramSambat::isValid(date));
    }
}

TEST(BikramSambat, FormatAndParse)
{
    EXPECT_EQ(BikramSambat::format({2081, 5, 7}), QStringLiteral("2081-05-07"));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(BikramSambat::parse(QStringLiteral("2081-05-07")), (BsDate {2081, 5, 7}));
    // Parsing checks the shape and the table both: 2081-05-32 is well formed but names a day that
    // month lacks.
    for (const char *bad : {"2081-5-7", "2081-05-32", "2069-12-30", "", "2081-05-07x", "abcd-ef-gh"})
        EXPECT_FALSE(BikramSambat::parse(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(BikramSambat::monthName(1), QStringLiteral("Baisakh"));
    EXPECT_EQ(BikramSambat::monthName(12), QStringLiteral("Chaitra"));
    EXPECT_TRUE(BikramSambat::monthName(0).isEmpty());
    EXPECT_TRUE(BikramSambat::monthNameNe(13).isEmpty());
}

// Sets the process's local zone for one test and puts the old one back.
class LocalZone {
public:
    // The old value is copied because setenv() may invalidate the pointer that getenv() returned.
    explicit LocalZone(const char *zone) : m_old(std::getenv("TZ") ? std::getenv("TZ") : "")
    {
        // Has to be read before setenv() below, after which TZ exists in either case.
        m_hadOld = std::getenv("TZ") != nullptr;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~LocalZone()
    {
        // An unset TZ is removed again, not given a text: unset means the system's default zone.
        if (m_hadOld)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string m_old;
    bool m_hadOld = false;
};

TEST(BikramSambat, Today_IsNepalsDayWhateverTheDevicesZone)
{
    const struct {
        QDateTime instant;
        BsDate expected;
    } cases[] = {
        // 18:14 UTC is 23:59 in Nepal, 18:15 UTC is already the next day there.
        {QDateTime(QDate(2025, 4, 13), QTime(18, 14), QTimeZone::utc()), {2081, 12, 30}},
        {QDateTime(QDate(2025, 4, 13), QTime(18, 15), QTimeZone::utc()), {2082, 1, 1}},
        {QDateTime(QDate(2026, 12, 19), QTime(0, 0), QTimeZone::utc()), {2083, 9, 4}},
    };
    // At 18:14 UTC on 13 April it is already the 14th in Kiritimati and still morning in Los
    // Angeles, so using the device's date would show up here.
    for (const char *zone : {"UTC", "America/Los_Angeles", "Pacific/Kiritimati", "Asia/Kathmandu"}) {
        // Lives for one pass of the loop, so a zone is undone before the next is set.
        LocalZone local(zone);
        for (const auto &c : cases) {
            const auto label = std::string(zone) + " " + c.instant.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(BikramSambat::onDay(c.instant), c.expected) << label;
            // The same instant handed over in the device's zone.
            EXPECT_EQ(BikramSambat::onDay(c.instant.toLocalTime()), c.expected) << label;
        }
    }
    EXPECT_FALSE(BikramSambat::onDay(QDateTime()));
}

} // namespace
