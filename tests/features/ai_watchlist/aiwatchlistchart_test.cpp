/*
 * Tests the price chart from its numbers to its pixels, along with the candle cache and the score
 * gauge. The moving average is checked by value, the pictures by painting onto transparent images
 * and looking at alpha or comparing whole images. The chart item is compared with the plain
 * painter function given the same spec, which makes that function the reference for the item. The
 * cache runs on a fake clock and a repository that notes each request.
 */
#include "features/ai_watchlist/aiwatchlistchart.h"
#include "features/ai_watchlist/aiwatchlistpictures.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// Closes rise by one from 101, so averages can be worked out by hand. The gap day keeps its date
// but has no prices. With no gap given the comparison with nullopt is unequal for every i, so each
// day gets prices.
OhlcSeries closes(int count, std::optional<int> gapAt = std::nullopt)
{
    OhlcSeries series;
    for (int i = 0; i < count; ++i) {
        OhlcPoint p;
        p.date = QDate(2025, 1, 1).addDays(i);
        if (i != gapAt) {
            p.open = 100 + i;
            p.high = 103 + i;
            p.low = 98 + i;
            p.close = 101 + i;
        }
        series.points.append(p);
    }
    return series;
}

int defined(const std::vector<std::optional<double>> &average)
{
    return int(std::count_if(average.begin(), average.end(), [](const auto &v) { return v.has_value(); }));
}

TEST(WatchlistChart, Average_Needs50Closes_AndAGapRestartsIt)
{
    EXPECT_EQ(defined(simpleMovingAverage(closes(49))), 0);
    const auto fifty = simpleMovingAverage(closes(50));
    // The first average stands at index 49, the fiftieth close. Each further candle adds one, so
    // 60 candles give 60 - 49 = 11.
    EXPECT_EQ(defined(fifty), 1);
    EXPECT_DOUBLE_EQ(*fifty[49], 101 + 24.5) << "the mean of closes 101..150";
    EXPECT_EQ(defined(simpleMovingAverage(closes(60))), 11);
    // With day 70 missing, the next full window is days 71 to 120, so 120 is the first index with
    // a value again. Index 69 still has its window, days 20 to 69.
    const auto gapped = simpleMovingAverage(closes(140, 70));
    for (int i = 70; i < 120; ++i)
        EXPECT_FALSE(gapped[std::size_t(i)].has_value()) << i;
    EXPECT_TRUE(gapped[120].has_value());
    EXPECT_TRUE(gapped[69].has_value());

    OhlcSeries highOnly = closes(50);
    // Day 10 closes at 111 with a high of 113. Using the high adds 2 to the sum, so the mean rises
    // by 2/50, from 125.5 to 125.54.
    highOnly.points[10].close.reset();
    EXPECT_DOUBLE_EQ(*simpleMovingAverage(highOnly)[49], 101 + 24.5 + 2.0 / 50) << "a missing close takes its high";
}

