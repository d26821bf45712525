#include "../offscreenbenchmain.h"
#include "features/home/homelinechart.h"

#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

// The dashboard's index line chart at the size of its panel (1440 x 900
// window) with 300 points: one frame with the crosshair moving, goal under
// 4 ms, one frame after a new series, the same goal, and one frame of a live
// tick: the last value moving inside the range (the grid and time axis stay).
namespace {

using namespace tessaron;

class ChartWindow {
public:
    ChartWindow()
    {
        m_window.resize(900, 320);
        m_chart = std::make_unique<HomeIndexLineChart>(m_window.contentItem());
        m_chart->setSize(QSizeF(900, 320));
        m_chart->setProperty("range", QStringLiteral("1D"));
        m_chart->setProperty("reference", 2600.0);
        m_chart->setProperty("lineColor", QColor(0x16a34a));
        m_chart->setProperty("borderColor", QColor(0xe2e8f0));
        m_chart->setProperty("mutedColor", QColor(0x64748b));
        m_chart->setProperty("secondaryColor", QColor(0x475569));
        m_chart->setProperty("textColor", QColor(0x0f172a));
        m_chart->setProperty("panelColor", QColor(Qt::white));
        setSeries(0);
        m_window.show();
        frame();
    }

    void setSeries(int shift)
    {
        QList<double> values;
        QList<qint64> times;
        for (int i = 0; i < 300; ++i) {
            values.append(2600 + 30 * std::sin((i + shift) / 17.0) + (i % 7) * 0.8);
            times.append(1736053200000LL + 60000LL * i);
        }
        m_chart->setSeries(values, times);
    }
    // The last value moved, as a live index value moves it.
    void tick(int step)
    {
        QList<double> values;
        QList<qint64> times;
        for (int i = 0; i < 300; ++i) {
            values.append(2600 + 30 * std::sin(i / 17.0) + (i % 7) * 0.8);
            times.append(1736053200000LL + 60000LL * i);
        }
        values.last() += (step % 10) * 0.25;
        m_chart->setSeries(values, times);
    }
    void hover(double x) { m_chart->hoverAt(x); }
    void frame() { benchmark::DoNotOptimize(m_window.grabWindow()); }

private:
    QQuickWindow m_window;
    std::unique_ptr<HomeIndexLineChart> m_chart;
};

void BM_HomeLineChart_HoverFrame(benchmark::State &state)
{
    ChartWindow chart;
    int step = 0;
    for (auto _ : state) {
        chart.hover(40 + (step++ % 700));
        chart.frame();
    }
}
BENCHMARK(BM_HomeLineChart_HoverFrame)->Unit(benchmark::kMillisecond);

void BM_HomeLineChart_NewSeriesFrame(benchmark::State &state)
{
    ChartWindow chart;
    int shift = 0;
    for (auto _ : state) {
        chart.setSeries(++shift);
        chart.frame();
    }
}
BENCHMARK(BM_HomeLineChart_NewSeriesFrame)->Unit(benchmark::kMillisecond);

void BM_HomeLineChart_TickFrame(benchmark::State &state)
{
    ChartWindow chart;
    int step = 0;
    for (auto _ : state) {
        chart.tick(++step);
        chart.frame();
    }
}
BENCHMARK(BM_HomeLineChart_TickFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}
