/*
 * Pins down the text the desk shows for numbers, money, percentages, dates, chart names and sector
 * names. Most tests are tables of an input and its exact output, run through one formatter or a
 * family of related ones. Across the number formats the same rules return: round first, then
 * choose unit and sign from the rounded figure, and show a dash where there is no value. Dates are
 * read in Nepal time against a given "now", so results do not depend on the machine's clock or
 * zone.
 */
#include "kits/desk/deskformat.h"

#include "core/base/decimal.h"

#include "deskkittesting.h"

#include <QTimeZone>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using test::notANumber;
constexpr double infinity = std::numeric_limits<double>::infinity();
using test::none;

// Nepal wall time (UTC+5:45) as an instant.
QDateTime nepal(int y, int mo, int d, int h = 12, int mi = 0)
{
    // 20700 seconds is 5 * 3600 + 45 * 60.
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone(20700));
}

// The fixed current time for the date tests: dates in 2024 drop their year, others keep it.
const QDateTime now2024 = nepal(2024, 6, 15);

// An input and its text; an empty optional stands for a missing figure.
struct NumberCase {
    std::optional<double> value;
    const char *expected;
};

// Takes a plain function pointer, whose type also picks the overload for optional doubles. Such a
// pointer carries no default arguments, so a formatter with a decimals parameter has to be wrapped
// in a lambda without captures.
void expectAll(const char *name, QString (*format)(std::optional<double>), std::initializer_list<NumberCase> cases)
{
    for (const NumberCase &c : cases) {
        EXPECT_EQ(format(c.value).toStdString(), c.expected)
            << name << "(" << (c.value ? std::to_string(*c.value) : "null") << ")";
    }
}

} // namespace

TEST(DeskFormatTest, NoValueGivesThePlaceholderEverywhere)
{
    // A missing value, NaN and both infinities must look the same to the reader.
    for (std::optional<double> v :
        {std::optional<double>(), std::optional(notANumber), std::optional(infinity), std::optional(-infinity)}) {
        EXPECT_EQ(DeskFormat::price(v), "-");
        EXPECT_EQ(DeskFormat::whole(v), "-");
        EXPECT_EQ(DeskFormat::compact(v), "-");
        EXPECT_EQ(DeskFormat::rupees(v), "-");
        EXPECT_EQ(DeskFormat::signedRupees(v), "-");
        EXPECT_EQ(DeskFormat::amount(v), "-");
        EXPECT_EQ(DeskFormat::signedAmount(v), "-");
        EXPECT_EQ(DeskFormat::percent(v), "-");
        EXPECT_EQ(DeskFormat::signedNumber(v), "-");
    }
    EXPECT_FALSE(DeskFormat::shownValue(none).has_value());
    // Unlike a missing value, NaN comes back as a filled optional holding NaN, so has_value alone
    // does not tell whether there is a number to show.
    EXPECT_TRUE(std::isnan(*DeskFormat::shownValue(notANumber)));
}

TEST(DeskFormatTest, PriceAndWholeGroupTheIndianWay)
{
    // The last three digits form one group and those before them go in pairs: 1234567.891 becomes
    // 12,34,567.89. Rounding comes before grouping, so 999.999 gains a separator as 1,000.00.
    expectAll("price", DeskFormat::price,
        {{1234567.891, "12,34,567.89"}, {0, "0.00"}, {999.999, "1,000.00"}, {123456789012.0, "1,23,45,67,89,012.00"},
            {-1234.5, "-1,234.50"}, {12, "12.00"}, {3348.48, "3,348.48"},
            // The stored value is rounded: 0.005 lies just above its decimal,
            // 99,999.995 and 1.005 just below theirs.
            {0.005, "0.01"}, {99999.995, "99,999.99"}, {1.005, "1.00"}, {0.125, "0.13"},
            // What reads zero has no sign.
            {-0.004, "0.00"}, {-0.0, "0.00"}, {-0.006, "-0.01"}});
    // Halves go away from zero on both sides, 2.5 to 3 and -2.5 to -3, and -0.4 reads 0 without a
    // sign.
    expectAll("whole", DeskFormat::whole,
        {{1234567.5, "12,34,568"}, {-2.5, "-3"}, {2.5, "3"}, {-0.4, "0"}, {999.4, "999"}, {100000, "1,00,000"}});
}

