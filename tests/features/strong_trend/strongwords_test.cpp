/*
 * Pins the words, table columns and drawing plans made from strong-trend rows. The word tests
 * parse a row from JSON and compare finished texts for the card, sheet and desk. The column test
 * checks which columns remain at a given width. The plan tests check positions, scales and counts
 * as plain numbers, so nothing is painted.
 */
#include "features/strong_trend/strongchart.h"
#include "features/strong_trend/strongwords.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

StrongRow wordsRow(const char *text)
{
    return StrongRow(QJsonDocument::fromJson(QByteArray(text)).object());
}

TEST(StrongWords, CardTexts)
{
    // Three rising highs and two rising lows show as HH 4 and HL 3, since the footer counts the
    // pivots and not the steps between them.
    const StrongRow up = wordsRow(R"({"trend": "strongUptrend", "risingHighs": 3, "risingLows": 2,
        "highRunMovePct": 12.34, "distanceToLastLowPct": -0.37, "ltp": 1234.5})");
    EXPECT_EQ(strongFooter(up), u"HH 4 \u00b7 HL 3 \u00b7 peak +12.3% \u00b7 k=3");
    // This row has no highRunMovePct, which reads as 0 and shows as +0.0% in the footer.
    const StrongRow down = wordsRow(R"({"trend": "strongDowntrend", "fallingHighs": 6, "fallingLows": 5})");
    EXPECT_EQ(strongFooter(down), u"LH 7 \u00b7 LL 6 \u00b7 peak +0.0% \u00b7 k=6");
    EXPECT_EQ(strongSegments(down), 12) << "6 and 5 give twelve";
    EXPECT_EQ(strongSegments(wordsRow("{}")), 2) << "no lengths give two";
    EXPECT_EQ(strongSegments(wordsRow(R"({"fallingHighs": 20, "fallingLows": 9})")), 12) << "capped";

    // The sign comes from the value before rounding, so -0.04 keeps its minus as -0.0%, while 0
    // gets a plus. The double nearest to 5.55 lies just below it, which is why -5.55 shows as
    // -5.5%.
    struct Case {
        double value;
        const char *text;
    } const signs[] = {{-0.04, "-0.0%"}, {0, "+0.0%"}, {12.34, "+12.3%"}, {-5.55, "-5.5%"}};
    for (const Case &c : signs)
        EXPECT_EQ(strongSigned(c.value), QString::fromUtf8(c.text)) << c.value;

    // Prices in the application's one style: Indian grouping, two decimals.
    const struct {
        // No value shows as a dash and not as 0.00, so a missing price cannot be taken for a price
        // of zero.
        std::optional<double> value;
        const char *text;
    } stats[] = {{std::nullopt, "\u2014"}, {1234.5, "1,234.50"}, {1234567.891, "12,34,567.89"}, {100.0, "100.00"}};
    for (const auto &c : stats)
        EXPECT_EQ(strongStatValue(c.value), QString::fromUtf8(c.text)) << c.text;

    // The caption drops the minus of -0.37 and rounds to 0.4. The swing name comes from the kind
    // asked for, so it says LL even though the row is in an uptrend.
    EXPECT_EQ(strongProximityCaption(up, QStringLiteral("nearLL")), QStringLiteral("0.4% from last LL"));
    EXPECT_EQ(strongProximityCaption(up, QStringLiteral("nearHH")), std::nullopt) << "no distance to the last high";
    EXPECT_EQ(strongProximityCaption(up, std::nullopt), std::nullopt);
}

