/*
 * Checks the pure calculations under the segmented portfolio: which segment a transaction belongs
 * to, the holding figures built from it, the summary over those holdings, the gain filter and the
 * money texts. Transactions and stocks are made by small helpers and handed straight to the
 * aggregator, so no provider, store or event loop takes part. Most tests are tables whose rows
 * carry the expected figures. Amounts are compared as exact decimals, so a change in a rate, a
 * rounding step or the order of deductions shows up as a failure.
 */
#include "features/portfolio_v2/pv2format.h"
#include "features/portfolio_v2/segments.h"
#include "market/models/commissionutils.h"
#include "market/models/stockmodel.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

Decimal dec(const char *text)
{
    // Going through text keeps amounts such as 417.5 or 0.05 exact, where a double could bring in
    // a binary rounding error.
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// The defaults describe the plainest row: no source, no commission, symbol ABC. The symbol comes
// last because few tests need a second one, which means that source and commission must be spelled
// out to reach it.
StockTransaction tx(TransactionType type, const char *units, const char *price,
    std::optional<TransactionSource> source = std::nullopt, const char *commission = "0",
    const QString &symbol = QStringLiteral("ABC"))
{
    StockTransaction t;
    // Derived from symbol, units and price, so rows that agree in all three would share an id.
    // Rows within one list below differ in at least one of them.
    t.id = symbol + QString::number(qHash(QString::fromLatin1(units) + QString::fromLatin1(price)));
    t.symbol = symbol;
    t.portfolioId = QStringLiteral("p1");
    t.type = type;
    t.units = dec(units);
    t.price = dec(price);
    t.commission = dec(commission);
    t.source = source;
    return t;
}

StockModel stock(const QString &symbol, double ltp, double change, const QString &company = {})
{
    StockModel s;
    s.symbol = symbol;
    s.ltp = ltp;
    s.change = change;
    s.companyName = company;
    return s;
}

// Returns a pointer into the caller's list, valid only while that list lives and is not changed,
// or null when the symbol is not listed. Callers must keep the list in a variable and not pass a
// temporary.
const SegmentHolding *find(const QList<SegmentHolding> &holdings, const QString &symbol)
{
    for (const SegmentHolding &holding : holdings) {
        if (holding.symbol == symbol)
            return &holding;
    }
    return nullptr;
}

using enum TransactionType;
using Source = TransactionSource;
using Segment = PortfolioSegment;

} // namespace

// Each kind of transaction lands in Summary and in at most one other segment;
// a sale goes by its own source, a bonus always to Bonus & Rights, a
// dividend nowhere but Summary, nothing in Mutual Funds.
TEST(Pv2Segments, PlacementPerTransactionKind)
{
    struct Case {
        const char *name;
        StockTransaction transaction;
        // Left empty for a transaction that shows in Summary alone, as the dividend does.
        std::optional<Segment> segment; // besides Summary
    };
    const Case cases[] = {
        {"buy without source", tx(Buy, "10", "100"), Segment::Secondary},
        {"secondary buy", tx(Buy, "10", "100", Source::SecondaryBuy), Segment::Secondary},
        {"ipo buy", tx(Buy, "10", "100", Source::Ipo), Segment::Ipo},
        {"fpo buy", tx(Buy, "10", "100", Source::Fpo), Segment::Ipo},
        {"auction buy", tx(Buy, "10", "100", Source::Auction), Segment::Ipo},
        {"rights buy", tx(Buy, "10", "100", Source::Rights), Segment::BonusRights},
        {"buy sourced bonus", tx(Buy, "10", "100", Source::Bonus), Segment::BonusRights},
        {"sale without source", tx(Sell, "10", "100"), Segment::Secondary},
        {"ipo sale", tx(Sell, "10", "100", Source::Ipo), Segment::Ipo},
        {"bonus row, ipo source", tx(Bonus, "10", "0", Source::Ipo), Segment::BonusRights},
        {"bonus row, no source", tx(Bonus, "10", "0"), Segment::BonusRights},
        {"dividend", tx(Dividend, "10", "5", Source::SecondaryBuy), std::nullopt},
    };
    for (const Case &c : cases) {
        // Walks through the whole set of segments and not just the expected one, so a row that
        // also turned up in a second segment would fail.
        for (Segment segment : AllSegments) {
            const bool expected = segment == Segment::Summary || (c.segment && *c.segment == segment);
            EXPECT_EQ(belongsTo(c.transaction, segment), expected)
                << c.name << " in " << segmentKey(segment).toStdString();
        }
    }
    // No source maps to no segment, yet the first case puts a buy without source in Secondary.
    // That fallback therefore belongs to belongsTo, and a caller of segmentForSource must handle
    // the empty result itself.
    EXPECT_EQ(segmentForSource(std::nullopt), std::nullopt);
}

