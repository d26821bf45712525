/*
 * Pins the exact text in which portfolio figures are shown, from grouped amounts and signed rupees
 * to dates, day spans and title-cased names. The tests are mostly tables of an input and its
 * expected string, run through the static functions of Pv3Format, so a new rule usually means one
 * more row. Numbers enter as text through dec(), which keeps a half such as 999.995 exact where
 * rounding is at stake. The tests share no state and can run in any order.
 */
#include "market/portfolio/pv3format.h"
#include "portfoliotesting.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::portfoliotesting;

TEST(Pv3Format, AmountsGroupTheIndianWayAndKeepTheSign)
{
    // Rounding comes before grouping and sends halves away from zero: 999.995 becomes 1000.00 and
    // then gains its comma. The sign follows the unrounded value, so -0.004 keeps its minus while
    // a negative zero shows none.
    const struct {
        const char *value;
        int decimals;
        const char *text;
    } cases[] = {
        {"999", 0, "999"},
        {"1000", 0, "1,000"},
        {"99999", 0, "99,999"},
        {"100000", 0, "1,00,000"},
        {"1234567", 0, "12,34,567"},
        {"12345678", 0, "1,23,45,678"},
        {"1234567.891", 2, "12,34,567.89"},
        {"999.995", 2, "1,000.00"},
        {"0.125", 2, "0.13"},
        {"-0.125", 2, "-0.13"},
        {"-1234.5", 2, "-1,234.50"},
        {"-0.004", 2, "-0.00"},
        {"0", 0, "0"},
        {"0", 2, "0.00"},
        {"-0", 2, "0.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Pv3Format::amount(dec(c.value), c.decimals), QString::fromUtf8(c.text)) << c.value;
}

TEST(Pv3Format, UnitsRupeesSignedRupeesAndPercent)
{
    // Units drop the decimals when whole and otherwise take two, even if that leaves 0.00. Signed
    // rupees round to whole rupees but take the sign first, so -0.4 reads "- Rs 0"; percentages
    // are signed the same way and are not grouped.
    const struct {
        QString text;
        const char *expected;
    } cases[] = {
        {Pv3Format::units(dec("10")), "10"},
        {Pv3Format::units(dec("1500")), "1,500"},
        {Pv3Format::units(dec("10.25")), "10.25"},
        {Pv3Format::units(dec("12.5")), "12.50"},
        {Pv3Format::units(dec("1234.5")), "1,234.50"},
        {Pv3Format::units(dec("0.0001")), "0.00"},
        {Pv3Format::rupees(dec("1234567.891")), "Rs 12,34,567.89"},
        {Pv3Format::rupees(dec("-1234.5")), "Rs -1,234.50"},
        {Pv3Format::rupees(dec("100"), 0), "Rs 100"},
        {Pv3Format::rupees(dec("99.5"), 0), "Rs 100"},
        {Pv3Format::signedRupees(dec("1200")), "+ Rs 1,200"},
        {Pv3Format::signedRupees(dec("0")), "+ Rs 0"},
        {Pv3Format::signedRupees(dec("-1234.4")), "- Rs 1,234"},
        {Pv3Format::signedRupees(dec("-0.4")), "- Rs 0"},
        {Pv3Format::signedRupees(dec("1234567.5")), "+ Rs 12,34,568"},
        {Pv3Format::percent(dec("3.456")), "+3.46%"},
        {Pv3Format::percent(dec("-1.2")), "-1.20%"},
        {Pv3Format::percent(dec("0")), "+0.00%"},
        {Pv3Format::percent(dec("-0.001")), "-0.00%"},
        {Pv3Format::percent(dec("12345.6"), 1), "+12345.6%"},
        {Pv3Format::percent(dec("28.45"), 0), "+28%"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected));
}

// One unit reads in the singular ("1 unit", not "1 units"); every other count,
// fractions and zero too, in the plural.
TEST(Pv3Format, UnitCountsTakeTheirNoun)
{
    // The noun goes by the value, not by how it is written, so 1.00 is singular too.
    const struct {
        const char *value;
        const char *text;
    } cases[] = {
        {"1", "1 unit"},
        {"1.00", "1 unit"},
        {"2", "2 units"},
        {"0", "0 units"},
        {"1.5", "1.50 units"},
        {"0.5", "0.50 units"},
        {"1500", "1,500 units"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Pv3Format::unitCount(dec(c.value)), QString::fromUtf8(c.text)) << c.value;
}

TEST(Pv3Format, DatesAndDaySpans)
{
    EXPECT_EQ(Pv3Format::date(QDate(2024, 3, 1)), QStringLiteral("1 Mar 2024"));
    EXPECT_EQ(Pv3Format::date(QDate(2025, 12, 31)), QStringLiteral("31 Dec 2025"));
    // 20:00 UTC on 4 Jan is already 5 Jan in Nepal.
    EXPECT_EQ(Pv3Format::date(QDateTime(QDate(2025, 1, 4), QTime(20, 0), Qt::UTC)), QStringLiteral("5 Jan 2025"));
    // 18:14 UTC is 23:59 in Nepal (UTC+5:45), the last minute before the date changes.
    EXPECT_EQ(Pv3Format::date(QDateTime(QDate(2025, 1, 4), QTime(18, 14), Qt::UTC)), QStringLiteral("4 Jan 2025"));

    // Months are whole blocks of 30 days (59 / 30 gives 1), years have 365. One decimal is shown
    // from 365 to 729 days, where 729 / 365 = 1.997 rounds to 2.0; from 730 on the years are
    // whole. The noun stays plural even for 1.
    const struct {
        qint64 days;
        const char *text;
    } spans[] = {
        {0, "0 days"},
        {1, "1 days"},
        {29, "29 days"},
        {30, "1 months"},
        {59, "1 months"},
        {364, "12 months"},
        {365, "1.0 years"},
        {400, "1.1 years"},
        {729, "2.0 years"},
        {730, "2 years"},
        {1100, "3 years"},
    };
    for (const auto &c : spans)
        EXPECT_EQ(Pv3Format::relativeDays(c.days), QString::fromUtf8(c.text)) << c.days;
}

TEST(Pv3Format, TitleCaseLeavesCapitalWordsAlone)
{
    // Runs of blanks shrink to one space and the ends are trimmed. Just the first letter of a word
    // is raised and the rest is kept, which is how LTD and the inner capital of mcDonald survive;
    // an apostrophe starts no new word.
    const struct {
        const char *text;
        const char *expected;
    } cases[] = {
        {"  nepal \t bank   LTD ", "Nepal Bank LTD"},
        {"a", "A"},
        {"", ""},
        {"   ", ""},
        {"NABIL", "NABIL"},
        {"mcDonald", "McDonald"},
        {"dad's account", "Dad's Account"},
        {"long 2024", "Long 2024"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Pv3Format::titleCase(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}
