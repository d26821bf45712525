/*
 * Times a QML tab through one harness class that owns the container, engine, window and tab. Its
 * constructor puts two in-memory repositories into the provider container, hands that container to
 * the engine, waits for the signal document and does one untimed build and drop. Each build then
 * creates the root item, pumps the event loop until the awaited cards exist and grabs the window.
 * The first benchmark repeats build and drop with only the build timed; the second builds once and
 * times scroll steps on the same tab.
 */
#include "../offscreenbenchmain.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/ui/appfonts.h"
#include "features/chart/pricechartrepository.h"
#include "market/repositories/stocksignalsproviders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

// The stock page's technical edge tab on a phone over a live signal document
// already in memory: from creation to its first full frame, every card built
// and the proof chart drawn (goal: under 50 ms), and the frame cost while the
// tab scrolls with the live card's dot pulsing (goal: under 16 ms a frame).
namespace {

using namespace tessaron;

// The sine takes i / period in radians, so one full cycle spans about 6.28 * period samples:
// period 4 repeats roughly every 25. A swing of 0 leaves a straight line, so base 1180 with drift
// 2.2 ends at 1180 + 59 * 2.2 = 1309.8 for 60 samples. The period must not be zero.
QJsonArray wave(int count, double base, double swing, double drift, double period)
{
    QJsonArray values;
    for (int i = 0; i < count; ++i)
        values.append(base + swing * std::sin(i / period) + drift * i);
    return values;
}

// Every section a live document carries, with sixty days of series.
QJsonObject liveDocument()
{
    // Malformed text raises no error here: fromJson gives a null document and object() is then
    // empty.
    const auto json = [](const char *text) { return QJsonDocument::fromJson(QByteArray(text)).object(); };
    QJsonObject doc = json(R"({"symbol":"BENCH","companyName":"Bench Hydro Ltd","ltp":1234.5,"changePct":2.4,
        "asOfDate":"2026-03-05",
        "live":{"isLive":true,"ltp":1234.5,"changePct":2.4,"fetchedAt":"2026-03-05T08:20:00Z",
          "rsi":{"value":61.2,"zoneLabel":"Bullish Zone","rsiChange":1.3},"bollinger":{"percentB":0.72},
          "pva":{"bucket":"strong_up","volumeRatio":2.34,"sessionPace":1.1}},
        "capitalization":{"marketCap":24600000000,"tier":"High","listedShares":1000000,"floatedShares":240000},
        "lastCandle":{"direction":"bullish","bodyPct":62,"upperWickPct":6,"lowerWickPct":32},
        "candlestick":[{"pattern":"bullish_engulfing","date":"2026-03-05","bias":"bullish","strength":0.82,
            "interpretation":"Buyers took over"},{"pattern":"shooting_star","date":"2026-03-03","bias":"Bearish",
            "confidence":7.5},{"pattern":"doji"},{"pattern":"hammer"}],
        "candlePredict":{"headlineProbPct":62,"ciHalfWidthPct":8,"headlineDirection":"up","baseRatePct":52,
          "edgePct":10,"trust":"high","sampleSize":140,"source":"Hydro Power"},
        "technicalSummary":{"score":72,"bias":"bullish","biasLabel":"Bullish","contributingCount":5,
          "signals":[{"label":"RSI above 50","lean":"bullish","weight":0.8},{"label":"MACD cross","lean":"bullish","weight":1}],
          "components":{"trend":"bullish","volatility":"high"},
          "weekPosition":{"percentOfRange":63,"low":900,"high":1400},"atr":{"atrPct":2.4,"volatility":"moderate"}},
        "trend":{"trend":"uptrend","highMovePct":12.3},
        "seasonality":{"currentMonth":{"bsMonth":11,"monthName":"Falgun","years":9,"hitRatePct":66.7,"avgPct":3.1,
            "medianPct":1.2,"reliability":"moderate"},"bestMonth":{"bsMonth":4,"monthName":"Shrawan","hitRatePct":78,"years":9},
          "today":{"bsYear":2082,"monthName":"Falgun"}},
        "rsi":{"value":58,"period":14,"interpretation":"Momentum rising"},
        "macd":{"histogram":0.8,"crossover":"bullish","interpretation":"Buyers in control"},
        "bollinger":{"percentB":0.7,"period":20,"interpretation":"Riding the upper half"},
        "ema":{"fast":9,"slow":21,"gapPct":1.26,"direction":"uptrend","daysSinceCross":3},
        "pva":{"bucket":"bullishConfirmed","volumeRatio":2.4},"volume":{"evaluation":{"ratio":2.4,"isSpike":true}},
        "sr":{"ladder":[{"kind":"resistance","price":1300,"distancePct":5.3},{"kind":"support","price":1180,"distancePct":-4.4}]},
        "pivot":{"levels":{"pp":1236,"r1":1262.5,"s1":1210}},"fibonacci":{"levels":[{"label":"61.8%","price":1183}]},
        "dow":{"level":[{"kind":"breakout","level":1200,"touches":4,"brokeOn":"2026-03-05","changePct":2.4,"breakoutMovePct":2.9}],
          "swing":[{"kind":"brokeSwingHigh","level":1190,"breakoutMovePct":3.7,"swingAgeDays":14,"changePct":2.4,
            "targets":[{"label":"T1","price":1320,"upsidePct":6.9}]}],
          "range":[{"kind":"nearResistance","zone":{"low":1150,"high":1240,"widthPct":7.8},"changePct":2.4}]}})");
    // Upper and lower swing in opposite phase, so the band's width is 56 + 8 * sin(i / 5), between
    // 48 and 64. The close strays at most 14 from the middle line while the half width is at least
    // 24, so it stays inside the band.
    doc.insert(QStringLiteral("series"),
        QJsonObject {{QStringLiteral("rsi"), wave(60, 52, 18, 0.1, 4)},
            {QStringLiteral("macd"), QJsonObject {{QStringLiteral("histogram"), wave(60, 0, 1.8, 0.02, 3.5)}}},
            {QStringLiteral("bollinger"),
                QJsonObject {{QStringLiteral("upper"), wave(60, 1208, 4, 2.2, 5)},
                    {QStringLiteral("middle"), wave(60, 1180, 0, 2.2, 5)},
                    {QStringLiteral("lower"), wave(60, 1152, -4, 2.2, 5)},
                    {QStringLiteral("close"), wave(60, 1180, 14, 2.2, 2.5)}}}});
    return doc;
}