// The holding figures of each kind of row, per segment, as exact decimals.
TEST(Pv2Segments, HoldingFiguresPerSegment)
{
    // An IPO buy of 100 at 100 and a later sale of 40 at 150 without a source.
    const QList<StockTransaction> ipoThenSale {
        tx(Sell, "40", "150", std::nullopt, "20"), tx(Buy, "100", "100", Source::Ipo)};
    // Buys without a source: 100 at 500 with commission 100, then a bonus of 20.
    const QList<StockTransaction> buysAndBonus {
        tx(Buy, "60", "500", std::nullopt, "60"), tx(Buy, "40", "500", std::nullopt, "40"), tx(Bonus, "20", "0")};
    // Figures are texts so that they convert exactly. Rows with listed set to false leave them
    // empty, and the loop moves on before it would convert them.
    struct Case {
        const char *name;
        QList<StockTransaction> transactions;
        Segment segment;
        bool listed;
        const char *units;
        const char *wacc;
        const char *investment;
        const char *soldUnits;
        const char *proceeds;
        const char *taxPaid;
    };
    // Average cost includes the commission: 60 x 500 + 60 and 40 x 500 + 40 make 50,100, or 501
    // for each of 100 units. Summary spreads the same 50,100 over 120 units with the bonus, giving
    // 417.5. In the sale, proceeds are 40 x 150 less the commission of 20, so 5,980, while the tax
    // is taken on the full price difference of 2,000 without that deduction.
    const Case cases[] = {
        {"ipo segment keeps the allotment", ipoThenSale, Segment::Ipo, true, "100", "100", "10000", "0", "0", "0"},
        {"secondary sale alone drops", ipoThenSale, Segment::Secondary, false, "", "", "", "", "", ""},
        // Profit 40 x (150 - 100) = 2,000 at 7.5 %.
        {"summary nets the sale", ipoThenSale, Segment::Summary, true, "60", "100", "6000", "40", "5980", "150"},
        {"summary dilutes by the bonus", buysAndBonus, Segment::Summary, true, "120", "417.5", "50100", "0", "0", "0"},
        {"secondary without the bonus", buysAndBonus, Segment::Secondary, true, "100", "501", "50100", "0", "0", "0"},
        {"bonus row alone at no cost", buysAndBonus, Segment::BonusRights, true, "20", "0", "0", "0", "0", "0"},
        {"nothing in mutual funds", buysAndBonus, Segment::MutualFunds, false, "", "", "", "", "", ""},
    };
    for (const Case &c : cases) {
        // An empty stock index is passed, so the figures rest on the transactions alone. The list
        // is kept in a variable because the pointer found next refers into it.
        const auto holdings = SegmentAggregator::holdingsForSegment({}, c.segment, c.transactions);
        const SegmentHolding *h = find(holdings, QStringLiteral("ABC"));
        // Compares presence first: a missing holding is correct for some rows, and the figures can
        // be read only when there is one.
        ASSERT_EQ(h != nullptr, c.listed) << c.name;
        if (!h)
            continue;
        EXPECT_EQ(h->units, dec(c.units)) << c.name;
        EXPECT_EQ(h->wacc, dec(c.wacc)) << c.name;
        EXPECT_EQ(h->investment, dec(c.investment)) << c.name;
        EXPECT_EQ(h->soldUnits, dec(c.soldUnits)) << c.name;
        EXPECT_EQ(h->proceeds, dec(c.proceeds)) << c.name;
        EXPECT_EQ(h->taxPaid, dec(c.taxPaid)) << c.name;
        EXPECT_EQ(h->name, QStringLiteral("ABC")) << c.name << ": no stock, named by its symbol";
    }
}

