/*
 * Checks two ways of arriving at a holding: rebuilding it from a whole ledger, and moving an
 * existing holding on by one transaction. Small builders make the transactions, and figures()
 * flattens a holding into seven texts that are compared with an expected row. A further test
 * covers the comparison of a stored map with a holding. The last one ties the two ways together,
 * requiring a first transaction to give what a rebuild of a one-entry ledger gives.
 */
#include "market/models/holdingrules.h"

#include <QStringList>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

Decimal num(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// The tax rate is left at its default, which the expected figures show to be 7.5%; changing that
// default would shift the tax in the sale rows. Commission is zero unless given.
StockTransaction trade(TransactionType type, const char *units, const char *price, const char *commission = "0")
{
    StockTransaction transaction;
    transaction.symbol = QStringLiteral("NABIL");
    transaction.portfolioId = QStringLiteral("p1");
    transaction.type = type;
    transaction.units = num(units);
    transaction.price = num(price);
    transaction.commission = num(commission);
    return transaction;
}

// Without a custom cost the field stays unset, and the sale is taxed against the holding's own
// cost per unit.
StockTransaction sale(
    const char *units, const char *price, const char *commission, std::optional<const char *> custom = {})
{
    StockTransaction transaction = trade(TransactionType::Sell, units, price, commission);
    if (custom)
        transaction.customWacc = num(*custom);
    return transaction;
}

// The seven stored figures, in text, for a readable failure.
QStringList figures(const PortfolioItem &h)
{
    // The order here is the column order of each expected row: units held, units sold, investment,
    // cost per unit, sale proceeds, dividends, tax. Comparing text also fixes how a figure prints,
    // so 20 x 88.8 must read "1776" with no trailing zeros.
    return {h.currentUnits.toString(), h.soldUnits.toString(), h.investment.toString(), h.wacc.toString(),
        h.soldValue.toString(), h.dividend.toString(), h.totalCgt.toString()};
}

QStringList texts(std::initializer_list<const char *> values)
{
    QStringList list;
    for (const char *value : values)
        list << QString::fromLatin1(value);
    return list;
}

} // namespace

TEST(HoldingRules, RebuildOverTheWholeLedgerInAnyOrder)
{
    // The buys cost 1,020 with commission and 1,200, so 2,220 is spread over 25 units, the free
    // bonus units included. The 20 units left are worth 20 x 88.8 = 1,776 at cost, and the sale
    // brings 750 - 10 = 740. Commission lowers the proceeds but not the taxed gain.
    const QList<StockTransaction> ledger = {
        trade(TransactionType::Buy, "10", "100", "20"),
        trade(TransactionType::Buy, "10", "120"),
        trade(TransactionType::Bonus, "5", "0"),
        sale("5", "150", "10"),
        trade(TransactionType::Dividend, "25", "1"),
    };
    // acquired 25, wacc 2220 / 25, tax (750 - 444) x 0.075.
    const QStringList expected = texts({"20", "5", "1776", "88.8", "740", "25", "22.95"});
    // Reversed, the sale comes before the bonus and both buys, so its cost basis must come from
    // the whole ledger and not from what was read so far.
    QList<StockTransaction> reversed(ledger.rbegin(), ledger.rend());
    for (const auto &order : {ledger, reversed}) {
        const auto holding = HoldingRules::rebuild(QStringLiteral("p1"), QStringLiteral("NABIL"), order);
        ASSERT_TRUE(holding);
        EXPECT_EQ(figures(*holding), expected);
        EXPECT_EQ(holding->name, QStringLiteral("NABIL"));
        EXPECT_EQ(holding->portfolioId, QStringLiteral("p1"));
    }
}