TEST(StrongWords, LabelsOfClassesKindsAndSorts)
{
    // The last kind is unknown: its long label falls back to the key itself, its short one to the
    // general word "swing".
    struct Case {
        const char *key;
        const char *label;
        const char *shortLabel;
    } const kinds[] = {
        {"nearHH", "Near HH", "HH"},
        {"nearHL", "Near HL", "HL"},
        {"nearLL", "Near LL", "LL"},
        {"nearLH", "Near LH", "LH"},
        {"nearTop", "nearTop", "swing"},
    };
    for (const Case &c : kinds) {
        EXPECT_EQ(strongProximityLabel(c.key), QString::fromUtf8(c.label)) << c.key;
        EXPECT_EQ(strongProximityShort(c.key), QString::fromUtf8(c.shortLabel)) << c.key;
    }
    EXPECT_EQ(strongClassLabel(strongUpClass), u"Strong up");
    EXPECT_EQ(strongClassLabel(strongDownClass), u"Strong down");
    // An unknown class is shown as its own key, whereas an unknown sort below takes the label of
    // the change sort.
    EXPECT_EQ(strongClassLabel("sideways"), u"sideways");
    EXPECT_EQ(strongSortLabel("ltp"), u"Price");
    // The desk has its own sort labels, so one key can read differently in the two places.
    EXPECT_EQ(strongDeskSortLabel("ltp"), u"LTP");
    EXPECT_EQ(strongSortLabel("volume"), u"Change %") << "a key not offered";

    EXPECT_EQ(strongEmptyTitle(strongUpClass, std::nullopt), u"No strong up stocks right now");
    // With a proximity kind set, the title speaks of that kind and no longer of the class.
    EXPECT_EQ(strongEmptyTitle(strongUpClass, QStringLiteral("nearHL")), u"Nothing near HL right now");
    EXPECT_TRUE(strongEmptyMessage(QStringLiteral("nearHL")).contains(u"Clear the proximity filter"));
    EXPECT_EQ(strongDeskEmptyTitle(strongDownClass, std::nullopt), u"0 strong down stocks");
    // The desk writes the kind in small letters, unlike the title above.
    EXPECT_EQ(strongDeskEmptyTitle(strongUpClass, QStringLiteral("nearLL")), u"Nothing near ll");
    // The count decides between "stock" and "stocks", the flag between uptrend and downtrend.
    EXPECT_EQ(strongDeskTitle(1, true), u"1 stock in a strong uptrend");
    EXPECT_EQ(strongDeskTitle(12, false), u"12 stocks in a strong downtrend");
}

TEST(StrongWords, SheetStatsAndSwingLines)
{
    const StrongRow row = wordsRow(R"({"trend": "strongUptrend", "risingHighs": 3, "risingLows": 2,
        "fallingLows": 1, "ltp": 1234.5, "sector": "Hydropower"})");
    const QList<StrongMetric> stats = strongDetailStats(row);
    // Guards the indexes below, which go up to 5.
    ASSERT_EQ(stats.size(), 6);
    EXPECT_EQ(stats[2], (StrongMetric {"Lower Lows", "1", "loss"})) << "every counter whatever the class";
    EXPECT_EQ(stats[3], (StrongMetric {"Lower Highs", "0", "loss"}));
    EXPECT_EQ(stats[4].value, u"1,234.50");
    EXPECT_EQ(stats[5].value, u"7 swings");
    EXPECT_EQ(strongSubtitle(row), u"Hydropower");
    // The separator appears when both company and sector are there. A missing part leaves no stray
    // dot.
    EXPECT_EQ(strongSubtitle(wordsRow("{}")), u"");
    EXPECT_EQ(strongSubtitle(wordsRow(R"({"companyName": "Co", "sector": "Hydropower"})")), u"Co \u00b7 Hydropower");
    // Swing lines use one decimal and no grouping, so 1234.56 becomes 1234.6, unlike the
    // two-decimal prices in the stats.
    EXPECT_EQ(strongSwingText({"HH", "2025-03-05", 1234.56}), u"Mar 5 \u00b7 1234.6");
    // A day that cannot be read is shown as it was sent.
    EXPECT_EQ(strongSwingText({"L", "later", 5}), u"later \u00b7 5.0");
}