// A loss adds no tax; a custom cost basis taxes only its own sale, while the
// realised gain still subtracts the average cost; dividends stay out of both
// gains; a dividend-only symbol shows nowhere.
TEST(Pv2Segments, TaxCustomBasisAndDividends)
{
    // Sold at 300 with a basis of its own, 250, and its own tax rate of 5 %, while the average
    // cost of the position stays 200.
    StockTransaction custom = tx(Sell, "10", "300", std::nullopt, "5");
    custom.customWacc = dec("250");
    custom.cgtRate = dec("0.05");
    const QList<StockTransaction> rows {tx(Buy, "100", "200"), custom, tx(Sell, "10", "150"), tx(Dividend, "100", "2"),
        tx(Dividend, "50", "4", std::nullopt, "0", QStringLiteral("DIVONLY"))};
    const auto holdings = SegmentAggregator::holdingsForSegment({}, Segment::Summary, rows);
    // One holding from two symbols: DIVONLY has a dividend but neither a buy nor a sale, and gets
    // no row.
    ASSERT_EQ(holdings.size(), 1);
    const SegmentHolding &h = holdings.first();
    EXPECT_EQ(h.taxPaid, dec("25")) << "10 x (300 - 250) x 5 %; the sale at a loss adds nothing";
    // 10 x 300 - 5 from the custom sale and 10 x 150 from the other: 2,995 + 1,500. Tax is not
    // taken off here but only in the realised gain.
    EXPECT_EQ(h.proceeds, dec("4495"));
    EXPECT_EQ(h.dividends, dec("200"));
    const PortfolioSummary sum = SegmentAggregator::summarize(holdings);
    EXPECT_EQ(sum.realGain, dec("470")) << "4,495 - 20 x 200 - 25";
    EXPECT_EQ(sum.dividend, dec("200"));
    // The dividend of 200 is left out of the total, so a view that wants it included has to add
    // it.
    EXPECT_EQ(sum.totalPnL, sum.realGain + sum.unrealGainLoss);
}

