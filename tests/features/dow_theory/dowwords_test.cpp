/*
 * Pins down how a signal is put into words and drawn: card and sheet texts, table columns that fit
 * a width, inspector facts, and the geometry of the small chart. Rows are built from JSON, passed
 * to the function under test together with a kind, and compared as lists of strings, so the order
 * counts as well as the text. The chart tests build daily price series and check first the price
 * scale, then where levels, trend lines and boxes land on it. In the chart a price of 0 stands for
 * a missing one and is neither scaled nor drawn.
 */
#include "features/dow_theory/dowchart.h"
#include "features/dow_theory/dowwords.h"
#include "features/scanner_kit/deskscanformat.h"

#include "core/time/markettime.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Text that doesn't parse gives a row without fields, the same as "{}", so a broken fixture shows
// up as dashes and zeros in the results.
DowSignal dowRow(const char *json)
{
    return DowSignal(QJsonDocument::fromJson(QByteArray(json)).object());
}

QStringList titlesOf(const QList<DowDeskColumn> &columns)
{
    QStringList titles;
    for (const DowDeskColumn &column : columns)
        titles << column.title;
    return titles;
}

// Joins label and value, as in "Away=1.23%", so one list comparison covers names, values and
// order.
QStringList labelsOf(const QList<DowMetric> &metrics)
{
    QStringList labels;
    for (const DowMetric &metric : metrics)
        labels << metric.label + QStringLiteral("=") + metric.value;
    return labels;
}

// A fixed clock keeps the results independent of the day the tests run. Its year matters: dates in
// 2025 are written without a year, those in 2024 with one.
const QDateTime dowNow(QDate(2025, 12, 10), QTime(12, 0), Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds);

TEST(DowWords, PriceDateAndPercentTexts)
{
    EXPECT_EQ(dowDateLabel("2025-03-05"), u"Mar 5");
    EXPECT_EQ(dowDateLabel(""), u"\u2014");
    EXPECT_EQ(dowDateLabel("last week"), u"last week") << "an unparsable date as sent";
    // The input is a fraction and the sign is dropped: -0.0125 reads 1.25%. formatPercentage below
    // takes a number that is already in percent and keeps the sign.
    EXPECT_EQ(dowAwayText(-0.0125), u"1.25%");
    EXPECT_EQ(dowAwayText(0.005), u"0.50%");
    struct Fresh {
        // No value means the day is unknown and gives a dash, while 0 is a real value and means
        // today. Negative days are written as they are.
        std::optional<qint64> days;
        const char *text;
    } const fresh[]
        = {{0, "Today"}, {1, "Yesterday"}, {2, "2 days ago"}, {-1, "-1 days ago"}, {std::nullopt, "\u2014"}};
    for (const Fresh &f : fresh)
        EXPECT_EQ(dowFreshLabel(f.days), QString::fromUtf8(f.text));
    EXPECT_EQ(formatPercentage(0), u"+0.00%");
    EXPECT_EQ(formatPercentage(-1.256), u"-1.26%");
    EXPECT_EQ(dowSortLabel("width"), u"Tightest");
    EXPECT_EQ(dowSortLabel("volume"), u"Volume");
}

