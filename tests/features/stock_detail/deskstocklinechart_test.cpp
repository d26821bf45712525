/*
 * Checks the stock page's line chart from its arithmetic up to its pixels. The free functions come
 * first: axis ranges and labels, the mapping between points and pixels, time labels, the hover
 * readout and the label of the previous close. The chart item is then tested for the state it
 * keeps between property changes and, painted into an image, for redrawing when an input changes.
 * The last test covers the panel around the chart, which picks the percentage in the header and
 * the tone of the line.
 */
#include "features/stock_detail/deskstockchartpanel.h"
#include "features/stock_detail/deskstocklinechart.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace tessaron;
using namespace tessaron::desklinechart;

// The ends are multiples of the step: 398 to 432 gives 390 to 440 by tens. A price on or very near
// an end gets one more step, as 400 to 450 becomes 390 to 460. A flat line has no range to divide,
// so 250 is first widened to 247.5 and 252.5, which then gives 247 to 253.
TEST(DeskStockLineChart, NiceAxis_RoundSteps_Headroom_AndNoNegativeFloor)
{
    const struct {
        const char *name;
        double min, max;
        // The order is max, min, step, the reverse of the min and max given as input.
        NiceAxis axis;
    } cases[] = {
        {"398 to 432: step 10, neither margin fires", 398, 432, {440, 390, 10}},
        {"all at 250: padded by 2.5 first", 250, 250, {253, 247, 1}},
        {"a price on a grid line gets a step of headroom", 400, 450, {460, 390, 10}},
        {"near zero: the margin step is not taken below 0", 0.01, 0.9, {1.0, 0, 0.2}},
        {"2.5 steps", 100, 112, {112.5, 97.5, 2.5}},
        {"0.05 steps", 10.02, 10.24, {10.25, 10.0, 0.05}},
    };
    for (const auto &c : cases) {
        const NiceAxis axis = niceAxis(c.min, c.max);
        // Steps such as 0.2 and 0.05 have no exact binary form, so multiples of them are compared
        // with a tolerance.
        EXPECT_NEAR(axis.max, c.axis.max, 1e-9) << c.name;
        EXPECT_NEAR(axis.min, c.axis.min, 1e-9) << c.name;
        EXPECT_NEAR(axis.step, c.axis.step, 1e-12) << c.name;
    }
}

// A reference of 380 widens the range downwards so that its line fits into the plot. A 0 means no
// reference; taken as a price it would stretch the axis down to zero and flatten the line.
TEST(DeskStockLineChart, PriceAxis_TakesInAPositiveReferenceOnly)
{
    EXPECT_EQ(priceAxis({398, 432}, 380.0), niceAxis(380, 432));
    EXPECT_EQ(priceAxis({398, 432}, 0.0), niceAxis(398, 432));
    EXPECT_EQ(priceAxis({398, 432}, std::nullopt), niceAxis(398, 432));
}

// The decimals follow from the step and not from the value, so that labels along one axis match:
// 1061 with a step of 0.5 reads 1,061.0 because its neighbour is 1,060.5.
TEST(DeskStockLineChart, AxisLabels_ByStep)
{
    const struct {
        double value, step;
        const char *text;
    } cases[] = {
        {12500, 500, "12,500"}, {125000, 5000, "1,25,000"}, // grouped as the page's figures
        {1250, 50, "1,250"}, {440, 10, "440"}, {97.5, 2.5, "97.5"}, // 2.5 is not whole: one decimal
        {1061, 0.5, "1,061.0"}, {1060.5, 0.5, "1,060.5"}, // grouped with decimals too
        {10.5, 0.25, "10.5"}, // 0.25: one decimal
        {10.05, 0.05, "10.05"}, {1234.05, 0.05, "1,234.05"}, // below 0.1: two decimals
    };
    for (const auto &c : cases)
        EXPECT_EQ(axisLabel(c.value, c.step), QLatin1String(c.text)) << c.value << " / " << c.step;
}