TEST(DeskFormatTest, CompactPicksTheUnit)
{
    // Cr is 10,000,000, L is 100,000 and K is 1,000. The unit is settled after rounding: 9999499
    // is 99.99499 L and stays 99.99 L, while 9999999 would read 100.00 L and so becomes 1.00 Cr. K
    // has one decimal, so 99949 stays 99.9 K but 99950 moves up to 1.00 L. Below K, whole numbers
    // go without decimals and others get two, which is why 0 reads "0" and -0.001 reads "0.00".
    expectAll("compact", [](std::optional<double> v) { return DeskFormat::compact(v); },
        {{123456789, "12.35 Cr"}, {1.2345678901234e13, "12,34,567.89 Cr"}, {9.87654321e7, "9.88 Cr"},
            {10000000, "1.00 Cr"},
            // Figures are grouped once they reach four digits, also by rounding.
            {9999960000.0, "1,000.00 Cr"}, {12345678900.0, "1,234.57 Cr"}, {100000, "1.00 L"}, {250000, "2.50 L"},
            {1000, "1.0 K"}, {-4500, "-4.5 K"}, {999, "999"}, {12.5, "12.50"},
            // A figure that rounds up to the next unit's threshold reads in that unit.
            {9999999, "1.00 Cr"}, {9999499, "99.99 L"}, {99999, "1.00 L"}, {-99950, "-1.00 L"}, {99949, "99.9 K"},
            {999.996, "1.0 K"}, {999.994, "999.99"},
            // Each value in its own unit on every page: a turnover of 3.01
            // crore never reads "301.17 L", a volume of 700 never "0.7 K".
            {30117000, "3.01 Cr"}, {700, "700"}, {-700, "-700"}, {7, "7"}, {0, "0"}, {-0.0, "0"}, {-7, "-7"},
            {-0.001, "0.00"}, {0.005, "0.01"}});
}

TEST(DeskFormatTest, CompactAndRupeesTakeDecimals)
{
    // The decimals apply to the figure after scaling: 12.3456789 Cr at none is 12 Cr.
    EXPECT_EQ(DeskFormat::compact(123456789, 0), "12 Cr");
    EXPECT_EQ(DeskFormat::compact(1.2345678901234e13, 0), "12,34,568 Cr");
    EXPECT_EQ(DeskFormat::compact(250000, 1), "2.5 L");
    // The thousand unit always has one decimal.
    EXPECT_EQ(DeskFormat::compact(4567, 3), "4.6 K");
    EXPECT_EQ(DeskFormat::rupees(123456789, 0), "Rs 12 Cr");
    // The next unit is reached at the decimals asked for.
    EXPECT_EQ(DeskFormat::rupees(9999999, 0), "Rs 1 Cr");
    // 99.49999 L rounds to 99 and keeps its unit, where the 99.99999 L above rounds to 100 and
    // moves to Cr.
    EXPECT_EQ(DeskFormat::compact(9949999, 0), "99 L");
    // Fixed-point text rounds the stored value: 1.005 is stored just below,
    // 11.125 exactly (a tie rounds up).
    EXPECT_EQ(DeskFormat::compact(100500), "1.00 L");
    EXPECT_EQ(DeskFormat::compact(111250000), "11.13 Cr");
}

