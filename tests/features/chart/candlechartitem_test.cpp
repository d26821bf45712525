#include "features/chart/candlechartitem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

const QColor Background(230, 230, 230);
const QColor Gain(0, 200, 0);
const QColor Loss(200, 0, 0);
const QColor Readout(255, 250, 205);

QDateTime day(int n)
{
    return QDateTime(QDate(2025, 1, 6).addDays(n), QTime(0, 0), QTimeZone("Asia/Kathmandu"));
}

// A bull, a bear, a live and a bull candle, with volume on three of them.
CandleSeries fixedSeries()
{
    return CandleSeries(QStringLiteral("NABIL"), QStringLiteral("1M"),
        {Candle {day(0), 100, 111, 99, 110, 500, false}, Candle {day(1), 110, 111, 103, 104, 1000, false},
            Candle {day(2), 104, 109, 103, 108, 0, true}, Candle {day(3), 108, 110, 107, 109, 250, false}});
}

// What a colour at the opacity gives over the background.
QColor over(const QColor &colour, double opacity, const QColor &under = Background)
{
    const auto mix = [&](int top, int bottom) { return int(std::lround(top * opacity + bottom * (1 - opacity))); };
    return QColor(mix(colour.red(), under.red()), mix(colour.green(), under.green()), mix(colour.blue(), under.blue()));
}

::testing::AssertionResult near(const QImage &image, int x, int y, const QColor &expected)
{
    const QColor actual = image.pixelColor(x, y);
    const int off = std::max({std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
        std::abs(actual.blue() - expected.blue())});
    if (off <= 6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << qPrintable(actual.name()) << ", not "
                                         << qPrintable(expected.name());
}

class CandleChartRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setColor(Background);
        window.resize(452, 156);
        chart = new CandleChartItem(window.contentItem());
        chart->setSize(QSizeF(452, 156));
        chart->setGainColor(Gain);
        chart->setLossColor(Loss);
        chart->setGridColor(QColor(0, 0, 220));
        chart->setReadoutColor(Readout);
        chart->setSeries(fixedSeries(), false);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
    }

    QImage grab() { return window.grabWindow().convertToFormat(QImage::Format_RGB32); }

    // The y of a price in the price pane (4 bars, 400 wide, volume pane).
    double yOf(double price) const
    {
        const CandleChartFrame &frame = chart->frame();
        return frame.scale.yOf(price, frame.layout->priceTop, frame.layout->priceHeight());
    }

    QQuickWindow window;
    CandleChartItem *chart = nullptr;
};

} // namespace

TEST_F(CandleChartRender, CandlesAndVolumeShowAtTheirPlaces)
{
    const QImage image = grab();
    ASSERT_EQ(image.width(), 452);
    ASSERT_FALSE(chart->frame().isEmpty());
    // Slots of 100: bodies 62 wide centred at 50, 150, 250 and 350 (off the wick).
    EXPECT_TRUE(near(image, 65, int(yOf(107)), over(Gain, 0.85))) << "bull body";
    EXPECT_TRUE(near(image, 165, int(yOf(107)), over(Loss, 0.92))) << "bear body";
    EXPECT_TRUE(near(image, 265, int(yOf(106)), Background)) << "a live body is hollow";
    EXPECT_TRUE(near(image, 250, int(yOf(106)), over(Gain, 0.9))) << "its wick shows through";
    EXPECT_TRUE(near(image, 65, 136, over(Gain, 0.7))) << "volume bar";
    EXPECT_TRUE(near(image, 165, 136, over(Loss, 0.7))) << "volume bar";
    EXPECT_TRUE(near(image, 265, 136, Background)) << "no volume, no bar";
    EXPECT_TRUE(near(image, 100, 45, Background)) << "between candles";
    EXPECT_TRUE(near(image, 420, 120, Background)) << "beside the price labels";

    // The live body's outline, full colour, along its top edge.
    const int top = int(std::lround(yOf(108)));
    bool outlined = false;
    for (int y = top - 1; y <= top + 1; ++y)
        outlined = outlined || near(image, 265, y, Gain);
    EXPECT_TRUE(outlined);
}