// A row with brokeOn swaps the distance for what happened since the break, such as Crossed or
// Move. distancePct is a fraction, so 0.0123 reads 1.23%, while breakoutMovePct is already in
// percent, so 2.1 reads +2.1%. Rupee amounts are grouped the Indian way, 1,23,456.50, and a move
// of exactly 0 has no sign.
TEST(DowWords, CardMetricsByKind)
{
    struct Case {
        DowKind kind;
        // A brokeOn of "x" is enough to mark the row as broken. Since it can't be read as a date,
        // it is shown as sent where the metric is the date.
        const char *row;
        QStringList metrics;
    } const cases[] = {
        {DowKind::level, R"({"level": 512, "touches": 4, "distancePct": -0.0123})",
            {"Level=Rs 512.00", "Bounces=4", "Away=1.23%"}},
        {DowKind::level, R"({"level": 123456.5, "touches": 4, "distancePct": 0.01})",
            {"Level=Rs 1,23,456.50", "Bounces=4", "Away=1.00%"}},
        {DowKind::level, R"({"level": 512, "touches": 4, "brokeOn": "2025-03-05"})",
            {"Level=Rs 512.00", "Bounces=4", "Crossed=Mar 5"}},
        {DowKind::swing, R"({"level": 505, "brokeOn": "x", "breakoutMovePct": -2.1})",
            {"Broke=Rs 505.00", "Move=-2.1%", "Target=\u2014"}},
        {DowKind::swing, R"({"level": 505, "brokeOn": "x", "breakoutMovePct": 2.1,
            "targets": [{"label": "1", "price": 520, "upsidePct": -1.24}]})",
            {"Broke=Rs 505.00", "Move=+2.1%", "Target=-1.2%"}},
        {DowKind::swing, R"({"level": 505, "brokeOn": "x", "breakoutMovePct": 0,
            "targets": [{"label": "1", "price": 540, "upsidePct": 3.84}]})",
            {"Broke=Rs 505.00", "Move=0.0%", "Target=+3.8%"}},
        {DowKind::trendline, R"({"projected": 508, "slopePerBar": 0, "distancePct": 0.01})",
            {"Line now=Rs 508.00", "Away=1.00%", "Slope=0.0"}},
        {DowKind::trendline, R"({"projected": 508, "slopePerBar": -0.25, "brokeOn": "x", "breakoutMovePct": -0.4})",
            {"Line now=Rs 508.00", "Move=-0.4%", "Crossed=x"}},
        {DowKind::range, R"({"zone": {"low": 500, "high": 525, "widthPct": 4.84}, "breakoutMovePct": -1.5})",
            {"Box=Rs 500.00 \u2013 Rs 525.00", "Width=4.8%", "Move=-1.5%"}},
        {DowKind::range, R"({"breakoutMovePct": 0})", {"Box=\u2014", "Width=\u2014", "Move=0.0%"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(labelsOf(dowRowMetrics(c.kind, dowRow(c.row))), c.metrics) << c.row;
}

// The missing brokeOn, not the name in kind, makes a row count as near: the bare breakout row
// shows Away, not Broke on. Missing numbers read as 0 in the stats, as in Rs 0.00.
TEST(DowWords, SheetStatsByKind)
{
    struct Case {
        DowKind kind;
        const char *row;
        QStringList stats;
        // The price beside the stats. Its label follows the side of the signal, FLOOR for a
        // breakdown and CEILING for a breakout, and a missing price gives a dash here instead of
        // Rs 0.00.
        QString third;
    } const cases[] = {
        {DowKind::level, R"({"kind": "breakdown", "level": 240, "touches": 3, "brokeOn": "2025-03-05"})",
            {"Level=Rs 240.00", "Bounces=3", "Broke on=Mar 5"}, "FLOOR=Rs 240.00"},
        {DowKind::level, R"({"kind": "breakout"})", {"Level=Rs 0.00", "Bounces=0", "Away=0.00%"}, "CEILING=\u2014"},
        {DowKind::swing, R"({"kind": "nearSwingLow", "distancePct": 0.02, "swingAgeDays": 12, "level": 99})",
            {"Away=2.00%", "Peak age=12d", "Watching=Not yet"}, "FLOOR=Rs 99.00"},
        {DowKind::swing, R"({"kind": "brokeSwingHigh", "brokeOn": "2025-03-05", "breakoutMovePct": 2.5})",
            {"Move past=2.50%", "Peak age=0d", "Broke=\u2014"}, "CEILING=\u2014"},
        {DowKind::trendline, R"({"kind": "breaksSupport", "brokeOn": "d", "slopePerBar": -0.1, "trendlineAgeDays": 40,
            "projected": 508})",
            {"Move past=0.00%", "Direction=Falling", "Line age=40d"}, "LINE NOW=Rs 508.00"},
        {DowKind::range, R"({"zone": {}, "breakoutMovePct": -1.5, "scope": "long"})",
            {"Move past=-1.50%", "Broke=Downward", "Box size=Big"}, "EDGE=\u2014"},
    };
    for (const Case &c : cases) {
        const DowSignal row = dowRow(c.row);
        EXPECT_EQ(labelsOf(dowDetailStats(c.kind, row)), c.stats) << c.row;
        // The single metric is wrapped in a list so that it goes through the same label=value text
        // as the stats.
        EXPECT_EQ(labelsOf({dowThirdStat(c.kind, row)}).first(), c.third) << c.row;
    }
}