TEST(DeskFormatTest, MoneyPutsTheSignBeforeTheCurrency)
{
    // The rupees forms shorten with a unit, the amount forms write the figure out with two
    // decimals, and the signed forms add a plus to gains. The sign follows the rounded figure, so
    // -0.004 has none. The forms round separately: 99999.995 passes into 1.00 L when shortened but
    // stays at 99,999.99 when written out.
    const struct {
        std::optional<double> value;
        const char *rupees;
        const char *signedRupees;
        const char *amount;
        const char *signedAmount;
    } cases[] = {
        {250000, "Rs 2.50 L", "+Rs 2.50 L", "Rs 2,50,000.00", "+Rs 2,50,000.00"},
        {-4500, "-Rs 4.5 K", "-Rs 4.5 K", "-Rs 4,500.00", "-Rs 4,500.00"},
        {0.1, "Rs 0.10", "+Rs 0.10", "Rs 0.10", "+Rs 0.10"},
        {-0.1, "-Rs 0.10", "-Rs 0.10", "-Rs 0.10", "-Rs 0.10"},
        {376100000, "Rs 37.61 Cr", "+Rs 37.61 Cr", "Rs 37,61,00,000.00", "+Rs 37,61,00,000.00"},
        {-126, "-Rs 126", "-Rs 126", "-Rs 126.00", "-Rs 126.00"},
        {999, "Rs 999", "+Rs 999", "Rs 999.00", "+Rs 999.00"},
        {3348.48, "Rs 3.3 K", "+Rs 3.3 K", "Rs 3,348.48", "+Rs 3,348.48"},
        {0, "Rs 0", "Rs 0", "Rs 0.00", "Rs 0.00"},
        {-0.0, "Rs 0", "Rs 0", "Rs 0.00", "Rs 0.00"},
        {-0.004, "Rs 0.00", "Rs 0.00", "Rs 0.00", "Rs 0.00"},
        {0.005, "Rs 0.01", "+Rs 0.01", "Rs 0.01", "+Rs 0.01"},
        {99999.995, "Rs 1.00 L", "+Rs 1.00 L", "Rs 99,999.99", "+Rs 99,999.99"},
    };
    for (const auto &c : cases) {
        const std::string tag = c.value ? std::to_string(*c.value) : "null";
        EXPECT_EQ(DeskFormat::rupees(c.value).toStdString(), c.rupees) << tag;
        EXPECT_EQ(DeskFormat::signedRupees(c.value).toStdString(), c.signedRupees) << tag;
        EXPECT_EQ(DeskFormat::amount(c.value).toStdString(), c.amount) << tag;
        EXPECT_EQ(DeskFormat::signedAmount(c.value).toStdString(), c.signedAmount) << tag;
    }
}

TEST(DeskFormatTest, ExactFiguresRoundOnceFromTheFigureItself)
{
    // The doubles nearest 135.015 and 6.045 lie just below them, so the
    // double forms round those ties down; an exact figure rounds them up.
    const struct {
        // Kept as text, since a double literal would already have lost the exact tie that these
        // cases are about.
        const char *value;
        const char *amount;
        const char *signedAmount;
        const char *rupees;
        const char *signedRupees;
    } cases[] = {
        {"135.015", "Rs 135.02", "+Rs 135.02", "Rs 135.02", "+Rs 135.02"},
        {"604500", "Rs 6,04,500.00", "+Rs 6,04,500.00", "Rs 6.05 L", "+Rs 6.05 L"},
        {"-165536", "-Rs 1,65,536.00", "-Rs 1,65,536.00", "-Rs 1.66 L", "-Rs 1.66 L"},
        {"-0.004", "Rs 0.00", "Rs 0.00", "Rs 0.00", "Rs 0.00"},
        {"0", "Rs 0.00", "Rs 0.00", "Rs 0", "Rs 0"},
        {"99999.96", "Rs 99,999.96", "+Rs 99,999.96", "Rs 1.00 L", "+Rs 1.00 L"},
        {"9999999.5", "Rs 99,99,999.50", "+Rs 99,99,999.50", "Rs 1.00 Cr", "+Rs 1.00 Cr"},
        {"12345678.5", "Rs 1,23,45,678.50", "+Rs 1,23,45,678.50", "Rs 1.23 Cr", "+Rs 1.23 Cr"},
        {"43.75", "Rs 43.75", "+Rs 43.75", "Rs 43.75", "+Rs 43.75"},
    };
    for (const auto &c : cases) {
        // Dereferenced unchecked, so each string in the table must be a valid decimal.
        const Decimal value = *Decimal::fromString(QString::fromLatin1(c.value));
        EXPECT_EQ(DeskFormat::amount(value).toStdString(), c.amount) << c.value;
        EXPECT_EQ(DeskFormat::signedAmount(value).toStdString(), c.signedAmount) << c.value;
        EXPECT_EQ(DeskFormat::rupees(value).toStdString(), c.rupees) << c.value;
        EXPECT_EQ(DeskFormat::signedRupees(value).toStdString(), c.signedRupees) << c.value;
    }
    // The same 604500 as a double: divided by 100,000 it falls just below 6.045 and rounds down,
    // where the exact form in the table gives 6.05 L.
    EXPECT_EQ(DeskFormat::rupees(6.045e5), "Rs 6.04 L");
    EXPECT_EQ(DeskFormat::rupees(*Decimal::fromString(u"604500"), 0), "Rs 6 L");
    // Whole rupees, rounded once, halves away from zero.
    EXPECT_EQ(FigureFormat::amount(*Decimal::fromString(u"199999.5"), 0), "Rs 2,00,000");
    // The sign again follows the rounded figure: -12.4 keeps its minus as -12, -0.4 becomes a bare
    // 0.
    EXPECT_EQ(FigureFormat::amount(*Decimal::fromString(u"-12.4"), 0), "-Rs 12");
    EXPECT_EQ(FigureFormat::amount(*Decimal::fromString(u"-0.4"), 0), "Rs 0");
}