TEST_F(CandleChartRender, ATapShowsTheReadoutAwayFromTheCrosshair)
{
    EXPECT_TRUE(near(grab(), 392, 25, Background));
    chart->tapAt(50);
    EXPECT_EQ(chart->selectedIndex(), 0);
    const QImage selected = grab();
    ASSERT_TRUE(chart->frame().selection);
    const QRectF box = chart->frame().selection->box;
    EXPECT_DOUBLE_EQ(box.right(), 396);
    EXPECT_TRUE(near(selected, int(box.right()) - 4, int(box.bottom()) - 8, over(Readout, 0.94)));

    chart->tapAt(50);
    EXPECT_EQ(chart->selectedIndex(), -1);
    EXPECT_TRUE(near(grab(), int(box.right()) - 4, int(box.bottom()) - 8, Background));
}

TEST_F(CandleChartRender, ALiveTickRedrawsTheLastCandle)
{
    const CandleSeries series = fixedSeries();
    const Candle grown = series.last()->copyWith(110, 104, 104); // now a falling live bar
    chart->setSeries(series.withReplacedLast(grown), false);
    const QImage image = grab();
    const int top = int(std::lround(yOf(108)));
    bool outlined = false;
    for (int y = top - 1; y <= top + 1; ++y)
        outlined = outlined || near(image, 365, y, Loss);
    EXPECT_TRUE(outlined) << "a live bar is outlined in its colour";
    EXPECT_TRUE(near(image, 365, int(yOf(106)), Background)) << "and hollow";
    EXPECT_TRUE(near(image, 165, int(yOf(107)), over(Loss, 0.92))) << "the others stay";
}

// A chart tall enough that its candles span many rows: the candles fill the
// pixels one fill per shape would, no row left out or painted twice.
TEST_F(CandleChartRender, TallCandlesFillTheSamePixelsAsOneFillPerShape)
{
    window.resize(452, 640);
    chart->setSize(QSizeF(452, 640));
    const QImage image = grab();
    const CandleChartFrame &frame = chart->frame();
    ASSERT_FALSE(frame.isEmpty());
    QImage expected(image.size(), QImage::Format_RGB32);
    expected.fill(Background);
    QPainter painter(&expected);
    for (const CandleChartShape &shape : frame.shapes)
        painter.fillRect(shape.rect, shape.colour);
    painter.end();
    const QRect pane = frame.geometry().priceRect().toAlignedRect() & image.rect();
    ASSERT_GT(pane.height(), 400);
    int off = 0;
    ::testing::AssertionResult first = ::testing::AssertionSuccess();
    for (int y = pane.top(); y <= pane.bottom(); ++y) {
        for (int x = pane.left(); x <= pane.right(); ++x) {
            ::testing::AssertionResult same = near(image, x, y, expected.pixelColor(x, y));
            if (!same && off++ == 0)
                first = same;
        }
    }
    EXPECT_EQ(off, 0) << first.message();
}

namespace {

// The chart of the fixture's series alone in a window of its size.
class FreshChart {
public:
    explicit FreshChart(QSizeF size, const CandleSeries &series = fixedSeries())
    {
        window.setColor(Background);
        window.resize(size.toSize());
        chart = new CandleChartItem(window.contentItem());
        chart->setSize(size);
        chart->setGainColor(Gain);
        chart->setLossColor(Loss);
        chart->setGridColor(QColor(0, 0, 220));
        chart->setReadoutColor(Readout);
        chart->setSeries(series, false);
        window.show();
    }
    QImage grab() { return window.grabWindow().convertToFormat(QImage::Format_RGB32); }

    QQuickWindow window;
    CandleChartItem *chart = nullptr;
};

// The largest difference of a colour channel between two pictures of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

} // namespace