// Columns are left out by importance, not simply from the right: at 500 the range table loses
// Range and Width but keeps Past level, which comes after both. The columns that stay keep their
// order.
TEST(DowDeskColumns, FitTheTableAtTheWorkedWidths)
{
    struct Case {
        DowKind kind;
        const char *type;
        // The width 2000 leaves room for the full set of a type. The pair 600 and 614 encloses the
        // width at which Touches starts to fit.
        double width;
        QStringList titles;
    } const cases[] = {
        {DowKind::level, "nearSupport", 600, {"Stock", "LTP", "Change", "Floor", "Away"}},
        {DowKind::level, "nearSupport", 614, {"Stock", "LTP", "Change", "Floor", "Away", "Touches"}},
        {DowKind::level, "breakout", 2000, {"Stock", "LTP", "Change", "Level", "Broke", "Touches"}},
        {DowKind::level, "nearResistance", 2000, {"Stock", "LTP", "Change", "Ceiling", "Away", "Touches"}},
        {DowKind::swing, "nearSwingHigh", 2000, {"Stock", "LTP", "Change", "Last high", "Away", "Target 1", "Age"}},
        {DowKind::swing, "brokeSwingLow", 2000,
            {"Stock", "LTP", "Change", "Last low", "Past level", "Target 1", "Broke", "Age"}},
        {DowKind::swing, "brokeSwingLow", 700, {"Stock", "LTP", "Change", "Last low", "Past level", "Target 1"}},
        {DowKind::trendline, "breaksResistance", 2000,
            {"Stock", "LTP", "Change", "Line now", "Past level", "Broke", "Age"}},
        {DowKind::trendline, "breaksResistance", 640, {"Stock", "LTP", "Change", "Line now", "Past level"}},
        {DowKind::range, "breakoutZone", 2000, {"Stock", "LTP", "Change", "Range", "Width", "Past level"}},
        {DowKind::range, "breakoutZone", 500, {"Stock", "LTP", "Change", "Past level"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(titlesOf(dowFittedColumns(c.kind, c.type, c.width)), c.titles) << c.type << " at " << c.width;
}

TEST(DowDeskWords, TitlesAndBreakTimes)
{
    EXPECT_EQ(dowDeskTitle(DowKind::level, "nearSupport", 1), u"1 stock near a floor");
    EXPECT_EQ(dowDeskTitle(DowKind::trendline, "nearSupport", 3), u"3 stocks near a trendline floor");
    EXPECT_EQ(dowDeskTitle(DowKind::range, "breakdownLongZone", 137), u"137 stocks broke down from a big range");
    // nearSupport is no swing type, so the title falls back to a neutral wording instead of naming
    // a floor.
    EXPECT_EQ(dowDeskTitle(DowKind::swing, "nearSupport", 0), u"0 stocks match");
    // The count of days wins over the date. Without it the date is used, and without either a
    // plain hyphen.
    EXPECT_EQ(dowWhen(dowRow(R"({"brokeDaysAgo": 0, "brokeOn": "2025-03-05"})"), dowNow), u"Today");
    EXPECT_EQ(dowWhen(dowRow(R"({"brokeOn": "2025-03-05"})"), dowNow), u"Mar 5");
    EXPECT_EQ(dowWhen(dowRow(R"({"brokeOn": "2024-03-05"})"), dowNow), u"Mar 5, 2024");
    EXPECT_EQ(dowWhen(dowRow("{}"), dowNow), u"-");
}

// Facts that need missing data are either dropped or shown as a hyphen. A range without a zone has
// no Range, Width, Quiet days or Dates, while a missing level still gets its line. A slope of 0 or
// none at all reads as Rising. When both the days and the date of a break are known they are
// joined, as in "Today, Mar 5, 2024".
TEST(DowDeskWords, InspectorFactsByKind)
{
    struct Case {
        DowKind kind;
        const char *row;
        QStringList facts;
    } const cases[] = {
        {DowKind::level, R"({"kind": "nearSupport", "level": 512, "touches": 4, "distancePct": -0.0125})",
            {"Floor=512.00", "Away=1.25%", "Touches=4"}},
        {DowKind::level, R"({"kind": "breakdown", "level": 512, "touches": 4, "brokeOn": "2024-03-05",
            "brokeDaysAgo": 0, "breakoutMovePct": 1})",
            {"Floor=512.00", "Broke=Today, Mar 5, 2024", "Touches=4"}},
        {DowKind::level, R"({"kind": "breakout", "level": 512, "touches": 4, "brokeOn": "2025-03-05"})",
            {"Ceiling=512.00", "Broke=Mar 5", "Touches=4"}},
        {DowKind::swing, R"({"kind": "nearSwingHigh", "level": 530, "distancePct": 0.01, "swingAgeDays": 4})",
            {"Last high=530.00", "Away=1.00%", "Age=4d"}},
        {DowKind::swing, R"({"kind": "nearSwingLow", "level": 480, "distancePct": -0.02, "swingAgeDays": 6})",
            {"Last low=480.00", "Away=2.00%", "Age=6d"}},
        {DowKind::swing,
            R"({"kind": "brokeSwingLow", "brokeOn": "2025-03-05", "breakoutMovePct": -2.34, "swingAgeDays": 9})",
            {"Last low=-", "Past it=-2.3%", "Broke=Mar 5", "Age=9d"}},
        {DowKind::trendline, R"({"kind": "nearResistance", "projected": 508, "slopePerBar": 0, "trendlineAgeDays": 3})",
            {"Line today=508.00", "Away=0.00%", "Line=Rising", "Age=3d"}},
        {DowKind::trendline, R"({"kind": "breaksResistance", "brokeOn": "x", "trendlineAgeDays": 3,
            "anchorA": {"date": "2025-09-20", "price": 560}})",
            {"Line today=-", "Past it=0.0%", "Broke=x", "Line=Rising", "Age=3d", "A, Sep 20=560.00", "Volume=-"}},
        {DowKind::range, R"({"brokenEdge": 525})", {"Edge=525.00", "Past it=0.0%", "Size=Regular"}},
        {DowKind::range, R"({"zone": {"low": 500, "high": 525, "widthPct": 4.84, "indecisionBars": 5,
            "fromDate": "2025-11-10", "toDate": "2025-12-01"}, "scope": "long"})",
            {"Edge=-", "Past it=0.0%", "Range=500.00 to 525.00", "Width=4.8%", "Quiet days=5", "Dates=Nov 10 to Dec 1",
                "Size=Big"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(labelsOf(dowDeskFacts(c.kind, dowRow(c.row), dowNow)), c.facts) << c.row;

    const DowSignal swing = dowRow(R"({"targets": [{"label": "1R", "price": 540, "upsidePct": 3.84}],
        "stopReference": {"price": 488, "distancePct": -3.24}})");
    // Targets come first and the stop last. Price and percentage stand in one value with two
    // spaces between them, and the percentage carries its own sign.
    EXPECT_EQ(labelsOf(dowDeskTargets(DowKind::swing, swing)),
        (QStringList {"Target 1R=540.00  +3.8%", "Stop=488.00  -3.2%"}));
    const DowSignal passed = dowRow(R"({"targets": [{"label": "1R", "price": 520, "upsidePct": -1.24}]})");
    EXPECT_EQ(labelsOf(dowDeskTargets(DowKind::swing, passed)), QStringList {"Target 1R=520.00  -1.2%"})
        << "a target the price is already past has one sign";
    // The same row that gave two lines as a swing: the kind decides here, not the data.
    EXPECT_TRUE(dowDeskTargets(DowKind::trendline, swing).isEmpty()) << "only swings show targets";
    EXPECT_TRUE(dowDeskTargets(DowKind::swing, dowRow("{}")).isEmpty());
}

