/*
 * Feeds hand-built holdings through the portfolio analysis and checks its three results: suggested
 * actions, concentration risks, and profit contributions with their cost drag. Small builders give
 * each holding a chosen cost, value and age, and one wrapper runs the analysis at the same fixed
 * time those ages are counted from, so thresholds in days and rupees can be hit exactly. The tests
 * are mostly tables placed on either side of a limit, and the order of the returned lists is part
 * of what they check. Broker charges come from the transaction rows passed beside the holdings,
 * not from the holdings themselves.
 */
#include "market/portfolio/healthanalysis.h"
#include "market/portfolio/holding.h"
#include "portfoliotesting.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::portfoliotesting;

namespace {

// With exit charges off, a holding's own profit has neither selling costs nor tax taken from it.
// The analysis still quotes tax in its actions: a gain of 6,000 gives 450 at 7.5 %.
const CalculationSettings NoCharges = CalculationSettings {}.withDeductExitCharges(false);

// Bought `invested` worth `daysAgo` days back, now worth `value`: with no exit
// charges the gain is exactly value - invested.
Holding worth(const char *symbol, const char *invested, const char *value, std::optional<qint64> daysAgo = 100)
{
    Holding h;
    h.symbol = h.name = QString::fromLatin1(symbol);
    // A fixed 100 units makes cost and price per unit divide exactly: a value of 14,001 becomes a
    // price of 140.01, and multiplying back loses nothing. A unit count such as 3 would leave a
    // rounded remainder and blur the thresholds.
    h.units = dec("100");
    h.invested = dec(invested);
    h.wacc = h.invested / h.units;
    // Passing std::nullopt leaves the holding without a first buy date, a state the analysis taxes
    // at the short-term rate.
    if (daysAgo)
        h.firstBuyDate = daysBefore(testNow(), *daysAgo);
    h.settings = NoCharges;
    // The priced holding is the returned value, so h itself must not be returned in its place:
    // without a price it would show no gain or loss.
    return h.withLivePrice(dec(value) / h.units, {}, {});
}

// Symbols absent from the map yield a null QString, which is how a test says that a stock has no
// known sector.
SectorLookup sectors(QHash<QString, QString> names)
{
    // The map is captured by value because the lookup is called after this function's parameter
    // has gone.
    return [names](const QString &symbol) { return names.value(symbol); };
}

// The settings here are separate from those stored in each holding. A holding from worth() keeps
// NoCharges even when an institution is passed, so the 10 % in the action tests comes from this
// argument.
PortfolioAnalysis analyse(const QList<Holding> &holdings, const CalculationSettings &settings = NoCharges,
    const SectorLookup &sectorOf = {}, const QList<StockTransaction> &rows = {})
{
    // worth() counts its days back from the same testNow(), so a holding bought 330 days ago is
    // exactly 330 days old here, whenever the test runs.
    return PortfolioAnalyser::analyse(holdings, sectorOf, settings, rows, testNow());
}

} // namespace

