/*
 * Checks how bars and prices map to pixels and how gestures move the visible part of the chart.
 * The viewport holds a centre index and a zoom; a layout is computed from the size, the inputs and
 * the viewport; the view state uses a layout handed to it to turn pointer positions and gestures
 * into crosshair and viewport changes. A layout is a snapshot, so after a pan or zoom it describes
 * the old window until it is computed again. A width of 552 px leaves 500 px of plot when the
 * price axis takes 52, which gives whole slot widths.
 */
#include "features/chart/indicatorchartlayout.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The parameter low is really the first open: bar i has open low + i, with its high 2 above, its
// low 1 below and its close 1 above that. With the default, five bars span 99 to 106.
IndicatorChartInputs inputsOf(int n, double low = 100)
{
    IndicatorChartInputs inputs;
    for (int i = 0; i < n; ++i)
        inputs.points.append(
            OhlcPoint {QDate(2025, 1, 1).addDays(i), low + i, low + i + 2, low + i - 1, low + i + 1, 10, false});
    return inputs;
}

} // namespace

// A window is {first, last, count}. The count is the number of bars divided by the zoom, 300 / 12
// = 25, but stops at 220 in this plot width. The first bar is the centre less half the count,
// rounded down: 149.5 - 110 = 39.5 gives 39.
TEST(ChartViewport, VisibleWindowFollowsZoomWithinItsBounds)
{
    const struct {
        int count;
        double zoom;
        ChartViewportController::Window window;
    } cases[] = {
        {5, 1, {0, 4, 5}},
        {300, 1, {39, 258, 220}},
        {300, 0.4, {39, 258, 220}},
        {300, 12, {137, 161, 25}},
        {0, 1, {0, 0, 0}},
    };
    for (const auto &c : cases) {
        // One number names the failing row: 300 bars at zoom 0.4 trace as 30000.4.
        SCOPED_TRACE(c.count * 100 + c.zoom);
        ChartViewportController viewport(c.count);
        if (c.zoom != 1)
            viewport.zoomBy(c.zoom);
        EXPECT_EQ(viewport.visibleWindow(500), c.window);
    }
    ChartViewportController atEnd(300);
    atEnd.zoomBy(12);
    atEnd.panBySlots(1000);
    EXPECT_EQ(atEnd.visibleWindow(500), (ChartViewportController::Window {275, 299, 25}))
        << "shifted back to end on the last bar";
    EXPECT_EQ(ChartViewportController(300).visibleWindow(1), ChartViewportController::Window()) << "no plot width";
}

// A zoom with a focal index shifts the centre by (focal - centre) * (1 - old zoom / new zoom):
// doubling at focal 10 from centre 50 gives 50 - 40 * 0.5 = 30. The centre is held between 0 and
// the last index.
TEST(ChartViewport, PanAndZoomClampAndNotify)
{
    // With one bar, 0 is the only index, so neither the pan nor a focal index beyond the data can
    // move the centre.
    ChartViewportController single(1);
    single.panBySlots(5);
    single.zoomBy(3, 10);
    EXPECT_EQ(single.centerIndex(), 0);

    ChartViewportController viewport(101);
    QSignalSpy changed(&viewport, &ChartViewportController::changed);
    viewport.panBySlots(0);
    EXPECT_EQ(changed.count(), 0) << "a pan of 0 tells nobody";
    viewport.zoomBy(2, 10);
    EXPECT_EQ(viewport.zoom(), 2);
    EXPECT_EQ(viewport.centerIndex(), 30) << "centre 50 moves halfway to the focal index";
    viewport.panBySlots(100);
    EXPECT_EQ(viewport.centerIndex(), 100);
    viewport.panBySlots(5);
    EXPECT_EQ(viewport.centerIndex(), 100);
    EXPECT_EQ(changed.count(), 3) << "a pan clamped at the end still notifies";

    ChartViewportController out(101);
    out.zoomBy(0.5);
    // 0.5 * 0.5 would be 0.25, so the zoom stops at 0.4. The shift of the centre uses that limited
    // zoom: 50 + 50 * (1 - 1.25) = 37.5.
    out.zoomBy(0.5, 100);
    EXPECT_DOUBLE_EQ(out.zoom(), 0.4);
    EXPECT_DOUBLE_EQ(out.centerIndex(), 50 + (100 - 50) * (1 - 0.5 / 0.4)) << "moves away from the focal index";
    QSignalSpy quiet(&out, &ChartViewportController::changed);
    out.zoomBy(0.5, 100);
    out.zoomBy(0);
    EXPECT_EQ(quiet.count(), 0) << "a zoom that stays at the limit does nothing";
}

