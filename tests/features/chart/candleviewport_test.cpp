/*
 * Tests the arithmetic behind the candle chart in layers: the window of visible bars, the price
 * scale, the text formats and the view state that joins them with user input. A window is a first
 * bar and a count, and its operations keep it inside the series with at least twelve bars, or all
 * of them when there are fewer. CandleChartViewState holds the series, window, selection and
 * gesture progress, and turns pointer positions into bars by way of the chart width. Dragging and
 * pinching therefore need setChartWidth first, while the selection calls take the width as an
 * argument. Most state tests use 90 visible bars on a width of 952, which makes a bar exactly 10
 * wide.
 */
#include "features/chart/candleviewport.h"

#include "core/time/markettime.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tessaron;

namespace {

using VP = CandleViewport;

// The time is kept in UTC, so a label that reads 10:00 AM proves the conversion to Nepal time.
const QDateTime kStart(QDate(2025, 1, 5), QTime(4, 15), Qt::UTC); // 10:00 in Nepal

// n daily bars rising by one from 100.
CandleSeries series(int n, const QString &symbol = QStringLiteral("NABIL"), const QString &label = QStringLiteral("1D"))
{
    QList<Candle> candles;
    for (int i = 0; i < n; ++i)
        candles.append(Candle {kStart.addDays(i), 100.0 + i, 101.0 + i, 99.0 + i, 100.5 + i, 1000});
    return CandleSeries(symbol, label, candles);
}

// Opens at the low and closes at the high, so the two arguments alone set the price range. All
// such bars share one time, and tests that need a time span change it afterwards.
Candle bar(double low, double high)
{
    return Candle {kStart, low, high, low, high, 0};
}

} // namespace

// The minimum of twelve applies to the wanted count but never exceeds the series: 5 wanted of 200
// gives 12 bars from 188, while 0 wanted of 1 gives that single bar. A negative total counts as
// empty.
TEST(CandleViewport, InitialShowsTheNewestBars)
{
    struct Case {
        int total, wanted;
        VP expected;
    };
    for (const Case &c : {Case {0, 90, {0, 0}}, Case {-1, 90, {0, 0}}, Case {10, 90, {0, 10}},
             Case {200, 90, {110, 90}}, Case {200, 5, {188, 12}}, Case {200, 300, {0, 200}}, Case {1, 0, {0, 1}}})
        EXPECT_EQ(VP::initial(c.total, c.wanted), c.expected) << c.total << " " << c.wanted;
}

// The count is settled before the position. For {95, 3} of 100 the count rises to 12 first, and
// only then does the start move back to 100 - 12 = 88; the other order would leave a window that
// runs past the end.
TEST(CandleViewport, ClampedIsAlwaysAValidWindow)
{
    struct Case {
        VP window;
        int total;
        VP expected;
    };
    for (const Case &c : {Case {{0, 60}, 5, {0, 5}}, Case {{95, 3}, 100, {88, 12}}, Case {{10, 20}, 0, {0, 0}},
             Case {{10, 20}, -4, {0, 0}}, Case {{-5, 20}, 100, {0, 20}}, Case {{90, 200}, 100, {0, 100}},
             Case {{50, 30}, 60, {30, 30}}, Case {{3, 4}, 8, {0, 8}}, Case {{20, 30}, 100, {20, 30}}})
        EXPECT_EQ(c.window.clamped(c.total), c.expected) << c.window.toString().toStdString() << " of " << c.total;
}

// The count is kept and the start follows from it: 101 bars less 60 gives 41. Where the count does
// not fit, it is clamped as for any other window.
TEST(CandleViewport, FollowingRightEdgeEndsAtTheNewestBar)
{
    EXPECT_EQ(VP(40, 60).followingRightEdge(101), VP(41, 60));
    EXPECT_EQ(VP(0, 60).followingRightEdge(30), VP(0, 30));
    EXPECT_EQ(VP(0, 5).followingRightEdge(100), VP(88, 12));
    EXPECT_EQ(VP(3, 10).followingRightEdge(0), VP(0, 0));
}

