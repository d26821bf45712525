#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/ui/appfonts.h"
#include "features/chart/candlechartitem.h"
#include "features/swing/swingchartoverlay.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <cmath>

// The swing detail's chart: a year of daily candles (260) with a full swing
// drawing over them (zones, a range, trend lines, labelled turns, breaks),
// one pan step or one zoom step prepared and rendered offscreen (goal: at
// most 4 ms a frame), once the chart has drawn its first frame.
namespace {

using namespace tessaron;

QList<QDate> tradingDays()
{
    QList<QDate> days;
    for (QDate day(2024, 3, 15); days.size() < 260; day = day.addDays(-1)) {
        if (day.dayOfWeek() <= 5)
            days.prepend(day);
    }
    return days;
}

CandleSeries yearOfCandles()
{
    QList<Candle> candles;
    double close = 480;
    int i = 0;
    for (const QDate &day : tradingDays()) {
        const double open = close;
        close = open * (1 + 0.015 * std::sin(i * 0.37)) + 0.2;
        candles.append({QDateTime(day, QTime(0, 0), QTimeZone::utc()), open, std::max(open, close) + 4,
            std::min(open, close) - 4, close, 20000.0 + (i * 7919) % 90000});
        ++i;
    }
    return CandleSeries(QStringLiteral("NABIL"), QStringLiteral("3M"), candles);
}

// Turns every three weeks, four active and two old zones, a range, two trend
// lines, a dozen breaks and shifts: more than a real analysis carries.
SwingAnalysis busyAnalysis(const CandleSeries &series)
{
    const QList<Candle> &candles = series.candles();
    const auto day = [&](int bar) { return candles.at(bar).time.date().toString(Qt::ISODate); };
    QJsonArray turns;
    for (int bar = 10; bar < 255; bar += 15) {
        const bool high = (bar / 15) % 2 == 0;
        turns.append(QJsonObject {{"date", day(bar)}, {"price", high ? candles.at(bar).high : candles.at(bar).low},
            {"type", high ? "high" : "low"}, {"label", high ? "HH" : "HL"}, {"confirmedOn", day(bar + 3)}});
    }
    const double last = candles.last().close;
    QJsonArray active;
    for (int k = 0; k < 4; ++k) {
        const double mid = last * (0.9 + 0.06 * k);
        active.append(QJsonObject {{"side", k < 2 ? "demand" : "supply"}, {"top", mid * 1.01}, {"bottom", mid * 0.99},
            {"status", k % 2 ? "fresh" : "mitigated"}, {"formedOn", day(60 + 40 * k)}});
    }
    QJsonArray old;
    for (int k = 0; k < 2; ++k)
        old.append(QJsonObject {{"side", "supply"}, {"top", last * 1.2}, {"bottom", last * 1.18}, {"status", "broken"},
            {"formedOn", day(20 + 30 * k)}, {"brokenOn", day(90 + 30 * k)}});
    QJsonArray breaks;
    for (int k = 0; k < 12; ++k)
        breaks.append(QJsonObject {{"direction", k % 3 ? "bullish" : "bearish"},
            {"level", candles.at(200 + 4 * k).close}, {"levelDate", day(180 + 4 * k)}, {"brokenOn", day(201 + 4 * k)},
            {"barsSince", 58 - 4 * k}, {"kind", k % 2 ? "swing" : "range"}, {"volumeRatio", 1.2 + 0.1 * k}});
    const QJsonArray lines {
        QJsonObject {{"kind", "ascending"}, {"valid", true}, {"confidence", 80}, {"projected", last * 0.96},
            {"anchorA", QJsonObject {{"price", candles.at(40).low}, {"date", day(40)}}},
            {"anchorB", QJsonObject {{"price", candles.at(130).low}, {"date", day(130)}}}},
        QJsonObject {{"kind", "descending"}, {"valid", false}, {"confidence", 40}, {"brokenOn", day(220)},
            {"anchorA", QJsonObject {{"price", candles.at(150).high}, {"date", day(150)}}},
            {"anchorB", QJsonObject {{"price", candles.at(190).high}, {"date", day(190)}}}},
    };
    const QJsonObject json {{"ltp", last}, {"trend", "uptrend"}, {"confirmations", 3}, {"labeled", turns},
        {"zones", QJsonObject {{"active", active}, {"historical", old}}}, {"breakouts", breaks},
        {"range",
            QJsonObject {{"top", last * 1.05}, {"bottom", last * 0.95}, {"fromDate", day(200)}, {"toDate", day(250)}}},
        {"trendlines", lines}};
    return SwingAnalysis::fromJson(json);
}

struct Scene {
    QQuickWindow window;
    CandleChartItem *chart = nullptr;
    SwingChartOverlay overlay;