// One point for each calendar day, weekends included, so the index of a point is its distance in
// days from the first. Just the date and the close are set.
QList<OhlcPoint> dowPointsFrom(const QDate &first, const QList<double> &closes)
{
    QList<OhlcPoint> points;
    for (int i = 0; i < closes.size(); ++i) {
        OhlcPoint point;
        point.date = first.addDays(i);
        point.close = closes[i];
        points.append(point);
    }
    return points;
}

// The range spans the prices and the signal's own values, then grows by 8 % of its span on both
// sides. With prices from 100 to 120 and a target of 130 the span is 30, so 2.4 is added at each
// end. The target of 0 is skipped, or the scale would reach down to zero.
TEST(DowChartScale, WidensByTheSignalsOwnValues)
{
    struct Case {
        const char *what;
        DowKind kind;
        const char *row;
        QList<double> prices;
        double lo, hi;
    } const cases[] = {
        {"a flat series: the price plus and minus one, then 8 %", DowKind::level, R"({"level": 100})",
            {100, 100, 100, 100}, 99 - 0.16, 101 + 0.16},
        {"targets above every price", DowKind::swing, R"({"level": 110, "targets": [{"price": 130}, {"price": 0}]})",
            {100, 105, 110, 120}, 100 - 2.4, 130 + 2.4},
        {"a missing level is no price", DowKind::level, "{}", {100, 110, 120, 125}, 100 - 2, 125 + 2},
        {"the projection counts without anchors", DowKind::trendline, R"({"projected": 90})", {100, 110, 120, 130},
            90 - 3.2, 130 + 3.2},
        {"the range box", DowKind::range, R"({"zone": {"low": 95, "high": 140}})", {100, 110, 120, 130}, 95 - 3.6,
            140 + 3.6},
    };
    for (const Case &c : cases) {
        const DowChartScale scale = dowChartScale(c.prices, c.kind, dowRow(c.row));
        // The limits come out of floating point sums, so they are compared within a tiny
        // tolerance.
        EXPECT_NEAR(scale.lo, c.lo, 1e-9) << c.what;
        EXPECT_NEAR(scale.hi, c.hi, 1e-9) << c.what;
    }
    const DowChartScale flat = dowChartScale({100, 100, 100, 100}, DowKind::level, dowRow("{}"));
    // The arguments are the price, the top and the height. 100 lies midway between the limits, so
    // y is the top, 6, plus half of 138.
    EXPECT_DOUBLE_EQ(flat.y(100, 6, 138), 6 + 69.0) << "a flat line runs across the middle";
}