TEST(DeskFormatTest, SignedAndPercentSigns)
{
    // Inputs are already in percent, so 3.14159 reads 3.14% and is not multiplied by 100. The
    // unsigned form drops the minus as well as the plus: -0.5 reads 0.50%, and the direction has
    // to be shown some other way. The shown column is the number that the text stands for, at the
    // same decimals.
    const struct {
        std::optional<double> value;
        int decimals;
        const char *signedText;
        const char *percentText;
        const char *unsignedPercent;
        std::optional<double> shown;
    } cases[] = {
        {3.14159, 2, "+3.14", "+3.14%", "3.14%", 3.14},
        {12.3, 2, "+12.30", "+12.30%", "12.30%", 12.3},
        {-0.5, 2, "-0.50", "-0.50%", "0.50%", -0.5},
        {-2.5, 2, "-2.50", "-2.50%", "2.50%", -2.5},
        {0, 2, "0.00", "0.00%", "0.00%", 0},
        {-0.0, 2, "0.00", "0.00%", "0.00%", 0},
        // No change shown carries no sign.
        {-0.001, 2, "0.00", "0.00%", "0.00%", 0},
        {0.001, 2, "0.00", "0.00%", "0.00%", 0},
        {0.04, 1, "0.0", "0.0%", "0.0%", 0},
        {0.005, 2, "+0.01", "+0.01%", "0.01%", 0.01},
        {-0.006, 2, "-0.01", "-0.01%", "0.01%", -0.01},
        {1.25, 1, "+1.3", "+1.3%", "1.3%", 1.3},
        {1.35, 1, "+1.4", "+1.4%", "1.4%", 1.4},
        {7.5, 0, "+8", "+8%", "8%", 8},
        {-0.4, 0, "0", "0%", "0%", 0},
        {none, 2, "-", "-", "-", none},
    };
    for (const auto &c : cases) {
        const std::string tag = c.value ? std::to_string(*c.value) : "null";
        EXPECT_EQ(DeskFormat::signedNumber(c.value, c.decimals).toStdString(), c.signedText) << tag;
        EXPECT_EQ(DeskFormat::percent(c.value, c.decimals).toStdString(), c.percentText) << tag;
        EXPECT_EQ(DeskFormat::percent(c.value, c.decimals, false).toStdString(), c.unsignedPercent) << tag;
        // The number must round exactly as the text does, so that a choice made on its sign agrees
        // with what is read: 0.04 at one decimal is 0, not a small gain.
        EXPECT_EQ(DeskFormat::shownValue(c.value, c.decimals), c.shown) << tag;
    }
    // Zero shown is a positive zero, so a sign test of it is neutral.
    EXPECT_FALSE(std::signbit(*DeskFormat::shownValue(-0.001)));
}

