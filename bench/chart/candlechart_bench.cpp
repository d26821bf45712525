#include "../offscreenbenchmain.h"
#include "features/chart/candlechartitem.h"
#include "features/chart/candlechartpainter.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <cmath>

// The candle and volume chart over five years of daily candles (about 1,250):
// a frame while panning or zooming, prepared and rendered offscreen (goal:
// under 4 ms), and a live tick that changes only the last candle.
namespace {

using namespace tessaron;

CandleSeries fiveYears()
{
    QList<Candle> candles;
    QDateTime time(QDate(2020, 1, 1), QTime(0, 0), QTimeZone("Asia/Kathmandu"));
    double price = 500;
    for (int i = 0; i < 1250; ++i) {
        const double open = price;
        price = price * (1 + 0.02 * std::sin(i * 0.7));
        candles.append({time, open, std::max(open, price) + 3, std::min(open, price) - 3, price,
            10000.0 + (i * 7919) % 250000, false});
        time = time.addDays(1);
    }
    return CandleSeries(QStringLiteral("NABIL"), QStringLiteral("1Y"), candles);
}

void BM_FrameOfAllCandles(benchmark::State &state)
{
    const CandleSeries series = fiveYears();
    QFont font;
    font.setPixelSize(10);
    const QFontMetricsF metrics(font);
    const CandleChartColors colours {Qt::green, Qt::red, Qt::gray, Qt::gray, Qt::gray, Qt::white, Qt::black};
    int first = 0;
    for (auto _ : state) {
        // Shifting windows as a pan gives them.
        CandleChartFrameInput input {&series.candles(), {first % 50, 1200}, true, false, 600, 1440, 400};
        CandleChartFrame frame = buildCandleChartFrame(input, colours, metrics, metrics);
        benchmark::DoNotOptimize(frame);
        ++first;
    }
}
BENCHMARK(BM_FrameOfAllCandles)->Unit(benchmark::kMicrosecond);

struct Scene {
    QQuickWindow window;
    CandleChartItem *chart = nullptr;

    Scene()
    {
        window.resize(1440, 400);
        chart = new CandleChartItem(window.contentItem());
        chart->setSize(QSizeF(1440, 400));
        chart->setInitialVisible(600);
        chart->setSeries(fiveYears(), false);
        window.show();
    }
};

// One pan step of a bar over 600 of them, then the window prepared and rendered.
void BM_PanFrameRendered(benchmark::State &state)
{
    Scene scene;
    scene.chart->scaleStart();
    double direction = 1;
    for (auto _ : state) {
        scene.chart->scaleUpdate(1, 1, 700, direction * 1.2 * 1440 / scene.chart->visibleCount());
        if (scene.chart->firstVisible() == 0 || scene.chart->firstVisible() + scene.chart->visibleCount() == 1250)
            direction = -direction;
        QImage image = scene.window.grabWindow();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_PanFrameRendered)->Unit(benchmark::kMillisecond);

// A live tick: only the last candle changes.
void BM_LiveTickRendered(benchmark::State &state)
{
    Scene scene;
    const CandleSeries series = fiveYears();
    const Candle last = *series.last();
    int i = 0;
    for (auto _ : state) {
        const double close = last.close + (i++ % 3) * 0.5;
        scene.chart->setSeries(series.withReplacedLast(last.copyWith(last.high, last.low, close)), false);
        QImage image = scene.window.grabWindow();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_LiveTickRendered)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}