TEST(DowChartScale, NearestPointOfADay)
{
    const QList<OhlcPoint> points = dowPointsFrom(QDate(2025, 3, 3), {1, 2, 3, 4, 5});
    QList<OhlcPoint> gapped = points;
    gapped.removeAt(2); // 3rd, 4th, 6th, 7th: the 5th is as near the 4th as the 6th
    struct Case {
        // Pointers, so the cases can choose between the full and the gapped series without copying
        // them.
        const QList<OhlcPoint> *points;
        const char *day;
        std::optional<int> index;
    } const cases[] = {
        {&points, "2025-03-05", 2},
        {&points, "2025-03-05T18:00:00", 2},
        {&points, "2025-01-01", 0},
        {&points, "2026-01-01", 4},
        {&gapped, "2025-03-05", 1},
        {&points, "", std::nullopt},
        {&points, "soon", std::nullopt},
    };
    // Days outside the series give its first or last point, and a time after the date is ignored.
    // On a tie the earlier point wins: in the gapped series the 5th gives index 1, the 4th.
    for (const Case &c : cases)
        EXPECT_EQ(dowNearestPoint(*c.points, c.day), c.index) << c.day;
    EXPECT_EQ(dowNearestPoint({}, "2025-03-05"), std::nullopt);
}

TEST(DowChartScale, PricedPointsUseTheCloseElseTheHigh)
{
    // The second point loses its close but has a high of 7, so it stays. The third has neither and
    // is dropped, which leaves two.
    QList<OhlcPoint> points = dowPointsFrom(QDate(2025, 3, 3), {1, 2, 3});
    points[1].close.reset();
    points[1].high = 7;
    points[2].close.reset();
    const QList<OhlcPoint> priced = dowPricedPoints(points);
    ASSERT_EQ(priced.size(), 2);
    EXPECT_EQ(dowPointPrice(priced[1]), 7);
}

