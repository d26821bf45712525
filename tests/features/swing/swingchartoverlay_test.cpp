#include "core/ui/appfonts.h"
#include "features/chart/candlechartlayout.h"
#include "features/swing/swingchartoverlay.h"

#include <QImage>
#include <QPainter>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tessaron;

namespace swingoverlay_test {

// Ten trading days from Monday 4 March 2024 (a weekend after the fifth),
// stamped at UTC midnight as the backend stamps daily bars, closing at
// 100, 101, ... 109.
QList<Candle> tenDays()
{
    QList<Candle> candles;
    QDate day(2024, 3, 4);
    for (int i = 0; i < 10; ++i) {
        const double close = 100 + i;
        candles.append({QDateTime(day, QTime(0, 0), QTimeZone::utc()), close - 1, close + 2, close - 2, close, 1000});
        day = day.addDays(day.dayOfWeek() == Qt::Friday ? 3 : 1);
    }
    return candles;
}

SwingZone zone(bool demand, double bottom, double top, QDate formed = QDate(2024, 3, 5))
{
    SwingZone z;
    z.isDemand = demand;
    z.bottom = bottom;
    z.top = top;
    z.status = SwingZoneStatus::fresh;
    z.formedOn = formed;
    return z;
}

SwingEvent breakOn(QDate day, double level, bool bullish = true)
{
    SwingEvent move;
    move.setup = bullish ? SwingSetup::breakoutBullish : SwingSetup::breakoutBearish;
    move.isBullish = bullish;
    move.level = level;
    move.brokenOn = day;
    move.kind = QStringLiteral("swing");
    return move;
}

const SwingChartColors Colors {QColor(0x16a34a), QColor(0xdc2626), QColor(0x64748b), QColor(0xffffff)};

SwingChartDrawing drawing(const SwingAnalysis &analysis, SwingChartLayers layers = {},
    std::optional<double> key = std::nullopt, QList<Candle> candles = tenDays())
{
    return SwingChartDrawing(analysis, std::move(candles), layers, key, Colors);
}

} // namespace swingoverlay_test

using namespace swingoverlay_test;

