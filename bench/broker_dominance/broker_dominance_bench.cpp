/*
 * Steps a QML scene through its entrance by hand and times each drawn frame. Entrance owns the
 * engine, the window and the scene; build() loads the scene and hands it the made-up figures, then
 * step() sets the shared progress and grabs the window, which draws synchronously. No animation
 * clock runs, so a slow frame delays the next one but never skips a position. build() has to come
 * before step(), which uses the root item it creates.
 */
#include "../offscreenbenchmain.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/ui/appfonts.h"
#include "features/broker_dominance/brokerdominancebreakdown.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

// The dominance detail sheet's entrance: the 90-day sparkline card over the
// ten-broker breakdown, its items fading and rising one after another over
// 520 ms. One frame is one step of the entrance laid out and drawn offscreen
// (goal: every frame under 16 ms; the slowest frame is reported).
namespace {

using namespace tessaron;

QVariantMap tenBrokerWords()
{
    BrokerDominanceRow row;
    row.symbol = QStringLiteral("NABIL");
    row.sector = QStringLiteral("Commercial Banks");
    for (int i = 0; i < 10; ++i) {
        const QString id = QString::number(10 + i);
        const QString name = QStringLiteral("Broker %1 Securities Pvt. Ltd.").arg(i + 1);
        // Buys fall from 90,000 to 27,000 and, below, sells from 30,000 to 7,500. Some brokers
        // also get a small quantity on the opposite side, so both cases occur.
        row.topBuyers.append({id, name, 90000 - 7000 * i, i % 3 ? 0 : 1200});
        row.topSellers.append({QString::number(40 + i), name, i % 4 ? 0 : 800, 30000 - 2500 * i});
    }
    for (const auto &c : row.topBuyers)
        row.topBuyersBuyQty += c.buyQty;
    for (const auto &c : row.topSellers)
        row.topSellersSellQty += c.sellQty;
    // With sums of 585,000 and 187,500 the total is 2,317,500, of which the listed brokers make up
    // a third.
    row.totalVol = 3 * (row.topBuyersBuyQty + row.topSellersSellQty);
    return brokerdominance::brokerDominanceBreakdown(BrokerDominanceGroup::top10, QStringLiteral("over the week"), row);
}

QVariantList ninetyCloses()
{
    QVariantList closes;
    double close = 480;
    for (int i = 0; i < 90; ++i) {
        // Each factor lies between 0.982 and 1.018, so the price swings but stays positive: 480,
        // then about 483.4.
        close *= 1 + 0.018 * std::sin(i * 0.41);
        closes.append(close);
    }
    return closes;
}

// Card and breakdown share one progress; firstReveal 1 continues the order after the card's index
// 0.
constexpr auto sceneQml = R"(
import QtQuick
import Tessaron.BrokerDominance
Column {
    id: scene
    property real progress: 0
    property var words: ({})
    property var closes: []
    width: 388
    spacing: 14
    DominanceStagger {
        width: scene.width
        index: 0
        progress: scene.progress
        DominancePanel {
            width: scene.width
            DominanceSparkline { width: parent.width; height: 64; closes: scene.closes }
        }
    }
    BrokerDominanceBreakdown { width: scene.width; words: scene.words; firstReveal: 1; progress: scene.progress }
}
)";

class Entrance {
public:
    Entrance()
    {
        // The engine needs its container before build() creates any item.
        ProviderWatchBase::setContainer(m_engine, &m_container);
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_window.resize(412, 1800);
        m_window.show();
    }

    void build()
    {
        QQmlComponent component(&m_engine);
        component.setData(sceneQml, QUrl::fromLocalFile(QStringLiteral("DominanceEntranceBench.qml")));
        if (!component.isReady())
            qFatal("the sheet's content does not load: %s", qPrintable(component.errorString()));
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        m_root->setParentItem(m_window.contentItem());
        m_root->setProperty("words", m_words);
        m_root->setProperty("closes", m_closes);
        // Draws the starting position, so the scene's first draw is not among the measured frames.
        step(0);
    }
    void step(double progress)
    {
        m_root->setProperty("progress", progress);
        benchmark::DoNotOptimize(m_window.grabWindow());
    }

private:
    // Destroyed in reverse order: the scene goes first, then the window, the engine and the
    // container.
    ProviderContainer m_container;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
    const QVariantMap m_words = tenBrokerWords();
    const QVariantList m_closes = ninetyCloses();
};

// 520 ms at 60 frames a second: 32 steps, each measured.
void BM_SheetEntranceFrames(benchmark::State &state)
{
    Entrance entrance;
    entrance.build();
    double slowest = 0;
    for (auto _ : state) {
        // 520 ms at 60 frames a second are 31.2 frames, rounded up to 32. Progress runs from
        // 0.03125 to exactly 1.
        for (int frame = 1; frame <= 32; ++frame) {
            QElapsedTimer timer;
            timer.start();
            entrance.step(frame / 32.0);
            slowest = std::max(slowest, timer.nsecsElapsed() / 1e6);
        }
        // Rewinding draws a frame too; it is kept out of both the iteration's time and the slowest
        // frame.
        state.PauseTiming();
        entrance.step(0);
        state.ResumeTiming();
    }
    state.counters["slowestFrameMs"] = slowest;
    state.counters["framesPerEntrance"] = 32;
}
BENCHMARK(BM_SheetEntranceFrames)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return bench::runOffscreenBenchmarks(argc, argv, [] { loadAppFonts(); });
}
