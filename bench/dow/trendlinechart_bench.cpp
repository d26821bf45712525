#include "../offscreenbenchmain.h"
#include "features/trendline_breakout/trendlinechart.h"

#include <QImage>
#include <QJsonObject>
#include <QPainter>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

// The trendline sheet's chart over six months of daily candles (about 125
// trading days) while it reveals itself: each frame of the 700 ms animation
// is planned, painted and rendered offscreen (goal: every frame under 4 ms).
namespace {

using namespace tessaron;

QList<OhlcPoint> sixMonths()
{
    QList<OhlcPoint> points;
    QDate day(2025, 6, 1);
    double price = 500;
    while (points.size() < 125) {
        day = day.addDays(1);
        if (day.dayOfWeek() == Qt::Saturday)
            continue;
        const double open = price;
        price = price * (1 + 0.015 * std::sin(points.size() * 0.45));
        points.append({day, open, std::max(open, price) + 3, std::min(open, price) - 3, price, 10000});
    }
    return points;
}

DowSignal benchRow(const QList<OhlcPoint> &points)
{
    const auto dayOf = [&](int i) { return points[i].date.toString(Qt::ISODate); };
    return DowSignal(QJsonObject {{"symbol", "NABIL"}, {"kind", "breaksResistance"}, {"projected", 505.0},
        {"anchorA", QJsonObject {{"date", dayOf(20)}, {"price", 540.0}}},
        {"anchorB", QJsonObject {{"date", dayOf(80)}, {"price", 520.0}}}, {"brokeOn", dayOf(122)}});
}

// 42 frames: 700 ms at 60 frames a second.
constexpr int frames = 42;

// Times of each frame of the animation over the runs; the slowest frame's
// median is the figure: a single worst sample is the machine's, not the frame's.
struct FrameTimes {
    std::vector<std::vector<double>> byFrame = std::vector<std::vector<double>>(frames + 1);
    double worst = 0;
    double first = -1; // the card's first frame draws the price layers
    int over = 0; // frames over the 4 ms goal
    int overDisplay = 0;

    void add(int frame, double ms)
    {
        if (first < 0)
            first = ms;
        over += ms > 4;
        overDisplay += ms > tessaron::bench::DisplayFrameMs;
        byFrame[size_t(frame % (frames + 1))].push_back(ms);
        worst = std::max(worst, ms);
    }
    double slowestMedian()
    {
        double slowest = 0;
        for (auto &times : byFrame) {
            if (times.empty())
                continue;
            std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
            slowest = std::max(slowest, times[times.size() / 2]);
        }
        return slowest;
    }
    void report(benchmark::State &state)
    {
        state.counters["slowest_frame_ms"] = slowestMedian();
        state.counters["worst_ms"] = worst;
        state.counters["first_frame_ms"] = first;
        state.counters["frames_over_4ms"] = over;
        state.counters[tessaron::bench::OverDisplayFrame] = overDisplay;
    }
};

void BM_PlanOfAFrame(benchmark::State &state)
{
    const QList<OhlcPoint> points = sixMonths();
    const DowSignal row = benchRow(points);
    int frame = 0;
    for (auto _ : state) {
        TrendlinePlan plan = trendlinePlan(points, row, QSizeF(380, 260), 44, double(frame % (frames + 1)) / frames);
        benchmark::DoNotOptimize(plan);
        ++frame;
    }
}
BENCHMARK(BM_PlanOfAFrame)->Unit(benchmark::kMicrosecond);

// One frame of the reveal, painted and the window rendered.
void BM_RevealFrameRendered(benchmark::State &state)
{
    QQuickWindow window;
    window.resize(412, 260);
    auto *chart = new TrendlineChart(window.contentItem());
    chart->setSize(QSizeF(412, 260));
    const QList<OhlcPoint> points = sixMonths();
    chart->setPoints(points);
    chart->setRow(QVariant::fromValue(benchRow(points)));
    chart->setPriceColor(Qt::white);
    chart->setAccentColor(QColor(0x16, 0xa3, 0x4a));
    chart->setGridColor(Qt::gray);
    chart->setLabelColor(Qt::lightGray);
    chart->setCardColor(Qt::black);
    window.show();
    window.grabWindow(); // the first frame sets the scene up and draws the price layers
    int frame = 0;
    FrameTimes times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        chart->setProgress(double(frame % (frames + 1)) / frames);
        QImage image = window.grabWindow();
        benchmark::DoNotOptimize(image);
        times.add(frame, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++frame;
    }
    times.report(state);
}
BENCHMARK(BM_RevealFrameRendered)->Unit(benchmark::kMicrosecond);

// The chart's own share of a frame: the plan and the painting into an image
// of the card's size, without the window's render and read-back. Its first
// frame draws the price layers the others reuse.
void BM_RevealFramePainted(benchmark::State &state)
{
    TrendlineChart chart;
    chart.setSize(QSizeF(412, 260));
    const QList<OhlcPoint> points = sixMonths();
    chart.setPoints(points);
    chart.setRow(QVariant::fromValue(benchRow(points)));
    chart.setPriceColor(Qt::white);
    chart.setAccentColor(QColor(0x16, 0xa3, 0x4a));
    chart.setGridColor(Qt::gray);
    chart.setLabelColor(Qt::lightGray);
    chart.setCardColor(Qt::black);
    QImage image(412, 260, QImage::Format_ARGB32_Premultiplied);
    int frame = 0;
    FrameTimes times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        chart.setProgress(double(frame % (frames + 1)) / frames);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        chart.paint(&painter);
        painter.end();
        benchmark::DoNotOptimize(image);
        times.add(frame, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++frame;
    }
    times.report(state);
}
BENCHMARK(BM_RevealFramePainted)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}
