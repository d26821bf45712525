/*
 * Times typing in the board's search and drawing its detail chart, on fixed data so that runs
 * compare. The search benchmark pumps the event loop until the notifier has its response from an
 * in-memory repository, then feeds it one text per iteration. The two chart benchmarks step
 * through the same eased animation, one through a window and its grabbed image, the other by
 * calling the chart's paint directly. Both sort their samples by animation frame in a shared
 * helper, which turns them into counters.
 */
#include "../offscreenbenchmain.h"
#include "core/base/clock.h"
#include "features/ema_board/emaboardchart.h"
#include "features/ema_board/emaboardnotifier.h"

#include <QCoreApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

// The EMA 9/30 board: a search keystroke over a board of 300 stocks (goal:
// under 5 ms, the rows narrowed and the list model updated), and the detail
// chart's frames over 90 daily candles while it draws itself in (goal: every
// frame under 4 ms offscreen).
namespace {

using namespace tessaron;
using namespace tessaron::emaboard;

// Builds rows whose fast average swings within 1% either side of the slow one. Row 1 has slow 301
// and fast about 302.94, symbol S1XB and company "Hydro 1 Limited". The row number keeps symbols
// unique, and every sixth name starts with "Bank", 50 of the 300.
EmaScannerResponse boardOf300()
{
    static const char *const names[] = {"Bank", "Hydro", "Finance", "Insurance", "Power", "Capital"};
    QJsonArray results;
    for (int i = 0; i < 300; ++i) {
        const double slow = 300 + i;
        const double fast = slow * (1 + 0.01 * std::sin(i * 0.7));
        results.append(QJsonObject {{"symbol", QStringLiteral("S%1X%2").arg(i).arg(QChar('A' + i % 26))},
            {"companyName", QStringLiteral("%1 %2 Limited").arg(QString::fromLatin1(names[i % 6])).arg(i)},
            {"sector", QString::fromLatin1(names[i % 6])}, {"close", fast + 2}, {"fast", fast}, {"slow", slow},
            {"dayChangePct", 0.5}, {"signalPrice", slow}, {"fromSignalPct", 1.2}, {"recentCrossDate", "2025-11-20"}});
    }
    return EmaScannerResponse::fromJson(QJsonObject {{"date", "2025-12-05"}, {"results", results}});
}

class ReadyBoard : public EmaScannerRepository {
public:
    // Ignores the date and sector, and builds the whole board anew for each scan.
    QCoro::Task<EmaScannerResponse> scan(std::optional<QDate>, std::optional<QString>) override
    {
        co_return boardOf300();
    }
    QCoro::Task<QStringList> fetchSectors() override { co_return QStringList(); }
};

// Each keystroke of typing "bank 1" and deleting it again.
void BM_SearchKeystroke300Rows(benchmark::State &state)
{
    ReadyBoard repository;
    SystemClock clock;
    EmaScannerNotifier notifier(repository, clock);
    // The response may need several passes of the event loop; ten is the limit, so a board that
    // does not arrive ends in a reported error instead of a hang.
    for (int i = 0; i < 10 && !notifier.hasResponse(); ++i)
        QCoreApplication::processEvents();
    if (!notifier.hasResponse()) {
        state.SkipWithError("no board");
        return;
    }
    // Twelve texts that differ from their neighbours, also across the wrap from the empty text
    // back to "b", so each iteration is a real change of search. The empty text brings the cycle
    // back to no filter.
    const QStringList steps {"b", "ba", "ban", "bank", "bank ", "bank 1", "bank ", "bank", "ban", "ba", "b", ""};
    std::vector<double> times;
    int step = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        notifier.setSearch(steps[step % steps.size()]);
        benchmark::DoNotOptimize(notifier.rows()->size());
        // The duration is taken before the sample is stored, so growth of the vector stays out of
        // these samples.
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++step;
    }
    // Puts the median in the middle place without a full sort; with 12 samples that is the seventh
    // smallest. It reorders the samples, which does not matter to the maximum taken after it.
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
}
BENCHMARK(BM_SearchKeystroke300Rows)->Unit(benchmark::kMicrosecond);

