/*
 * Checks how one broker's bought and sold totals in one stock become a row, and how a set of such
 * rows is ordered, totalled and searched for related rows. The first test turns single entries
 * into rows for a chosen side. The second loads one list and puts all its questions to the same
 * object, so the change to money order is already made when the related lists are read.
 */
#include "features/smart_money/smflowrows.h"

#include <QVariant>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

AccDistEntry entry(const char *symbol, const char *broker, qint64 buyQty, double buyAmt, qint64 sellQty, double sellAmt)
{
    AccDistEntry e;
    e.symbol = QString::fromLatin1(symbol);
    e.brokerId = QString::fromLatin1(broker);
    e.buyQty = buyQty;
    e.buyAmt = buyAmt;
    e.sellQty = sellQty;
    e.sellAmt = sellAmt;
    return e;
}

} // namespace

TEST(SmFlowRow, Measures_KeptOnTheBuySide_ExtraSoldOnTheSellSide)
{
    // In the first case 1000 bought less 400 sold leaves 600 units, the money is 500000 - 210000 =
    // 290000, the average is 500000 / 1000 = 500 and the percentage is 600 / 1000 = 60. On the
    // sell side the two roles swap. The differences carry no sign: with nothing bought, 0 against
    // 400 gives 400.
    const struct {
        bool buySide;
        AccDistEntry entry;
        qint64 units;
        double amount, average, percent;
        int brokerNumber;
    } cases[] = {
        {true, entry("NABIL", "58", 1000, 500000, 400, 210000), 600, 290000, 500, 60.0, 58},
        {true, entry("NABIL", "58", 0, 0, 400, 210000), 400, 210000, 0, 0.0, 58}, // nothing bought: no average, 0 %
        {false, entry("NICA", "7", 400, 200000, 1000, 480000), 600, 280000, 480, 60.0, 7},
        {false, entry("NICA", "7", 400, 200000, 0, 0), 400, 200000, 0, 0.0, 7}, // nothing sold
        {true, entry("HIDCL", "x1", 10, 3000, 5, 3000), 5, 0, 300, 50.0, 0}, // equal money: 0; a non-number id: 0
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.entry.symbol.toStdString() << " " << c.entry.buyQty << "/" << c.entry.sellQty);
        const auto row = SmFlowRow::of(c.entry, c.buySide);
        EXPECT_EQ(row.key, c.entry.symbol + QLatin1Char('|') + c.entry.brokerId);
        EXPECT_EQ(row.units, c.units);
        EXPECT_DOUBLE_EQ(row.amount, c.amount);
        EXPECT_DOUBLE_EQ(row.average, c.average);
        EXPECT_DOUBLE_EQ(row.percent, c.percent);
        EXPECT_EQ(row.brokerNumber, c.brokerNumber);
    }
}

TEST(SmFlowRows, OrderSummaryAndTheInspectorsLists)
{
    SmFlowRows flow;
    // The repeated A|1 has 999 units, so it would lead the order if it replaced the first one.
    QList<AccDistEntry> entries {entry("A", "1", 100, 1000, 0, 0), entry("A", "2", 300, 2000, 0, 0),
        entry("B", "1", 200, 9000, 0, 0), entry("A", "1", 999, 1, 0, 0) /* a page repeating a row */};
    for (int i = 0; i < 6; ++i)
        entries.append(entry(qPrintable(QStringLiteral("S%1").arg(i)), "1", 10, 100.0 * (i + 1), 0, 0));
    flow.setRows(entries);

    QStringList byUnits;
    for (const auto &row : flow.sorted())
        byUnits.append(row.key);
    EXPECT_EQ(byUnits.mid(0, 3), (QStringList {"A|2", "B|1", "A|1"})) << "most units first, the repeat left out";
    EXPECT_EQ(flow.count(), 9);
    EXPECT_EQ(flow.stockCount(), 8);
    EXPECT_EQ(flow.brokerCount(), 2);
    // 100 + 300 + 200 for A|1, A|2 and B|1, plus six rows of 10.
    EXPECT_DOUBLE_EQ(flow.unitsTotal(), 660);

    flow.setByAmount(true);
    EXPECT_EQ(flow.sorted().first().key, QStringLiteral("B|1")) << "by money, largest first";

    const QVariantList sameStock = flow.sameStock(QStringLiteral("A|1"));
    ASSERT_EQ(sameStock.size(), 1);
    EXPECT_EQ(sameStock.first().value<SmFlowRow>().key, QStringLiteral("A|2"));

    // Broker 1 is in seven other stocks: five, the most money first.
    QStringList sameBroker;
    // S0 and S1, with 100 and 200, fall outside the five, and the row asked about is not listed.
    for (const QVariant &row : flow.sameBroker(QStringLiteral("A|1")))
        sameBroker.append(row.value<SmFlowRow>().symbol);
    EXPECT_EQ(sameBroker, (QStringList {"B", "S5", "S4", "S3", "S2"}));
    EXPECT_TRUE(flow.sameBroker(QStringLiteral("gone")).isEmpty());
}