TEST(HoldingRules, RebuildEdges)
{
    // An empty ledger gives no holding at all, unlike a ledger that ends with no units, which
    // still gives one.
    EXPECT_FALSE(HoldingRules::rebuild(QStringLiteral("p1"), QStringLiteral("NABIL"), {}));

    // In the first row the custom cost of 5 x 200 exceeds the 750 received, so the tax is zero
    // rather than negative, while the units left keep their own cost of 100. In the last row the
    // cost per unit stays 50 after the last unit is sold, and the tax is (240 - 200) x 0.075 = 3.
    const struct {
        const char *why;
        QList<StockTransaction> ledger;
        QStringList figures;
    } cases[] = {
        {"a sale below its own cost basis adds no tax",
            {trade(TransactionType::Buy, "10", "100"), sale("5", "150", "0", "200")},
            texts({"5", "5", "500", "100", "750", "0", "0"})},
        {"only dividends: a holding of no units", {trade(TransactionType::Dividend, "1", "200")},
            texts({"0", "0", "0", "0", "0", "200", "0"})},
        {"all sold: a holding of no units", {trade(TransactionType::Buy, "4", "50"), sale("4", "60", "5")},
            texts({"0", "4", "0", "50", "235", "0", "3"})},
    };
    for (const auto &c : cases) {
        const auto holding = HoldingRules::rebuild(QStringLiteral("p1"), QStringLiteral("NABIL"), c.ledger);
        ASSERT_TRUE(holding) << c.why;
        EXPECT_EQ(figures(*holding), c.figures) << c.why;
    }
}

TEST(HoldingRules, IncrementalMovesOneTransactionAtATime)
{
    const PortfolioItem first = HoldingRules::firstHolding(trade(TransactionType::Buy, "10", "100", "28.60"));
    EXPECT_EQ(figures(first), texts({"10", "0", "1028.6", "102.86", "0", "0", "0"}));
    EXPECT_EQ(first.name, QStringLiteral("NABIL"));

    // Each step starts from the figures of the one before: 1,028.60 + 1,200 + 30 = 2,258.60, over
    // 20 units gives 112.93.
    const PortfolioItem second = HoldingRules::applyTransaction(first, trade(TransactionType::Buy, "10", "120", "30"));
    EXPECT_EQ(figures(second), texts({"20", "0", "2258.6", "112.93", "0", "0", "0"}));

    // A sale takes its units out at the current cost: 15 x 112.93 = 1,693.95, with the cost per
    // unit unchanged. The tax is (750 - 5 x 112.93) x 0.075 = 13.90125. A custom cost of 160
    // changes only the tax.
    const struct {
        const char *why;
        PortfolioItem from;
        StockTransaction transaction;
        QStringList figures;
    } cases[] = {
        {"a sale: tax on 750 - 564.65", second, sale("5", "150", "40"),
            texts({"15", "5", "1693.95", "112.93", "710", "0", "13.90125"})},
        {"a sale above its custom cost: no tax, the holding's own cost stays", second, sale("5", "150", "40", "160"),
            texts({"15", "5", "1693.95", "112.93", "710", "0", "0"})},
        {"a dividend adds units x price and nothing else", second, trade(TransactionType::Dividend, "1", "200"),
            texts({"20", "0", "2258.6", "112.93", "0", "200", "0"})},
    };
    for (const auto &c : cases)
        EXPECT_EQ(figures(HoldingRules::applyTransaction(c.from, c.transaction)), c.figures) << c.why;

    const PortfolioItem sold = HoldingRules::applyTransaction(second, sale("5", "150", "40"));
    // A bonus adds units but no cost, so the same 1,693.95 is spread over 20 units and the cost
    // per unit falls to 84.6975.
    const PortfolioItem bonus = HoldingRules::applyTransaction(sold, trade(TransactionType::Bonus, "5", "0"));
    EXPECT_EQ(figures(bonus), texts({"20", "5", "1693.95", "84.6975", "710", "0", "13.90125"}));

    // The units are set below zero by hand so that the bonus still leaves -1. The old cost of 50
    // must then be cleared, not kept or divided by a negative count.
    PortfolioItem empty = HoldingRules::emptyHolding(QStringLiteral("p1"), QStringLiteral("NABIL"));
    empty.currentUnits = num("-3");
    empty.wacc = num("50");
    const PortfolioItem none = HoldingRules::applyTransaction(empty, trade(TransactionType::Bonus, "2", "0"));
    EXPECT_EQ(none.currentUnits, num("-1"));
    EXPECT_EQ(none.wacc, Decimal()) << "a bonus that leaves no units held";
}

