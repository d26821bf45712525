/*
 * Checks the table functions behind the broker accumulation views: rowOf turns an entry into
 * display texts, afterTap picks the next sort from a header tap, and sorted orders entries by the
 * keys of a table kind. Inputs are built by hand and compared with literal results, without a
 * model, server or event loop. The kinds differ in cell order, signs and divisors, so expectations
 * on rows and sorting name the kind they hold for.
 */
#include "features/broker_accumulation/accdisttable.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::accdisttable;

namespace {

// The numbers go in as bought shares, bought rupees, sold shares, sold rupees. Literals convert
// silently between the types, so a swapped pair would compile and only change the results.
AccDistEntry entry(
    QString symbol, QString brokerId, QString name, qint64 buyQty, double buyAmt, qint64 sellQty, double sellAmt)
{
    AccDistEntry e;
    e.symbol = std::move(symbol);
    e.brokerId = std::move(brokerId);
    e.brokerName = std::move(name);
    e.buyQty = buyQty;
    e.buyAmt = buyAmt;
    e.sellQty = sellQty;
    e.sellAmt = sellAmt;
    return e;
}

QStringList symbols(const QList<AccDistEntry> &entries)
{
    QStringList list;
    for (const auto &e : entries)
        list << e.symbol;
    return list;
}

// Share counts are no money: no "Rs", and under a thousand they show whole.
TEST(AccDistTable, QuantityAndAmountCellsAtTheirThresholds)
{
    const struct {
        qint64 quantity;
        const char *text;
    } quantities[] = {
        {0, "0"},
        {700, "700"},
        {999, "999"},
        {1000, "1.0 K"},
        {2500, "2.5 K"},
        {12345, "12.3 K"},
        {99999, "1.00 L"},
        {100000, "1.00 L"},
        {1234567, "12.35 L"},
        {25000000, "2.50 Cr"},
    };
    // Cell 5 of a slow row is the bought quantity. In thousands 99,999 would round to "100.0 K";
    // it has to move up to "1.00 L" instead.
    for (const auto &c : quantities)
        EXPECT_EQ(rowOf(entry("A", "1", "", c.quantity, 0, 0, 0), AccDistTableKind::slow).cells[5],
            QString::fromLatin1(c.text))
            << c.quantity;

    const struct {
        double amount;
        const char *text;
    } amounts[] = {
        {0, "Rs 0"},
        {512, "Rs 512"},
        {999, "Rs 999"},
        {1000, "Rs 1.0 K"},
        {12340, "Rs 12.3 K"},
        {100000, "Rs 1.00 L"},
        {350000, "Rs 3.50 L"},
        {10000000, "Rs 1.00 Cr"},
        {25000000, "Rs 2.50 Cr"},
        // Crore is the largest unit, grouped the Indian way.
        {123456789012, "Rs 12,345.68 Cr"},
    };
    // Cell 8 is the sold amount. The largest case is 123,456,789,012 / 10,000,000, which rounds to
    // 12,345.68 crore.
    for (const auto &c : amounts)
        EXPECT_EQ(
            rowOf(entry("A", "1", "", 0, 0, 1, c.amount), AccDistTableKind::slow).cells[8], QString::fromLatin1(c.text))
            << c.amount;
}

TEST(AccDistTable, ShortTimeframeLabels)
{
    const struct {
        AccDistTimeframe timeframe;
        const char *label;
    } cases[] = {
        {AccDistTimeframe::oneDay, "1D"},
        {AccDistTimeframe::threeDay, "3D"},
        {AccDistTimeframe::oneWeek, "1W"},
        {AccDistTimeframe::oneMonth, "1M"},
        {AccDistTimeframe::threeMonth, "3M"},
        {AccDistTimeframe::sixMonth, "6M"},
        {AccDistTimeframe::oneYear, "1Y"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shortTimeframeLabel(c.timeframe), QString::fromLatin1(c.label));
}

TEST(AccDistTable, RowsOfEachTable)
{
    // More rupees sold than bought while more shares were bought.
    const AccDistEntry odd = entry("NABIL", " 58 ", "", 3000, 600000, 1000, 900000);
    // Net is bought less sold: 3,000 - 1,000 shares gives "2.0 K", and 600,000 - 900,000 rupees
    // gives -300,000, which this table shows without its sign. The percentage is net over bought
    // shares, 2,000 / 3,000, and the rate is bought rupees per bought share, 600,000 / 3,000.
    EXPECT_EQ(rowOf(odd, AccDistTableKind::slow).cells,
        (QStringList {"58", "2.0 K", "Rs 3.00 L", "66.67 %", "200.00", "3.0 K", "Rs 6.00 L", "1.0 K", "Rs 9.00 L"}));
    // The first cell of a slow row takes the trimmed name, then the trimmed id, then a dash when
    // both are blank.
    EXPECT_EQ(rowOf(entry("A", "  ", " ", 1, 1, 0, 0), AccDistTableKind::slow).cells[0], QStringLiteral("\u2014"));
    EXPECT_EQ(rowOf(entry("A", "7", " Seven Capital ", 1, 1, 0, 0), AccDistTableKind::slow).cells[0],
        QStringLiteral("Seven Capital"));

    const AccDistEntry unbought = entry("HDL", "12", "Twelve", 0, 0, 2500, 500000);
    // With nothing bought there is no divisor, so percentage and rate become zero.
    EXPECT_EQ(rowOf(unbought, AccDistTableKind::accumulation).cells,
        (QStringList {"12", "2.5 K", "Rs 5.00 L", "0.00 %", "0.00", "0", "Rs 0", "2.5 K", "Rs 5.00 L", "Twelve"}));
    // The distribution row divides by the sold side: 2,500 / 2,500 shares is 100 % and 500,000 /
    // 2,500 is a rate of 200. Here the negative net keeps its minus, placed before "Rs".
    EXPECT_EQ(rowOf(unbought, AccDistTableKind::distribution).cells,
        (QStringList {
            "12", "-2.5 K", "-Rs 5.00 L", "100.00 %", "200.00", "0", "Rs 0", "2.5 K", "Rs 5.00 L", "Twelve"}));
    const AccDistEntry unsold = entry("HDL", "12", "Twelve", 100, 1000, 0, 0);
    EXPECT_EQ(rowOf(unsold, AccDistTableKind::distribution).cells[3], QStringLiteral("0.00 %"));
    EXPECT_EQ(rowOf(unsold, AccDistTableKind::distribution).cells[4], QStringLiteral("0.00"));
    EXPECT_EQ(rowOf(entry("HDL", "12", "", 2, 2469, 0, 0), AccDistTableKind::accumulation).cells[4], u"1,234.50")
        << "a rate is grouped";
}

TEST(AccDistTable, SortCycle)
{
    using K = AccDistTableKind;
    using C = AccDistColumn;
    using O = AccDistSortOrder;
    // A first tap on a column starts at that column's own order, ascending for symbol and broker
    // name and descending for the others listed; the order of the column left behind does not
    // carry over. Further taps on the same column flip between the two orders and do not return to
    // unsorted.
    const struct {
        K kind;
        Sort before;
        C tapped;
        Sort after;
    } cases[] = {
        {K::slow, {}, C::symbol, {C::symbol, O::ascending}},
        {K::slow, {}, C::netQty, {C::netQty, O::descending}},
        {K::slow, {C::netQty, O::descending}, C::netQty, {C::netQty, O::ascending}},
        {K::slow, {C::netQty, O::ascending}, C::netQty, {C::netQty, O::descending}},
        {K::slow, {C::symbol, O::ascending}, C::broker, {C::broker, O::descending}},
        {K::accumulation, {}, C::brokerName, {C::brokerName, O::ascending}},
        {K::accumulation, {}, C::broker, {C::broker, O::descending}},
        {K::distribution, {C::symbol, O::ascending}, C::symbol, {C::symbol, O::descending}},
        {K::distribution, {}, C::percent, {C::percent, O::descending}},
    };
    for (const auto &c : cases) {
        const Sort after = afterTap(c.before, c.tapped, c.kind);
        EXPECT_EQ(after.column, c.after.column) << int(c.kind) << " " << int(c.tapped);
        EXPECT_EQ(after.order, c.after.order) << int(c.kind) << " " << int(c.tapped);
    }
}

TEST(AccDistTable, SortKeysOfEachTable)
{
    // Net shares are 400, 900 and 50. The row "C" has no broker name and "a" has no sales, which
    // brings the fallback to the id and the zero for a missing divisor into the sort.
    const QList<AccDistEntry> rows {
        entry("B", "100", "beta", 500, 50000, 100, 60000), // net amount -10,000
        entry("a", "58", "Alpha", 900, 90000, 0, 0),
        entry("C", "7", "", 200, 40000, 150, 15000),
    };
    using K = AccDistTableKind;
    using C = AccDistColumn;
    using O = AccDistSortOrder;
    const struct {
        K kind;
        C column;
        O order;
        QStringList expected;
    } cases[] = {
        {K::slow, C::symbol, O::ascending, {"B", "C", "a"}}, // character codes
        {K::slow, C::broker, O::ascending, {"C", "a", "B"}}, // "7", "alpha", "beta": case ignored
        {K::accumulation, C::broker, O::ascending, {"B", "a", "C"}}, // ids as text: "100" < "58" < "7"
        {K::slow, C::netAmt, O::descending, {"a", "C", "B"}}, // signed: the negative one last
        {K::distribution, C::netAmt, O::descending, {"a", "C", "B"}}, // absolute: 90,000, 25,000, 10,000
        {K::slow, C::netQty, O::ascending, {"C", "B", "a"}},
        {K::slow, C::avgRate, O::descending, {"C", "B", "a"}}, // 200, 100, 100
        {K::distribution, C::avgRate, O::descending, {"B", "C", "a"}}, // sell rates 600, 100, 0
        {K::distribution, C::percent, O::descending, {"B", "C", "a"}}, // 400 %, 33 %, 0 without sales
        {K::accumulation, C::brokerName, O::ascending, {"C", "a", "B"}}, // "", "Alpha", "beta"
        {K::slow, C::sellAmt, O::ascending, {"a", "C", "B"}},
    };
    // Equal keys keep their input order: B and a both have a bought rate of 100 and stay in that
    // order when sorted descending.
    for (const auto &c : cases) {
        EXPECT_EQ(symbols(sorted(rows, c.kind, c.column, c.order)), c.expected)
            << int(c.kind) << " column " << int(c.column);
    }
    // Without a column, or with the order none, the input order comes back unchanged.
    EXPECT_EQ(symbols(sorted(rows, K::slow, std::nullopt, O::descending)), (QStringList {"B", "a", "C"}));
    EXPECT_EQ(symbols(sorted(rows, K::slow, C::symbol, O::none)), (QStringList {"B", "a", "C"}));
}

} // namespace