TEST(DeskStockLineChart, TimeTexts_OnTheAxisAndInTheReadout)
{
    // 20700 seconds are 5 h 45 min, Nepal's offset. The year 2025 decides which readout dates go
    // without a year.
    const QDateTime now(QDate(2025, 6, 1), QTime(12, 0), QTimeZone(20700));
    const struct {
        const char *label;
        StockChartTimeframe timeframe;
        const char *axis;
        const char *readout;
    } cases[] = {
        {"09:45 AM", StockChartTimeframe::d1, "9:45", "9:45 AM"},
        {"12:05 PM", StockChartTimeframe::d1, "12:05", "12:05 PM"},
        {"2025-01-05", StockChartTimeframe::y1, "Jan '25", "Sun, Jan 5"},
        {"2025-01-05", StockChartTimeframe::w1, "Jan 5", "Sun, Jan 5"},
        {"2024-12-31", StockChartTimeframe::m6, "Dec 31", "Tue, Dec 31, 2024"},
        {"not a date", StockChartTimeframe::m1, "not a date", "not a date"},
    };
    // The axis is short of room, so it drops AM and PM and the leading zero, and on 1Y shows month
    // and year. The readout has room for the full time or the weekday, and adds the year only when
    // it is not the current one. Text that is no date passes through both unchanged.
    for (const auto &c : cases) {
        EXPECT_EQ(axisDate(QLatin1String(c.label), c.timeframe), QLatin1String(c.axis)) << c.label;
        EXPECT_EQ(readoutDate(QLatin1String(c.label), c.timeframe, now), QLatin1String(c.readout)) << c.label;
    }
}

TEST(DeskStockLineChart, Geometry_PlotPointsAndTheIndexUnderThePointer)
{
    // The plot leaves 64 px on the right, 14 above and 26 below: 300 by 200 ends at 236 and 174. A
    // canvas smaller than these margins still gets a plot of 1 by 1, so later divisions by its
    // size do not meet zero.
    EXPECT_EQ(plotRect(300, 200), QRectF(QPointF(0, 14), QPointF(236, 174)));
    EXPECT_EQ(plotRect(10, 10), QRectF(QPointF(0, 14), QPointF(1, 15)));
    const QRectF plot = plotRect(300, 200);
    EXPECT_DOUBLE_EQ(xOf(0, 1, plot), 118) << "one point sits in the middle";
    EXPECT_DOUBLE_EQ(xOf(4, 5, plot), 236);
    // Pixels grow downwards, so the highest price maps to the top edge.
    EXPECT_DOUBLE_EQ(yOf(440, {440, 390, 10}, plot), 14);
    EXPECT_DOUBLE_EQ(yOf(390, {440, 390, 10}, plot), 174);

    // Five points over 236 px lie 59 px apart, and the nearest one wins: 88 / 59 is 1.49 and gives
    // 1, 90 / 59 is 1.53 and gives 2. Positions outside the plot take the first or last point, and
    // without points there is no index.
    const struct {
        double x;
        int count;
        std::optional<int> index;
    } cases[] = {{50, 0, std::nullopt}, {50, 1, 0}, {-20, 5, 0}, {500, 5, 4}, {118, 5, 2}, {88, 5, 1}, {90, 5, 2}};
    for (const auto &c : cases)
        EXPECT_EQ(indexAt(300, 200, c.x, c.count), c.index) << c.x << " of " << c.count;
}

