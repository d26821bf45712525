/*
 * Checks how closing prices become an annual volatility per holding, and how those figures combine
 * into the risk of a whole portfolio. Synthetic series with a known deviation go through
 * RiskAnalyser, and the results are compared with a closed formula worked out here. Holdings are
 * priced first, because their value sets the weights; the volatilities then give the risk order,
 * coverage and list of missing symbols. The last test skips the analyser and fills RiskAnalysis by
 * hand to reach exact band limits and ties.
 */
#include "market/portfolio/holding.h"
#include "market/portfolio/riskanalysis.h"
#include "portfoliotesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace tessaron;
using namespace tessaron::portfoliotesting;

namespace {

// `count` closes from 100 whose log returns alternate +step, -step.
CloseSeries zigzag(int count, double step = 0.01)
{
    // Even positions close at 100 and odd ones at 100 * e^step, so the series never drifts. It
    // yields count - 1 returns, which is why callers pass an odd count when they need the mean to
    // be exactly 0. The closes are rounded into Decimal, hence the small tolerance in comparisons.
    CloseSeries series;
    const QDate first(2020, 1, 1);
    for (int i = 0; i < count; ++i) {
        const double close = i % 2 == 0 ? 100.0 : 100.0 * std::exp(step);
        series.append({first.addDays(i), Decimal::fromDouble(close).value()});
    }
    return series;
}

// The annual figure of n returns of +-step with a mean of 0 (n even).
double zigzagVolatility(int n, double step = 0.01)
{
    // With a mean of 0 the squared deviations sum to n * step², and the sample variance divides
    // that by n - 1. The factor sqrt(252) scales a daily figure to a year of trading days. For n =
    // 60 and a step of 0.01 this gives about 16.01 percent.
    return step * std::sqrt(double(n) / double(n - 1)) * std::sqrt(252.0) * 100.0;
}

Holding priced(const char *symbol, const char *units, const char *ltp)
{
    Holding h;
    h.symbol = QString::fromLatin1(symbol);
    h.units = dec(units);
    return h.withLivePrice(dec(ltp), {}, {});
}

HoldingRisk risk(const char *symbol, const char *value, const char *weight, double volatility, int returns = 300)
{
    // The fields are taken as given: nothing here ties the weight to the value, so a caller must
    // keep the two consistent across its list.
    return {QString::fromLatin1(symbol), dec(value), dec(weight), volatility, returns};
}

} // namespace

TEST(RiskVolatility, NeedsSixtyUsableReturns)
{
    // 300 closes make 299 returns. The zero at position 150 spoils the return into it and the one
    // out of it, leaving 297.
    CloseSeries broken = zigzag(300);
    broken[150].close = Decimal();
    // 62 closes make 61 returns, and losing two of them drops the series to 59, one below the
    // minimum.
    CloseSeries brokenEarly = zigzag(62);
    brokenEarly[1].close = dec("-1");
    // 70 copies of one close give 69 returns, enough by count, so the missing figure comes from
    // the zero deviation alone.
    const CloseSeries flat(70, {QDate(2020, 1, 1), dec("100")});
    const struct {
        const char *why;
        std::optional<CloseSeries> series;
        std::optional<int> returns;
    } cases[] = {
        {"no series", std::nullopt, std::nullopt},
        {"59 closes", zigzag(59), std::nullopt},
        {"60 closes give 59 returns", zigzag(60), std::nullopt},
        {"61 closes", zigzag(61), 60},
        {"a zero close removes both its returns", broken, 297},
        {"a negative close leaves 59", brokenEarly, std::nullopt},
        {"flat: no deviation", flat, std::nullopt},
    };
    for (const auto &c : cases) {
        const auto figure = RiskAnalyser::annualVolatility(c.series ? &*c.series : nullptr);
        // A fatal assertion, because the code after the loop dereferences the figure of one row
        // without checking it.
        ASSERT_EQ(figure.has_value(), c.returns.has_value()) << c.why;
        if (figure) {
            EXPECT_EQ(figure->returnCount, *c.returns) << c.why;
        }
    }
    // Picked by position: this is the row with 61 closes, so a row inserted above it must shift
    // the index.
    const auto figure = RiskAnalyser::annualVolatility(&cases[3].series.value());
    EXPECT_NEAR(figure->annualPercent, zigzagVolatility(60), 1e-6);
}