TEST(SwingChartDrawing, DatesMapToTheirBar_OrTheTradingDayBefore)
{
    const SwingChartDrawing chart = drawing({});
    struct Case {
        std::optional<QDate> date;
        std::optional<int> bar;
    };
    const QList<Case> cases {
        {QDate(2024, 3, 4), 0},
        {QDate(2024, 3, 11), 5}, // the Monday after the weekend
        {QDate(2024, 3, 9), 4}, // a Saturday goes to Friday
        {QDate(2024, 3, 10), 4},
        {QDate(2024, 3, 15), 9},
        {QDate(2024, 4, 30), 9}, // after the last candle: the last bar
        {QDate(2024, 3, 3), std::nullopt}, // before the first candle
        {std::nullopt, std::nullopt},
        {QDate(), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(chart.indexOf(c.date), c.bar) << (c.date ? c.date->toString(Qt::ISODate).toStdString() : "none");
    EXPECT_EQ(drawing({}, {}, {}, {}).indexOf(QDate(2024, 3, 4)), std::nullopt) << "no candles, no bars";

    // A bar stamped late in the UTC day keeps that day, whatever the zone of the device.
    QList<Candle> late = tenDays();
    late[0].time = QDateTime(QDate(2024, 3, 4), QTime(23, 30), QTimeZone::utc());
    EXPECT_EQ(drawing({}, {}, {}, late).indexOf(QDate(2024, 3, 4)), 0);
}

TEST(SwingChartDrawing, PinnedPrices_ZonesLinesBreaksAndKeyNearTheLastClose)
{
    SwingAnalysis analysis;
    analysis.ltp = 109;
    // The last visible close of [0, 10) is 109: 15 % reaches 125.35 and 92.65.
    analysis.activeZones = {zone(false, 125.35, 127), zone(false, 130, 131), zone(true, 95, 96), zone(true, 108, 110)};
    analysis.breakouts = {breakOn(QDate(2024, 3, 6), 103), breakOn(QDate(2024, 3, 13), 107)};
    SwingTrendline rising;
    rising.isAscending = true;
    rising.valid = true;
    rising.anchorADate = QDate(2024, 3, 4);
    rising.anchorAPrice = 98;
    rising.anchorBDate = QDate(2024, 3, 8);
    rising.anchorBPrice = 102; // one rupee a bar: 107 at the last bar
    analysis.trendlines = {rising};

    const SwingChartDrawing all = drawing(analysis, {}, 104.5);
    EXPECT_EQ(all.lineAt(rising, 9), 107);
    EXPECT_EQ(all.pinnedPrices(0, 10), (QList<double> {125.35, 96, 110, 108, 103, 107, 107, 104.5}))
        << "the nearest zone above at exactly 15 %, the one below, the zone around the price, the breaks "
           "in view, the line today and the key level";

    // Bars [0, 5) end on a close of 104: the zone above is now 20 % away, only
    // the first break is in view, and the line is worth 102 there.
    EXPECT_EQ(all.pinnedPrices(0, 5), (QList<double> {96, 110, 108, 103, 102, 104.5}));

    SwingAnalysis far = analysis;
    far.activeZones = {zone(false, 126.5, 127)}; // 16 % above
    EXPECT_TRUE(drawing(far, {true, true, false, false, false}).pinnedPrices(0, 10).isEmpty());

    SwingChartLayers bare;
    bare.zones = bare.lines = bare.moves = false;
    EXPECT_EQ(drawing(analysis, bare, 200.0).pinnedPrices(0, 10), QList<double> {}) << "a far key level stays out";
}

TEST(SwingChartDrawing, PinnedPrices_AZoneAroundThePriceEvenWithoutAClose)
{
    SwingAnalysis analysis;
    analysis.ltp = 50;
    analysis.activeZones = {zone(true, 48, 52), zone(false, 55, 56)};
    analysis.breakouts = {breakOn(QDate(2024, 3, 6), 49)};
    QList<Candle> flat = tenDays();
    for (Candle &candle : flat)
        candle.close = 0;
    EXPECT_EQ(drawing(analysis, {}, 55.0, flat).pinnedPrices(0, 10), (QList<double> {52, 48, 49}))
        << "only the zone that holds the price and the breaks in view";
    EXPECT_TRUE(drawing(analysis, {}, {}, {}).pinnedPrices(0, 10).isEmpty()) << "no candles";
}

TEST(SwingChartDrawing, Notes_TurnsBreaksAndZonesOnTheirBars)
{
    SwingAnalysis analysis;
    SwingPoint top;
    top.date = QDate(2024, 3, 6);
    top.price = 104;
    top.isHigh = true;
    top.label = QStringLiteral("HH");
    top.confirmedOn = QDate(2024, 3, 8);
    SwingPoint dip;
    dip.date = QDate(2024, 3, 9); // a Saturday: Friday's bar
    dip.price = 101;
    dip.confirmedOn = QDate(2024, 3, 9);
    SwingPoint early;
    early.date = QDate(2024, 2, 20);
    analysis.swings = {top, dip, early};
    analysis.breakouts = {breakOn(QDate(2024, 3, 6), 103)};
    analysis.activeZones = {zone(true, 95, 96, QDate(2024, 3, 8))};

    const SwingChartDrawing chart = drawing(analysis);
    EXPECT_EQ(chart.notesAt(2),
        (QStringList {QStringLiteral("Higher top, confirmed 8 Mar"), QStringLiteral("Closed above 103.00")}));
    EXPECT_EQ(chart.notesAt(4), (QStringList {QStringLiteral("Dip"), QStringLiteral("Buying zone starts here")}))
        << "a turn confirmed on its own day names no confirmation";
    EXPECT_TRUE(chart.notesAt(0).isEmpty()) << "a turn before the first candle has no bar";
    EXPECT_TRUE(chart.notesAt(42).isEmpty());
}

TEST(SwingChartDrawing, PaintsZonesBehindAndABrokenLineStopsAfterItsBreak)
{
    ASSERT_TRUE(loadAppFonts());
    SwingAnalysis analysis;
    analysis.ltp = 109;
    SwingZone used = zone(true, 92, 94, QDate(2024, 3, 6));
    used.status = SwingZoneStatus::mitigated;
    analysis.activeZones = {used};
    SwingTrendline broken;
    broken.isAscending = false;
    broken.valid = false;
    broken.anchorADate = QDate(2024, 3, 4);
    broken.anchorAPrice = 110;
    broken.anchorBDate = QDate(2024, 3, 6);
    broken.anchorBPrice = 108;
    broken.brokenOn = QDate(2024, 3, 7);
    analysis.trendlines = {broken};

    // Ten slots of 30 px over a price area from 10 to 210 showing 90 to 120.
    const CandleChartGeometry geometry {0, 30, 300, 10, 210, 90, 120};
    const auto yOf = [](double price) { return 10 + 200 * (1 - (price - 90) / 30); };
    QImage image(300, 220, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const SwingChartDrawing chart = drawing(analysis);
    chart.paintBehind(painter, geometry);
    chart.paintAbove(painter, geometry);
    painter.end();

    // The used zone reaches from its formation bar's left edge to the right edge.
    const QColor inside = image.pixelColor(200, int(yOf(93)));
    EXPECT_NEAR(inside.alphaF(), 0.07, 0.02);
    EXPECT_EQ(image.pixelColor(55, int(yOf(93))).alpha(), 0) << "nothing before the zone formed";
    // The broken line: bars 0 to 6 (3 after its break on bar 3), at 40 %.
    // It falls a rupee a bar from 110 at bar 0 (x 15); dashed, so look along a stretch.
    const auto strongest = [&](int fromX, int toX) {
        int best = 0;
        for (int x = fromX; x <= toX; ++x) {
            const double y = yOf(110 - (x - 15) / 30.0);
            for (int dy = -2; dy <= 2; ++dy)
                best = std::max(best, image.pixelColor(x, int(y) + dy).alpha());
        }
        return best;
    };
    EXPECT_NEAR(strongest(150, 180), 0.4 * 255, 20) << "the line runs to bar 6, faded";
    EXPECT_EQ(strongest(205, 290), 0) << "and stops there";
}