TEST(StrongWords, DeskFactsAndSwings)
{
    // Carries a high run but no low run, and a distance to the last high but none to the last low,
    // so present and missing values meet in one list.
    const StrongRow row = wordsRow(R"({"trend": "strongDowntrend", "highRunMovePct": 0, "lowRunMovePct": -3.2,
        "highRun": [{"date": "2025-01-02", "price": 300}], "distanceToLastHighPct": -2.345})");
    // Four facts come with the row. The fifth is added when the row has a distance for the chosen
    // kind.
    const QList<StrongMetric> facts = strongDeskFacts(row, QStringLiteral("nearLH"));
    ASSERT_EQ(facts.size(), 5);
    EXPECT_EQ(facts[0].tone, u"neutral") << "exactly 0";
    EXPECT_EQ(facts[1].tone, u"loss");
    EXPECT_EQ(facts[2].label, u"Last LH");
    EXPECT_EQ(facts[3], (StrongMetric {"Last LL", "-", ""})) << "no low run";
    // The minus of -2.345 is dropped and one decimal is kept.
    EXPECT_EQ(facts[4], (StrongMetric {"To LH", "2.3%", "amber"}));
    EXPECT_EQ(strongDeskFacts(row, QStringLiteral("nearLL")).size(), 4) << "no distance to the last low: no fact";
    // The row has no counters, so both lengths are 0 and both counts 1, even though its low run is
    // empty.
    EXPECT_EQ(strongCalloutBody(row), u"1 LH \u00b7 1 LL");

    // Builds twelve highs, 1 to 12 March, priced 101 to 112, so each one after the first is higher
    // than the one before. The day is padded to two digits because an ISO date needs them.
    QString highs = "[";
    for (int day = 1; day <= 12; ++day)
        highs += QStringLiteral("%1{\"date\": \"2025-03-%2\", \"price\": %3}")
                     .arg(day > 1 ? "," : "")
                     .arg(day, 2, 10, QLatin1Char('0'))
                     .arg(100 + day);
    const StrongRow twelve = wordsRow(("{\"highRun\": " + highs + "]}").toUtf8().constData());
    // The current time is passed in as a fixed moment, which keeps the result from depending on
    // the day the test runs.
    const QList<StrongMetric> swings = strongDeskSwings(twelve, QDateTime(QDate(2025, 6, 1), QTime(12, 0)));
    ASSERT_EQ(swings.size(), 8) << "the newest eight";
    EXPECT_EQ(swings.first().label, u"HH  Mar 12");
    EXPECT_EQ(swings.first().value, u"112.00");
    // Newest first, so eight entries run from 12 March back to 5 March. The plain H of 1 March
    // lies outside them.
    EXPECT_EQ(swings.last().label, u"HH  Mar 5");
    EXPECT_EQ(swings.first().tone, u"gain");
}