TEST(RiskAnalyser, WeighsMeasuredHoldingsAndListsTheRest)
{
    // SHORT has 39 returns, too few to measure, and ABSENT has no series at all. SOLD and NOPRICE
    // get long series on purpose, so that what keeps them out is the holding and not its closes.
    const ClosesBySymbol closes {
        {QStringLiteral("CALM"), zigzag(301, 0.01)},
        {QStringLiteral("WILD"), zigzag(101, 0.02)},
        {QStringLiteral("SHORT"), zigzag(40)},
        {QStringLiteral("SOLD"), zigzag(301)},
        {QStringLiteral("NOPRICE"), zigzag(301)},
    };
    // A remnant worth 0.01 counts as sold. It is left out of the total as well, otherwise the
    // weight of CALM would fall just short of 60.
    Holding sold = priced("SOLD", "0.0001", "100");
    Holding unpriced = priced("NOPRICE", "10", "0");
    const QList<Holding> holdings {
        priced("CALM", "60", "100"), // 6,000
        priced("WILD", "20", "100"), // 2,000
        priced("SHORT", "10", "100"), // 1,000
        priced("ABSENT", "10", "100"), // 1,000
        sold,
        unpriced,
    };
    const RiskAnalysis a = RiskAnalyser::analyse(closes, holdings);
    ASSERT_EQ(a.holdings.size(), 2);
    const double calm = zigzagVolatility(300, 0.01);
    const double wild = zigzagVolatility(100, 0.02);
    EXPECT_EQ(a.holdings[0].symbol, QStringLiteral("CALM")) << "0.6 x 15.9 outweighs 0.2 x 32";
    EXPECT_EQ(a.holdings[0].weightPercent, dec("60"));
    EXPECT_EQ(a.holdings[0].value, dec("6000"));
    EXPECT_EQ(a.holdings[1].weightPercent, dec("20"));
    EXPECT_EQ(a.holdings[1].returnCount, 100);
    EXPECT_EQ(a.coveragePercent, dec("80"));
    // Holdings with a value but no usable series are named in the order of the holdings; the
    // remnant and the unpriced one are not reported.
    EXPECT_EQ(a.missingSymbols, (QStringList {QStringLiteral("SHORT"), QStringLiteral("ABSENT")}));
    // The weights are rescaled to the measured 80 percent: 60 / 80 = 0.75 and 20 / 80 = 0.25.
    EXPECT_NEAR(a.portfolioVolatility, 0.75 * calm + 0.25 * wild, 1e-6);
    EXPECT_TRUE(a.isPartial());
    EXPECT_TRUE(a.hasUnreliable()) << "100 returns";
    // The share of risk is weight times volatility over the sum for the measured holdings: about
    // 6.4 of 15.9, or 40 percent, on 20 percent of the value.
    EXPECT_NEAR(a.riskPercentFor(a.holdings[1]), 100 * 0.2 * wild / (0.6 * calm + 0.2 * wild), 1e-6);
}

TEST(RiskAnalyser, AMemoFollowsEveryNewSeriesAndRepricedHoldings)
{
    ClosesBySymbol closes {{QStringLiteral("CALM"), zigzag(301, 0.01)}, {QStringLiteral("WILD"), zigzag(101, 0.02)}};
    // One memo lives through all the steps, so an entry that outlived its series would show up as
    // a difference from the fresh analysis.
    RiskAnalyser::VolatilityMemo memo;
    const auto both = [](const char *calm, const char *wild) {
        return QList<Holding> {priced("CALM", "60", calm), priced("WILD", "20", wild)};
    };
    // Each step against the same analysis made afresh.
    const struct {
        const char *why;
        std::function<void()> change;
        QList<Holding> holdings;
    } steps[] = {
        {"first", [] {}, both("100", "100")},
        {"a live tick moves the weights", [] {}, both("120", "80")},
        {"new closes for one symbol", [&] { closes[QStringLiteral("WILD")] = zigzag(101, 0.05); }, both("120", "80")},
        {"a closes list changed in place", [&] { closes[QStringLiteral("CALM")][7].close = dec("150"); },
            both("120", "80")},
        {"a series too short now", [&] { closes[QStringLiteral("CALM")] = zigzag(30); }, both("120", "80")},
        {"a series gone, then back", [&] { closes.remove(QStringLiteral("WILD")); }, both("120", "80")},
        {"back", [&] { closes[QStringLiteral("WILD")] = zigzag(101, 0.02); }, both("120", "80")},
    };
    for (const auto &step : steps) {
        step.change();
        // Whole analyses are compared, doubles included, so a remembered volatility must equal the
        // recomputed one exactly.
        EXPECT_EQ(RiskAnalyser::analyse(closes, step.holdings, &memo), RiskAnalyser::analyse(closes, step.holdings))
            << step.why;
    }
}

