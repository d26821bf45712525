#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/di/providercontainer.h"
#include "core/ui/appfonts.h"
#include "features/strategy_lab/strategylabnotifiers.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>

// The strategy lab hub on a healthy day, every strategy with a full list of
// picks (goal: every frame within 16 ms). Folding: the second tab scrolled
// from the top until the banner has gone and back, a few pixels a frame, as
// a finger drags. Swiping: from the first tab to the last and back, each
// swipe in twelve frames, the tab settling at its end. The counters give the
// slowest and the mean frame of a pass after a warming one, and the frames
// over 16 ms; BENCH_SLOW_FRAMES=1 prints where each of those was and how
// far the fold went.
namespace {

using namespace tessaron;

constexpr int PickCount = 24;

// A pick carrying every figure any kind shows, so each card draws in full.
QJsonObject pick(int i)
{
    return {{QStringLiteral("symbol"), QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'))},
        {QStringLiteral("companyName"), QStringLiteral("Company %1 Limited").arg(i)},
        {QStringLiteral("sector"), QStringLiteral("Hydro Power")}, {QStringLiteral("ltp"), 200.0 + i * 7.5},
        {QStringLiteral("changePct"), (i % 5 - 2) * 0.75}, {QStringLiteral("annVolPct"), 9.0 + i % 20},
        {QStringLiteral("avgTurnover20"), 5.0e7 + i * 1.0e6}, {QStringLiteral("divYieldPct"), 3.2},
        {QStringLiteral("momPct"), 12.5}, {QStringLiteral("volRank"), 1 + i}, {QStringLiteral("momRank"), 3 + i},
        {QStringLiteral("yieldRank"), 5 + i}, {QStringLiteral("totalDividendPct"), 15},
        {QStringLiteral("daysToBookClose"), 1 + i % 9},
        {QStringLiteral("bookClosureDate"), QStringLiteral("2027-01-08")},
        {QStringLiteral("phase"), i % 3 ? QStringLiteral("entry") : QStringLiteral("exit")},
        {QStringLiteral("ma"), 190.0 + i * 7.5}, {QStringLiteral("distanceToMaPct"), -2.3},
        {QStringLiteral("maSlope20dPct"), 0.6}, {QStringLiteral("support"), 195.0 + i * 7.5},
        {QStringLiteral("touches"), 3}, {QStringLiteral("stop"), 185.0 + i * 7.5},
        {QStringLiteral("target"), 240.0 + i * 7.5}, {QStringLiteral("rewardRisk"), 2.1}};
}

class FullLab final : public StrategiesRepository {
public:
    QCoro::Task<BreadthResponse> fetchBreadth() override
    {
        BreadthResponse breadth;
        breadth.state = QStringLiteral("risk-on");
        breadth.pctAbove = 62;
        co_return breadth;
    }
    QCoro::Task<AlphaResponse> fetchAlpha() override
    {
        QJsonArray core;
        for (int i = 0; i < 5; ++i)
            core.append(pick(i));
        co_return AlphaResponse::fromJson({{QStringLiteral("core"), core}, {QStringLiteral("cashPct"), 40}});
    }
    QCoro::Task<StrategyResult> fetchStrategy(StrategyKind kind) override
    {
        QJsonArray rows;
        QJsonArray candidates;
        for (int i = 0; i < PickCount; ++i)
            rows.append(pick(i));
        for (int i = 0; i < 5; ++i)
            candidates.append(pick(PickCount + i));
        const QString list
            = kind == StrategyKind::bookClosure ? QStringLiteral("entryWindow") : QStringLiteral("holdings");
        co_return StrategyResult::fromJson({{list, rows}, {QStringLiteral("candidates"), candidates},
                                               {QStringLiteral("warning"), QStringLiteral("sell in time")}},
            kind);
    }
};

class Hub {
public:
    explicit Hub(bool desktop)
    {
        m_container.overrideWithValue<StrategiesRepository>(strategiesRepositoryProvider, std::make_shared<FullLab>());
        m_frame.show("import QtQuick\nimport Tessaron.StrategyLab\nStrategyLabHubPage {}\n", "Hub.qml",
            desktop ? QSize(1440, 900) : QSize(412, 915));
        settle();
    }

    void frame()
    {
        QCoreApplication::sendPostedEvents();
        m_frame.draw();
    }
    // Loads answered and a tab switch's slide ended.
    void settle()
    {
        for (int i = 0; i < 10 || (i < 400 && root()->property("settling").toBool()); ++i) {
            QCoreApplication::processEvents();
            frame();
            QThread::msleep(2);
        }
    }
    QQuickItem *root() const { return m_frame.root(); }
    QQuickItem *find(const QString &name) const { return m_frame.find(name); }
    QQuickItem *pages() const { return find(QStringLiteral("hubPages")); }
    QQuickItem *pagesList() const { return pages()->property("contentItem").value<QQuickItem *>(); }

private:
    ProviderContainer m_container;
    bench::OffscreenFrame m_frame {&m_container};
};

// Down until the banner has folded away and a little more, then back up.
void foldOnce(Hub &hub, bench::FrameTimes *frames)
{
    QQuickItem *flick = hub.find(QStringLiteral("scroll-low-vol"));
    const qreal extent = hub.root()->property("bannerExtent").toReal();
    const qreal top = flick->property("originY").toReal();
    const auto to = [&](qreal y) {
        const auto step = [&] {
            flick->setProperty("contentY", top + y);
            hub.frame();
        };
        if (!frames)
            step();
        else if (const double ms = frames->time(step); ms > 16 && qEnvironmentVariableIsSet("BENCH_SLOW_FRAMES"))
            qInfo("fold at %.0f of %.0f px: %.1f ms", y, extent, ms);
    };
    const qreal far = extent * 1.5;
    for (qreal y = 0; y <= far; y += 6)
        to(y);
    if (qEnvironmentVariableIsSet("BENCH_SLOW_FRAMES"))
        qInfo("folded %.2f of a %.0f px banner, tab %d", hub.root()->property("collapse").toReal(), extent,
            hub.root()->property("currentIndex").toInt());
    for (qreal y = far; y >= 0; y -= 6)
        to(y);
}

// Across the tabs and back, twelve frames a swipe; each swipe ends on its tab.
void swipeOnce(Hub &hub, bench::FrameTimes *frames)
{
    QQuickItem *list = hub.pagesList();
    const qreal width = hub.pages()->width();
    const auto swipe = [&](int from, int to) {
        for (int i = 1; i <= 12; ++i) {
            const auto step = [&] {
                list->setProperty("contentX", (from + (to - from) * i / 12.0) * width);
                if (i == 12) // released on the tab
                    hub.root()->setProperty("currentIndex", to);
                hub.frame();
            };
            if (!frames)
                step();
            else if (const double ms = frames->time(step); ms > 16 && qEnvironmentVariableIsSet("BENCH_SLOW_FRAMES"))
                qInfo("swipe %d to %d, frame %d: %.1f ms", from, to, i, ms);
        }
    };
    for (int tab = 0; tab < 5; ++tab)
        swipe(tab, tab + 1);
    for (int tab = 5; tab > 0; --tab)
        swipe(tab, tab - 1);
}

void BM_StrategyLabHub_BannerFold(benchmark::State &state)
{
    Hub hub(state.range(0) != 0);
    hub.root()->setProperty("currentIndex", 1);
    hub.settle();
    foldOnce(hub, nullptr);
    bench::FrameTimes frames;
    for (auto _ : state)
        foldOnce(hub, &frames);
    frames.report(state);
    state.counters["frames"] = frames.count();
}

void BM_StrategyLabHub_TabSwipe(benchmark::State &state)
{
    Hub hub(state.range(0) != 0);
    swipeOnce(hub, nullptr);
    bench::FrameTimes frames;
    for (auto _ : state)
        swipeOnce(hub, &frames);
    frames.report(state);
    state.counters["frames"] = frames.count();
}

// 0 a phone, 1 the desktop window.
BENCHMARK(BM_StrategyLabHub_BannerFold)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrategyLabHub_TabSwipe)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