// Candles on 90 consecutive calendar days, oldest first: index 89 falls on the end date and index
// 0 lies 89 days before it. The cross day the benchmarks set is 15 days before the end, so it
// belongs to candle 74.
QList<EmaChartCandle> ninetyDays()
{
    QList<EmaChartCandle> candles;
    for (int i = 0; i < 90; ++i) {
        const double close = 510 + 25 * std::sin(i / 9.0);
        candles.append({QDate(2025, 12, 5).addDays(i - 89), close - 3, close + 5, close - 6, close});
    }
    return candles;
}

// 69 frames: 1150 ms at 60 frames a second.
constexpr int frames = 69;

// Groups samples by their place in the animation, over as many runs of it as the benchmark makes.
// There is one group more than frames, since both progress 0 and progress 1 are drawn: 70 groups,
// and iteration 70 lands in group 0 again.
struct FrameTimes {
    std::vector<std::vector<double>> byFrame = std::vector<std::vector<double>>(frames + 1);
    double worst = 0;
    int overDisplay = 0;

    void add(int frame, double ms)
    {
        overDisplay += ms > tessaron::bench::DisplayFrameMs;
        byFrame[size_t(frame % (frames + 1))].push_back(ms);
        worst = std::max(worst, ms);
    }
    // The slowest frame's median: a single worst sample is the machine's, not the frame's.
    void report(benchmark::State &state)
    {
        double slowest = 0;
        for (auto &times : byFrame) {
            // A short run does not reach every frame, and an empty group has no median to read.
            if (times.empty())
                continue;
            std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
            slowest = std::max(slowest, times[times.size() / 2]);
        }
        state.counters["slowest_frame_ms"] = slowest;
        state.counters["worst_ms"] = worst;
        state.counters[tessaron::bench::OverDisplayFrame] = overDisplay;
    }
};

// Cubic ease-out, fast at first and slowing to the end. Frame 0 gives 0, frame 23 gives 1 -
// (2/3)^3, about 0.70, frame 69 gives 1, and frame 70 starts over at 0. The modulus must match the
// grouping in FrameTimes, or samples of different progress would mix.
double easedOut(int frame)
{
    const double t = double(frame % (frames + 1)) / frames;
    return 1 - std::pow(1 - t, 3);
}

void BM_ChartFrameRendered(benchmark::State &state)
{
    QQuickWindow window;
    window.resize(380, 220);
    auto *chart = new EmaBoardChart(window.contentItem());
    chart->setSize(QSizeF(380, 220));
    chart->setCandles(ninetyDays());
    chart->setCrossDay(QStringLiteral("2025-11-20"));
    window.show();
    // Draws once before timing, so the window's first-time setup does not count against frame 0.
    window.grabWindow();
    FrameTimes times;
    int frame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        chart->setProgress(easedOut(frame));
        // Grabbing renders the scene and reads it back, so the sample includes the cost of copying
        // the pixels.
        QImage image = window.grabWindow();
        benchmark::DoNotOptimize(image);
        times.add(frame, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++frame;
    }
    times.report(state);
}
BENCHMARK(BM_ChartFrameRendered)->Unit(benchmark::kMicrosecond);

// The chart's own share of a frame: the plan and the painting into an image.
void BM_ChartFramePainted(benchmark::State &state)
{
    EmaBoardChart chart;
    chart.setSize(QSizeF(380, 220));
    chart.setCandles(ninetyDays());
    chart.setCrossDay(QStringLiteral("2025-11-20"));
    QImage image(380, 220, QImage::Format_ARGB32_Premultiplied);
    FrameTimes times;
    int frame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        chart.setProgress(easedOut(frame));
        // The image is reused, so without clearing it each frame would be painted over the one
        // before.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        chart.paint(&painter);
        // Ends painting inside the timed span and before the image is used.
        painter.end();
        benchmark::DoNotOptimize(image);
        times.add(frame, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++frame;
    }
    times.report(state);
}
BENCHMARK(BM_ChartFramePainted)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}