class CachedSignals final : public StockSignalsRepository {
public:
    // Ignores the symbol and never awaits, so no network or timer delay enters a measurement. The
    // document is built once per repository, but each fetch parses it into signals again.
    QCoro::Task<StockSignals> fetch(QString) const override { co_return StockSignals::fromJson(m_document); }

private:
    QJsonObject m_document = liveDocument();
};

// Three months of daily closes.
class CachedPrices final : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        OhlcSeries series {symbol, {}};
        for (int i = 0; i < 62; ++i) {
            // A rising sawtooth: the closes climb 7.4 a day for four days, then fall 22.6, as from
            // 1179.6 at i = 4 to 1157 at i = 5. Dates run over consecutive calendar days, weekends
            // included.
            const double close = 1150 + i * 1.4 + (i % 5) * 6;
            series.points.append({QDate(2026, 1, 5).addDays(i), close, close + 4, close - 4, close, 1000, false});
        }
        co_return series;
    }
};

// Loaders and repeaters parent their items visually only: search both trees.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    // Depth first, the root itself included; the first match wins and null means no such name. The
    // root must not be null.
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// After construction no tab exists, since the warming one is dropped. Call build() before frame()
// is to show a tab, and before scroll() or pulsing(), which search from the root item.
class EdgeTab {
public:
    EdgeTab()
    {
        // Both overrides come before the subscription and the first create(), so the first read
        // already meets the in-memory repositories.
        m_container.overrideWithValue<StockSignalsRepository>(
            stockSignalsRepositoryProvider, std::make_shared<CachedSignals>());
        m_container.overrideWithValue<PriceChartRepository>(
            priceChartRepositoryProvider, std::make_shared<CachedPrices>());
        ProviderWatchBase::setContainer(m_engine, &m_container);
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_window.resize(412, 900);
        m_window.show();
        m_component.setData("import QtQuick\nimport Tessaron.TechnicalEdge\n"
                            "TechnicalsTabView { width: 412; height: 900; symbol: \"BENCH\" }",
            QUrl::fromLocalFile(QStringLiteral("EdgeTabBench.qml")));
        if (!m_component.isReady())
            qFatal("the technical edge tab does not load: %s", qPrintable(m_component.errorString()));
        // The document is in memory before the tab opens, as when the stock
        // page was already open; the proof chart's series answers at once.
        // The first build compiles the components, as after the first visit.
        m_cached = m_container.subscribe(stockSignalsProvider(QStringLiteral("BENCH")));
        // The subscription is a member, so it is still held after each drop() and later builds
        // start with the document loaded.
        settle([this] { return m_cached.get() && !m_cached.get()->isEmpty(); }, "the document");
        build();
        drop();
    }