TEST(HoldingRules, SameHoldingComparesTheSevenFiguresWithinATenThousandth)
{
    PortfolioItem holding = HoldingRules::emptyHolding(QStringLiteral("p1"), QStringLiteral("NABIL"));
    holding.currentUnits = num("20");
    holding.wacc = num("88.8");
    holding.investment = num("1776");
    holding.totalCgt = num("22.95");
    const QVariantMap stored = holding.toJson();
    ASSERT_TRUE(HoldingRules::sameHolding(stored, holding));

    // The tolerance is exclusive: a difference of 0.00009 passes and one of exactly 0.0001 fails,
    // in either direction. A missing figure is not read as zero, even though the holding's
    // dividend is zero, and NaN matches nothing.
    const struct {
        const char *why;
        const char *key;
        QVariant value;
        bool same;
    } cases[] = {
        {"stored as a whole number", "currentUnits", QVariant(qint64(20)), true},
        {"within the tolerance", "wacc", QVariant(88.80009), true},
        {"a ten-thousandth off", "wacc", QVariant(88.8001), false},
        {"a ten-thousandth below", "totalCgt", QVariant(22.9499), false},
        {"absent", "dividend", QVariant(), false},
        {"text, not a number", "soldValue", QVariant(QStringLiteral("0")), false},
        {"not a number", "investment", QVariant(std::numeric_limits<double>::quiet_NaN()), false},
        {"the name is not compared", "name", QVariant(QStringLiteral("Nabil Bank")), true},
    };
    for (const auto &c : cases) {
        QVariantMap changed = stored;
        // An invalid variant in the table stands for a key that is removed, not for a key stored
        // with a null.
        if (c.value.isValid())
            changed.insert(QString::fromLatin1(c.key), c.value);
        else
            changed.remove(QString::fromLatin1(c.key));
        EXPECT_EQ(HoldingRules::sameHolding(changed, holding), c.same) << c.why;
    }
}

TEST(HoldingRules, AFirstTransactionRecordsWhatItCarries_AsTheRebuildWould)
{
    // With no earlier units the cost per unit is zero, so a first sale is taxed on its full 750:
    // 56.25. A custom cost of 140 leaves a gain of 50 and a tax of 3.75. Units may go negative,
    // and a buy of zero or fewer units records its cost but no cost per unit.
    const struct {
        const char *why;
        StockTransaction transaction;
        QStringList figures;
    } cases[] = {
        {"a first sale: its units, proceeds and tax", sale("5", "150", "10"),
            texts({"-5", "5", "0", "0", "740", "0", "56.25"})},
        {"a first sale at its own cost", sale("5", "150", "10", "140"),
            texts({"-5", "5", "0", "0", "740", "0", "3.75"})},
        {"a first dividend", trade(TransactionType::Dividend, "1", "200"),
            texts({"0", "0", "0", "0", "0", "200", "0"})},
        {"a first bonus", trade(TransactionType::Bonus, "5", "0"), texts({"5", "0", "0", "0", "0", "0", "0"})},
        {"a first buy of no units: its cost, and no cost per unit", trade(TransactionType::Buy, "0", "100", "5"),
            texts({"0", "0", "5", "0", "0", "0", "0"})},
        {"a first buy of negative units", trade(TransactionType::Buy, "-2", "100"),
            texts({"-2", "0", "-200", "0", "0", "0", "0"})},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(figures(HoldingRules::firstHolding(c.transaction)), c.figures) << c.why;
        // Buys of zero or negative units are checked against the table alone; the other rows must
        // also match a rebuild.
        if (c.transaction.units > Decimal() || c.transaction.type != TransactionType::Buy) {
            const auto rebuilt = HoldingRules::rebuild(QStringLiteral("p1"), QStringLiteral("NABIL"), {c.transaction});
            EXPECT_EQ(figures(HoldingRules::firstHolding(c.transaction)), figures(*rebuilt)) << c.why;
        }
    }
}
