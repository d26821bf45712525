/*
 * Runs the broker flow text helpers over tables of inputs and expected wording, many of them at
 * the points where the wording changes. Amounts and share counts get a unit, firm names lose their
 * legal endings, and a stock's buying and selling become a verdict, a share of the list and a
 * price comparison. entrySummary() joins the last three into sentences and leaves out those that
 * do not apply, so a change to one helper's wording can show up in the summary as well.
 */
#include "features/broker_flow/brokerflow.h"
#include "market/models/brokerstockentry.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::brokerflow;

namespace {

BrokerStockEntry dealt(qint64 buyQty, double buyAmt, qint64 sellQty, double sellAmt, double amount = 0)
{
    BrokerStockEntry entry;
    entry.buyQty = buyQty;
    entry.buyAmt = buyAmt;
    entry.sellQty = sellQty;
    entry.sellAmt = sellAmt;
    entry.amount = amount;
    return entry;
}

TEST(BrokerFlowKit, SharesAtEveryThreshold)
{
    // A share count is no money: the number style's units without "Rs", and
    // under a thousand the whole count ("700", never "0.7 K").
    const struct {
        // The unit follows the rounded figure: 99999 would be 100.0 K and so becomes 1.00 L, and
        // 9999999 would be 100.00 L and becomes 1.00 Cr. K carries one decimal, the larger units
        // two.
        qint64 count;
        const char *text;
    } cases[] = {
        {0, "0"},
        {700, "700"},
        {999, "999"},
        {-999, "-999"},
        {1000, "1.0 K"},
        {1050, "1.1 K"},
        {-1500, "-1.5 K"},
        {7500, "7.5 K"},
        {99999, "1.00 L"},
        {100000, "1.00 L"},
        {1234567, "12.35 L"},
        {9999999, "1.00 Cr"},
        {10000000, "1.00 Cr"},
        {25000000, "2.50 Cr"},
        {-123456789, "-12.35 Cr"},
        {123456789012, "12,345.68 Cr"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(brokerShares(c.count), QString::fromLatin1(c.text)) << c.count;
}

TEST(BrokerFlowKit, RupeesAtEveryThreshold)
{
    const struct {
        // A fraction is rounded before the unit is picked: 999.4 stays Rs 999, while 999.6 becomes
        // 1000 and so Rs 1.0 K. The minus sign goes in front of Rs and is dropped when the figure
        // rounds to zero, as for -0.4.
        double amount;
        const char *text;
    } cases[] = {
        {0, "Rs 0"},
        {-0.4, "Rs 0"},
        {950, "Rs 950"},
        {999.4, "Rs 999"},
        {999.6, "Rs 1.0 K"},
        {1000, "Rs 1.0 K"},
        {1500, "Rs 1.5 K"},
        {99999, "Rs 1.00 L"},
        {100000, "Rs 1.00 L"},
        {-250000, "-Rs 2.50 L"},
        {1234567, "Rs 12.35 L"},
        {10000000, "Rs 1.00 Cr"},
        {123456789, "Rs 12.35 Cr"},
        {999999999, "Rs 100.00 Cr"},
        {2500000000, "Rs 250.00 Cr"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(brokerRupees(c.amount), QString::fromLatin1(c.text)) << c.amount;
    EXPECT_EQ(price(1234.5), QStringLiteral("1,234.50"));
    EXPECT_EQ(price(1234567.891), QStringLiteral("12,34,567.89")) << "grouped the Indian way";
    EXPECT_EQ(price(0), QStringLiteral("0.00"));
}

TEST(BrokerFlowKit, ShortBrokerNames)
{
    const struct {
        // Endings come off from the right, whatever their case, with the dots, commas and brackets
        // around them, three at most. A name made up of endings alone comes back as it was, spaces
        // included.
        const char *name;
        const char *shortName;
    } cases[] = {
        {"Example Capital Pvt. Ltd.", "Example Capital"},
        {"Sample Securities (P.) Ltd.", "Sample Securities"},
        {"  Trim Stock Broking Limited  ", "Trim Stock Broking"},
        {"Alpha Markets Private Limited", "Alpha Markets"},
        {"Beta Co. Ltd.", "Beta"},
        {"Gamma Company Limited", "Gamma"},
        {"Delta, Ltd", "Delta"},
        {"EPSILON PVT", "EPSILON"},
        {"Zeta (Pvt)", "Zeta"},
        {"Limited", "Limited"}, // nothing would be left
        {"  Pvt. Ltd.  ", "  Pvt. Ltd.  "},
        {"Stack Ltd Pvt Limited Ltd", "Stack Ltd"}, // only three suffixes go
        {"Limitedness Traders", "Limitedness Traders"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shortBrokerName(QString::fromUtf8(c.name)), QString::fromUtf8(c.shortName)) << c.name;
}

TEST(BrokerFlowKit, VerdictsAndTheirTone)
{
    const struct {
        // The way to write the ratio is chosen before rounding. 199 against 100 is 1.99, below
        // double, and gets no number; 999 against 100 is 9.99 and reads 10.0x, but 100 against 10
        // is a full ten and reads 10x. The tone follows which side is larger, so keeping 0% after
        // rounding is still Good.
        qint64 bought;
        qint64 sold;
        const char *verdict;
        VerdictTone tone;
    } cases[] = {
        {0, 0, "No trades", VerdictTone::Neutral},
        {500, 0, "Only bought, did not sell", VerdictTone::Good},
        {0, 500, "Only sold, did not buy", VerdictTone::Bad},
        {300, 300, "Bought and sold the same", VerdictTone::Neutral},
        {1000, 250, "Kept 75% of what it bought", VerdictTone::Good},
        {1000, 1, "Kept 100% of what it bought", VerdictTone::Good},
        {1000, 999, "Kept 0% of what it bought", VerdictTone::Good},
        {8, 7, "Kept 13% of what it bought", VerdictTone::Good}, // 12.5 rounds up
        {100, 150, "Sold more than it bought", VerdictTone::Bad},
        {100, 199, "Sold more than it bought", VerdictTone::Bad},
        {100, 200, "Sold 2.0x more than it bought", VerdictTone::Bad},
        {100, 250, "Sold 2.5x more than it bought", VerdictTone::Bad},
        {100, 999, "Sold 10.0x more than it bought", VerdictTone::Bad},
        {10, 100, "Sold 10x more than it bought", VerdictTone::Bad},
        {10, 120, "Sold 12x more than it bought", VerdictTone::Bad},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(brokerVerdict(c.bought, c.sold), QString::fromLatin1(c.verdict)) << c.bought << "/" << c.sold;
        EXPECT_EQ(verdictTone(c.bought, c.sold), c.tone) << c.bought << "/" << c.sold;
    }
}

TEST(BrokerFlowKit, ShareOfTheListBySide)
{
    // The quantities are equal in both rows, so the uneven percentages can come only from the
    // amounts: 300 of 1000 bought, 150 of 200 held, 100 of 100 sold.
    const QList<BrokerStockEntry> list {dealt(10, 300, 5, 100, 50), dealt(10, 700, 5, 0, 150)};
    const struct {
        BrokerFlow flow;
        int row;
        std::optional<QString> hint;
    } cases[] = {
        {BrokerFlow::Buy, 0, QStringLiteral("30% of the buying")},
        {BrokerFlow::Buy, 1, QStringLiteral("70% of the buying")},
        {BrokerFlow::Holding, 1, QStringLiteral("75% of the holding")},
        {BrokerFlow::Sell, 0, QStringLiteral("100% of the selling")},
        {BrokerFlow::Sell, 1, std::nullopt}, // its part rounds to nothing
    };
    for (const auto &c : cases)
        EXPECT_EQ(brokerShareHint(list[c.row], c.flow, list), c.hint) << int(c.flow) << " row " << c.row;

    EXPECT_FALSE(brokerShareHint(list[0], BrokerFlow::Buy, {list[0]})) << "a list of one";
    const QList<BrokerStockEntry> unsold {dealt(10, 300, 0, 0), dealt(10, 700, 0, 0)};
    EXPECT_FALSE(brokerShareHint(unsold[0], BrokerFlow::Sell, unsold)) << "nothing sold on the list";
    const QList<BrokerStockEntry> tiny {dealt(1, 1, 0, 0), dealt(1, 1000, 0, 0)};
    EXPECT_FALSE(brokerShareHint(tiny[0], BrokerFlow::Buy, tiny)) << "0.1% rounds to nothing";
}

TEST(BrokerFlowKit, PriceHintsAndSummary)
{
    const struct {
        // Averages are compared, not totals: 4970 for 50 shares is 99.40 each against 100.00 paid,
        // 0.6% lower. A gap of 0.4% still counts as about the same, and a side with no shares or
        // no buying amount gives no hint.
        BrokerStockEntry entry;
        std::optional<QString> hint;
    } cases[] = {
        {dealt(100, 10000, 100, 10060), QStringLiteral("Sold at a higher average price than it bought.")}, // +0.6 %
        {dealt(100, 10000, 100, 10040), QStringLiteral("Bought and sold at about the same price.")}, // +0.4 %
        {dealt(100, 10000, 50, 4970), QStringLiteral("Sold at a lower average price than it bought.")}, // -0.6 %
        {dealt(100, 10000, 0, 0), std::nullopt}, {dealt(0, 0, 100, 10000), std::nullopt},
        {dealt(100, 0, 100, 10000), std::nullopt}, // no buying price
    };
    for (const auto &c : cases)
        EXPECT_EQ(priceHint(c.entry), c.hint) << c.entry.buyAmt << "/" << c.entry.sellAmt;

    // The first row kept 750 of 1000 shares, made up 100000 of 400000 in buying, and sold at 120 a
    // share against 100 paid, so all three sentences appear.
    const QList<BrokerStockEntry> list {dealt(1000, 100000, 250, 30000), dealt(1000, 300000, 0, 0)};
    EXPECT_EQ(entrySummary(list[0], BrokerFlow::Buy, list),
        QStringLiteral("Kept 75% of what it bought. It made up 25% of the buying on this list. "
                       "Sold at a higher average price than it bought."));
    // A list of one has no share to tell and nothing was sold to compare prices with, which leaves
    // the verdict alone.
    EXPECT_EQ(entrySummary(list[1], BrokerFlow::Buy, {list[1]}), QStringLiteral("Only bought, did not sell."));
}

} // namespace