QImage painted(const PriceChartSpec &spec)
{
    QImage image(300, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintPriceChart(painter, image.size(), spec);
    return image;
}

// Works on images that were filled transparent first: one pixel with any alpha counts as drawn.
bool blank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

TEST(WatchlistChart, Painter_DrawsNothingForFlatPricesOrTooFewCandles)
{
    PriceChartSpec spec = PriceChartSpec::of(closes(3));
    spec.rise = Qt::green;
    spec.fall = Qt::red;
    spec.grid = spec.guide = spec.dot = spec.averageColor = Qt::gray;
    EXPECT_FALSE(blank(painted(spec)));
    PriceChartSpec two = PriceChartSpec::of(closes(2));
    two.rise = Qt::green;
    EXPECT_TRUE(blank(painted(two)));
    // Copies the spec that did paint, colours included, so the equal prices alone can explain an
    // empty image.
    PriceChartSpec flat = spec;
    for (OhlcPoint &p : flat.candles)
        p.open = p.high = p.low = p.close = 100;
    EXPECT_TRUE(blank(painted(flat))) << "no range: not even the grid";
}

// The item keeps its grid in a layer drawn once per look; what it shows
// must be what the chart draws in one go, at every step of the growth and
// after the theme's colours change.
TEST(WatchlistChart, Item_ShowsWhatThePainterDraws_AsItGrowsAndTheColoursChange)
{
    QVariantList candles, average;
    for (int i = 0; i < 140; ++i) {
        const double close = 700 + 40 * std::sin(i / 11.0) + i * 0.3;
        // The open lies 4 below, 1 below or 2 above the close in turn, so every third candle falls
        // and both colours are used.
        candles.append(QVariantMap {{"open", close - 4 + (i % 3) * 3}, {"high", close + 6}, {"low", close - 7},
            {"close", close}, {"live", i == 139}});
        // The first 49 entries are null, the same shape as an average that needs 50 closes.
        average.append(i >= 49 ? QVariant(close - 5) : QVariant());
    }
    // One item goes through both looks and every progress step. A fresh item each time would hide
    // a grid layer that was not redrawn after a colour change.
    WatchlistPriceChartItem item;
    item.setSize(QSizeF(380, 200));
    item.setCandles(candles);
    item.setAverage(average);
    struct Look {
        QColor rise, fall, grid, guide, dot;
    };
    const Look looks[] = {{QColor("#16a34a"), QColor("#dc2626"), QColor("#e5e7eb"), QColor("#6b7280"), Qt::black},
        {QColor("#22c55e"), QColor("#ef4444"), QColor("#374151"), QColor("#9ca3af"), Qt::white}};
    for (const Look &look : looks) {
        item.setProperty("riseColor", look.rise);
        item.setProperty("fallColor", look.fall);
        item.setProperty("gridColor", look.grid);
        item.setProperty("guideColor", look.guide);
        item.setProperty("dotColor", look.dot);
        for (const double progress : {0.0, 0.37, 0.8, 1.0}) {
            item.setProgress(progress);
            QImage shown(380, 200, QImage::Format_ARGB32_Premultiplied);
            shown.fill(Qt::transparent);
            {
                // The inner block ends the painter before the image is compared.
                QPainter painter(&shown);
                item.paint(&painter);
            }
            QImage direct(380, 200, QImage::Format_ARGB32_Premultiplied);
            direct.fill(Qt::transparent);
            {
                QPainter painter(&direct);
                // Takes the spec from the item itself, so both images start from the same candles,
                // colours and progress, and a difference can come only from how they are drawn.
                paintPriceChart(painter, direct.size(), item.spec());
            }
            EXPECT_FALSE(blank(shown)) << progress;
            EXPECT_TRUE(shown == direct) << "grid " << look.grid.name().toStdString() << ", progress " << progress;
        }
    }
    WatchlistPriceChartItem flat;
    flat.setSize(QSizeF(380, 200));
    // Five candles are more than the three that are enough to paint, so the blank image comes from
    // the missing price range.
    flat.setCandles(QVariantList(5, QVariantMap {{"open", 100}, {"high", 100}, {"low", 100}, {"close", 100}}));
    flat.setProperty("gridColor", QColor(Qt::gray));
    QImage none(380, 200, QImage::Format_ARGB32_Premultiplied);
    none.fill(Qt::transparent);
    {
        QPainter painter(&none);
        flat.paint(&painter);
    }
    EXPECT_TRUE(blank(none)) << "no range: not even the grid";
}

class CountedCandles : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(
        QString symbol, QString timeframe, std::optional<QDateTime>, std::optional<int> limit) override
    {
        // Notes the request as it arrives, with 0 standing for no limit, so the test sees both how
        // often and with what the cache asks.
        asked.append(symbol + " " + timeframe + " " + QString::number(limit.value_or(0)));
        co_return closes(140);
    }
    QStringList asked;
};

TEST(WatchlistChart, Candles_AreKept180sFromTheFirstRequest)
{
    CountedCandles repository;
    test::FakeClock clock;
    WatchlistCandles candles(repository, clock);
    test::waitFor(candles.candles(QStringLiteral("nabil")));
    clock.advance(179s);
    test::waitFor(candles.candles(QStringLiteral("NABIL")));
    // Both spellings share one entry, and the repository is asked in upper case.
    EXPECT_EQ(repository.asked, QStringList {QStringLiteral("NABIL 1D 140")});
    // Now 181 s after the first request but 2 s after the last read. A second request here shows
    // that reading does not extend the 180 s.
    clock.advance(2s);
    test::waitFor(candles.candles(QStringLiteral("NABIL")));
    EXPECT_EQ(repository.asked.size(), 2) << "past 180 s the candles are asked again";
}

TEST(WatchlistPictures, Gauge_FillsTheBandsUpToTheScore)
{
    const auto draw = [](double value) {
        QImage image(100, 60, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintScoreGauge(painter, 100, {value, Qt::black, QColor(0, 200, 0), QColor(200, 0, 0)});
        return image;
    };
    // A point on the arc's middle line inside the first band (score 20) and inside the last (score 92).
    const auto at = [](const QImage &image, double score) {
        // The scores run along the upper half circle, from π at 0 to 2π at 100, as y grows
        // downwards. The centre is (50, 50) and the radius 50 - 4.25 = 45.75, so score 20 is read
        // at pixel (12, 23) and score 92 at (94, 38).
        const double a = M_PI + score / 100 * M_PI, r = 50 - 0.085 * 100 / 2;
        return image.pixelColor(int(50 + std::cos(a) * r), int(50 + std::sin(a) * r));
    };
    const QImage forty = draw(40);
    EXPECT_EQ(at(forty, 20).alpha(), 255) << "the first band is filled";
    EXPECT_LT(at(forty, 92).alpha(), 100) << "the last band is only its faint track";
    // The same point that was faint at 40 is opaque at 100, so the score decides the fill and not
    // the band's place.
    EXPECT_EQ(at(draw(100), 92).alpha(), 255);
}

} // namespace