TEST(DeskFormatTest, DatesInNepalTimeWithTheYearOnlyWhenNotCurrent)
{
    // Expected texts for one instant in each form. Midnight reads 12:00 AM and half past noon
    // 12:30 PM, and an invalid instant gives the dash in all four.
    const struct {
        QDateTime instant;
        const char *date;
        const char *day;
        const char *time;
        const char *dateTime;
    } cases[] = {
        {nepal(2024, 3, 5, 13, 5), "Mar 5", "Tue, Mar 5", "1:05 PM", "Tue, Mar 5, 1:05 PM"},
        {nepal(2023, 3, 5, 13, 5), "Mar 5, 2023", "Sun, Mar 5, 2023", "1:05 PM", "Sun, Mar 5, 2023, 1:05 PM"},
        {nepal(2024, 12, 31, 0, 0), "Dec 31", "Tue, Dec 31", "12:00 AM", "Tue, Dec 31, 12:00 AM"},
        {nepal(2024, 1, 1, 12, 30), "Jan 1", "Mon, Jan 1", "12:30 PM", "Mon, Jan 1, 12:30 PM"},
        // 20:00 UTC on 31 Dec 2023 is already 1:45 AM on 1 Jan 2024 in Nepal.
        {QDateTime(QDate(2023, 12, 31), QTime(20, 0), Qt::UTC), "Jan 1", "Mon, Jan 1", "1:45 AM",
            "Mon, Jan 1, 1:45 AM"},
        {QDateTime(), "-", "-", "-", "-"},
    };
    for (const auto &c : cases) {
        const std::string tag = c.instant.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(DeskFormat::date(c.instant, now2024).toStdString(), c.date) << tag;
        EXPECT_EQ(DeskFormat::day(c.instant, now2024).toStdString(), c.day) << tag;
        // The time form shows no year, so it needs no current time.
        EXPECT_EQ(DeskFormat::time(c.instant).toStdString(), c.time) << tag;
        EXPECT_EQ(DeskFormat::dateTime(c.instant, now2024).toStdString(), c.dateTime) << tag;
    }
    // The current year is Nepal's: at 19:00 UTC on 31 Dec 2023 it is 2024 there.
    const QDateTime newYearInNepal(QDate(2023, 12, 31), QTime(19, 0), Qt::UTC);
    // 19:00 UTC plus 5:45 is 00:45 on 1 January 2024, so the year is dropped; judged by the UTC
    // year, 2023, it would be shown.
    EXPECT_EQ(DeskFormat::date(nepal(2024, 2, 1), newYearInNepal), "Feb 1");
    // A calendar day reads the same way.
    EXPECT_EQ(DeskFormat::date(QDate(2024, 2, 1), 2024), "Feb 1");
    // The QDate form takes the current year as a number and involves no time zone; a null date
    // gives the dash.
    EXPECT_EQ(DeskFormat::date(QDate(2023, 12, 30), 2024), "Dec 30, 2023");
    EXPECT_EQ(DeskFormat::date(QDate(), 2024), "-");
}