// The limits are strict. Waiting must save more than 100: 4,000 x 2.5 % is exactly 100 and gives
// nothing, while 4,001 gives 100.025. A loss must pass 500 and a taxed gain must pass 5,000. Days
// left are 365 minus the age, so day 365 still counts as waiting, with 0 left, and the 5 % rate
// starts at day 366.
TEST(PortfolioHealthActions, EachRuleAtItsThresholds)
{
    const CalculationSettings institution = NoCharges.withTaxpayerType(TaxpayerType::Institution);
    const struct {
        const char *why;
        Holding holding;
        CalculationSettings settings;
        // No kind means that the analysis must return no action at all; title, amount and daysLeft
        // are then not compared.
        std::optional<ActionKind> kind;
        const char *title;
        const char *amount;
        // Only the rule about reaching one year sets this; the tax and loss actions must leave it
        // empty rather than 0, since 0 is a real answer at 365 days.
        std::optional<int> daysLeft;
    } cases[] = {
        {"a gain of 4,000 at 330 days saves under 100", worth("NABIL", "10000", "14000", 330), NoCharges, std::nullopt,
            "", "0", std::nullopt},
        {"a gain of 4,001 in 35 days", worth("NABIL", "10000", "14001", 330), NoCharges, ActionKind::LongTermSoon,
            "NABIL reaches one year in 35 days", "100.025", 35},
        {"46 days off is too far", worth("NABIL", "10000", "14000", 319), NoCharges, std::nullopt, "", "0",
            std::nullopt},
        {"exactly a year: 0 days", worth("NABIL", "10000", "14001", 365), NoCharges, ActionKind::LongTermSoon,
            "NABIL reaches one year in 0 days", "100.025", 0},
        {"one day, singular", worth("NABIL", "10000", "14001", 364), NoCharges, ActionKind::LongTermSoon,
            "NABIL reaches one year in 1 day", "100.025", 1},
        {"an institution never waits", worth("NABIL", "10000", "14001", 330), institution, std::nullopt, "", "0",
            std::nullopt},
        {"a loss of exactly 500", worth("NABIL", "10000", "9500"), NoCharges, std::nullopt, "", "0", std::nullopt},
        {"a loss past 500 at 7.5 %", worth("NABIL", "10000", "9499"), NoCharges, ActionKind::HarvestableLoss,
            "NABIL is down", "37.575", std::nullopt},
        {"an institution's loss at 10 %", worth("NABIL", "10000", "9000"), institution, ActionKind::HarvestableLoss,
            "NABIL is down", "100", std::nullopt},
        {"a gain of exactly 5,000", worth("NABIL", "10000", "15000"), NoCharges, std::nullopt, "", "0", std::nullopt},
        {"short term: 7.5 %", worth("NABIL", "10000", "16000"), NoCharges, ActionKind::TaxOnExit,
            "Selling NABIL today costs tax", "450", std::nullopt},
        {"held 366 days: 5 %", worth("NABIL", "10000", "16000", 366), NoCharges, ActionKind::TaxOnExit,
            "Selling NABIL today costs tax", "300", std::nullopt},
        {"assumed long term: 5 %", worth("NABIL", "10000", "16000"), NoCharges.withAssumeLongTerm(true),
            ActionKind::TaxOnExit, "Selling NABIL today costs tax", "300", std::nullopt},
        {"no first buy: 7.5 %", worth("NABIL", "10000", "16000", std::nullopt), NoCharges, ActionKind::TaxOnExit,
            "Selling NABIL today costs tax", "450", std::nullopt},
        {"an institution: 10 %", worth("NABIL", "10000", "16000"), institution, ActionKind::TaxOnExit,
            "Selling NABIL today costs tax", "600", std::nullopt},
    };
    for (const auto &c : cases) {
        const QList<PortfolioAction> actions = analyse({c.holding}, c.settings).actions;
        if (!c.kind) {
            EXPECT_TRUE(actions.isEmpty()) << c.why;
            continue;
        }
        // Exactly one action also proves that the other rules stayed silent for this holding. The
        // assertion ends the test on a mismatch, before actions[0] could read an empty list.
        ASSERT_EQ(actions.size(), 1) << c.why;
        EXPECT_EQ(actions[0].kind, *c.kind) << c.why;
        EXPECT_EQ(actions[0].symbol, QStringLiteral("NABIL")) << c.why;
        EXPECT_EQ(actions[0].title, QString::fromLatin1(c.title)) << c.why;
        EXPECT_EQ(actions[0].amount, dec(c.amount)) << c.why;
        EXPECT_EQ(actions[0].daysLeft, c.daysLeft) << c.why;
    }
}