// The price range runs from the lowest low to the highest high and is widened by 4 % of its span
// on both sides: 99 to 106 becomes 98.72 to 106.28.
TEST(ChartLayoutTest, GeometryAndPriceRange)
{
    IndicatorChartInputs inputs = inputsOf(5);
    ChartViewportController viewport(5);
    ChartLayout layout = computeChartLayout(QSizeF(552, 400), inputs, viewport);
    EXPECT_EQ(layout.plotRect(), QRectF(0, 0, 500, 376));
    EXPECT_EQ(layout.candleSlotWidth(), 100) << "five bars share the plot";
    EXPECT_EQ(layout.xCenterForIndex(0), 50);
    EXPECT_DOUBLE_EQ(layout.minPrice, 99 - 0.04 * 7);
    EXPECT_DOUBLE_EQ(layout.maxPrice, 106 + 0.04 * 7);
    EXPECT_NEAR(layout.indexForX(layout.xCenterForIndex(3)), 3, 1e-9);
    EXPECT_NEAR(layout.priceForY(layout.yForPrice(103.5)), 103.5, 1e-9);

    inputs.rsiPoints = QList<RsiSeriesPoint>();
    // The last argument of 2 doubles the price axis from 52 to 104 and the date strip from 24 to
    // 48, which leaves a plot of 448 by 224.
    layout = computeChartLayout(QSizeF(552, 400), inputs, viewport, 2);
    EXPECT_EQ(layout.priceAxisWidth, 104);
    EXPECT_DOUBLE_EQ(layout.subPanelHeight, 112) << "an empty indicator list still has its panel";
    EXPECT_DOUBLE_EQ(layout.subPanelRect().top(), 400 - 112);
    EXPECT_DOUBLE_EQ(layout.subPanelRect().width(), 448);
    EXPECT_DOUBLE_EQ(layout.subPanelAxisRect().left(), 448);
    EXPECT_DOUBLE_EQ(layout.subPanelAxisRect().width(), 104);
    EXPECT_DOUBLE_EQ(layout.plotRect().bottom(), 400 - 112 - 16 - 48);

    inputs = inputsOf(5);
    // Each record has just one of its two averages, and that one still counts: 50 to 200 spans
    // 150, so the padding is 6.
    inputs.emaPoints = QList<EmaSeriesPoint> {{200, std::nullopt}, {std::nullopt, 50}};
    layout = computeChartLayout(QSizeF(552, 400), inputs, viewport);
    EXPECT_DOUBLE_EQ(layout.maxPrice, 200 + 0.04 * 150) << "averages widen the range";
    EXPECT_DOUBLE_EQ(layout.minPrice, 50 - 0.04 * 150);

    // Bars without prices give no range, so 0 to 1 takes its place and is padded as usual.
    IndicatorChartInputs blank;
    blank.points = QList<OhlcPoint>(2);
    ChartViewportController two(2);
    layout = computeChartLayout(QSizeF(552, 400), blank, two);
    EXPECT_DOUBLE_EQ(layout.minPrice, -0.04);
    EXPECT_DOUBLE_EQ(layout.maxPrice, 1.04);

    // A price range of zero cannot be divided by, so a price maps to the middle of the plot and a
    // y reads back as the single price, 10.
    ChartLayout flat = layout;
    flat.minPrice = flat.maxPrice = 10;
    EXPECT_EQ(flat.yForPrice(99), flat.plotRect().center().y());
    EXPECT_EQ(flat.priceForY(3), 10);
}