TEST(StrongDeskColumns, FitTheWorkedWidths)
{
    // Joins the ids of the fitted columns into one string, so a case checks both which columns
    // remain and their order.
    const auto ids = [](const std::optional<QString> &kind, bool isUp, double width) {
        QStringList list;
        for (const StrongDeskColumn &column : strongFittedColumns(kind, isUp, width))
            list << column.id;
        return list.join(u' ');
    };
    struct Case {
        std::optional<QString> kind;
        // The widths sit on or near the points where a column goes: 1138 holds all twelve and 1137
        // loses the sector. Columns go from the right, but the distance outlasts those before it:
        // at 600 highs and lows are gone and it stays. Even at 100 the stock, price and distance
        // remain.
        double width;
        const char *ids;
    } const cases[] = {
        {std::nullopt, 1138, "stock ltp change run highs lows highMove lowMove lastHigh lastLow gap sector"},
        {std::nullopt, 1137, "stock ltp change run highs lows highMove lowMove lastHigh lastLow gap"},
        {std::nullopt, 1000, "stock ltp change run highs lows highMove lowMove lastHigh lastLow"},
        {std::nullopt, 991, "stock ltp change run highs lows highMove lowMove lastHigh"},
        {QStringLiteral("nearLL"), 1222,
            "stock ltp change run highs lows distance highMove lowMove lastHigh lastLow gap sector"},
        {QStringLiteral("nearLL"), 600, "stock ltp change run distance"},
        {QStringLiteral("nearLL"), 591, "stock ltp change distance"},
        {QStringLiteral("nearLL"), 100, "stock ltp distance"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ids(c.kind, true, c.width), QString::fromLatin1(c.ids)) << c.width;

    const QList<StrongDeskColumn> down = strongDeskColumns(QStringLiteral("nearLL"), false);
    QStringList titles;
    for (const StrongDeskColumn &column : down)
        titles << column.title;
    // Skips stock, ltp, change and run. The high and low titles follow the direction, while the
    // distance title follows the chosen kind.
    EXPECT_EQ(titles.mid(4, 3), (QStringList {"LH", "LL", "To LL"}));
    // These positions count the distance column, which is there because a kind is set. Without it
    // they would shift by one.
    EXPECT_EQ(titles.mid(9, 2), (QStringList {"Last LH", "Last LL"}));
}

TEST(StrongCandlePlan, ScaleCandlesAndTheOverlay)
{
    // 120 daily candles with one and the same price, so the scale has no span of its own and the
    // expected positions are easy to work out.
    QList<StrongCandle> flat;
    for (int i = 0; i < 120; ++i)
        flat.append({QDate(2025, 1, 1).addDays(i), 100, 100, 100, 100});
    // One pivot lies before the first candle, one carries a time of day, one falls on a plain
    // candle day and one has a day that cannot be read.
    const StrongRow row = StrongRow(QJsonDocument::fromJson(R"({"trend": "strongUptrend",
        "highRun": [{"date": "2024-11-20", "price": 100}, {"date": "2025-01-11T00:00:00", "price": 100}],
        "lowRun": [{"date": "2025-01-04", "price": 100}, {"date": "someday", "price": 99}]})")
                                        .object());
    const StrongCandlePlan early = strongCandlePlan(flat, row, QSizeF(342, 280), 0.3);
    // The range 100 to 100 becomes 99 to 101. A tenth of that span of 2 is 0.2, which gives 98.8
    // and 101.2.
    EXPECT_DOUBLE_EQ(early.scaleTop, 101.2) << "a flat series is widened by 1 and padded by a tenth";
    EXPECT_DOUBLE_EQ(early.scaleBottom, 98.8);
    EXPECT_EQ(early.bodies.size(), 36) << "the 36 oldest of 120 at 0.3";
    // At 0.3 the overlay is still off and there are no markers. At 0.55 below it is on.
    EXPECT_FALSE(early.overlay);
    EXPECT_TRUE(early.markers.isEmpty());
    EXPECT_TRUE(early.bodies.first().rising) << "open equal to close counts as a rise";
    EXPECT_DOUBLE_EQ(early.bodies.first().rect.height(), 1) << "a flat body is 1 high";
    EXPECT_EQ(early.grid.size(), 4);

    const StrongCandlePlan shown = strongCandlePlan(flat, row, QSizeF(342, 280), 0.55);
    ASSERT_TRUE(shown.overlay);
    ASSERT_EQ(shown.markers.size(), 3) << "an unreadable day gets no marker";
    EXPECT_DOUBLE_EQ(shown.markers[0].at.x(), 0) << "a pivot before the first candle sits on it";
    // Markers run by date across both kinds: the high of November, the low of 4 January, the high
    // of 11 January. Highs are marked above, lows below.
    EXPECT_TRUE(shown.markers[0].above);
    EXPECT_EQ(shown.markers[1].label, u"L");
    EXPECT_FALSE(shown.markers[1].above);
    // A width of 342 leaves a plot of 300. The candle of 11 January has index 10 of 0 to 119, so
    // it stands at 300 * 10 / 119, about 25.2.
    EXPECT_DOUBLE_EQ(shown.markers[2].at.x(), 300.0 * 10 / 119);
    EXPECT_EQ(shown.zigzag.size(), 3);
    EXPECT_EQ(shown.levels.size(), 2);
    // Taken from the first candle, not from the earlier November pivot.
    EXPECT_EQ(shown.firstDay, u"Jan 1");

    // The candles skip 2 January, the day of the only pivot, so it is one day away from both.
    const QList<StrongCandle> two {{QDate(2025, 1, 1), 10, 12, 9, 11}, {QDate(2025, 1, 3), 11, 13, 10, 10}};
    const StrongRow between
        = StrongRow(QJsonDocument::fromJson(R"({"highRun": [{"date": "2025-01-02", "price": 12}]})").object());
    const StrongCandlePlan pair = strongCandlePlan(two, between, QSizeF(142, 100), 1);
    ASSERT_EQ(pair.bodies.size(), 2);
    EXPECT_DOUBLE_EQ(pair.bodies[1].wick.x1(), 100) << "the newest candle at the plot's right edge";
    EXPECT_FALSE(pair.bodies[1].rising);
    ASSERT_EQ(pair.markers.size(), 1);
    EXPECT_DOUBLE_EQ(pair.markers[0].at.x(), 0) << "equally near: the earlier candle";
    EXPECT_TRUE(pair.zigzag.isEmpty()) << "one point draws no zig-zag";
    // The plot is 42 narrower than the full size, so a width of 40 leaves nothing to draw on.
    EXPECT_TRUE(strongCandlePlan(two, between, QSizeF(40, 100), 1).isEmpty()) << "no plot width";
    // A single candle gives an empty plan too: there is no second one to spread the plot between.
    EXPECT_TRUE(strongCandlePlan(two.mid(0, 1), between, QSizeF(342, 280), 1).isEmpty());
}