// Rows are matched by position, so the expected texts follow the sort order: the two missing
// prices, SHIVM with 25 days left, then NABIL's tax of 450, AHPC's of 300 and HIDCL's loss worth
// 75. Details ending in "about " stop before the figure, which is carried in amount.
TEST(PortfolioHealthActions, TextsOfEachKind)
{
    // This holding yields two actions, since a missing price does not suppress the tax on its
    // 6,000 gain.
    Holding open = worth("NABIL", "10000", "16000");
    open.hasMissingPrice = true;
    Holding closed = worth("UPPER", "0", "0");
    // Zero units make the holding closed, which selects the wording about a sale without a price
    // instead of the one about an unknown cost.
    closed.units = Decimal();
    closed.hasMissingPrice = true;
    const QList<PortfolioAction> individual
        = analyse({open, closed, worth("HIDCL", "10000", "9000"), worth("AHPC", "10000", "16000", 366),
                      worth("SHIVM", "10000", "14001", 340)})
              .actions;
    const struct {
        ActionKind kind;
        const char *detail;
    } expected[] = {
        {ActionKind::MissingCostBasis, "Your profit on NABIL is not right until you add what you paid."},
        {ActionKind::MissingCostBasis,
            "You sold UPPER but there is no sale price, so it looks like a total loss. Add the price to fix it."},
        {ActionKind::LongTermSoon,
            "Selling after that pays 5% tax instead of 7.5%. On your profit so far, waiting saves about "},
        {ActionKind::TaxOnExit, "Your gain is not all yours. At 7.5% you would pay about "},
        {ActionKind::TaxOnExit, "Your gain is not all yours. At 5% you would pay about "},
        {ActionKind::HarvestableLoss,
            "If you sell it in the same year you book a gain, this loss reduces the gain you pay tax on. Worth about "},
    };
    ASSERT_EQ(individual.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(individual[qsizetype(i)].kind, expected[i].kind) << i;
        EXPECT_EQ(individual[qsizetype(i)].detail, QString::fromLatin1(expected[i].detail)) << i;
    }
    // A missing price has no rupee figure, so its amount stays zero and cannot be what puts it
    // first.
    EXPECT_EQ(individual[0].amount, Decimal());
    EXPECT_EQ(individual[0].title, QStringLiteral("NABIL is missing a price"));

    const QList<PortfolioAction> institution
        = analyse({worth("NABIL", "10000", "16000")}, NoCharges.withTaxpayerType(TaxpayerType::Institution)).actions;
    ASSERT_EQ(institution.size(), 1);
    EXPECT_EQ(institution[0].detail, QStringLiteral("Your gain is not all yours. At 10% you would pay about "));
}

// Days left outrank the amount: SOON5 saves 125 and still comes before SOON40, which saves 250.
// SOON40 appears twice because its gain of 10,000 also passes the tax limit, while SOON5's gain of
// exactly 5,000 does not.
TEST(PortfolioHealthActions, OrderMissingPricesThenDaysLeftThenAmount)
{
    // Placed last in the input and with no gain, so only the missing price can bring it to the
    // top.
    Holding missing = worth("MISS", "10000", "10000");
    missing.hasMissingPrice = true;
    const QList<PortfolioAction> actions
        = analyse({
                      worth("BIGTAX", "10000", "30000"), // 1,500
                      worth("SOON40", "10000", "20000", 325), // 40 days, 250, and 750 tax
                      worth("LOSS", "10000", "2000"), // 600
                      worth("SOON5", "10000", "15000", 360), // 5 days, 125
                      missing,
                  })
              .actions;
    const struct {
        const char *symbol;
        ActionKind kind;
    } expected[] = {
        {"MISS", ActionKind::MissingCostBasis},
        {"SOON5", ActionKind::LongTermSoon},
        {"SOON40", ActionKind::LongTermSoon},
        {"BIGTAX", ActionKind::TaxOnExit},
        {"SOON40", ActionKind::TaxOnExit},
        {"LOSS", ActionKind::HarvestableLoss},
    };
    ASSERT_EQ(actions.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(actions[qsizetype(i)].symbol, QString::fromLatin1(expected[i].symbol)) << i;
        EXPECT_EQ(actions[qsizetype(i)].kind, expected[i].kind) << i;
    }
}