TEST(CandleViewport, AllAndCoversAll)
{
    EXPECT_EQ(VP::all(50), VP(0, 50));
    EXPECT_EQ(VP::all(-3), VP(0, 0));
    EXPECT_TRUE(VP(0, 50).coversAll(50));
    EXPECT_TRUE(VP(0, 0).coversAll(0));
    EXPECT_FALSE(VP(1, 49).coversAll(50));
    EXPECT_FALSE(VP(0, 49).coversAll(50));
}

TEST(CandleViewport, ZoomKeepsTheFocusedBarInPlace)
{
    struct Case {
        const char *name;
        VP window;
        int total;
        // The focus is a fraction of the plot's width, 0 at the left edge and 1 at the right. A
        // factor above 1 zooms in, one below 1 zooms out.
        double factor, focus;
        VP expected;
    };
    const VP start = VP::initial(200, 90);
    for (const Case &c : {
             Case {"zoom in at the middle", start, 200, 1.4, 0.5, {123, 64}},
             Case {"zoom out clamps at the newest bar", start, 200, 1 / 1.4, 0.5, {74, 126}},
             Case {"pinch of two at a quarter", start, 200, 2, 0.25, {121, 45}},
             Case {"focus beyond the plot counts as its edge", start, 200, 2, 3, {155, 45}},
             Case {"focus before the plot counts as its start", start, 200, 2, -1, {110, 45}},
             Case {"factor one changes nothing", start, 200, 1, 0.5, start},
             Case {"no zoom below twelve bars", {0, 13}, 13, 1.4, 0.5, {1, 12}},
             Case {"twelve bars stay twelve", {1, 12}, 13, 1.4, 0.5, {1, 12}},
             Case {"ten bars cannot zoom", {0, 10}, 10, 2, 0.5, {0, 10}},
             Case {"zoom out stops at every bar", {50, 100}, 120, 0.1, 0.5, {0, 120}},
             Case {"no bars", {0, 0}, 0, 2, 0.5, {0, 0}},
             Case {"zero factor ignored", start, 200, 0, 0.5, start},
             Case {"negative factor ignored", start, 200, -2, 0.5, start},
             Case {"endless factor ignored", start, 200, std::numeric_limits<double>::infinity(), 0.5, start},
         })
        EXPECT_EQ(c.window.zoomed(c.total, c.factor, c.focus), c.expected) << c.name;
}

// Panning changes only the start and never the count. A step of 80 from 100 would start at 180, so
// it stops at 150, where the last 50 bars are shown.
TEST(CandleViewport, PanMovesByWholeBarsWithinTheSeries)
{
    const VP window(100, 50);
    EXPECT_EQ(window.panned(-7, 200), VP(93, 50));
    EXPECT_EQ(window.panned(30, 200), VP(130, 50));
    EXPECT_EQ(window.panned(80, 200), VP(150, 50));
    EXPECT_EQ(VP(0, 50).panned(-3, 200), VP(0, 50));
}

TEST(CandleViewport, TextFormAndVisibleCandles)
{
    EXPECT_EQ(VP(110, 90).toString(), QStringLiteral("CandleViewport(110..200)"));
    const QList<Candle> candles = series(10).candles();
    // The window need not be clamped beforehand: only the part that overlaps the list is returned.
    // {8, 5} of ten bars gives bars 8 and 9, and {-2, 4} gives bars 0 and 1.
    EXPECT_EQ(visibleCandles(candles, VP(8, 5)).size(), 2u);
    EXPECT_EQ(visibleCandles(candles, VP(8, 5)).front().open, 108);
    EXPECT_TRUE(visibleCandles(candles, VP(12, 5)).empty());
    EXPECT_EQ(visibleCandles(candles, VP(-2, 4)).size(), 2u);
    EXPECT_TRUE(visibleCandles({}, VP(0, 0)).empty());
}

