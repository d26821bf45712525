/*
 * Checks the texts a strategy row's sheet shows: the labelled detail lines from
 * strategyRowDetails, and the price and day change from strategyRowSheetMap. Rows are built from
 * JSON literals through the same StrategyRow::fromJson in each test, so a case can leave a field
 * out and see its line vanish. The detail lines are joined into one string before most
 * comparisons, which makes order and completeness part of the check.
 */
#include "features/strategy_lab/strategyrowdetail.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Text that does not parse gives an empty object and no error, so a typo in a literal shows up as
// missing values in the comparison.
StrategyRow rowOf(const char *text)
{
    return StrategyRow::fromJson(QJsonDocument::fromJson(QByteArray(text)).object());
}

// One joined string covers label, value, order and number of lines at once; a row without details
// gives an empty string.
QString detailsText(StrategyKind kind, const char *json)
{
    QStringList lines;
    for (const RowDetail &detail : strategyRowDetails(kind, rowOf(json)))
        lines.append(detail.label + QStringLiteral(" = ") + detail.value);
    return lines.join(QStringLiteral("; "));
}

TEST(StrategyRowDetails, ListsEveryFieldSent_InTheSheetsOrder_WithTwoDecimalPercentages)
{
    // Every optional field at once, given in another order than the sheet's.
    const char *everything = R"({"symbol": "X", "sector": "Hydro Power", "target": 1234.5, "stop": 90,
        "candle": "Hammer", "touches": 4, "support": 95.25, "distanceToMaPct": -2.346, "ma": 861.4,
        "bookClosureDate": "2027-01-08", "cashPct": 5, "bonusPct": 10, "totalDividendPct": 15,
        "avgTurnover20": 52000000, "divYieldPct": 3.4, "momPct": 4, "dailyVolPct": 1.234, "annVolPct": 4})";
    // The trading value is counted in crore, ten million each: 52000000 becomes 5.20 Cr. Momentum
    // and the distance from the line carry a plus sign when positive; volatility, yield and the
    // dividend figures do not.
    EXPECT_EQ(detailsText(StrategyKind::supportBounce, everything),
        u"Sector = Hydro Power; Price swing (volatility) = 4.00%; Daily swing = 1.23%; 12-month momentum = +4.00%; "
        "Dividend yield = 3.40%; Daily trading value = Rs 5.20 Cr; Total dividend = 15.00%; Bonus shares = 10.00%; "
        "Cash dividend = 5.00%; Deadline date = 2027-01-08; Trend line price = Rs 861.40; "
        "Distance from line = -2.35%; Support floor = Rs 95.25; Times it held = 4; Candle signal = Hammer; "
        "Stop-loss = Rs 90.00; Target price = Rs 1,234.50");
}

TEST(StrategyRowDetails, SignsAndTheTrendPullbacksExitRule)
{
    // The sign must follow the rounded number: -0.004 rounds to zero at two decimals and has to
    // read +0.00%, not -0.00%. A momentum of 0 that was sent is still listed, whereas an empty
    // sector text is left out.
    const struct {
        StrategyKind kind;
        const char *json;
        const char *expected;
    } cases[] = {
        {StrategyKind::lowVol, R"({"symbol": "X", "momPct": -3})", "12-month momentum = -3.00%"},
        {StrategyKind::lowVol, R"({"symbol": "X", "momPct": 0})", "12-month momentum = +0.00%"},
        {StrategyKind::lowVol, R"({"symbol": "X", "annVolPct": 4})", "Price swing (volatility) = 4.00%"},
        {StrategyKind::lowVol, R"({"symbol": "X", "distanceToMaPct": 0.004})", "Distance from line = +0.00%"},
        {StrategyKind::lowVol, R"({"symbol": "X", "distanceToMaPct": -0.004})", "Distance from line = +0.00%"},
        // The one line that does not hang on a field: a trend pullback always says when to sell.
        {StrategyKind::trendPullback, R"({"symbol": "X"})", "When to sell = If it closes below the trend line"},
        {StrategyKind::trendPullback, R"({"symbol": "X", "ma": 861.4, "support": 850})",
            "Trend line price = Rs 861.40; When to sell = If it closes below the trend line; Support floor = Rs "
            "850.00"},
        // Nothing to list: the sheet says so instead.
        {StrategyKind::alpha, R"({"symbol": "X", "sector": ""})", ""},
        {StrategyKind::supportBounce, R"({"symbol": "X"})", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(detailsText(c.kind, c.json), QString::fromUtf8(c.expected)) << c.json;
}

TEST(StrategyRowSheet, PriceAndDayChangeTexts)
{
    const struct {
        const char *json;
        const char *price;
        const char *change;
    } cases[] = {
        {R"({"symbol": "X", "ltp": 1234.5, "changePct": -1.5})", "Rs 1,234.50", "-1.50%"},
        {R"({"symbol": "X", "ltp": 100, "changePct": 0})", "Rs 100.00", "+0.00%"},
        {R"({"symbol": "X", "ltp": 512.346, "changePct": 2.256})", "Rs 512.35", "+2.26%"},
        // Prices in the one money style: lakh grouping, two decimals.
        {R"({"symbol": "X", "ltp": 123456.5, "changePct": 1})", "Rs 1,23,456.50", "+1.00%"},
    };
    // A key missing from the map reads as an empty string, which matches none of the expected
    // texts, so a renamed key fails here.
    for (const auto &c : cases) {
        const QVariantMap sheet = strategyRowSheetMap(StrategyKind::lowVol, rowOf(c.json));
        EXPECT_EQ(sheet.value(QStringLiteral("priceText")).toString(), QString::fromUtf8(c.price)) << c.json;
        EXPECT_EQ(sheet.value(QStringLiteral("changeText")).toString(), QString::fromUtf8(c.change)) << c.json;
    }
}

TEST(StrategyRowSheet, DailyTradingValueStopsAtCrore)
{
    // 2500000000 is 250 crore. An arab is 100 crore, so a formatter that moved up to that unit
    // would say 2.50 instead.
    const QList<RowDetail> details
        = strategyRowDetails(StrategyKind::lowVol, rowOf(R"({"symbol": "X", "avgTurnover20": 2500000000})"));
    // Stops the test before first() is called on an empty list.
    ASSERT_FALSE(details.isEmpty());
    EXPECT_EQ(details.first().label, QStringLiteral("Daily trading value"));
    EXPECT_EQ(details.first().value, QStringLiteral("Rs 250.00 Cr")) << "no arab unit";
}

} // namespace