TEST(RiskAnalyser, SmallPortfolios)
{
    // 251 closes give 250 returns, enough to count as reliable; 30 closes give 29, too few for any
    // figure.
    const ClosesBySymbol closes {{QStringLiteral("NABIL"), zigzag(251)}, {QStringLiteral("UPPER"), zigzag(30)}};
    const RiskAnalysis one = RiskAnalyser::analyse(closes, {priced("NABIL", "10", "500")});
    ASSERT_EQ(one.holdings.size(), 1);
    EXPECT_NEAR(one.portfolioVolatility, one.holdings[0].volatility, 1e-12);
    EXPECT_DOUBLE_EQ(one.riskPercentFor(one.holdings[0]), 100.0);
    EXPECT_FALSE(one.hasUnreliable()) << "250 returns are enough";
    EXPECT_FALSE(one.riskDivergesFromValue()) << "the same holding";

    const RiskAnalysis half
        = RiskAnalyser::analyse(closes, {priced("NABIL", "10", "500"), priced("UPPER", "5", "1000")});
    ASSERT_EQ(half.holdings.size(), 1);
    // Both holdings are worth 5,000. The weight still refers to the whole portfolio, while the
    // volatility is that of the measured half and is not diluted by the other.
    EXPECT_EQ(half.holdings[0].weightPercent, dec("50"));
    EXPECT_EQ(half.coveragePercent, dec("50"));
    EXPECT_EQ(half.missingSymbols, QStringList {QStringLiteral("UPPER")});
    EXPECT_NEAR(half.portfolioVolatility, half.holdings[0].volatility, 1e-12);

    const RiskAnalysis none = RiskAnalyser::analyse(closes, {priced("UPPER", "5", "1000")});
    // Nothing measurable still names the symbol that lacks closes, unlike the portfolio without
    // value below, which equals a default analysis.
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none.portfolioVolatility, 0);
    EXPECT_EQ(none.coveragePercent, Decimal());
    EXPECT_EQ(none.missingSymbols, QStringList {QStringLiteral("UPPER")});

    const RiskAnalysis empty = RiskAnalyser::analyse(closes, {priced("NABIL", "10", "0")});
    EXPECT_EQ(empty, RiskAnalysis {});
    EXPECT_EQ(empty.band(), VolatilityBand::Calm);
    EXPECT_EQ(empty.topByValue(), std::nullopt);
    EXPECT_EQ(empty.topRisk(), std::nullopt);
    EXPECT_FALSE(empty.riskDivergesFromValue());
}

TEST(RiskAnalysis, BandsAndDivergence)
{
    // A limit belongs to the band above it: 20 is already Moderate, 35 High and 55 VeryHigh.
    const struct {
        double volatility;
        VolatilityBand band;
    } bands[] = {
        {0, VolatilityBand::Calm},
        {19.999, VolatilityBand::Calm},
        {20, VolatilityBand::Moderate},
        {34.999, VolatilityBand::Moderate},
        {35, VolatilityBand::High},
        {55, VolatilityBand::VeryHigh},
        {80, VolatilityBand::VeryHigh},
    };
    for (const auto &c : bands) {
        RiskAnalysis a;
        a.portfolioVolatility = c.volatility;
        EXPECT_EQ(a.band(), c.band) << c.volatility;
    }

    // Risk weights 18 and 12: B is the bigger risk on 40 % of the money.
    RiskAnalysis a;
    // The larger value stands second, so topByValue has to compare values and cannot just take the
    // first entry. The risk shares are 18 / 30 = 60 percent and 12 / 30 = 40 percent.
    a.holdings = {risk("B", "40", "40", 45), risk("A", "60", "60", 20)};
    EXPECT_NEAR(a.riskPercentFor(a.holdings[0]), 60, 1e-9);
    EXPECT_EQ(a.topByValue()->symbol, QStringLiteral("A"));
    EXPECT_TRUE(a.riskDivergesFromValue());

    // In the second row B leads on risk with 12.48 against 11.96, about 51.1 to 48.9 percent,
    // while A leads on value; the lead is too small to report. In the third B leads on both, so
    // even a wide gap in risk is no divergence.
    const struct {
        const char *why;
        QList<HoldingRisk> holdings;
        bool diverges;
    } cases[] = {
        {"a gap of 20 points", {risk("B", "40", "40", 45), risk("A", "60", "60", 20)}, true},
        {"a gap under 8 points", {risk("B", "48", "48", 26), risk("A", "52", "52", 23)}, false},
        {"equal values: the earlier holding is the top by value",
            {risk("B", "50", "50", 45), risk("A", "50", "50", 20)}, false},
    };
    for (const auto &c : cases) {
        RiskAnalysis r;
        r.holdings = c.holdings;
        EXPECT_EQ(r.riskDivergesFromValue(), c.diverges) << c.why;
    }
}