TEST(CandlePriceScale, PadsTheRangeBySixPercent)
{
    const QList<Candle> candles {bar(90, 100), bar(95, 110)};
    // The range is 90 to 110, so the padding is 0.06 × 20 = 1.2 at both ends.
    CandlePriceScale scale = candlePriceScale(candles);
    EXPECT_DOUBLE_EQ(scale.low, 88.8);
    EXPECT_DOUBLE_EQ(scale.high, 111.2);
    // yOf takes the top and the height of the pane. The high lands on the top, 10, and the low on
    // 10 + 200, since y grows downwards.
    EXPECT_DOUBLE_EQ(scale.yOf(scale.high, 10, 200), 10);
    EXPECT_DOUBLE_EQ(scale.yOf(scale.low, 10, 200), 210);
    EXPECT_DOUBLE_EQ(scale.yOf(100, 10, 200), 110);
    // Five lines a quarter of the padded span apart, each with its price.
    EXPECT_EQ(scale.gridTicks(),
        (QList<DeskAxisTick> {{88.8, QStringLiteral("88.80")}, {94.4, QStringLiteral("94.40")},
            {100, QStringLiteral("100.0")}, {105.6, QStringLiteral("105.6")}, {111.2, QStringLiteral("111.2")}}));
}

// A debenture that held at Rs 1,007.60 all day: whole rupees would print
// "1,008" three times on the quick view's axis.
TEST(CandlePriceScale, GridLabelsOfANarrowScaleAboveAThousandReadApart)
{
    // The flat price gives a scale from 1,007.54 to 1,008.66 with lines only 0.28 apart, so one
    // decimal is needed to separate them.
    const CandlePriceScale scale = candlePriceScale(QList<Candle> {bar(1007.6, 1007.6), bar(1007.6, 1007.6)});
    QStringList labels;
    for (const DeskAxisTick &tick : scale.gridTicks())
        labels.append(tick.label);
    EXPECT_EQ(labels, (QStringList {"1,007.5", "1,007.8", "1,008.1", "1,008.4", "1,008.7"}));
    // Where whole rupees tell the lines apart they stay whole.
    labels.clear();
    // Here the lines are 28 apart. Only 994.0 keeps its decimal, because it lies below a thousand.
    for (const DeskAxisTick &tick : candlePriceScale(QList<Candle> {bar(1000, 1100)}).gridTicks())
        labels.append(tick.label);
    EXPECT_EQ(labels, (QStringList {"994.0", "1,022", "1,050", "1,078", "1,106"}));
}

// Unusable prices must be skipped one by one, as a single NaN or infinity in the range would spoil
// every position computed from the scale. When none is left, the range falls back to 0, lifted to
// 1 and padded like a flat one.
TEST(CandlePriceScale, FlatPinnedAndUnreadablePrices)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *name;
        QList<Candle> candles;
        QList<double> pinned;
        double low, high;
    };
    for (const Case &c : {
             Case {"flat is lifted by one before padding", {bar(100, 100), bar(100, 100)}, {}, 99.94, 101.06},
             Case {"pinned prices widen the range", {bar(90, 110)}, {120, 80}, 77.6, 122.4},
             Case {"pinned prices that are not usable", {bar(90, 110)}, {0, -5, nan, inf}, 88.8, 111.2},
             Case {"a bar with a missing price", {bar(90, 110), bar(nan, nan)}, {}, 88.8, 111.2},
             Case {"no usable price at all", {bar(nan, nan)}, {}, -0.06, 1.06},
         }) {
        const CandlePriceScale scale = candlePriceScale(c.candles, c.pinned);
        EXPECT_NEAR(scale.low, c.low, 1e-9) << c.name;
        EXPECT_NEAR(scale.high, c.high, 1e-9) << c.name;
    }
}