    explicit Scene(int visible)
    {
        const CandleSeries series = yearOfCandles();
        overlay.setAnalysis(QVariant::fromValue(busyAnalysis(series)));
        overlay.setSeries(QVariant::fromValue(series));
        overlay.setKeyLevel(series.candles().at(224).close);
        overlay.setOldZones(true);
        window.resize(1000, 560);
        chart = new CandleChartItem(window.contentItem());
        chart->setSize(QSizeF(1000, 560));
        chart->setInitialVisible(visible);
        chart->setSeries(series, false);
        chart->setOverlay(&overlay);
        window.show();
    }

    // The chart as it opens, before any step: a pan or zoom moves a chart
    // already shown, so its first frame (scene and caches made) is apart.
    void firstFrame(benchmark::State &state)
    {
        bench::FrameTimes first;
        first.time([&] { benchmark::DoNotOptimize(window.grabWindow()); });
        state.counters["first_frame_ms"] = first.slowest();
    }

    // SWING_FRAMES_DIR=dir keeps the first frames of a run as PNG files, to
    // compare the pictures of two builds.
    void keep(const QImage &frame, const char *kind, int index) const
    {
        static const QString dir = qEnvironmentVariable("SWING_FRAMES_DIR");
        if (!dir.isEmpty() && index < 60)
            frame.save(
                QStringLiteral("%1/%2-%3.png").arg(dir, QLatin1String(kind)).arg(index, 3, 10, QLatin1Char('0')));
    }
};

// One pan step over the six months shown at first (a sideways wheel notch),
// to and fro between the ends.
void BM_SwingChartPanFrame(benchmark::State &state)
{
    Scene scene(126);
    scene.firstFrame(state);
    double direction = -1;
    qint64 moved = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        const int before = scene.chart->firstVisible();
        QImage frame;
        times.time([&] {
            scene.chart->wheelAt(500, direction * 120, 0);
            frame = scene.window.grabWindow();
        });
        scene.keep(frame, "pan", times.count() - 1);
        // At an end the step shows nothing new: turn back.
        if (scene.chart->firstVisible() != before)
            ++moved;
        else
            direction = -direction;
    }
    // Frames that showed other bars: near 1, or the figure times still frames.
    state.counters["moved"] = double(moved) / double(state.iterations());
    times.report(state, 4);
}
BENCHMARK(BM_SwingChartPanFrame)->Unit(benchmark::kMillisecond);

// One zoom step in or out around the middle, six in, six out.
void BM_SwingChartZoomFrame(benchmark::State &state)
{
    Scene scene(126);
    scene.firstFrame(state);
    int step = 0;
    qint64 moved = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        const int before = scene.chart->visibleCount();
        QImage frame;
        times.time([&] {
            scene.chart->wheelAt(500, 0, (step++ / 6) % 2 ? -120 : 120);
            frame = scene.window.grabWindow();
        });
        scene.keep(frame, "zoom", times.count() - 1);
        moved += scene.chart->visibleCount() != before;
    }
    state.counters["moved"] = double(moved) / double(state.iterations());
    times.report(state, 4);
}
BENCHMARK(BM_SwingChartZoomFrame)->Unit(benchmark::kMillisecond);

// Building the overlay's indexes and notes, done once per chart build.
void BM_SwingOverlayBuild(benchmark::State &state)
{
    const CandleSeries series = yearOfCandles();
    const SwingAnalysis analysis = busyAnalysis(series);
    for (auto _ : state) {
        SwingChartDrawing drawing(analysis, series.candles(), {}, 500.0, {});
        benchmark::DoNotOptimize(drawing);
    }
}
BENCHMARK(BM_SwingOverlayBuild)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, [] { loadAppFonts(); });
}