// Valued at a live price with every exit charge as a person's short-term
// sale; without a price at cost, so the charges show as a loss.
TEST(Pv2Segments, LiveValuationAndSummary)
{
    const QList<StockTransaction> rows {tx(Buy, "100", "100", Source::Ipo, "0", QStringLiteral("LIVE")),
        tx(Buy, "100", "100", Source::Ipo, "0", QStringLiteral("COST"))};
    // Only LIVE gets a stock, so the two otherwise equal buys show the priced and the unpriced
    // path side by side.
    const QList<StockModel> stocks {stock(QStringLiteral("LIVE"), 120, 2, QStringLiteral("Live Bank Ltd"))};
    const auto holdings = SegmentAggregator::holdingsForSegment(indexStocks(stocks), Segment::Ipo, rows);
    ASSERT_EQ(holdings.size(), 2);
    const SegmentHolding &live = holdings[0];
    EXPECT_EQ(live.symbol, QStringLiteral("LIVE")) << "12,000 sorts before 10,000";
    EXPECT_EQ(live.name, QStringLiteral("Live Bank Ltd"));
    EXPECT_TRUE(live.hasLivePrice);
    EXPECT_EQ(live.currentValue, dec("12000"));
    // Units times the day's change, 100 x 2.
    EXPECT_EQ(live.todaysGain, dec("200"));
    // 12,000 - brokerage 43.20 - SEBON 1.80 - DP 25 - 7.5 % of the 2,000 profit.
    EXPECT_EQ(live.receivable, dec("11780"));
    // The receivable less the investment, 11,780 - 10,000. The charges and the tax are thus
    // already in this figure, unlike in the current value of 12,000.
    EXPECT_EQ(live.unrealisedPnl, dec("1780"));
    const SegmentHolding &cost = holdings[1];
    EXPECT_FALSE(cost.hasLivePrice);
    EXPECT_EQ(cost.currentValue, cost.investment);
    EXPECT_EQ(cost.todaysGain, Decimal());
    EXPECT_EQ(cost.ltp, Decimal());
    // 10,000 - brokerage 36 - SEBON 1.50 - DP 25; no profit, no tax.
    EXPECT_EQ(cost.unrealisedPnl, dec("-62.5"));

    // The summary adds up the holdings, both priced and at cost: 11,780 + 9,937.50 = 21,717.50
    // receivable. Less the 20,000 invested that leaves 1,717.50, which is 8.5875 % of the
    // investment.
    const PortfolioSummary sum = SegmentAggregator::summarize(holdings);
    EXPECT_EQ(sum.currentUnits, dec("200"));
    EXPECT_EQ(sum.investment, dec("20000"));
    EXPECT_EQ(sum.currentValue, dec("22000"));
    EXPECT_EQ(sum.receivableAmount, dec("21717.5"));
    EXPECT_EQ(sum.estimatedGainLoss, dec("1717.5"));
    EXPECT_EQ(sum.gainLossPercentage, dec("8.5875"));
    EXPECT_EQ(sum.unrealGainLoss, dec("1717.5"));
    // With no holdings the percentage has no investment to divide by, and the result must equal a
    // default summary.
    EXPECT_EQ(SegmentAggregator::summarize({}), PortfolioSummary {});
    EXPECT_TRUE(SegmentAggregator::holdingsForSegment(indexStocks(stocks), Segment::MutualFunds, rows).isEmpty());
}

// Equal values order by symbol; a price of 0 is no price; a sold-out
// position keeps its price but no value.
TEST(Pv2Segments, OrderAndEdgeValuations)
{
    // Both positions come to 1,000 and ZED is listed first, so ALF in front shows that the symbol
    // decides and not the input order.
    const QList<StockTransaction> rows {tx(Buy, "10", "100", std::nullopt, "0", QStringLiteral("ZED")),
        tx(Buy, "10", "100", std::nullopt, "0", QStringLiteral("ALF"))};
    const QList<StockModel> stocks {stock(QStringLiteral("ZED"), 0, 5)};
    const auto holdings = SegmentAggregator::holdingsForSegment(indexStocks(stocks), Segment::Summary, rows);
    ASSERT_EQ(holdings.size(), 2);
    EXPECT_EQ(holdings[0].symbol, QStringLiteral("ALF"));
    EXPECT_EQ(holdings[1].symbol, QStringLiteral("ZED"));
    EXPECT_FALSE(holdings[1].hasLivePrice) << "a price of 0 values at cost";
    // The stock carries a change of 5, but without a usable price the change is dropped too;
    // otherwise a holding valued at cost would still show a gain for today.
    EXPECT_EQ(holdings[1].change, Decimal());

    SegmentHolding gone;
    gone.symbol = QStringLiteral("GONE");
    // The price is the second argument, as the 90 checked below shows; swapping the two would
    // still compile.
    const SegmentHolding priced = gone.withLivePrice(dec("3"), dec("90"));
    EXPECT_TRUE(priced.hasLivePrice);
    EXPECT_EQ(priced.ltp, dec("90"));
    EXPECT_EQ(priced.currentValue, Decimal());
    // With no units there is nothing to sell, so the fixed DP charge of 25 must not push the
    // receivable below zero.
    EXPECT_EQ(priced.receivable, Decimal());
}

