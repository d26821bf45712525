#include "demoportfolio.h"
#include "market/models/holdingrules.h"
#include "market/models/stockmodel.h"
#include "market/portfolio/holding.h"
#include "market/portfolio/holdingengine.h"
#include "market/portfolio/valuehistory.h"
#include "market/portfolio_state/classicvaluation.h"
#include "portfoliotesting.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using namespace portfoliotesting;

struct Price {
    const char *symbol;
    double ltp;
    double change;
};

// The new portfolio's totals: holdings derived from the transactions, at the
// given prices, under the default settings.
PortfolioTotals engineTotals(const QList<StockTransaction> &transactions, const QList<Price> &prices)
{
    QList<Holding> holdings;
    for (const Holding &derived : HoldingEngine::deriveAll(transactions)) {
        Holding holding = derived.withSettings(CalculationSettings());
        for (const Price &price : prices) {
            if (holding.symbol == QLatin1String(price.symbol))
                holding = holding.withLivePrice(
                    *Decimal::fromDouble(price.ltp), *Decimal::fromDouble(price.change), Decimal());
        }
        holdings.append(holding);
    }
    return HoldingEngine::totalsFor(holdings, testNow());
}

// The classic summary: the stored holdings the same transactions rebuild,
// valued at the same prices.
PortfolioSummary classicSummary(const QList<StockTransaction> &transactions, const QList<Price> &prices)
{
    QStringList symbols;
    for (const StockTransaction &t : transactions)
        if (!symbols.contains(t.symbol))
            symbols.append(t.symbol);
    QList<PortfolioItem> stored;
    for (const QString &symbol : symbols) {
        QList<StockTransaction> own;
        for (const StockTransaction &t : transactions)
            if (t.symbol == symbol)
                own.append(t);
        stored.append(*HoldingRules::rebuild(QStringLiteral("p1"), symbol, own));
    }
    QList<StockModel> stocks;
    for (const Price &price : prices) {
        StockModel stock;
        stock.symbol = QString::fromLatin1(price.symbol);
        stock.ltp = price.ltp;
        stock.change = price.change;
        stocks.append(stock);
    }
    return ClassicValuation::summaryFromItems(ClassicValuation::mergeWithStockData(stored, stocks));
}