// The bar is x / slot width - 0.5, rounded. With 100 px slots, x 0 gives -0.5, which is held to
// the first visible bar.
TEST(ChartCrosshair, NearestVisibleBarInsideThePlot_HiddenOutside)
{
    IndicatorChartViewState state;
    IndicatorChartInputs inputs = inputsOf(5);
    inputs.macdPoints = QList<MacdSeriesPoint>(5);
    state.setPointCount(5);
    const ChartLayout layout = computeChartLayout(QSizeF(552, 500), inputs, state.viewport());
    QSignalSpy changed(&state, &IndicatorChartViewState::crosshairChanged);

    const struct {
        QPointF at;
        int index;
    } cases[] = {
        {{0, 10}, 0}, // far left: first visible bar
        {{149.9, 10}, 1}, // index 0.999: rounds to 1
        {{99.9, 10}, 0}, {{100, 10}, 1}, // index 0.5: halves away from zero
        {{499.9, 10}, 4}, {{500, 10}, -1}, // price axis
        {{10, layout.plotRect().bottom()}, -1}, // date axis
        {{10, layout.subPanelRect().center().y()}, -1}, // sub-panel
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.at.x());
        state.updateCrosshair(c.at, layout);
        EXPECT_EQ(state.crosshairIndex(), c.index);
    }
    state.updateCrosshair(QPointF(10, layout.yForPrice(101.25)), layout);
    EXPECT_NEAR(state.crosshairPrice(), 101.25, 1e-9) << "the price under the pointer, not a tick";
    // Eight table rows and the call above make nine: an update notifies even when the crosshair
    // was hidden and stays hidden.
    EXPECT_EQ(changed.count(), 9);

    state.setPointCount(7);
    EXPECT_EQ(state.crosshairIndex(), -1) << "a series of another length hides the crosshair";
    state.updateCrosshair(QPointF(10, 10), layout);
    state.setPointCount(7);
    EXPECT_EQ(state.crosshairIndex(), 0) << "the same length keeps it";
}

// A drag is turned into whole slots and the rest is carried over: 30 px over 20 px slots is 1.5,
// so the centre moves by 1 and -0.5 remains. The next 10 px complete another slot and bring the
// rest back to 0.
TEST(ChartGestures, DragPansByWholeSlots_KeepingTheRest_PinchZoomsAroundTheFocus)
{
    IndicatorChartViewState state;
    const IndicatorChartInputs inputs = inputsOf(100);
    state.setPointCount(100);
    EXPECT_EQ(state.viewport().centerIndex(), 49.5) << "the first series opens on its middle";
    state.viewport().zoomBy(4); // 25 bars, 20 px slots in a 500 px plot
    const double centre = state.viewport().centerIndex();
    const ChartLayout layout = computeChartLayout(QSizeF(552, 400), inputs, state.viewport());
    ASSERT_EQ(layout.candleSlotWidth(), 20);

    state.scaleStart();
    state.scaleUpdate(1.0005, QPointF(100, 100), 30, layout); // within 1 ± 0.001: pan only
    EXPECT_EQ(state.viewport().zoom(), 4);
    EXPECT_EQ(state.viewport().centerIndex(), centre - 1) << "dragging right shows older bars";
    EXPECT_DOUBLE_EQ(state.panRemainder(), -0.5);
    state.scaleUpdate(1, QPointF(100, 100), 10, layout);
    EXPECT_EQ(state.viewport().centerIndex(), centre - 2);
    EXPECT_DOUBLE_EQ(state.panRemainder(), 0);
    state.scaleEnd();

    state.scaleStart();
    const double focal = layout.indexForX(100);
    const double before = state.viewport().centerIndex();
    // The gesture starts at zoom 4, so scale 2 means 8 both times; multiplying the current zoom
    // again would give 16. The centre does move twice: with the focal index at 41.5 it goes from
    // 47.5 to 44.5 and then to 43.
    state.scaleUpdate(2, QPointF(100, 100), 0, layout);
    state.scaleUpdate(2, QPointF(100, 100), 0, layout);
    EXPECT_EQ(state.viewport().zoom(), 8) << "the gesture's scale counts from its start";
    const double once = before + (focal - before) * 0.5;
    EXPECT_DOUBLE_EQ(state.viewport().centerIndex(), once + (focal - once) * 0.5)
        << "every update moves the centre toward the focal index";
    state.scaleUpdate(1000, QPointF(-50, 100), 0, layout);
    EXPECT_EQ(state.viewport().zoom(), ChartViewportController::MaxZoom);
}