TEST(DowChartPlan, DrawsTheSignalOfEachKind)
{
    // Eleven days of 100..120 in a 244 x 112 box: the plot is 200 x 100 from y 6.
    QList<double> closes;
    // Eleven points have ten gaps over 200, so they sit 20 apart. March 3 is index 2 at x 40, and
    // March 6 is index 5 at x 100.
    for (int i = 0; i <= 10; ++i)
        closes << 100 + 2 * i;
    const QList<OhlcPoint> points = dowPointsFrom(QDate(2025, 3, 1), closes);
    const QSizeF box(244, 112);

    // The last argument, 44, is the strip kept free at the right of the box: 244 less 44 gives the
    // plot width of 200.
    const DowChartPlan swing = dowChartPlan(DowKind::swing,
        dowRow(R"({"level": 110, "targets": [{"label": "1R", "price": 130}, {"label": "2R", "price": 140}]})"), points,
        box, 44);
    // The signal's own level comes first, then the targets in the order they were sent. ASSERT,
    // because the lines below index into the list.
    ASSERT_EQ(swing.levels.size(), 3);
    EXPECT_EQ(swing.levels[0].tag, u"swing");
    EXPECT_FALSE(swing.levels[0].target);
    EXPECT_EQ(swing.levels[2].tag, u"2R");
    EXPECT_TRUE(swing.levels[2].target);
    // The scale runs from 100 to 140 and gets 3.2 at each end, so 140 lands at about 12.9, a
    // little under the plot's top edge of 6.
    EXPECT_GT(swing.levels[2].y, 6) << "the scale takes targets above every price";
    EXPECT_DOUBLE_EQ(swing.line.last().x(), 200) << "the last point sits at the plot's right edge";

    const DowChartPlan line = dowChartPlan(DowKind::trendline,
        dowRow(
            R"({"projected": 112, "anchorA": {"date": "2025-03-03", "price": 104}, "anchorB": {"date": "", "price": 108}})"),
        points, box, 44);
    // Both are optionals that the next lines read through, so an absent one has to stop the test
    // here.
    ASSERT_TRUE(line.trend && line.projection);
    EXPECT_DOUBLE_EQ(line.trend->p1().x(), 40) << "A on the point of its day";
    EXPECT_DOUBLE_EQ(line.trend->p2().x(), 100) << "B without a day: the middle of the plot";
    EXPECT_DOUBLE_EQ(line.projection->p2().x(), 200);

    const DowChartPlan range = dowChartPlan(DowKind::range,
        dowRow(R"({"zone": {"low": 104, "high": 112, "fromDate": "", "toDate": "2025-03-06"}})"), points, box, 44);
    ASSERT_TRUE(range.box);
    EXPECT_DOUBLE_EQ(range.box->left(), 0) << "no start day: from the plot's left edge";
    EXPECT_DOUBLE_EQ(range.box->right(), 100);
    const DowChartPlan open
        = dowChartPlan(DowKind::range, dowRow(R"({"zone": {"low": 104, "high": 112}})"), points, box, 44);
    ASSERT_TRUE(open.box);
    EXPECT_DOUBLE_EQ(open.box->right(), 200) << "no end day: to the plot's right edge";
}