// Shares are taken of the total value and listed from the largest down, with 25 % included. A
// sector is reported only when at least two of its stocks have value; otherwise the stock stands
// for itself. Unnamed stocks are not pooled: five of 20 % would otherwise form a sector of 100 %.
TEST(PortfolioHealthConcentration, StocksAndSectorsFromAQuarter)
{
    const struct {
        const char *why;
        QList<Holding> holdings;
        QHash<QString, QString> sectorNames;
        // Each entry holds the name, the share in percent, the value in rupees, and true for a
        // sector or false for a stock.
        QList<ConcentrationRisk> expected;
        // Counts named sectors whether or not they are a risk: Banking at 40 % and Hydro at 15 %
        // give 2, though only Banking is listed.
        int sectorCount;
    } cases[] = {
        {"exactly 25 % counts, 24.99 % does not",
            {worth("A", "1", "2500"), worth("B", "1", "2499"), worth("C", "1", "5001")}, {},
            {{QStringLiteral("C"), dec("50.01"), dec("5001"), false},
                {QStringLiteral("A"), dec("25"), dec("2500"), false}},
            0},
        {"two banks of 20 % make a 40 % sector",
            {worth("NABIL", "1", "20"), worth("NICA", "1", "20"), worth("A", "1", "15"), worth("B", "1", "15"),
                worth("C", "1", "15"), worth("D", "1", "15")},
            {{QStringLiteral("NABIL"), QStringLiteral("Banking")}, {QStringLiteral("NICA"), QStringLiteral("Banking")},
                {QStringLiteral("A"), QStringLiteral("Hydro")}},
            {{QStringLiteral("Banking"), dec("40"), dec("40"), true}}, 2},
        {"a sector of one stock is that stock",
            {worth("UPPER", "1", "30"), worth("A", "1", "24"), worth("B", "1", "23"), worth("C", "1", "23")},
            {{QStringLiteral("UPPER"), QStringLiteral("Hydro")}},
            {{QStringLiteral("UPPER"), dec("30"), dec("30"), false}}, 1},
        {"no sector name is never grouped",
            {worth("A", "1", "20"), worth("B", "1", "20"), worth("C", "1", "20"), worth("D", "1", "20"),
                worth("E", "1", "20")},
            {}, {}, 0},
        {"a held stock worth nothing does not make a sector",
            {worth("NABIL", "1", "30"), worth("NICA", "1", "0"), worth("A", "1", "24"), worth("B", "1", "23"),
                worth("C", "1", "23")},
            {{QStringLiteral("NABIL"), QStringLiteral("Banking")}, {QStringLiteral("NICA"), QStringLiteral("Banking")}},
            {{QStringLiteral("NABIL"), dec("30"), dec("30"), false}}, 1},
        {"a stock and a sector at the same share: the stock first",
            {worth("A", "1", "50"), worth("NABIL", "1", "25"), worth("NICA", "1", "25")},
            {{QStringLiteral("NABIL"), QStringLiteral("Banking")}, {QStringLiteral("NICA"), QStringLiteral("Banking")}},
            {{QStringLiteral("A"), dec("50"), dec("50"), false},
                {QStringLiteral("Banking"), dec("50"), dec("50"), true},
                {QStringLiteral("NABIL"), dec("25"), dec("25"), false},
                {QStringLiteral("NICA"), dec("25"), dec("25"), false}},
            1},
    };
    for (const auto &c : cases) {
        const PortfolioAnalysis a = analyse(c.holdings, NoCharges, sectors(c.sectorNames));
        EXPECT_EQ(a.concentrations, c.expected) << c.why;
        EXPECT_EQ(a.sectorCount, c.sectorCount) << c.why;
        // The top risk is the first entry of the sorted list, and is absent, not a blank entry,
        // when the list is empty.
        EXPECT_EQ(a.topRisk(), c.expected.isEmpty() ? std::nullopt : std::optional(c.expected.front())) << c.why;
    }
}