// The count is the width over 120, held between 2 and 9, and the indices are spread evenly: 236 px
// would allow one but gets two, 2000 px would allow 16 but gets nine. With fewer points than
// labels the same index comes up repeatedly and is kept once.
TEST(DeskStockLineChart, TimeLabelCandidates_OnePer120Pixels_From2To9)
{
    EXPECT_EQ(timeLabelIndices(236, 240), (QList<int> {0, 239})) << "a 300 px canvas: first and last";
    EXPECT_EQ(timeLabelIndices(1080, 9), (QList<int> {0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(timeLabelIndices(2000, 241).size(), 9) << "never more than 9";
    EXPECT_EQ(timeLabelIndices(600, 1), (QList<int> {0})) << "one point: one label";
    EXPECT_EQ(timeLabelIndices(600, 3), (QList<int> {0, 1, 2})) << "repeats left out";
    EXPECT_TRUE(timeLabelIndices(600, 0).isEmpty());
}

namespace {

// One label a minute from `from` ("hh:mm AP" as the points carry them).
QStringList minuteLabels(QTime from, int count, int every = 1)
{
    QStringList labels;
    for (int i = 0; i < count; ++i)
        labels.append(QLocale::c().toString(from.addSecs(i * every * 60), QStringLiteral("hh:mm AP")));
    return labels;
}

// Drops the positions so that a whole row of labels can be compared at once.
QStringList texts(const QList<TimeLabel> &labels)
{
    QStringList out;
    for (const TimeLabel &label : labels)
        out.append(label.text);
    return out;
}

} // namespace

// The step is the smallest round one whose marks fit. Four hours in half-hour steps give the nine
// marks the wide plot holds; the narrow one takes two, so it gets 12:00 and 2:00. From 11:03 to
// 11:52, five-minute steps would give ten marks, one too many, so ten-minute steps are used.
TEST(DeskStockLineChart, DayTimeLabels_FallOnRoundClockTimes)
{
    const QRectF wide(0, 14, 1080, 200); // room for 9 labels
    const QRectF narrow(0, 14, 300, 200); // room for 2
    const struct {
        const char *name;
        QStringList labels;
        QRectF plot;
        QStringList expected;
    } cases[] = {
        // A session from 11:00 to 15:00, a point a minute: hours, not 11:38, 12:16.
        {"open session, wide", minuteLabels(QTime(11, 0), 241), wide,
            {"11:00", "11:30", "12:00", "12:30", "1:00", "1:30", "2:00", "2:30", "3:00"}},
        {"open session, narrow", minuteLabels(QTime(11, 0), 241), narrow, {"12:00", "2:00"}},
        // Points at odd minutes (10:59, 11:59, ...): the round hours between them.
        {"hourly points off the hour", minuteLabels(QTime(10, 59), 5, 60), wide,
            {"11:00", "11:30", "12:00", "12:30", "1:00", "1:30", "2:00", "2:30"}},
        {"a morning so far", minuteLabels(QTime(11, 3), 50), wide, {"11:10", "11:20", "11:30", "11:40", "11:50"}},
    };
    for (const auto &c : cases) {
        const QList<TimeLabel> labels = timeLabels(c.plot, c.labels, StockChartTimeframe::d1, int(c.labels.size()));
        EXPECT_EQ(texts(labels), c.expected) << c.name;
    }
}

TEST(DeskStockLineChart, DayTimeLabels_SitBetweenThePointsAroundThem)
{
    // Points at 10:59, 11:59, 12:59 across a 240 px plot: 11:00 is a sixtieth
    // of the way from the first point to the second.
    const QRectF plot(0, 14, 240, 200);
    const QList<TimeLabel> labels = timeLabels(plot, minuteLabels(QTime(10, 59), 3, 60), StockChartTimeframe::d1, 3);
    ASSERT_EQ(texts(labels), (QStringList {"11:00", "12:00"}));
    // The points sit at 0, 120 and 240 px, so a sixtieth of the gap is 2 px: 11:00 lands at 2 and
    // 12:00 at 122. Placing labels on the nearest point instead would put them at 0 and 120.
    EXPECT_NEAR(labels[0].x, 120.0 / 60, 1e-9);
    EXPECT_NEAR(labels[1].x, 120 + 120.0 / 60, 1e-9);

    // Other periods and labels that are not times keep the points' own labels.
    const QStringList days {"2025-01-05", "2025-01-06", "2025-01-07"};
    EXPECT_EQ(texts(timeLabels(plot, days, StockChartTimeframe::w1, 3)), (QStringList {"Jan 5", "Jan 7"}));
    // A single label that is no time rules out the clock marks for the whole line. The labels of
    // the first and last point are used, as for the longer periods.
    const QStringList odd {"09:45 AM", "later", "10:15 AM"};
    EXPECT_EQ(texts(timeLabels(plot, odd, StockChartTimeframe::d1, 3)), (QStringList {"9:45", "10:15"}));
}

// Changes are in percent of the previous close when there is one, otherwise of the first price: 90
// against 120 is -25. A base of 0 gives 0 instead of dividing by it.
TEST(DeskStockLineChart, Readout_ChangeBaseAndPlacement)
{
    const QList<double> prices {100, 110, 90};
    EXPECT_DOUBLE_EQ(readoutChange(prices, 1, std::nullopt), 10) << "from the first price";
    EXPECT_DOUBLE_EQ(readoutChange(prices, 2, 120.0), -25) << "from the previous close";
    EXPECT_DOUBLE_EQ(readoutChange({0, 5}, 1, std::nullopt), 0) << "no base";
    // Toned by the change's own sign, also below what two decimals show.
    EXPECT_EQ(readoutTone(readoutChange({100000, 100000.001}, 1, std::nullopt)), 1);
    EXPECT_EQ(readoutTone(readoutChange({100000, 99999.999}, 1, std::nullopt)), -1);
    EXPECT_EQ(readoutTone(readoutChange({100, 100}, 1, std::nullopt)), 0);

    // The box stands 14 px right of the crosshair. At 600 it would end at 614 + 120 = 734, past
    // the edge at 636, so it moves to the left: 600 - 14 - 120 = 466. A box of 700 fits on neither
    // side and is held at the plot's left edge.
    const QRectF plot(QPointF(0, 14), QPointF(636, 274));
    EXPECT_DOUBLE_EQ(readoutLeft(100, 120, plot), 114) << "right of the crosshair";
    EXPECT_DOUBLE_EQ(readoutLeft(600, 120, plot), 466) << "flipped near the right edge";
    EXPECT_DOUBLE_EQ(readoutLeft(5, 120, plot), 19);
    EXPECT_DOUBLE_EQ(readoutLeft(100, 700, plot), 0) << "wider than the plot: at its left";
}

// The label goes to the side of its line away from the opening prices, unless it lacks room there.
// The opening is the first quarter of the prices: in the last case the mean of 100 and 120 is 110,
// below 111, so the label goes above. The mean of all eight, 117.5, would have put it below.
TEST(DeskStockLineChart, PrevCloseLabel_AboveOrBelow)
{
    const QRectF plot(QPointF(0, 14), QPointF(636, 274));
    const double text = 14;
    const struct {
        const char *name;
        QList<double> prices;
        double reference, y;
        bool above;
    } cases[] = {
        {"over the opening prices: above", {100, 101, 102, 103}, 105, 100, true},
        {"under them: below", {100, 101, 102, 103}, 95, 200, false},
        {"no room above: below", {100, 101, 102, 103}, 105, 30, false},
        {"no room below either way: above", {100, 101, 102, 103}, 95, 260, true},
        {"the mean of the first quarter", {100, 120, 120, 120, 120, 120, 120, 120}, 111, 150, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(referenceLabelAbove(c.prices, c.reference, c.y, text, plot), c.above) << c.name;
}

// A hover index refers to the current prices, so it must go when the line becomes shorter; kept at
// 4, it would point past a line of two.
TEST(DeskStockLineChart, Item_DropsAHoverBeyondAShorterLine_AndDrawsNoReferenceOffTheDay)
{
    DeskStockLineChart chart;
    chart.setSize(QSizeF(600, 300));
    chart.setPrices({1, 2, 3, 4, 5});
    // 600 is the item's full width and lies beyond the plot, so the last of the five points is
    // taken.
    chart.hoverAt(600);
    EXPECT_EQ(chart.hoveredIndex(), 4);
    chart.setPrices({1, 2});
    EXPECT_EQ(chart.hoveredIndex(), -1);
    chart.setPrices({1, std::numeric_limits<double>::quiet_NaN(), 3});
    EXPECT_EQ(chart.points().size(), 2) << "a price that is not a number is left out";

    // Set by name through Qt's property system, the way a QML binding sets it. The chart is on 1D
    // until told otherwise, so the reference shows at once.
    chart.setProperty("previousClose", 2.5);
    EXPECT_EQ(chart.reference(), 2.5);
    // The previous close stays set throughout; only the period hides it, since it is a base for
    // the current day alone.
    for (const char *other : {"1W", "1M", "6M", "1Y"}) {
        chart.setTimeframeText(QLatin1String(other));
        EXPECT_EQ(chart.reference(), std::nullopt) << other;
    }
    chart.setTimeframeText(QStringLiteral("1D"));
    // Back on 1D, so it is the value of 0 that hides the reference here, not the period.
    chart.setProperty("previousClose", 0.0);
    EXPECT_EQ(chart.reference(), std::nullopt);
}

// A chart opened again over the same line draws the picture it kept; any
// change of what it shows draws anew.
TEST(DeskStockLineChart, Paint_TheSameLineAlike_AndAnyChangeAnew)
{
    // Paints straight into a transparent image, without a window or scene. The image stays 400 by
    // 200 even for the smaller chart, so a difference comes from what was drawn and not from the
    // image size.
    const auto picture = [](DeskStockLineChart &chart) {
        QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        chart.paint(&painter);
        return image;
    };
    const auto chartOf = [](DeskStockLineChart &chart) {
        chart.setSize(QSizeF(400, 200));
        chart.setPrices({10, 12, 11, 14});
    };
    // Two separate items with the same inputs must match pixel for pixel, whether the second one
    // reuses a kept picture or draws its own.
    DeskStockLineChart first;
    chartOf(first);
    const QImage drawn = picture(first);
    DeskStockLineChart again;
    chartOf(again);
    EXPECT_EQ(picture(again), drawn);

    // Each case starts from the same line and changes a single input. An input overlooked when
    // deciding whether a kept picture still fits would show up here as an unchanged image.
    const struct {
        const char *name;
        std::function<void(DeskStockLineChart &)> change;
    } cases[] = {
        {"another last price",
            [](DeskStockLineChart &c) {
                c.setPrices({10, 12, 11, 15});
            }},
        {"another colour", [](DeskStockLineChart &c) { c.setProperty("lineColor", QColor(Qt::red)); }},
        {"a previous close on 1D", [](DeskStockLineChart &c) { c.setProperty("previousClose", 11.0); }},
        {"a smaller size", [](DeskStockLineChart &c) { c.setSize(QSizeF(400, 180)); }},
        {"time labels",
            [](DeskStockLineChart &c) {
                c.setProperty("labels", QStringList {"10:00", "", "", "10:03"});
            }},
    };
    for (const auto &c : cases) {
        DeskStockLineChart chart;
        chartOf(chart);
        c.change(chart);
        EXPECT_NE(picture(chart), drawn) << c.name;
    }
    EXPECT_EQ(picture(first), drawn) << "still kept after other lines";
}

// On 1D the header shows the day's change as supplied, so it agrees with the rest of the page even
// where the points say otherwise. Longer periods work it out from the prices: 100 to 120 is 20
// percent, 200 to 210 is 5, and a starting price of 0 gives 0.
TEST(DeskStockChartPanel, HeaderChange_AndLineColour)
{
    using namespace deskchartpanel;
    const auto d1 = StockChartTimeframe::d1;
    const auto w1 = StockChartTimeframe::w1;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_DOUBLE_EQ(lineChange(d1, {100, 120}, 1.5), 1.5) << "1D: the day's change, not the points'";
    EXPECT_DOUBLE_EQ(lineChange(w1, {100, 120}, 1.5), 20);
    EXPECT_DOUBLE_EQ(lineChange(w1, {0, 120}, 1.5), 0) << "a first price of 0";
    EXPECT_DOUBLE_EQ(candleChange(w1, 200, 210, 1.5), 5);
    EXPECT_DOUBLE_EQ(candleChange(w1, 0, 210, 1.5), 0);
    EXPECT_DOUBLE_EQ(candleChange(d1, 200, 210, -0.7), -0.7);

    // The day change and the prices mostly point in opposite directions, so each row shows which
    // of them sets the tone: the day change on 1D, the first and last price on 1W. The dip to 90
    // in the flat week does not count. NaN is neither equal to nor greater than 0, so it ends as a
    // loss.
    const struct {
        const char *name;
        StockChartTimeframe timeframe;
        QList<double> prices;
        std::optional<double> dayChange;
        const char *tone;
    } cases[] = {
        {"1D flat day", d1, {100, 90}, 0.0, "blue"},
        {"1D up", d1, {100, 90}, 2.0, "gain"},
        {"1D down", d1, {100, 120}, -2.0, "loss"},
        {"1D not a number", d1, {100, 120}, nan, "loss"},
        {"1W flat", w1, {100, 90, 100}, 5.0, "blue"},
        {"1W up", w1, {100, 101}, -5.0, "gain"},
        {"1W down", w1, {100, 99}, 5.0, "loss"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lineTone(c.timeframe, c.prices, c.dayChange), QLatin1String(c.tone)) << c.name;
}