// A drag's steps of size only stretch the drawing made before the drag (no
// new layout, candles still on screen); once the drag rests the chart draws
// exactly as a new one of that size, tap selection and all.
TEST_F(CandleChartRender, ADragStretchesTheDrawingAndRestsOnTheExactOne)
{
    struct Case {
        const char *name;
        QList<QSizeF> steps;
        bool selected;
    };
    const QList<Case> cases {
        {"a row shrinks", {{452, 150}, {452, 131}, {452, 120}}, false},
        {"a row grows", {{452, 170}, {452, 203}}, true},
        {"a column narrows", {{430, 156}, {371, 156}}, false},
        {"both, then back where it began", {{470, 180}, {452, 156}}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window.resize(600, 260);
        chart->setSize(QSizeF(452, 156));
        if ((chart->selectedIndex() >= 0) != c.selected)
            chart->tapAt(150);
        const QImage drawn = grab();
        const CandleChartFrame before = chart->frame();
        ASSERT_EQ(chart->drawnSize(), QSizeF(452, 156));

        // Pressed on the divider, not moved yet: the same picture (its texts
        // blended once more, a level or two apart at most).
        chart->setResizing(true);
        EXPECT_LE(largestDifference(grab(), drawn), 2) << "the chart changed as the drag began";
        for (const QSizeF &step : c.steps) {
            chart->setSize(step);
            const QImage stretched = grab();
            EXPECT_EQ(chart->drawnSize(), QSizeF(452, 156))
                << "laid out again at " << step.width() << "x" << step.height();
            EXPECT_EQ(chart->frame().shapes, before.shapes);
            // The bear body, where the stretch puts it.
            const double sx = step.width() / 452;
            const double sy = step.height() / 156;
            EXPECT_TRUE(near(stretched, int(165 * sx),
                int(before.scale.yOf(107, before.layout->priceTop, before.layout->priceHeight()) * sy),
                over(Loss, 0.92)));
        }
        chart->setResizing(false);
        const QSizeF rest = c.steps.last();
        const QImage rested = grab().copy(QRect(QPoint(0, 0), rest.toSize()));
        EXPECT_EQ(chart->drawnSize(), rest);

        FreshChart fresh(rest);
        if (c.selected)
            fresh.chart->tapAt(chart->frame().layout->centreX(chart->selectedIndex()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh.window, 5000));
        EXPECT_EQ(fresh.chart->selectedIndex(), chart->selectedIndex());
        EXPECT_EQ(chart->frame().shapes, fresh.chart->frame().shapes);
        EXPECT_EQ(chart->frame().labels, fresh.chart->frame().labels);
        EXPECT_TRUE(rested == fresh.grab()) << "the rested chart differs from a new one";
    }
}

// New content during a drag is drawn exactly at the size of the moment; the
// steps after it stretch that drawing.
TEST_F(CandleChartRender, ATickDuringADragIsDrawnAtTheSizeOfTheMoment)
{
    chart->setResizing(true);
    chart->setSize(QSizeF(452, 140));
    grab();
    ASSERT_EQ(chart->drawnSize(), QSizeF(452, 156));

    const CandleSeries series = fixedSeries();
    const CandleSeries ticked = series.withReplacedLast(series.last()->copyWith(108, 104, 106));
    chart->setSeries(ticked, false);
    const QImage drawn = grab().copy(0, 0, 452, 140);
    EXPECT_EQ(chart->drawnSize(), QSizeF(452, 140));
    FreshChart fresh(QSizeF(452, 140), ticked);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh.window, 5000));
    EXPECT_TRUE(drawn == fresh.grab());

    chart->setSize(QSizeF(452, 120));
    grab();
    EXPECT_EQ(chart->drawnSize(), QSizeF(452, 140));
    chart->setResizing(false);
    grab();
    EXPECT_EQ(chart->drawnSize(), QSizeF(452, 120));
}

// A chart says it is blank exactly when its frame draws no bar: the screen
// runner trusts it to find an empty box.
TEST_F(CandleChartRender, BlankWhenItsFrameDrawsNoBar)
{
    const struct {
        const char *name;
        CandleSeries series;
        QSizeF size;
        bool blank;
    } cases[] = {
        {"no candles", CandleSeries(QStringLiteral("NABIL"), QStringLiteral("1D")), QSizeF(452, 156), true},
        {"candles with room", fixedSeries(), QSizeF(452, 156), false},
        {"no room beside the price labels", fixedSeries(), QSizeF(40, 156), true},
        {"no room above the time axis", fixedSeries(), QSizeF(452, 20), true},
        {"sized zero", fixedSeries(), QSizeF(0, 0), true},
    };
    int told = 0;
    QObject::connect(chart, &CandleChartItem::viewChanged, chart, [&told] { ++told; });
    // Each case changes the series or the size from the one before.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int before = told;
        chart->setSeries(c.series, false);
        chart->setSize(c.size);
        grab();
        EXPECT_EQ(chart->blankChart(), c.blank);
        EXPECT_EQ(chart->property("blankChart").toBool(), c.blank);
        EXPECT_EQ(chart->frame().isEmpty(), c.blank) << "the frame drawn disagrees";
        EXPECT_GT(told, before) << "QML is told";
    }
}