// The filter looks at the sign of the unrealised gain and nothing else. A hundredth above or below
// zero is enough to count, while exactly zero is neither a gainer nor a loser and shows only under
// All.
TEST(Pv2Segments, FilterTestsTheGainAfterCharges)
{
    SegmentHolding up, flat, down;
    up.symbol = QStringLiteral("UP");
    up.unrealisedPnl = dec("0.01");
    flat.symbol = QStringLiteral("FLAT");
    down.symbol = QStringLiteral("DOWN");
    down.unrealisedPnl = dec("-0.01");
    const QList<SegmentHolding> all {up, flat, down};
    auto symbols = [](const QList<SegmentHolding> &list) {
        QStringList out;
        for (const auto &h : list)
            out << h.symbol;
        return out;
    };
    // The order of the input is kept, so a filtered list needs no second sort.
    EXPECT_EQ(symbols(applyHoldingsFilter(all, HoldingsFilter::All)), (QStringList {"UP", "FLAT", "DOWN"}));
    EXPECT_EQ(symbols(applyHoldingsFilter(all, HoldingsFilter::Gainers)), (QStringList {"UP"}));
    EXPECT_EQ(symbols(applyHoldingsFilter(all, HoldingsFilter::Losers)), (QStringList {"DOWN"}));
    EXPECT_EQ(flat.profitPercent(), Decimal()) << "no investment reads 0";
}

// The segmented screens speak the application's one money style.
TEST(Pv2Format, Texts)
{
    // The texts are already formatted when the table is built, so the loop only compares them and
    // one table can cover all the formatters.
    struct Case {
        QString got;
        const char *expected;
    };
    // Digits group the Indian way, three and then twos: 12,34,567.89. Compact texts use K, L for
    // 100,000 and Cr for 10,000,000, so 1,235,000 reads 12.35 L. The sign follows the rounded
    // amount: -0.004 rounds to zero and shows none. Rupees give zero no sign, but a percentage of
    // zero gets a plus.
    const Case cases[] = {
        {Pv2Format::rupees(dec("1234.5")), "Rs 1,234.50"},
        {Pv2Format::rupees(dec("-1234.5")), "-Rs 1,234.50"},
        {Pv2Format::rupees(dec("-0")), "Rs 0.00"},
        {Pv2Format::rupees(dec("-1234.5"), false), "-1,234.50"},
        {Pv2Format::rupees(dec("1234567.891"), false), "12,34,567.89"},
        {Pv2Format::signedRupees(dec("1234.5")), "+Rs 1,234.50"},
        {Pv2Format::signedRupees(dec("-12")), "-Rs 12.00"},
        {Pv2Format::signedRupees(Decimal()), "Rs 0.00"},
        {Pv2Format::signedRupees(dec("-0.004")), "Rs 0.00"},
        {Pv2Format::compact(dec("999.6")), "999.60"},
        {Pv2Format::compact(dec("950")), "950"},
        {Pv2Format::compact(dec("100000")), "1.00 L"},
        {Pv2Format::compact(dec("-1235000"), true), "-Rs 12.35 L"},
        {Pv2Format::compact(dec("12000000"), true), "Rs 1.20 Cr"},
        {Pv2Format::compact(dec("15000000000"), true), "Rs 1,500.00 Cr"},
        {Pv2Format::compact(dec("4500")), "4.5 K"},
        {Pv2Format::price(dec("1234.5")), "1,234.50"},
        {Pv2Format::units(dec("12.5")), "12.50"},
        {Pv2Format::units(dec("1200")), "1,200"},
        {Pv2Format::units(dec("123456")), "1,23,456"},
        {Pv2Format::signedPercent(dec("0")), "+0.00%"},
        {Pv2Format::signedPercent(dec("-2.104")), "-2.10%"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, QString::fromUtf8(c.expected));
}

} // namespace tessaron