// One portfolio, both screens: the value, today's move, the cost, the gain
// after selling costs and its percentage come out the same to the paisa.
// Every holding is under a year old, where both screens tax a sale alike.
TEST(PortfolioFigures, TheClassicAndTheNewScreensAgreeOnTheSameHoldingsAndPrices)
{
    struct Case {
        const char *name;
        QList<StockTransaction> transactions;
        QList<Price> prices;
    };
    const Case cases[] = {
        {"two buys at a profit",
            transactions({{TransactionType::Buy, "BANK", "100", "500", "1974.60", 200},
                {TransactionType::Buy, "BANK", "50", "520", "1027.70", 100}}),
            {{"BANK", 571.5, 4.5}}},
        {"a partial sale, a bonus and an issue at par",
            transactions({{TransactionType::Buy, "BANK", "100", "500", "1974.60", 200},
                {TransactionType::Buy, "BANK", "50", "520", "1027.70", 150},
                {TransactionType::Sell, "BANK", "60", "560", "1330.10", 100},
                {TransactionType::Bonus, "BANK", "15", "0", "0", 60},
                {TransactionType::Buy, "HYDRO", "10", "100", "0", 120}}),
            {{"BANK", 571.5, -1.2}, {"HYDRO", 245.3, 3.1}}},
        {"a holding at a loss beside one at a profit",
            transactions({{TransactionType::Buy, "BANK", "40", "900", "1422.90", 30},
                {TransactionType::Buy, "HYDRO", "200", "180", "1422.90", 20}}),
            {{"BANK", 812.4, -8.6}, {"HYDRO", 201, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PortfolioTotals fresh = engineTotals(c.transactions, c.prices);
        const PortfolioSummary classic = classicSummary(c.transactions, c.prices);
        EXPECT_EQ(fresh.marketValue, classic.currentValue);
        EXPECT_EQ(fresh.today, classic.todaysGain);
        EXPECT_EQ(fresh.invested, classic.investment);
        EXPECT_EQ(fresh.realisable, classic.receivableAmount);
        EXPECT_EQ(fresh.unrealised, classic.estimatedGainLoss);
        EXPECT_EQ(fresh.gainPercent(), classic.gainLossPercentage);
    }
}

// The demo portfolio at one moment, held over a year: every page of the new
// portfolio shows these sums of the engine, the value chart's last day the
// same cost, and the classic page its own measure, which differs by the
// rules its labels name (a short-term tax on every sale, and a total
// without dividends), to the paisa.
TEST(PortfolioFigures, TheDemoPortfolioHasOneFigurePerMeasure)
{
    const QList<StockTransaction> rows = demoportfolio::transactions();
    const QDateTime now = demoportfolio::now();
    QList<Holding> holdings;
    for (const Holding &derived : HoldingEngine::deriveAll(rows)) {
        const Decimal price
            = dec(derived.symbol == QLatin1String("DEUBL") ? demoportfolio::BankPrice : demoportfolio::HydroPrice);
        holdings.append(derived.withSettings(CalculationSettings()).withLivePrice(price, Decimal(), Decimal()));
    }
    const PortfolioTotals totals = HoldingEngine::totalsFor(holdings, now);
    EXPECT_EQ(totals.marketValue, dec("42770"));
    EXPECT_EQ(totals.invested, dec("35709.55727272726"));
    EXPECT_EQ(totals.realisable, dec("42097.5625")) << "Rs 42,098 after costs";
    EXPECT_EQ(totals.unrealised, dec("6388.00522727274")) << "profit if sold, +Rs 6,388";
    EXPECT_EQ(totals.gainPercent().rounded(2), dec("17.89"));
    EXPECT_EQ(totals.dividends, dec("450")) << "recorded";
    EXPECT_EQ(totals.allTimeProfit(), totals.booked + totals.unrealised + totals.dividends);
    EXPECT_EQ(totals.allTimeProfit(), dec("8337.884954545474"));

    // The chart's latest day: the holdings' cost, though the bank was partly
    // sold before its bonus came.
    const ClosesBySymbol closes {{QStringLiteral("DEUBL"), {{now.date().addDays(-1), dec("308.5")}}},
        {QStringLiteral("ACHHP"), {{now.date().addDays(-1), dec("1038.2")}}}};
    const QHash<QString, Decimal> live {{QStringLiteral("DEUBL"), dec(demoportfolio::BankPrice)},
        {QStringLiteral("ACHHP"), dec(demoportfolio::HydroPrice)}};
    const QList<PortfolioPoint> history
        = PortfolioHistoryBuilder::build(closes, live, HistoryRange::OneMonth, rows, now);
    ASSERT_FALSE(history.isEmpty());
    EXPECT_EQ(history.last().value, totals.marketValue);
    EXPECT_EQ(history.last().invested, totals.invested);

    const PortfolioSummary classic = classicSummary(rows,
        {{"DEUBL", dec(demoportfolio::BankPrice).toDouble(), 0},
            {"ACHHP", dec(demoportfolio::HydroPrice).toDouble(), 0}});
    EXPECT_EQ(classic.currentValue, totals.marketValue);
    EXPECT_EQ(classic.investment, totals.invested);
    EXPECT_EQ(classic.dividend, totals.dividends);
    EXPECT_EQ(classic.realGain, totals.booked);
    // The IPO's gain of Rs 9,241 is taxed at 7.5 %, not the 5 % of a lot held
    // over a year.
    const Decimal longTermSaving = dec("9241") * dec("0.025");
    EXPECT_EQ(classic.receivableAmount, dec("41866.5375"));
    EXPECT_EQ(totals.realisable - classic.receivableAmount, longTermSaving);
    EXPECT_EQ(classic.estimatedGainLoss, dec("6156.98022727274"));
    EXPECT_EQ(totals.unrealised - classic.estimatedGainLoss, longTermSaving);
    EXPECT_EQ(classic.totalPnL, dec("7656.859954545474"));
    EXPECT_EQ(totals.allTimeProfit() - classic.totalPnL, longTermSaving + totals.dividends);
}

TEST(PortfolioFigures, HeadlinePercentages)
{
    struct Case {
        const char *value, *today, *invested, *unrealised, *todayPercent, *gainPercent;
    } const table[] = {
        {"1100", "100", "1000", "100", "10", "10"},
        {"900", "-100", "1000", "-120", "-10", "-12"},
        // Nothing before today, nothing invested: 0, not a division by zero.
        {"1100", "1100", "0", "50", "0", "0"},
        {"0", "0", "0", "0", "0", "0"},
    };
    for (const Case &c : table) {
        PortfolioTotals totals;
        totals.marketValue = dec(c.value);
        totals.today = dec(c.today);
        totals.invested = dec(c.invested);
        totals.unrealised = dec(c.unrealised);
        EXPECT_EQ(totals.todayPercent(), dec(c.todayPercent)) << c.value << " " << c.today;
        EXPECT_EQ(totals.gainPercent(), dec(c.gainPercent)) << c.invested << " " << c.unrealised;
    }
}

// Selling costs are one rule: the classic receivable amount and a short-held
// holding's realisable value under the default settings are the same sum.
TEST(PortfolioFigures, OneRuleForWhatASaleBringsIn)
{
    Holding holding;
    holding.symbol = QStringLiteral("BANK");
    holding.units = dec("75");
    holding.invested = dec("37500");
    holding.firstBuyDate = daysBefore(testNow(), 40);
    holding = holding.withLivePrice(dec("571.5"), Decimal(), Decimal());
    EXPECT_EQ(holding.realisableValue(testNow()),
        ClassicValuation::receivableAmount(holding.currentValue(), holding.invested));
}

} // namespace
} // namespace tessaron
