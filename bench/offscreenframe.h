#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace benchmark {
class State;
}

namespace tessaron {
class ProviderContainer;
struct StockModel;
} // namespace tessaron

// What the drawing benches share: one QML item in an offscreen window, drawn
// on demand, and the times of the frames a run draws. Run under
// runOffscreenBenchmarks (offscreenbenchmain.h), so the software renderer
// draws every frame on the CPU and the figures compare across machines.
namespace tessaron::bench {

class OffscreenFrame {
public:
    // An engine on the application's import path; QML watchers read
    // `container` when given.
    explicit OffscreenFrame(ProviderContainer *container = nullptr);
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame &) = delete;
    OffscreenFrame &operator=(const OffscreenFrame &) = delete;

    QQmlEngine &engine() { return *m_engine; }
    // Makes the item from `qml` (errors name `fileName`) and shows it filling
    // a window of `size`; a text that does not load ends the run.
    QQuickItem *show(const char *qml, const char *fileName, QSize size, const QVariantMap &initial = {});
    QQuickItem *root() const { return m_root.get(); }
    QQuickWindow &window() { return *m_window; }
    // The shallowest item of that name under `under` (the root when none),
    // in the visual tree, so delegates and loaded items count; or none.
    QQuickItem *find(const QString &objectName, QQuickItem *under = nullptr) const;
    // A mouse event at a point of the scene, delivered at once.
    void mouse(int type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons);
    // One frame: deferred deletes done, then the window drawn and read back.
    void draw();

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

// Frame times in milliseconds, reported as the counters "slowest_frame_ms",
// "mean_frame_ms", "frames_over_<budget>ms" and "frames_over_8.3ms".
class FrameTimes {
public:
    template <typename Step> double time(Step &&step)
    {
        QElapsedTimer timer;
        const double cpuBefore = threadCpuMs();
        timer.start();
        std::forward<Step>(step)();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        add(ms);
        m_cpuTimes.push_back(threadCpuMs() - cpuBefore);
        return ms;
    }
    void add(double ms) { m_times.push_back(ms); }
    int count() const { return int(m_times.size()); }
    double slowest() const;
    double mean() const;
    int over(double budgetMs) const;
    void report(benchmark::State &state, double budgetMs = 16) const;

private:
    // The frame's own work, apart from the time the scheduler gave others:
    // on a shared machine the slowest frame by the clock is often a wait.
    static double threadCpuMs();

    std::vector<double> m_times;
    std::vector<double> m_cpuTimes; // by time(), beside the clock's
};

// An open market whose live stock list is what the bench publishes; the
// REST list is the first one given. `install` puts it, an empty metadata
// cache and an open market summary into a container.
class OpenMarket {
public:
    explicit OpenMarket(QList<StockModel> restList);
    ~OpenMarket();
    void install(ProviderContainer &container);
    void publish(const QList<StockModel> &stocks);
    // REST calls go to a port nobody listens on: they fail at once, and
    // nothing leaves the machine.
    static void refuseApiCalls(ProviderContainer &container);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// A market of `count` stocks over nine sectors as snapshot `tick` has them.
// Each stock trades once in `tradedEvery` snapshots, a small step of its
// price each time, so a usual snapshot (a few in ten) moves a few rows under
// a sort by change; with 1 every price moves in every snapshot.
QList<StockModel> marketSnapshot(int count, int tick, int tradedEvery = 8);

// Moves a flickable's contentY from the top to its end and back in steps of
// `step` pixels, calling `eachStep` after each move.
void scrollDownAndBack(QQuickItem &view, double step, const std::function<void()> &eachStep);

// One pass of a flickable from the top to its end in steps of `step` pixels,
// each step and its `frame` timed into `times` (the move to the top is not).
// BENCH_SLOW_FRAMES=1 prints each frame over 16 ms and where it was.
void scrollToEndTimed(QQuickItem &view, double step, const std::function<void()> &frame, FrameTimes &times);

} // namespace tessaron::bench