// Each marked price reads in the chart's short form, whatever the others are.
TEST(DowChartPlan, PriceLabelsInTheShortForm)
{
    const QList<OhlcPoint> points = dowPointsFrom(QDate(2025, 3, 1), {80, 90, 100, 110});
    const QSizeF box(244, 112);
    // The three prices cover three forms: one decimal below a hundred, whole rupees with grouping
    // in the thousands, and lakhs from there on, where 250400 becomes 2.50 L.
    const DowChartPlan swing = dowChartPlan(DowKind::swing,
        dowRow(R"({"level": 87.44, "targets": [{"label": "1R", "price": 1234.4}, {"label": "2R", "price": 250400}]})"),
        points, box, 44);
    QStringList labels;
    for (const auto &level : swing.levels)
        labels << level.label;
    EXPECT_EQ(labels, QStringList({"87.4", "1,234", "2.50 L"}));

    // Anchor B has a price but no date, which is enough for the line and its projection to be
    // drawn.
    const DowChartPlan line = dowChartPlan(DowKind::trendline,
        dowRow(R"({"projected": 512.4, "anchorA": {"date": "2025-03-01", "price": 90}, "anchorB": {"price": 95}})"),
        points, box, 44);
    EXPECT_EQ(line.projectedLabel, u"512");
}

// A price that is absent from the JSON reads as 0, so both spellings must leave the mark out. The
// trend line needs a price at both anchors. The projection needs that line and a projected price,
// so it can be missing while the line is drawn, but not the other way round.
TEST(DowChartPlan, AMissingPriceIsNotDrawn)
{
    const QList<OhlcPoint> points = dowPointsFrom(QDate(2025, 3, 1), {100, 104, 108, 112});
    const QSizeF box(244, 112);
    struct Case {
        const char *what;
        DowKind kind;
        const char *row;
        // Counts the level and the targets that are drawn. In the swing case the level and the
        // first target have no price, which leaves the target at 120.
        int levels;
        bool trend, projection;
    } const cases[] = {
        {"a level of 0", DowKind::level, R"({"level": 0})", 0, false, false},
        {"a swing of 0 with one priced target", DowKind::swing,
            R"({"targets": [{"label": "1R", "price": 0}, {"label": "2R", "price": 120}]})", 1, false, false},
        {"an anchor of 0", DowKind::trendline,
            R"({"projected": 110, "anchorA": {"date": "2025-03-01"}, "anchorB": {"date": "2025-03-03", "price": 106}})",
            0, false, false},
        {"a projection of 0", DowKind::trendline,
            R"({"anchorA": {"date": "2025-03-01", "price": 101}, "anchorB": {"date": "2025-03-03", "price": 106}})", 0,
            true, false},
        {"one anchor only", DowKind::trendline, R"({"projected": 110, "anchorB": {"price": 106}})", 0, false, false},
    };
    for (const Case &c : cases) {
        const DowChartPlan plan = dowChartPlan(c.kind, dowRow(c.row), points, box, 44);
        EXPECT_EQ(plan.levels.size(), c.levels) << c.what;
        EXPECT_EQ(plan.trend.has_value(), c.trend) << c.what;
        EXPECT_EQ(plan.projection.has_value(), c.projection) << c.what;
        // The target at 120 lies above every close, the highest being 112, and still has to land
        // between top and bottom because the scale was widened for it.
        for (const auto &level : plan.levels)
            EXPECT_TRUE(level.y >= plan.top && level.y <= plan.bottom) << c.what << ": on the plot";
    }
}

} // namespace