// Only the scale's two ends are written, each in the short price form.
TEST(StrongCandlePlan, TheScaleEndsInTheShortPriceForm)
{
    struct Case {
        double low, high;
        // The ends are padded by a tenth of the span: 2000 to 2500 gives 1,950 and 2,550. At 100
        // or more the decimals go, so 101.2 reads 101 while 98.8 keeps its decimal. From a lakh
        // (100,000) on, the form is short: 131000 reads 1.31 L.
        const char *top, *bottom;
    } const cases[] = {
        {100, 100, "101", "98.8"},
        {2000, 2500, "2,550", "1,950"},
        {40, 50, "51.0", "39.0"},
        {120000, 130000, "1.31 L", "1.19 L"},
    };
    for (const Case &c : cases) {
        // Two candles without any height, so the scale comes from these two prices alone. The row
        // passed below has no pivots.
        const QList<StrongCandle> candles {
            {QDate(2025, 1, 1), c.low, c.low, c.low, c.low}, {QDate(2025, 1, 2), c.high, c.high, c.high, c.high}};
        const StrongCandlePlan plan = strongCandlePlan(candles, StrongRow(QJsonObject()), QSizeF(342, 280), 1);
        EXPECT_EQ(plan.topPrice, QString::fromUtf8(c.top)) << c.high;
        EXPECT_EQ(plan.bottomPrice, QString::fromUtf8(c.bottom)) << c.low;
    }
}

TEST(StrongCandlePlan, CompleteCandlesOnly)
{
    // The two points differ in their day and their close alone, so the missing close is what
    // decides.
    QList<OhlcPoint> points(2);
    points[0] = {QDate(2025, 1, 1), 10, 12, 9, 11, 100, false};
    points[1] = {QDate(2025, 1, 2), 10, 12, 9, std::nullopt, 100, false};
    EXPECT_EQ(strongCompleteCandles(points).size(), 1) << "a candle without a close is left out";
}

TEST(StrongPreviewPlan, LegsOverTimeAndPrice)
{
    // Five highs two days apart, eight days from first to last.
    const QList<StrongPivot> highs {
        {"2025-01-01", 10}, {"2025-01-03", 12}, {"2025-01-05", 14}, {"2025-01-07", 16}, {"2025-01-09", 18}};
    const StrongPreviewPlan half = strongPreviewPlan(highs, {}, QSizeF(88, 24), 0.5);
    EXPECT_EQ(half.highs.size(), 3) << "five points at 0.5 draw three";
    EXPECT_TRUE(half.lows.isEmpty());
    // Positions are measured over the full time span even when part of it is drawn: 5 January is 4
    // of 8 days in, so 88 * 4 / 8 = 44.
    EXPECT_DOUBLE_EQ(half.highs[2].x(), 44);
    EXPECT_DOUBLE_EQ(strongPreviewPlan(highs, {}, QSizeF(88, 24), 1).highs.last().x(), 88);

    // One date and one price for both legs, so the time span and the price span are both zero.
    const StrongPreviewPlan oneDay = strongPreviewPlan({{"2025-01-01", 5}}, {{"2025-01-01", 5}}, QSizeF(88, 24), 1);
    ASSERT_EQ(oneDay.lows.size(), 1);
    EXPECT_DOUBLE_EQ(oneDay.lows[0].x(), 0) << "one date: every point at the left edge";
    EXPECT_DOUBLE_EQ(oneDay.highs[0].y(), 12) << "equal prices: the vertical middle";
    EXPECT_TRUE(strongPreviewPlan({{"soon", 5}}, {}, QSizeF(88, 24), 1).highs.isEmpty()) << "no readable date";
    EXPECT_TRUE(strongPreviewPlan({}, {}, QSizeF(88, 24), 1).highs.isEmpty());
}

} // namespace
