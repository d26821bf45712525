/*
 * Checks the text and number formatting used on the stock page: dates, large rupee amounts, news
 * lines and the split between buyers and sellers. Each test runs a table of inputs through one
 * function. The date functions take the current moment as an argument, so the results do not
 * depend on the day the tests run. Input that cannot be read falls back to a dash, the given text
 * or an even split, depending on the function.
 */
#include "features/stock_detail/deskstockformat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tessaron;

namespace {

// Noon UTC on 1 March is 17:45 in Nepal, so the year is the same on either clock and far from a
// change of year.
QDateTime noonIn(int year)
{
    return QDateTime(QDate(year, 3, 1), QTime(12, 0), Qt::UTC);
}

} // namespace

// The year is left out when it is the current one. Text that is no complete ISO date, or names an
// impossible one such as 2024-13-40, comes back trimmed, and blank text becomes a dash.
TEST(DeskStockFormat, IsoDatesReadAsTheMarketsDay)
{
    struct Case {
        QString text;
        // The year in which the date is read, not the year of the date.
        int year;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("2024-07-15"), 2024, QStringLiteral("Jul 15")},
        {QStringLiteral("2024-07-15"), 2025, QStringLiteral("Jul 15, 2024")},
        {QStringLiteral("  2024-07-15  "), 2023, QStringLiteral("Jul 15, 2024")},
        {QStringLiteral("2024-07-15T10:30:00"), 2024, QStringLiteral("Jul 15")},
        {QStringLiteral("2024-07-15 10:30"), 2024, QStringLiteral("Jul 15")},
        // 20:00 UTC is past Nepal's midnight: the next day there.
        {QStringLiteral("2024-07-15T20:00:00Z"), 2024, QStringLiteral("Jul 16")},
        {QStringLiteral("2081/03/31"), 2024, QStringLiteral("2081/03/31")},
        {QStringLiteral("  soon "), 2024, QStringLiteral("soon")},
        {QStringLiteral("2024-13-40"), 2024, QStringLiteral("2024-13-40")},
        {QStringLiteral("2024-07-15x"), 2024, QStringLiteral("2024-07-15x")},
        {QStringLiteral("2024"), 2024, QStringLiteral("2024")},
        {QStringLiteral("   "), 2024, QStringLiteral("-")},
        {QString(), 2024, QStringLiteral("-")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(deskstockformat::isoDate(c.text, noonIn(c.year)), c.shown)
            << c.text.toStdString() << " in " << c.year;
}

// One crore is 10 million. From 100 crore up the decimals go: 12,345,678,901 is 1,234.57 crore,
// shown as 1,235. One rupee below that limit still gets two decimals, which round up to 100.00.
// The minus sign goes before Rs.
TEST(DeskStockFormat, BigAmountsInWholeCrores)
{
    const std::pair<std::optional<double>, QString> cases[] = {
        {12'345'678'901.0, QStringLiteral("Rs 1,235 Cr")},
        {1'000'000'000.0, QStringLiteral("Rs 100 Cr")},
        {-12'345'678'901.0, QStringLiteral("-Rs 1,235 Cr")},
        {999'999'999.0, QStringLiteral("Rs 100.00 Cr")},
        {0.0, QStringLiteral("Rs 0")},
        {std::nullopt, QStringLiteral("-")},
        {std::numeric_limits<double>::quiet_NaN(), QStringLiteral("-")},
        {std::numeric_limits<double>::infinity(), QStringLiteral("-")},
    };
    // The -1 appears only in the failure message, in place of a missing amount.
    for (const auto &[amount, shown] : cases)
        EXPECT_EQ(deskstockformat::bigRupees(amount), shown) << (amount ? *amount : -1);
}

// Like isoDate() but with the weekday. Text that is no date comes back exactly as given: "
// 2081-03-31 BS" keeps its leading blank, which isoDate() would trim.
TEST(DeskStockFormat, HistoryDaysKeepATextThatIsNoDate)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("2024-07-15"), QStringLiteral("Mon, Jul 15")},
        {QStringLiteral("2023-07-14"), QStringLiteral("Fri, Jul 14, 2023")},
        {QStringLiteral("2024-07-15T00:00:00"), QStringLiteral("Mon, Jul 15")},
        {QStringLiteral("15/07/2024"), QStringLiteral("15/07/2024")},
        {QStringLiteral(" 2081-03-31 BS"), QStringLiteral(" 2081-03-31 BS")},
    };
    for (const auto &[text, shown] : cases)
        EXPECT_EQ(deskstockformat::isoDay(text, noonIn(2024)), shown) << text.toStdString();
}

// The dot separates two parts and so appears only when both are there. A blank date drops out here
// instead of turning into the dash that isoDate() gives, and with neither part the line is empty.
TEST(DeskStockFormat, NewsMetaLeavesOutWhatIsMissing)
{
    struct Case {
        QString source, date, meta;
    };
    const Case cases[] = {
        {QStringLiteral(" NEPSE "), QStringLiteral("2024-07-15"), QStringLiteral("NEPSE  \u00B7  Jul 15")},
        {QString(), QStringLiteral("2081/03/31"), QStringLiteral("2081/03/31")},
        {QStringLiteral("SEBON"), QStringLiteral("  "), QStringLiteral("SEBON")},
        {QStringLiteral("  "), QString(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(deskstockformat::newsMeta(c.source, c.date, noonIn(2024)), c.meta) << c.source.toStdString();
}

// The share is the left side in thousandths: 3 to 1 gives 750. A side with nothing still gets 1,
// so 0 to 5 gives 1 and 5 to 0 gives 999. When the sum is 0, as for 0 to 0 or -1 to 1, or is not a
// number, the split is even.
TEST(DeskStockFormat, SplitSharesKeepBothSidesVisible)
{
    struct Case {
        double left, right;
        int share;
    };
    const Case cases[] = {{0, 0, 500}, {0, 5, 1}, {5, 0, 999}, {3, 1, 750}, {1, 3, 250}, {1, 1999, 1}, {1, 1, 500},
        {-1, 1, 500}, {std::nan(""), 1, 500}};
    for (const Case &c : cases)
        EXPECT_EQ(deskstockformat::splitShare(c.left, c.right), c.share) << c.left << " : " << c.right;
}

// Unlike splitShare(), these texts do reach 0.0 and 100.0. Rounding each side alone means they
// need not add up to 100: for 1 to 1999 they are 0.05 and 99.95, shown as 0.1 and 100.0. An empty
// book reads 50.0 on both sides.
TEST(DeskStockFormat, BuyersAndSellersShareTheBook)
{
    struct Case {
        qint64 buy, sell;
        QString buyers, sellers;
    };
    const Case cases[] = {{0, 0, QStringLiteral("50.0"), QStringLiteral("50.0")},
        {3, 1, QStringLiteral("75.0"), QStringLiteral("25.0")}, {1, 2, QStringLiteral("33.3"), QStringLiteral("66.7")},
        {2, 1, QStringLiteral("66.7"), QStringLiteral("33.3")}, {1, 0, QStringLiteral("100.0"), QStringLiteral("0.0")},
        // Each side rounds on its own.
        {1, 1999, QStringLiteral("0.1"), QStringLiteral("100.0")}};
    for (const Case &c : cases) {
        EXPECT_EQ(deskstockformat::buyersPercent(c.buy, c.sell), c.buyers) << c.buy << " : " << c.sell;
        EXPECT_EQ(deskstockformat::sellersPercent(c.buy, c.sell), c.sellers) << c.buy << " : " << c.sell;
    }
}