TEST(DeskFormatTest, DataDateCaptions)
{
    // Dates written as yyyy-MM-dd are picked out of the text and the words around them dropped.
    // One distinct date reads with its weekday, even when it occurs twice; several read as a range
    // from first to last, leaving out those between. Each end drops its year by itself, as in "Dec
    // 28, 2023 to Jan 4". Without such a date the text is only trimmed, and 2023-7-1 does not
    // count as one because it lacks the leading zeros.
    const struct {
        const char *text;
        const char *expected;
    } cases[] = {
        {"2023-07-01 to 2023-07-14", "Jul 1, 2023 to Jul 14, 2023"},
        {"Data as of 2023-07-14", "Fri, Jul 14, 2023"},
        {"2023-07-14 / 2023-07-14", "Fri, Jul 14, 2023"},
        {"from 2023-07-01, 2023-07-05 and 2023-07-14", "Jul 1, 2023 to Jul 14, 2023"},
        {"2024-05-01 - 2024-06-02", "May 1 to Jun 2"},
        {"2024-06-02", "Sun, Jun 2"},
        {"2023-12-28 to 2024-01-04", "Dec 28, 2023 to Jan 4"},
        // Out-of-range days and months roll over.
        {"2023-02-30", "Thu, Mar 2, 2023"},
        {"2023-13-01", "Mon, Jan 1"},
        {"  latest session  ", "latest session"},
        {"", ""},
        {"   ", ""},
        {"2023-7-1", "2023-7-1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DeskFormat::dataDate(QString::fromUtf8(c.text), now2024).toStdString(), c.expected) << c.text;
}

TEST(DeskFormatTest, ChartNamesSayWhatTheyShowAndTheLastValue)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero is a real last value and is shown; only a missing value or NaN reads "no data".
    const struct {
        std::optional<double> last;
        const char *expected;
    } cases[] = {
        {2345.678, "NEPSE Index, 1D: last 2,345.68"},
        {0.0, "NEPSE Index, 1D: last 0.00"},
        {std::nullopt, "NEPSE Index, 1D: no data"},
        {nan, "NEPSE Index, 1D: no data"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DeskFormat::chartName(QStringLiteral("NEPSE Index, 1D"), c.last).toStdString(), c.expected);
}

TEST(DeskFormatTest, SectorNames)
{
    // The name is cleaned first: a trailing "Index" or "Sub Index" goes, whatever its case or
    // spacing and even when joined on, and runs of white space become one space. Known spellings
    // then map to one full and one brief name, so "Dev Banks" and "Development Bank Index" agree.
    // An unknown name such as "Foo Bar" keeps its cleaned form in both. Where cleaning would leave
    // nothing, as with "Sub Index" or blanks, the input comes back unchanged.
    const struct {
        const char *name;
        const char *full;
        const char *brief;
    } cases[] = {
        {"Hydro Power Sub Index", "Hydropower", "Hydropower"},
        {"Hotels & Tourism Index", "Hotels & Tourism", "Hotels"},
        {"Hotels And Tourism", "Hotels & Tourism", "Hotels"},
        {"BankingSubIndex", "Banking", "Banking"},
        {"Banking SUBINDEX", "Banking", "Banking"},
        {"Banking sub   index", "Banking", "Banking"},
        {"Foo  Bar Index", "Foo Bar", "Foo Bar"},
        {"  Commercial\tBanks ", "Commercial Banks", "Banks"},
        {"Development Bank Index", "Development Banks", "Dev banks"},
        {"Dev Banks", "Development Banks", "Dev banks"},
        {"Manufacturing & Processing", "Manufacturing", "Manufacturing"},
        {"Manufacturing And Processing Index", "Manufacturing", "Manufacturing"},
        {"Non Life Insurance", "Non-Life Insurance", "Non-life"},
        {"Non-Life Insurance Sub Index", "Non-Life Insurance", "Non-life"},
        {"Life Insurance", "Life Insurance", "Life ins."},
        {"Microfinance Index", "Microfinance", "Microfinance"},
        {"Mutual Fund", "Mutual Funds", "Mutual funds"},
        {"Tradings", "Trading", "Trading"},
        {"Others Index", "Others", "Others"},
        {"Finance", "Finance", "Finance"},
        {"Investment", "Investment", "Investment"},
        {"NEPSE Index", "NEPSE", "NEPSE"},
        {"   ", "   ", "   "},
        {"Sub Index", "Sub Index", "Sub Index"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(deskSectorName(QString::fromUtf8(c.name)).toStdString(), c.full) << c.name;
        // The second argument asks for the brief name.
        EXPECT_EQ(deskSectorName(QString::fromUtf8(c.name), true).toStdString(), c.brief) << c.name;
    }
}