    // Builds the tab and draws its first full frame.
    void build()
    {
        // The object from create() belongs to the unique_ptr; setParentItem only places it in the
        // window's visual tree. The argument is evaluated before reset() deletes the old root, so
        // building twice without drop() would have two tabs alive during creation.
        m_root.reset(qobject_cast<QQuickItem *>(m_component.create()));
        m_root->setParentItem(m_window.contentItem());
        settle([this] { return full(); }, "the first full frame");
        frame();
    }
    // The tab's Loaders delete their cards later: that happens here, not
    // inside the next build.
    void drop()
    {
        m_root.reset();
        // A bare processEvents() loop such as the one in settle(), with no event loop running,
        // does not deliver deferred deletes, so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // grabWindow() renders synchronously and reads the picture back, so the read-back is part of
    // the measured cost.
    void frame() { benchmark::DoNotOptimize(m_window.grabWindow()); }

    // Moves the tab's body by dy, back and forth over its length.
    void scroll(double dy)
    {
        QQuickItem *body = findItem(m_root.get(), QStringLiteral("edgeBody"));
        const double range = body->property("contentHeight").toDouble() - body->property("height").toDouble();
        double y = body->property("contentY").toDouble() + m_direction * dy;
        // An overshoot lands on the end and turns the direction for the next call: from 20 going
        // up by 37, y becomes -17, is clamped to 0, and the next step goes to 37. The clamp needs
        // range >= 0, so the content must be at least as tall as the body.
        if (y < 0 || y > range) {
            m_direction = -m_direction;
            y = std::clamp(y, 0.0, range);
        }
        body->setProperty("contentY", y);
    }
    bool pulsing() const
    {
        const QQuickItem *dot = findItem(m_root.get(), QStringLiteral("liveDot"));
        return dot && dot->property("pulsing").toBool();
    }

private:
    // Every card there, the proof chart drawn from its series.
    bool full() const
    {
        // Checked first because it is cheap and settle() polls this repeatedly; the item searches
        // run only once the view shows content.
        const QObject *state = m_root->property("tabState").value<QObject *>();
        if (!state || state->property("view").toString() != QLatin1String("content"))
            return false;
        const auto *plot = findItem(m_root.get(), QStringLiteral("proofPlot"));
        return plot && plot->isVisible() && findItem(m_root.get(), QStringLiteral("rsiSeriesChart"))
            && findItem(m_root.get(), QStringLiteral("edgePredict"));
    }
    // Tests before pumping, so a condition already met costs no pass. It spins without sleeping,
    // which adds no sleep interval to the timed build; after 5 seconds it aborts the whole run,
    // naming what was awaited.
    template <typename Done> void settle(Done done, const char *what)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > 5000)
                qFatal("the technical edge tab does not settle: %s", what);
            QCoreApplication::processEvents();
        }
    }

    // Destruction runs in reverse order: the root item goes first, then the subscription, window,
    // component and engine, and last the container they use.
    ProviderContainer m_container;
    QQmlEngine m_engine;
    QQmlComponent m_component {&m_engine};
    QQuickWindow m_window;
    ProviderSubscription<StockSignalsNotifier> m_cached;
    std::unique_ptr<QQuickItem> m_root;
    double m_direction = 1;
};

void BM_TechnicalEdge_FirstFrame(benchmark::State &state)
{
    EdgeTab tab;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        tab.build();
        // Manual time is given in seconds, so 35,000,000 ns is passed as 0.035. It is read before
        // drop(), which keeps the teardown out of the figure.
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        tab.drop();
    }
}
BENCHMARK(BM_TechnicalEdge_FirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_TechnicalEdge_ScrollFrame(benchmark::State &state)
{
    EdgeTab tab;
    tab.build();
    // No return is needed: after SkipWithError the loop below runs zero times.
    if (!tab.pulsing())
        state.SkipWithError("the live dot is not pulsing");
    for (auto _ : state) {
        tab.scroll(37);
        QCoreApplication::processEvents(); // the pulse's animation steps too
        tab.frame();
    }
}
// The fixed count bounds the travel at 300 * 37 = 11,100 pixels, turning at the ends.
BENCHMARK(BM_TechnicalEdge_ScrollFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, [] { loadAppFonts(); });
}