// The number of decimals follows from the value before rounding: none from 1,000 up, one from 100,
// two below. That is why 999.96 prints as "1,000.0" and not as "1,000". Digits are grouped the
// South Asian way, in twos above the thousands.
TEST(CandleChartFormats, PricesAndVolumes)
{
    struct Case {
        double value;
        const char *text;
    };
    for (const Case &c :
        {Case {1234.6, "1,235"}, Case {1000, "1,000"}, Case {123456.4, "1,23,456"}, Case {999.96, "1,000.0"},
            Case {123.46, "123.5"}, Case {100, "100.0"}, Case {12.346, "12.35"}, Case {0, "0.00"}})
        EXPECT_EQ(formatCandlePrice(c.value), QLatin1String(c.text)) << c.value;
    // The shared compact form.
    for (const Case &c : {Case {12'345'678, "1.23 Cr"}, Case {10'000'000, "1.00 Cr"}, Case {250'000, "2.50 L"},
             Case {100'000, "1.00 L"}, Case {1'500, "1.5 K"}, Case {1'000, "1.0 K"}, Case {999, "999"}, Case {0, "0"}})
        EXPECT_EQ(formatCandleVolume(c.value), QLatin1String(c.text)) << c.value;
}

// The step is a quarter of the visible bars, rounded up and at least 1, which leaves at most four
// labels: 90 bars give 22.5 and so 23.
TEST(CandleChartFormats, TimeAxisStepAndPattern)
{
    struct Step {
        int visible, step;
    };
    for (const Step &s : {Step {0, 1}, Step {1, 1}, Step {4, 1}, Step {5, 2}, Step {8, 2}, Step {90, 23}})
        EXPECT_EQ(candleTimeLabelStep(s.visible), s.step) << s.visible;

    QList<Candle> candles {bar(1, 2), bar(1, 2)};
    EXPECT_EQ(candleTimeLabelFormat(candles, true), QStringLiteral("h:mm AP"));
    // 400 days is the longest span still labelled with month and day; one day more switches to
    // month and year. Intraday bars use clock times whatever the span.
    candles[1].time = kStart.addDays(400);
    EXPECT_EQ(candleTimeLabelFormat(candles, false), QStringLiteral("MMM d"));
    candles[1].time = kStart.addDays(401);
    EXPECT_EQ(candleTimeLabelFormat(candles, false), QStringLiteral("MMM yy"));
    EXPECT_EQ(candleTimeLabelFormat(candles, true), QStringLiteral("h:mm AP"));
    EXPECT_EQ(candleTimeLabelFormat({}, false), QStringLiteral("MMM d"));
}

TEST(CandleChartFormats, IntradayTimeLabels_FallOnRoundClockTimes)
{
    // Bars every `minutes` from a Nepal time; the labelled bars' times.
    const auto labelled = [](QTime from, int count, int minutes, bool intraday = true) {
        QList<Candle> candles;
        // The bars start at a Nepal clock time but are stored in UTC, so the function under test
        // has to convert them itself. Whole hours in UTC would fall at a quarter to the hour in
        // Nepal.
        const QDateTime first(QDate(2025, 1, 5), from, QTimeZone(MarketTime::NepalOffsetSeconds));
        for (int i = 0; i < count; ++i)
            candles.append(Candle {first.addSecs(60LL * minutes * i).toUTC(), 1, 2, 1, 2, 0});
        QStringList times;
        for (const int k : candleTimeLabelBars(candles, intraday))
            times.append(QLocale::c().toString(MarketTime::toNepal(candles[k].time), QStringLiteral("h:mm AP")));
        return times;
    };
    const struct {
        const char *name;
        QStringList times, expected;
    } cases[] = {
        // A 5-minute session from 11:00 to 13:30: by hours, not every 40 minutes.
        {"five-minute bars", labelled(QTime(11, 0), 31, 5), {"11:00 AM", "12:00 PM", "1:00 PM"}},
        // Panned to start at 11:35: the first bar is off the hour and gets none.
        {"panned", labelled(QTime(11, 35), 40, 5), {"12:00 PM", "1:00 PM", "2:00 PM"}},
        {"one-minute bars, an hour", labelled(QTime(11, 3), 60, 1), {"11:15 AM", "11:30 AM", "11:45 AM", "12:00 PM"}},
        // Bars off the clock (10:59, 11:59, ...) keep their own times.
        {"bars off the hour", labelled(QTime(10, 59), 5, 60), {"11:59 AM", "12:59 PM", "1:59 PM", "2:59 PM"}},
    };
    // In the last case 10:59 is the window's first bar and off the hour, so it gets no label,
    // while each of the four others is the first bar of a new clock hour.
    for (const auto &c : cases)
        EXPECT_EQ(c.times, c.expected) << c.name;
    // Days keep every n-th bar.
    EXPECT_EQ(
        labelled(QTime(11, 0), 8, 60 * 24, false), (QStringList {"11:00 AM", "11:00 AM", "11:00 AM", "11:00 AM"}));
}

// The first flag marks intraday bars and puts the clock time into the heading; the second says
// whether the series has volume. The volume line needs both that flag and a volume above zero in
// the candle itself.
TEST(CandleChartFormats, ReadoutLines)
{
    Candle candle {kStart, 1234.6, 1250, 1200.2, 1240, 250'000};
    EXPECT_EQ(candleReadout(candle, false, true),
        QStringList({"Sun, Jan 5, 2025", "O 1,235   H 1,250", "L 1,200   C 1,240", "Vol 2.50 L"}));
    EXPECT_EQ(candleReadout(candle, true, true).first(), QStringLiteral("Jan 5, 10:00 AM"));
    EXPECT_EQ(candleReadout(candle, false, false).size(), 3);
    candle.volume = 0;
    EXPECT_EQ(candleReadout(candle, false, true).size(), 3);
}

// A new series is a continuation only if symbol and label both match. Then a window that ended at
// the last bar moves along, and any other window stays where it is unless it has to be clamped.
// Otherwise the first view opens again and the selection is dropped, even when the length is the
// same.
TEST(CandleChartViewState, NewSeriesKeepsFollowsOrResets)
{
    struct Case {
        const char *name;
        VP window;
        std::optional<int> selected;
        CandleSeries next;
        VP expected;
        std::optional<int> expectedSelected;
    };
    for (const Case &c : {
             Case {"a new bar at the right edge is followed", {40, 60}, 70, series(101), {41, 60}, 70},
             Case {"a user scrolled back keeps their place", {20, 60}, 30, series(101), {20, 60}, 30},
             Case {"the same length keeps everything", {20, 60}, 30, series(100), {20, 60}, 30},
             Case {"another timeframe starts over", {20, 60}, 30, series(130, "NABIL", "1W"), {40, 90}, {}},
             Case {"another timeframe of the same length starts over", {20, 60}, 30, series(100, "NABIL", "1W"),
                 {10, 90}, {}},
             Case {"another symbol starts over", {20, 60}, 30, series(100, "NICA"), {10, 90}, {}},
             Case {"a shorter series clamps and drops a lost selection", {40, 60}, 95, series(50), {0, 50}, {}},
             Case {"a shorter series keeps a selection it still has", {20, 60}, 30, series(50), {0, 50}, 30},
             Case {"nothing left", {20, 60}, 30, series(0), {0, 0}, {}},
         }) {
        CandleChartViewState state(series(100), 90);
        state.setViewport(c.window);
        // Each window in the table has 60 bars, so a width of 60 × 10 + 52 makes a bar 10 wide.
        // The extra 5 aims at the middle of the bar: 70 in a window from 40 is tapped at 305.
        if (c.selected)
            state.toggleSelectionAt((*c.selected - c.window.first) * 10 + 5, 60 * 10 + 52);
        ASSERT_EQ(state.selected(), c.selected) << c.name;
        state.updateSeries(c.next);
        EXPECT_EQ(state.viewport(), c.expected) << c.name;
        EXPECT_EQ(state.selected(), c.expectedSelected) << c.name;
    }
}

// An empty window has no position worth keeping, so the first bars open the usual view of the
// newest 90 instead of a clamped {0, 0}.
TEST(CandleChartViewState, FirstDataAfterAnEmptyStartOpensTheFirstView)
{
    CandleChartViewState state(series(0), 90);
    EXPECT_EQ(state.viewport(), VP(0, 0));
    state.updateSeries(series(200));
    EXPECT_EQ(state.viewport(), VP(110, 90));
}

// The zoom calls return whether the window changed, in step with canZoomIn and canZoomOut. With
// ten bars the series is below the minimum of twelve, so the window can move neither way.
TEST(CandleChartViewState, ControlsFollowTheWindow)
{
    CandleChartViewState few(series(10), 90);
    EXPECT_EQ(few.viewport(), VP(0, 10));
    EXPECT_FALSE(few.canZoomIn());
    EXPECT_FALSE(few.canZoomOut());
    EXPECT_FALSE(few.zoomIn());
    EXPECT_FALSE(few.zoomOut());

    CandleChartViewState state(series(200), 90);
    EXPECT_EQ(state.barsText(), QStringLiteral("90 / 200 bars"));
    EXPECT_TRUE(state.canZoomOut());
    EXPECT_TRUE(state.zoomIn());
    EXPECT_EQ(state.barsText(), QStringLiteral("64 / 200 bars"));
    EXPECT_EQ(state.viewport().first, 123);
    state.fitAll();
    EXPECT_EQ(state.barsText(), QStringLiteral("200 / 200 bars"));
    EXPECT_FALSE(state.canZoomOut());
    EXPECT_FALSE(state.zoomOut());
    state.resetZoom();
    EXPECT_EQ(state.viewport(), VP(110, 90));

    // 13 / 1.4 is about 9, which the minimum lifts to 12. One zoom step is therefore possible, and
    // a second is not.
    CandleChartViewState thirteen(series(13), 90);
    EXPECT_TRUE(thirteen.zoomIn());
    EXPECT_EQ(thirteen.viewport().count, 12);
    EXPECT_FALSE(thirteen.canZoomIn());
    EXPECT_FALSE(thirteen.zoomIn());
}

// Zooming in from {110, 90} leaves bars 123 to 186, so the selected bar 199 falls outside and is
// cleared.
TEST(CandleChartViewState, WindowChangesClearASelectionLeftOutside)
{
    CandleChartViewState state(series(200), 90);
    const double width = 900 + 52; // 10 per bar
    EXPECT_TRUE(state.toggleSelectionAt(895, width));
    EXPECT_EQ(state.selected(), 199);
    EXPECT_TRUE(state.zoomIn());
    EXPECT_EQ(state.selected(), std::nullopt);

    EXPECT_TRUE(state.toggleSelectionAt(5, width));
    EXPECT_EQ(state.selected(), 123);
    EXPECT_FALSE(state.setViewport(state.viewport())); // unchanged: no redraw
    // Bars 100 to 163 still include 123, so the selection stays.
    EXPECT_TRUE(state.setViewport(VP(100, 64)));
    EXPECT_EQ(state.selected(), 123);
    // Resetting and fitting drop the selection in any case: bar 123 would still be visible in the
    // window from 110 to 199.
    state.resetZoom();
    EXPECT_EQ(state.selected(), std::nullopt);
    state.toggleSelectionAt(5, width);
    state.fitAll();
    EXPECT_EQ(state.selected(), std::nullopt);
}

// The bar is the window's first plus the whole number of slots to the left of x. Positions before
// the plot or over the price labels count as the nearest bar, but a width of 52 or less leaves no
// plot and gives no index.
TEST(CandleChartViewState, IndexAtAndTapSelection)
{
    CandleChartViewState state(series(200), 90);
    const double width = 900 + 52;
    struct Case {
        double x, chartWidth;
        std::optional<int> index;
    };
    for (const Case &c : {Case {0, width, 110}, Case {9.99, width, 110}, Case {10, width, 111}, Case {-40, width, 110},
             Case {899, width, 199}, Case {930, width, 199}, Case {5, 52, {}}, Case {5, 40, {}}})
        EXPECT_EQ(state.indexAt(c.x, c.chartWidth), c.index) << c.x << " in " << c.chartWidth;
    EXPECT_EQ(CandleChartViewState(series(0), 90).indexAt(5, width), std::nullopt);

    EXPECT_TRUE(state.toggleSelectionAt(25, width));
    EXPECT_EQ(state.selected(), 112);
    EXPECT_TRUE(state.toggleSelectionAt(45, width));
    EXPECT_EQ(state.selected(), 114);
    // A second tap on the selected bar clears it, and a tap on another bar moves the selection
    // there.
    EXPECT_TRUE(state.toggleSelectionAt(45, width));
    EXPECT_EQ(state.selected(), std::nullopt);
    EXPECT_FALSE(state.toggleSelectionAt(45, 30));
}

// A tick needs three things at once: a long press in progress, a move to a different bar, and a
// marked bar. Without the second, a finger resting on bar 115 would tick at every small movement.
TEST(CandleChartViewState, LongPressMovesTheSelectionAndTicksOnMarkedBars)
{
    CandleChartViewState state(series(200), 90);
    const double width = 900 + 52;
    const auto marked = [](int index) { return index == 115; };

    // A move without a long press selects but never ticks.
    EXPECT_EQ(state.updateSelection(55, width, marked).haptic, false);
    EXPECT_EQ(state.selected(), 115);

    state.longPressStart();
    auto move = state.updateSelection(45, width, marked);
    EXPECT_TRUE(move.changed);
    EXPECT_FALSE(move.haptic);
    move = state.updateSelection(55, width, marked);
    EXPECT_TRUE(move.changed);
    EXPECT_TRUE(move.haptic);
    move = state.updateSelection(57, width, marked); // same bar
    EXPECT_FALSE(move.changed);
    EXPECT_FALSE(move.haptic);
    // The check for marked bars may be left out; the selection still moves. It also stays after
    // the long press ends.
    EXPECT_TRUE(state.updateSelection(65, width).changed); // no overlay
    state.longPressEnd();
    EXPECT_EQ(state.selected(), 116);
}

TEST(CandleChartViewState, DragPansByWholeBarsAndKeepsTheRest)
{
    CandleChartViewState state(series(200), 90);
    state.setChartWidth(900 + 52); // 10 per bar
    state.scaleStart();
    // Moving 25 to the right is 2.5 bars back in time. Two whole bars are applied at once and the
    // remaining -0.5 is kept, so slow drags add up: 4 more gives -0.9, and 1 more completes a bar.
    EXPECT_TRUE(state.scaleUpdate(1, 1, 400, 25));
    EXPECT_EQ(state.viewport(), VP(108, 90));
    EXPECT_DOUBLE_EQ(state.panRemainder(), -0.5);
    EXPECT_FALSE(state.scaleUpdate(1, 1, 400, 4));
    EXPECT_DOUBLE_EQ(state.panRemainder(), -0.9);
    EXPECT_TRUE(state.scaleUpdate(1, 1, 400, 1));
    EXPECT_EQ(state.viewport(), VP(107, 90));
    EXPECT_NEAR(state.panRemainder(), 0, 1e-9);
    // Dragging left shows newer bars, up to the newest.
    EXPECT_TRUE(state.scaleUpdate(1, 1, 400, -1000));
    EXPECT_EQ(state.viewport(), VP(110, 90));
    state.scaleEnd();

    // At the oldest bar the window stays and the rest does not pile up.
    state.setViewport(VP(0, 90));
    state.scaleStart();
    // Of the 5.5 bars asked for, the five whole ones are dropped at the edge and only -0.5
    // remains. Dragging back by 20 then gives 2 - 0.5 = 1.5, so the window moves by one bar at
    // once. A kept rest of -5.5 would have made the chart seem stuck.
    EXPECT_FALSE(state.scaleUpdate(1, 1, 400, 55));
    EXPECT_EQ(state.viewport(), VP(0, 90));
    EXPECT_DOUBLE_EQ(state.panRemainder(), -0.5);
    EXPECT_TRUE(state.scaleUpdate(1, 1, 400, -20));
    EXPECT_EQ(state.viewport(), VP(1, 90));
}

TEST(CandleChartViewState, PinchZoomsFromTheWindowAtGestureStart)
{
    CandleChartViewState state(series(200), 90);
    state.setChartWidth(900 + 52);
    state.scaleStart();
    // The focal position of 225 is a quarter of the plot's 900, and the 90 bars halve to 45.
    EXPECT_TRUE(state.scaleUpdate(2, 2, 225, 0));
    EXPECT_EQ(state.viewport(), VP(121, 45));
    // The scale is relative to the gesture's start, not compounded.
    EXPECT_TRUE(state.scaleUpdate(2, 1.4, 450, 0));
    EXPECT_EQ(state.viewport(), VP(123, 64));
    // Two pointers at exactly scale 1 pan instead.
    EXPECT_TRUE(state.scaleUpdate(2, 1, 450, 50));
    EXPECT_EQ(state.viewport(), VP(120, 64));
    state.scaleEnd();

    CandleChartViewState few(series(10), 90);
    few.setChartWidth(500);
    few.scaleStart();
    EXPECT_FALSE(few.scaleUpdate(2, 3, 100, 0));
    EXPECT_EQ(few.viewport(), VP(0, 10));
}

// A finger that moves during a long press also reports scale updates, and these must not pan the
// chart away under the crosshair. Once the press ends, updates count again without a new
// scaleStart: 200 is 20 bars, from 110 to 90.
TEST(CandleChartViewState, ScaleUpdatesAreIgnoredDuringALongPress)
{
    CandleChartViewState state(series(200), 90);
    state.setChartWidth(952);
    state.longPressStart();
    state.scaleStart();
    EXPECT_FALSE(state.scaleUpdate(1, 1, 400, 200));
    EXPECT_FALSE(state.scaleUpdate(2, 2, 400, 0));
    EXPECT_EQ(state.viewport(), VP(110, 90));
    state.longPressEnd();
    EXPECT_TRUE(state.scaleUpdate(1, 1, 400, 200));
    EXPECT_EQ(state.viewport(), VP(90, 90));
}

// Unlike a pinch, each wheel step starts from the current window, so steps build on each other.
TEST(CandleChartViewState, WheelZoomKeepsTheBarUnderThePointer)
{
    CandleChartViewState state(series(200), 90);
    state.setChartWidth(900 + 52);
    // Pointer at the middle: as the zoom buttons.
    EXPECT_TRUE(state.zoomAround(1.4, 450));
    EXPECT_EQ(state.viewport(), VP(123, 64));
    // Pointer at the left edge: the oldest visible bar stays first.
    EXPECT_TRUE(state.zoomAround(1 / 1.4, 0));
    EXPECT_EQ(state.viewport(), VP(110, 90));
    // Beyond the plot counts as its edge; nothing left to zoom does nothing.
    state.fitAll();
    EXPECT_FALSE(state.zoomAround(1 / 1.4, 5000));
    EXPECT_EQ(state.viewport(), VP(0, 200));
}
