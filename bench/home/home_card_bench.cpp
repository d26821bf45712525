/*
 * Times the home index card in an offscreen window, with providers overridden so that its data
 * comes from memory. HomeCard owns the provider container, the two streams, the QML engine and the
 * window; build() creates the card and draws it, tick() publishes a new index value and frame()
 * draws again. The constructor attaches the container to the engine before a card is created. One
 * benchmark rebuilds the card each pass, the other keeps one card and moves its value.
 */
#include "../offscreenbenchmain.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/storage/storageproviders.h"
#include "core/ui/appfonts.h"
#include "features/home/chartdataproviders.h"
#include "hometesting.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

// The home index card (market header over the index chart, the top of the
// home page) over a cached day of the index: from creation to its first drawn
// frame (goal: the page under 50 ms), and the frame cost while the live
// stream moves the index (goal: under 4 ms a frame).
namespace {

using namespace tessaron;

// A day of 5-minute points, already in the cache.
class CachedChart final : public ChartDataService {
public:
    CachedChart() : CachedChart(std::make_shared<test::MetadataBoxes>()) { }
    QCoro::Task<ChartDataResponse> fetchChartData(QString, QString, QString) override { co_return m_series; }

private:
    // The base class and this body get the same boxes, so the copy written below lands in the
    // store the service was given.
    explicit CachedChart(std::shared_ptr<test::MetadataBoxes> boxes) : ChartDataService(boxes)
    {
        QJsonArray spots, times;
        for (int i = 0; i < 48; ++i) {
            // The swing widens with i: point 0 lies at 2640, point 4 at 2640 + (6 - 4.6) * 1.3 * 4
            // / 4 = 2641.82.
            m_series.spots.append(QPointF(i, 2640 + ((i * 7) % 11 - 4.6) * 1.3 * i / 4));
            m_series.timestamps.append(1736053200000LL + 300000LL * i);
            spots.append(QJsonArray {m_series.spots.last().x(), m_series.spots.last().y()});
            // The timestamps go into the JSON as doubles; milliseconds of this size stay exact,
            // being far below 2^53.
            times.append(double(m_series.timestamps.last()));
        }
        const QJsonObject copy {{QStringLiteral("spots"), spots}, {QStringLiteral("timestamps"), times}};
        boxes->values.insert(QStringLiteral("chart_cache_NEPSE_1D"),
            QString::fromUtf8(QJsonDocument(copy).toJson(QJsonDocument::Compact)));
    }

    ChartDataResponse m_series;
};

QList<MarketIndexModel> indices(double value)
{
    MarketIndexModel nepse;
    nepse.key = QStringLiteral("NEPSE");
    nepse.index = QStringLiteral("NEPSE Index");
    nepse.type = QStringLiteral("index");
    nepse.currentValue = value;
    // Change is measured from 2640, and dividing by 26.4 makes it a percentage of that: 2650 gives
    // 10 and about 0.38.
    nepse.change = value - 2640;
    nepse.perChange = nepse.change / 26.4;
    nepse.generatedTime = QStringLiteral("2025-01-05 12:00:00");
    return {nepse};
}

class HomeCard {
public:
    HomeCard()
    {
        m_container.overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<test::MetadataBoxes>());
        m_container.overrideWithValue<ChartDataService>(chartDataServiceProvider, std::make_shared<CachedChart>());
        m_container.overrideProvider(marketIndicesProvider, [this](Ref &) { return m_indices; });
        m_container.overrideProvider(sectorsProvider, [](Ref &) { return std::make_shared<MarketIndexListStream>(); });
        m_container.overrideProvider(marketSummaryStreamProvider, [this](Ref &) { return m_summary; });
        MarketSummary open;
        open.marketStatus = QStringLiteral("open");
        open.marketStatusMessage = QStringLiteral("Market Open");
        m_summary->deliver(open);
        m_indices->publish(indices(2650));
        ProviderWatchBase::setContainer(m_engine, &m_container);
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_window.resize(412, 900);
        m_window.show();
    }

    // Builds the card and draws its first frame.
    void build()
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Tessaron.Home\nHomeMarketChartShareable { width: 388 }",
            QUrl::fromLocalFile(QStringLiteral("HomeCardBench.qml")));
        if (!component.isReady())
            qFatal("the home card does not load: %s", qPrintable(component.errorString()));
        // m_root owns the item; setParentItem only places it in the scene. Without a parent item
        // it would not be drawn.
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        m_root->setParentItem(m_window.contentItem());
        frame();
    }
    void drop() { m_root.reset(); }
    void tick(double value) { m_indices->publish(indices(value)); }
    void frame() { benchmark::DoNotOptimize(m_window.grabWindow()); }

private:
    // Members are destroyed in reverse order, so the card goes before the window and the engine,
    // and the container that the engine was given goes last.
    ProviderContainer m_container;
    std::shared_ptr<MarketIndexListStream> m_indices = std::make_shared<MarketIndexListStream>();
    std::shared_ptr<MarketSummaryStream> m_summary = std::make_shared<MarketSummaryStream>();
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};

void BM_HomeCard_FirstFrame(benchmark::State &state)
{
    HomeCard card;
    card.build(); // the components compiled once, as after the first visit
    card.drop();
    for (auto _ : state) {
        card.build();
        // Tearing the card down is not part of a first frame, so the clock stands still meanwhile.
        state.PauseTiming();
        card.drop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HomeCard_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_HomeCard_LiveFrame(benchmark::State &state)
{
    HomeCard card;
    card.build();
    double value = 2650;
    for (auto _ : state) {
        // Each pass publishes a value it has not used before, so the card has a new number to
        // draw; 200 passes end near 2724.
        value += 0.37;
        card.tick(value);
        card.frame();
    }
}
BENCHMARK(BM_HomeCard_LiveFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