// A holding with a missing price is left out of the contributions and of the gains they are shares
// of, yet its 4,000 still enters the profit before costs. Each share is a part of the gains alone,
// so a loss is listed with a share of zero.
TEST(PortfolioHealthContributions, ProfitsSharesAndCosts)
{
    Holding missing = worth("MISS", "1000", "5000");
    missing.hasMissingPrice = true;
    Holding tiny = worth("TINY", "1000", "1000.005");
    Holding smallLoss = worth("DIP", "1000", "999.98");
    // Built by hand as a fully sold position: 1,500 received less 10 x 100 of cost less 37.5 of
    // tax leaves 462.5. Its cost in the contributions is that 1,000, taken from the sold units
    // because nothing is invested any more.
    Holding closed;
    closed.symbol = QStringLiteral("SOLD");
    closed.soldUnits = dec("10");
    closed.wacc = dec("100");
    closed.soldProceeds = dec("1500");
    closed.realisedTax = dec("37.5");
    const QList<Holding> holdings {worth("WIN", "1000", "1537.5"), missing, tiny, smallLoss, closed};
    const PortfolioAnalysis a = analyse(holdings, NoCharges, {},
        transactions({{TransactionType::Buy, "WIN", "10", "100", "12.5"},
            {TransactionType::Sell, "SOLD", "10", "150", "25"}, {TransactionType::Dividend, "WIN", "1", "10", "0"}}));
    // 1,000.005 of gains: the tiny 0.005 is not a contribution but still a gain.
    const Decimal gains = dec("1000.005");
    // The shares repeat the division before the multiplication, because Decimal results are
    // rounded and the comparison is exact.
    const QList<ProfitContribution> expected {
        {QStringLiteral("WIN"), dec("537.5"), dec("537.5") / gains * dec("100"), dec("1000")},
        {QStringLiteral("SOLD"), dec("462.5"), dec("462.5") / gains * dec("100"), dec("1000")},
        {QStringLiteral("DIP"), dec("-0.02"), Decimal(), dec("1000")},
    };
    EXPECT_EQ(a.contributions, expected);
    // Charges of the buy and the sale: 12.5 + 25.
    EXPECT_EQ(a.costDrag.brokerCharges, dec("37.5"));
    EXPECT_EQ(a.costDrag.taxPaid, dec("37.5"));
    // Profits 537.5 + 4,000 + 0.005 - 0.02 + 462.5, tax 37.5 and charges 37.5 added back.
    EXPECT_EQ(a.costDrag.profitBeforeCosts, dec("5074.985"));
    EXPECT_EQ(a.costDrag.percentOfProfit(), dec("75") / dec("5074.985") * dec("100"));
    EXPECT_EQ(a.openCount, 4);
    // Open holdings only: 1,537.5 + 5,000 + 1,000.005 + 999.98. The one with a missing price still
    // counts at its market value.
    EXPECT_EQ(a.totalValue, dec("8537.485"));

    const struct {
        const char *profitBeforeCosts;
        bool hasPercent;
    } drags[] = {{"0", false}, {"-5", false}, {"0.01", true}};
    // A percentage of a zero or negative profit has no meaning, so the result is empty from 0
    // downwards and present from the first positive amount.
    for (const auto &c : drags)
        EXPECT_EQ((CostDrag {dec("1"), dec("1"), dec(c.profitBeforeCosts)}).percentOfProfit().has_value(), c.hasPercent)
            << c.profitBeforeCosts;

    // With no open value there is nothing to divide shares by, so concentrations must come out
    // empty while the sold holding still contributes its profit.
    const PortfolioAnalysis closedOnly = analyse({closed}, NoCharges, {}, {});
    EXPECT_EQ(closedOnly.openCount, 0);
    EXPECT_EQ(closedOnly.totalValue, Decimal());
    EXPECT_TRUE(closedOnly.concentrations.isEmpty());
    ASSERT_EQ(closedOnly.contributions.size(), 1);
    EXPECT_EQ(closedOnly.costDrag.brokerCharges, Decimal()) << "transactions still loading";
}
