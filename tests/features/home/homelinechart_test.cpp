#include "features/home/homeindexpanel.h"
#include "features/home/homelinechart.h"

#include "market/models/marketsummary.h"

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace tessaron;
using namespace tessaron::homelinechart;

namespace {

// Epoch ms of a Nepal wall-clock time.
qint64 chartNepalMs(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone(20700)).toMSecsSinceEpoch();
}

// A chart that counts its paints.
class CountedLineChart : public HomeIndexLineChart {
public:
    using HomeIndexLineChart::HomeIndexLineChart;
    void paint(QPainter *painter) override
    {
        ++paints;
        HomeIndexLineChart::paint(painter);
    }
    int paints = 0;
};

} // namespace

// A live refetch brings the same points with a later time under the last
// one: unless that time gets a label (or is read out under the pointer), the
// chart draws the same and is not repainted; a new value always is.
TEST(HomeLineChartTest, RepaintsOnlyWhatItDrawsChanged)
{
    QQuickWindow window;
    window.resize(600, 240);
    auto *chart = new CountedLineChart(window.contentItem());
    chart->setSize(QSizeF(600, 240));
    // 11:00 to 12:35 every 5 minutes, the last at 12:42: labels at 11 and 12.
    const int count = 21;
    const qint64 start = chartNepalMs(2025, 1, 5, 11, 0);
    QList<qint64> times;
    QList<double> values;
    for (int i = 0; i < count; ++i) {
        times.append(start + 300000LL * i);
        values.append(1400 + i);
    }
    times.last() = start + 102 * 60000LL;
    chart->setSeries(values, times);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
    window.grabWindow();
    ASSERT_GT(chart->paints, 0);

    struct Case {
        const char *what;
        int lastMinute; // the last point's time, minutes after 11:00
        double lastValue;
        std::optional<int> hovered;
        bool repainted;
    };
    const QList<Case> cases {
        {"a later time, no label under it", 103, 1420, std::nullopt, false},
        {"the same time, a new value", 103, 1421, std::nullopt, true},
        {"a later time read out under the pointer", 104, 1421, count - 1, true},
        {"a later time of a point not read out", 105, 1421, 3, false},
        {"the last point in a new hour: labelled", 120, 1421, std::nullopt, true},
    };
    for (const Case &c : cases) {
        if (c.hovered)
            chart->hoverAt(xOf(*c.hovered, count, plotRect(600, 240)));
        else
            chart->hoverAt(-1);
        window.grabWindow();
        const int before = chart->paints;
        times.last() = start + c.lastMinute * 60000LL;
        values.last() = c.lastValue;
        chart->setSeries(values, times);
        EXPECT_EQ(chart->timestamps().last().toLongLong(), times.last()) << c.what;
        window.grabWindow();
        EXPECT_EQ(chart->paints > before, c.repainted) << c.what;
    }
}

namespace {

// The chart painted as the scene graph paints it: on transparent device
// pixels, scaled to the device pixel ratio; kept parts reused, or all afresh.
QImage chartPixels(HomeIndexLineChart &chart, double ratio, bool afresh)
{
    QImage image(QSize(int(std::ceil(chart.width() * ratio)), int(std::ceil(chart.height() * ratio))),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(image.width() / chart.width(), image.height() / chart.height());
    if (afresh)
        chart.paintAfresh(&painter);
    else
        chart.paint(&painter);
    return image;
}

qsizetype differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    qsizetype count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

void paintInTheme(HomeIndexLineChart &chart, bool dark)
{
    const auto set = [&](const char *name, const QVariant &value) { chart.setProperty(name, value); };
    set("dark", dark);
    set("borderColor", QColor(dark ? 0x334155 : 0xe2e8f0));
    set("strongBorderColor", QColor(dark ? 0x475569 : 0xcbd5e1));
    set("textColor", QColor(dark ? 0xf1f5f9 : 0x0f172a));
    set("mutedColor", QColor(dark ? 0x94a3b8 : 0x64748b));
    set("secondaryColor", QColor(dark ? 0xcbd5e1 : 0x475569));
    set("panelColor", QColor(dark ? 0x0f172a : 0xffffff));
    set("raisedColor", QColor(dark ? 0x1e293b : 0xf8fafc));
    set("lineColor", QColor(dark ? 0x22c55e : 0x16a34a));
}

} // namespace

// The grid and the time axis are kept between paints and blitted, and a live
// value draws again only the strip at the line's end: after live values (with
// and without the pointer), a new high, a new point, the pointer, a resize and
// a theme switch the picture is, pixel for pixel, the one drawn whole, in both
// themes and at device pixel ratios 1, 1.5 and 2.
TEST(HomeLineChartTest, KeptPartsPaintTheWholeDrawingsPixels)
{
    const qint64 start = chartNepalMs(2025, 1, 5, 11, 0);
    QList<qint64> times;
    QList<double> values;
    for (int i = 0; i < 40; ++i) {
        times.append(start + 300000LL * i);
        values.append(1440 + 6 * std::sin(i / 5.0) + (i % 3) * 0.4);
    }
    QFont number;
    number.setPixelSize(11);
    struct Step {
        const char *what;
        std::function<void(HomeIndexLineChart &, bool)> apply;
    };
    const QList<Step> steps {
        {"first paint", [](HomeIndexLineChart &, bool) {}},
        {"a live value inside the range",
            [&](HomeIndexLineChart &chart, bool) {
                values.last() += 0.35;
                chart.setSeries(values, times);
            }},
        {"a live value under a grid label",
            [&](HomeIndexLineChart &chart, bool) {
                values.last() = 1442;
                chart.setSeries(values, times);
            }},
        {"a later time under the last point and a live value",
            [&](HomeIndexLineChart &chart, bool) {
                times.last() += 60000LL;
                values.last() -= 0.2;
                chart.setSeries(values, times);
            }},
        {"a new high",
            [&](HomeIndexLineChart &chart, bool) {
                values.last() = 1449.2;
                chart.setSeries(values, times);
            }},
        {"a new point",
            [&](HomeIndexLineChart &chart, bool) {
                values.append(1447.6);
                times.append(times.last() + 300000LL);
                chart.setSeries(values, times);
            }},
        {"the pointer on a point", [](HomeIndexLineChart &chart, bool) { chart.hoverAt(200); }},
        {"a live value under the pointer's read-out",
            [&](HomeIndexLineChart &chart, bool) {
                values.last() -= 0.8;
                chart.setSeries(values, times);
            }},
        {"the pointer on the last point", [](HomeIndexLineChart &chart, bool) { chart.hoverAt(10000); }},
        {"a live value read out",
            [&](HomeIndexLineChart &chart, bool) {
                values.last() += 0.5;
                chart.setSeries(values, times);
            }},
        {"the pointer gone, a resize",
            [](HomeIndexLineChart &chart, bool) {
                chart.hoverAt(-1);
                chart.setSize(QSizeF(731.5, 261));
            }},
        {"the other theme", [](HomeIndexLineChart &chart, bool dark) { paintInTheme(chart, !dark); }},
    };
    for (const double ratio : {1.0, 1.5, 2.0}) {
        for (const bool dark : {false, true}) {
            HomeIndexLineChart chart;
            chart.setSize(QSizeF(640, 240));
            chart.setProperty("range", QStringLiteral("1D"));
            chart.setProperty("reference", 1437.25);
            chart.setProperty("numberFont", number);
            chart.setProperty("captionFont", number);
            chart.setProperty("valueFont", number);
            paintInTheme(chart, dark);
            times = times.mid(0, 40);
            values = values.mid(0, 40);
            values.last() = 1441;
            chart.setSeries(values, times);
            QImage before;
            for (const Step &step : steps) {
                step.apply(chart, dark);
                const QImage kept = chartPixels(chart, ratio, false);
                const QImage whole = chartPixels(chart, ratio, true);
                const char *theme = dark ? ", dark" : ", light";
                EXPECT_EQ(differingPixels(kept, whole), 0) << step.what << ", ratio " << ratio << theme;
                EXPECT_NE(kept, before) << step.what << " shows, ratio " << ratio << theme;
                before = kept;
            }
        }
    }
}

// A flat 1000 spans 11: the scale runs 999.12 to 1001.32 and the line sits
// 40 % of the plot's height above its bottom.
TEST(HomeLineChartTest, ScaleWidensAndTakesTheReferenceOnOneDay)
{
    const Scale flat = scaleOf({1000, 1000, 1000}, QStringLiteral("1W"), 0);
    EXPECT_NEAR(flat.lo, 999.12, 1e-9);
    EXPECT_NEAR(flat.hi, 1001.32, 1e-9);
    const QRectF plot = plotRect(464, 234);
    EXPECT_NEAR((plot.bottom() - yOf(1000, flat, plot)) / plot.height(), 0.4, 1e-9);

    struct Case {
        const char *range;
        double reference;
        bool drawn;
        double lo;
        double hi;
    };
    // Values 100..110 (span 10); a previous close of 90 widens the span to 20.
    const QList<Case> cases {{"1D", 90, true, 90 - 1.6, 110 + 2.4}, {"1D", 0, false, 99.2, 111.2},
        {"1W", 90, false, 99.2, 111.2}, {"1D", 105, true, 99.2, 111.2}};
    for (const Case &c : cases) {
        const Scale scale = scaleOf({100, 110, 105}, QString::fromLatin1(c.range), c.reference);
        EXPECT_EQ(scale.reference, c.drawn) << c.range << " " << c.reference;
        EXPECT_NEAR(scale.lo, c.lo, 1e-9) << c.range << " " << c.reference;
        EXPECT_NEAR(scale.hi, c.hi, 1e-9) << c.range << " " << c.reference;
    }
}

TEST(HomeLineChartTest, PlotAndThePointUnderThePointer)
{
    EXPECT_EQ(plotRect(300, 200), QRectF(QPointF(0, 10), QPointF(236, 176)));
    EXPECT_EQ(plotRect(10, 10), QRectF(QPointF(0, 10), QPointF(1, 11)));
    const QRectF plot = plotRect(164, 100); // 100 wide
    struct Case {
        double x;
        int count;
        int index;
    };
    const QList<Case> cases {
        {-20, 11, 0}, {0, 11, 0}, {14, 11, 1}, {16, 11, 2}, {100, 11, 10}, {500, 11, 10}, {73, 1, 0}, {0, 1, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(indexAt(c.x, plot, c.count), c.index) << c.x << " of " << c.count;
    EXPECT_FALSE(indexAt(10, plot, 0));
    // One point sits at the centre.
    EXPECT_DOUBLE_EQ(xOf(0, 1, plot), 50);
}

TEST(HomeLineChartTest, TimeLabelPositions)
{
    // A day every 5 minutes from 11:00: one label per hour.
    QList<qint64> day;
    for (int i = 0; i < 48; ++i)
        day.append(chartNepalMs(2025, 1, 5, 11, 0) + 300000LL * i);
    EXPECT_EQ(labelIndices(day, 48, QStringLiteral("1D"), 500), (QList<int> {0, 12, 24, 36}));
    // Starting at 11:10 the first hour is not labelled.
    QList<qint64> late = day.mid(2);
    EXPECT_EQ(labelIndices(late, 46, QStringLiteral("1D"), 500), (QList<int> {10, 22, 34}));
    // Fewer than two hour marks: evenly spaced, one per 110 px (at least 2).
    const QList<qint64> hour = day.mid(2, 8);
    EXPECT_EQ(labelIndices(hour, 8, QStringLiteral("1D"), 230), (QList<int> {0, 7}));
    EXPECT_EQ(labelIndices(day, 48, QStringLiteral("1M"), 450), (QList<int> {0, 16, 31, 47}));
    EXPECT_EQ(labelIndices(day, 1, QStringLiteral("1M"), 450), (QList<int> {0, 0, 0, 0}));
    EXPECT_TRUE(labelIndices({}, 0, QStringLiteral("1M"), 450).isEmpty());
}

TEST(HomeLineChartTest, TimeTexts)
{
    const qint64 morning = chartNepalMs(2025, 1, 5, 9, 5);
    const qint64 noon = chartNepalMs(2025, 1, 5, 12, 30);
    const qint64 midnight = chartNepalMs(2025, 1, 5, 0, 0);
    struct Case {
        qint64 time;
        const char *range;
        const char *axis;
        const char *readout;
    };
    const QList<Case> cases {{morning, "1D", "9:05 AM", "Sun, Jan 5, 9:05 AM"},
        {noon, "1D", "12:30 PM", "Sun, Jan 5, 12:30 PM"}, {midnight, "1D", "12:00 AM", "Sun, Jan 5, 12:00 AM"},
        {morning, "1W", "Jan 5", "Sun, Jan 5, 9:05 AM"}, {morning, "3M", "Jan 5", "Sun, Jan 5, 2025"},
        {morning, "6M", "Jan '25", "Sun, Jan 5, 2025"}, {morning, "1Y", "Jan '25", "Sun, Jan 5, 2025"}};
    for (const Case &c : cases) {
        EXPECT_EQ(axisLabel(c.time, QString::fromLatin1(c.range)).toStdString(), c.axis) << c.range;
        EXPECT_EQ(readoutLabel(c.time, QString::fromLatin1(c.range)).toStdString(), c.readout) << c.range;
    }
}

TEST(HomeIndexPanelTest, PickerOrderAndLabels)
{
    const auto entry = [](const char *key, const char *name, const char *type) {
        MarketIndexModel model;
        model.key = QString::fromLatin1(key);
        model.index = QString::fromLatin1(name);
        model.type = QString::fromLatin1(type);
        return model;
    };
    const QVariantList options
        = homeindexpanel::options({entry("SENSITIVE", "Sensitive Index", "index"),
                                      entry("NEPSE", "Nepse Index", "index"), entry("", "Float Index", "index")},
            {entry("BANKING", "Banking SubIndex", "Sector"), entry("HOTEL", "Hotels And Tourism", "sector")});
    QStringList values;
    for (const QVariant &option : options)
        values.append(option.toMap().value("value").toString());
    EXPECT_EQ(values.join(u' ').toStdString(), "NEPSE FLOATINDEX SENSITIVE BANKING HOTEL");
}

TEST(HomeIndexPanelTest, StatsStripCells)
{
    const auto labels = [](const QList<homeindexpanel::Stat> &cells) {
        QStringList out;
        for (const homeindexpanel::Stat &cell : cells)
            out.append(cell.label + u'=' + cell.value);
        return out.join(QStringLiteral("; ")).toStdString();
    };
    MarketSummary summary;
    summary.totalTurnover = 4.2e9;

    // No index: every cell, each "-".
    EXPECT_EQ(labels(homeindexpanel::stats(std::nullopt, summary)),
        "Open=-; High=-; Low=-; Prev close=-; Turnover=-; 52W range=-");

    MarketIndexModel nepse;
    nepse.key = QStringLiteral("NEPSE");
    nepse.index = QStringLiteral("NEPSE Index");
    nepse.high = 2660;
    nepse.low = 2630;
    nepse.previousClose = 2640.14;
    nepse.fiftyTwoWeekLow = 2100;
    nepse.fiftyTwoWeekHigh = 2911.4;
    // No open and no turnover of its own: the open goes, the market's turnover stands in.
    const QList<homeindexpanel::Stat> cells = homeindexpanel::stats(nepse, summary);
    EXPECT_EQ(labels(cells), "High=2,660.00; Low=2,630.00; Prev close=2,640.14; Turnover=Rs 420.00 Cr; 52W range=");
    EXPECT_TRUE(cells.last().range);

    // A sector without a turnover has no turnover cell and, without bounds, no range bar.
    MarketIndexModel sector;
    sector.key = QStringLiteral("HOTEL");
    sector.index = QStringLiteral("Hotels");
    sector.open = 10;
    sector.fiftyTwoWeekHigh = 5;
    sector.fiftyTwoWeekLow = 5;
    EXPECT_EQ(labels(homeindexpanel::stats(sector, summary)), "Open=10.00; High=-; Low=-; Prev close=-; 52W range=-");
}

// The picture's case: a 1D line ending at 1,444.48 under a top grid line at
// 1,444, the previous close 1,437.25 far below. The last value's tag would
// cover the "1,444" label, so it is left out; the labels clear of both tags stay.
TEST(HomeLineChartTest, ATagHidesTheValueLabelItWouldCover)
{
    const QList<double> values {1436.40, 1438.10, 1440.02, 1441.30, 1442.76, 1444.48};
    const Scale scale = scaleOf(values, QStringLiteral("1D"), 1437.25);
    const QRectF plot = plotRect(728, 228);
    const double labelHeight = 14, tagHeight = 20;
    const QList<double> tagYs {yOf(1444.48, scale, plot), yOf(1437.25, scale, plot)};
    struct Case {
        double tick;
        bool shown;
    };
    const QList<Case> cases {{1444, false}, {1442, true}, {1440, true}, {1438, false}, {1436, true}};
    for (const Case &c : cases)
        EXPECT_EQ(gridLabelClear(yOf(c.tick, scale, plot), labelHeight, tagYs, tagHeight), c.shown) << c.tick;
    // Boundaries: touching is clear, a pixel closer is covered; no tag hides nothing.
    EXPECT_TRUE(gridLabelClear(100, labelHeight, {117}, tagHeight));
    EXPECT_FALSE(gridLabelClear(100, labelHeight, {116.9}, tagHeight));
    EXPECT_FALSE(gridLabelClear(100, labelHeight, {83.1}, tagHeight));
    EXPECT_TRUE(gridLabelClear(100, labelHeight, {}, tagHeight));
}

// The line's last point and the header read one figure: on 1D while the
// market is open the series ends on the index's live value.
TEST(HomeIndexPanelTest, TheLineEndsOnTheHeaderValueWhileLive)
{
    const QVariantList spots {QPointF(0, 1436.40), QPointF(1, 1440.02), QPointF(2, 1444.48)};
    MarketIndexModel nepse;
    nepse.key = QStringLiteral("NEPSE");
    nepse.currentValue = 1444.53;
    MarketSummary open, closed;
    open.marketStatus = QStringLiteral("open");
    closed.marketStatus = QStringLiteral("closed");
    MarketIndexModel unpriced = nepse;
    unpriced.currentValue = 0;
    struct Case {
        const char *what;
        const char *range;
        bool loading;
        std::optional<MarketIndexModel> index;
        std::optional<MarketSummary> summary;
        double last;
    };
    const QList<Case> cases {
        {"live", "1D", false, nepse, open, 1444.53},
        {"closed: the series' own close", "1D", false, nepse, closed, 1444.48},
        {"no summary", "1D", false, nepse, std::nullopt, 1444.48},
        {"another range", "1W", false, nepse, open, 1444.48},
        {"a new choice loading", "1D", true, nepse, open, 1444.48},
        {"no index", "1D", false, std::nullopt, open, 1444.48},
        {"no value", "1D", false, unpriced, open, 1444.48},
    };
    for (const Case &c : cases) {
        const QVariantList live
            = homeindexpanel::liveSpots(spots, QString::fromLatin1(c.range), c.loading, c.index, c.summary);
        ASSERT_EQ(live.size(), spots.size()) << c.what;
        EXPECT_EQ(live.first(), spots.first()) << c.what;
        EXPECT_EQ(live.last().toPointF(), QPointF(2, c.last)) << c.what;
    }
    EXPECT_TRUE(homeindexpanel::liveSpots({}, QStringLiteral("1D"), false, nepse, open).isEmpty());
}

// The grid's step comes near a quarter of the range; whole steps (2.5 too)
// label rounded values, finer ones two decimals, both with Indian grouping.
TEST(HomeLineChartTest, GridStepsAndTheirLabels)
{
    struct Case {
        double lo;
        double hi;
        double step;
        QStringList labels;
    };
    const QList<Case> cases {
        // A flat series at 2000: 1998.32 .. 2002.52.
        {1998.32, 2002.52, 2, {QStringLiteral("2,000"), QStringLiteral("2,002")}},
        {100, 110, 2.5,
            {QStringLiteral("100"), QStringLiteral("103"), QStringLiteral("105"), QStringLiteral("108"),
                QStringLiteral("110")}},
        {1.02, 1.31, 0.1, {QStringLiteral("1.10"), QStringLiteral("1.20"), QStringLiteral("1.30")}},
        {120000, 160000, 10000,
            {QStringLiteral("1,20,000"), QStringLiteral("1,30,000"), QStringLiteral("1,40,000"),
                QStringLiteral("1,50,000"), QStringLiteral("1,60,000")}},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(niceStep(c.hi - c.lo), c.step) << c.lo << ".." << c.hi;
        QStringList labels;
        for (const ChartAxisTick &tick : gridTicks(Scale {c.lo, c.hi}))
            labels.append(tick.label);
        EXPECT_EQ(labels, c.labels) << c.lo << ".." << c.hi;
    }
    EXPECT_DOUBLE_EQ(niceStep(0), 1);
    EXPECT_DOUBLE_EQ(niceStep(-3), 1);
}

// The "Prev close" label looks at the points from the one at or left of its
// left edge; a point exactly on the line counts as coming from above.
TEST(HomeLineChartTest, PrevCloseLabelLooksFromThePointAtItsLeftEdge)
{
    const QRectF plot = plotRect(164, 100); // 100 wide
    struct Case {
        double left;
        int count;
        int first;
    };
    const QList<Case> cases {{16, 11, 1}, {19.9, 11, 1}, {20, 11, 2}, {-4, 11, 0}, {100, 11, 10}, {50, 1, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(prevCloseFirstIndex(c.left, plot, c.count), c.first) << c.left << " of " << c.count;
}

// The previous close's tag and the hovered value's tag have fixed fills per
// theme.
TEST(HomeLineChartTest, TagFillsFollowTheTheme)
{
    const qint64 start = chartNepalMs(2025, 1, 5, 11, 0);
    QList<qint64> times;
    QList<double> values;
    for (int i = 0; i < 20; ++i) {
        times.append(start + 300000LL * i);
        values.append(1500 + i);
    }
    QFont number;
    number.setPixelSize(11);
    for (const bool dark : {false, true}) {
        HomeIndexLineChart chart;
        chart.setSize(QSizeF(640, 240));
        chart.setProperty("range", QStringLiteral("1D"));
        chart.setProperty("reference", 1480.0);
        chart.setProperty("numberFont", number);
        chart.setProperty("captionFont", number);
        chart.setProperty("valueFont", number);
        paintInTheme(chart, dark);
        chart.setSeries(values, times);
        chart.hoverAt(0);
        const QRectF plot = plotRect(640, 240);
        const Scale scale = scaleOf(values, QStringLiteral("1D"), 1480);
        const QImage pixels = chartPixels(chart, 1, true);
        const auto fillAt = [&](double value) {
            return QColor(pixels.pixel(int(plot.right()) + 6, int(std::round(yOf(value, scale, plot)))));
        };
        const char *theme = dark ? "dark" : "light";
        EXPECT_EQ(fillAt(1480), QColor(dark ? 0x1E2A3B : 0xE2E8F0)) << theme;
        EXPECT_EQ(fillAt(1500), QColor(dark ? 0x26384E : 0x334155)) << theme;
    }
}
