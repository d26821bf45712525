#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/di/providercontainer.h"
#include "core/routers/pageregistry.h"
#include "core/routers/routerproviders.h"
#include "core/storage/preferences.h"
#include "core/storage/storageproviders.h"
#include "core/ui/appfonts.h"
#include "features/chart/udfchartrepository.h"
#include "features/workspace/workspacestore.h"
#include "market/models/stockmodel.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <memory>

// The workspace page at 1440 x 900 with four panes while the market is open:
// two charts linked green, the live market page linked green and a start
// page. A symbol published for green, from the store to the drawn page with
// both charts on it (goal: within one 16 ms frame); a divider drag between
// the two rows, one drawn frame per mouse move (goal: 4 ms a frame). The
// counters give the slowest and the mean frame of each pass.
namespace {

using namespace tessaron;

// Any symbol's day: 60 five-minute bars, answered at once.
class DayCandles final : public UdfChartRepository {
public:
    QCoro::Task<CandleSeries> fetchCandles(QString symbol, CandleTimeframe timeframe, std::optional<int>) override
    {
        const QDateTime start(QDate(2024, 3, 1), QTime(11, 0), QTimeZone("Asia/Kathmandu"));
        QList<Candle> candles;
        double close = 500;
        for (int i = 0; i < 60; ++i) {
            const double open = close;
            close = open + ((i * 7) % 11 - 5) * 1.5;
            candles.append({start.addSecs(300LL * i), open, std::max(open, close) + 2, std::min(open, close) - 2, close,
                double(1000 + (i * 37) % 900), false});
        }
        co_return CandleSeries(symbol, info(timeframe).label, candles);
    }
};

class LinkedWorkspace {
public:
    LinkedWorkspace()
    {
        m_market.install(m_container);
        bench::OpenMarket::refuseApiCalls(m_container);
        m_container.overrideWithValue<Preferences>(
            preferencesProvider, std::make_shared<Preferences>(m_folder.filePath(QStringLiteral("preferences.ini"))));
        m_container.overrideWithValue<UdfChartRepository>(udfChartRepositoryProvider, std::make_shared<DayCandles>());
        PageRegistry &pages = *m_container.read(pageRegistryProvider);
        pages.add(
            QStringLiteral("NotFoundPage"), QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Kit/qml/NotFoundPage.qml")));
        pages.add(
            QStringLiteral("WsStartPage"), QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Workspace/qml/WsStartPage.qml")));
        pages.add(
            QStringLiteral("LiveNepsePage"), QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Home/qml/LiveNepsePage.qml")));

        // The starter's chart (green) and live market page (green); a start
        // page and a second green chart in place of the others.
        m_store = m_container.read(deskWorkspaceProvider);
        m_store->ensureLoaded();
        QCoreApplication::processEvents();
        const QList<WsPane> panes = m_store->book().active().panes;
        m_store->clearPane(panes[1].id);
        m_store->replacePane(panes[3].id, WsPane::chart(QStringLiteral("S003"), WsLink::green));

        m_frame.show(R"(
            import QtQuick
            import Tessaron.DeskFrame
            import Tessaron.Workspace
            DeskScope {
                active: true
                availableWidth: width
                DeskWorkspacePage { anchors.fill: parent }
            })",
            "LinkedWorkspace.qml", QSize(1440, 900));
        for (int i = 0; i < 50; ++i) {
            m_market.publish(bench::marketSnapshot(300, i));
            QCoreApplication::processEvents();
            m_frame.draw();
        }
        const QList<WsPane> shown = m_store->book().active().panes;
        m_charts = {shown[0].id, shown[3].id};
        if (!chart(0) || !chart(1) || !m_frame.find(QStringLiteral("deskLiveTable")))
            qFatal("the workspace does not show its two charts and the live market");
    }

    // The candle chart of a green pane, once it has candles.
    QObject *chart(int which) const
    {
        QQuickItem *pane = m_frame.find(QStringLiteral("pane_") + m_charts[which]);
        return pane ? m_frame.find(QStringLiteral("paneChart"), pane) : nullptr;
    }
    // Both chart panes are titled with the symbol.
    bool bothTitled(const QString &symbol) const
    {
        for (const QString &id : m_charts) {
            QQuickItem *pane = m_frame.find(QStringLiteral("pane_") + id);
            QQuickItem *title = pane ? m_frame.find(QStringLiteral("paneTitle"), pane) : nullptr;
            if (!title || title->property("text").toString() != symbol)
                return false;
        }
        return true;
    }
    // Both charts draw the symbol's candles.
    bool bothDrawn(const QString &symbol) const
    {
        for (int which : {0, 1}) {
            QObject *c = chart(which);
            QObject *notifier = c ? c->property("notifier").value<QObject *>() : nullptr;
            if (!notifier || notifier->property("symbol").toString() != symbol)
                return false;
        }
        return true;
    }
    // Frames drawn until both charts draw the symbol, at most `limit`.
    int framesUntilDrawn(const QString &symbol, int limit)
    {
        int frames = 0;
        while (!bothDrawn(symbol) && frames < limit) {
            QCoreApplication::processEvents();
            m_frame.draw();
            ++frames;
        }
        return frames;
    }

    void publish(const QString &symbol)
    {
        m_store->publish(WsLink::green, symbol);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        m_frame.draw();
    }

    // The divider between the two rows, at its middle.
    QPointF rowDivider() const
    {
        QQuickItem *grid = m_frame.find(QStringLiteral("workspaceGrid"));
        QQuickItem *divider = grid ? m_frame.find(QStringLiteral("divider_0"), grid) : nullptr;
        if (!divider)
            qFatal("the grid has no divider between its rows");
        return divider->mapToScene(QPointF(divider->width() / 2, divider->height() / 2));
    }
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        m_frame.mouse(type, at, button, buttons);
    }
    void draw() { m_frame.draw(); }
    QString savedRatios() const
    {
        const auto ratios = m_store->book().active().ratios;
        return ratios.contains(QStringLiteral("grid4/r")) ? QStringLiteral("saved") : QString();
    }

private:
    QTemporaryDir m_folder;
    bench::OpenMarket m_market {bench::marketSnapshot(300, 0)};
    ProviderContainer m_container;
    bench::OffscreenFrame m_frame {&m_container};
    std::shared_ptr<DeskWorkspaceNotifier> m_store;
    QStringList m_charts;
};

void BM_Workspace_PublishToTwoChartsFrame(benchmark::State &state)
{
    LinkedWorkspace page;
    const QStringList symbols {QStringLiteral("S001"), QStringLiteral("S002")};
    for (int i = 0; i < 8; ++i)
        page.publish(symbols[i % 2]);
    bench::FrameTimes frames;
    int untitled = 0;
    int later = 0;
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i) {
            const QString &symbol = symbols[i % 2];
            frames.time([&] { page.publish(symbol); });
            if (!page.bothTitled(symbol))
                ++untitled;
            later += page.framesUntilDrawn(symbol, 20);
        }
    }
    frames.report(state);
    // Both panes show the symbol in the publish's frame; the candles follow
    // when their load answers (at once here).
    state.counters["frames_without_both_titles"] = untitled;
    state.counters["frames_until_candles"] = later / 60.0;
}
BENCHMARK(BM_Workspace_PublishToTwoChartsFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// One move of the drag and its frame, kept apart so that callgrind can count
// the moves alone (--toggle-collect='*dividerDragStep*').
[[gnu::noipa]] void dividerDragStep(LinkedWorkspace &page, QPointF at)
{
    page.mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    page.draw();
}

void BM_Workspace_DividerDragFrame(benchmark::State &state)
{
    LinkedWorkspace page;
    const QPointF start = page.rowDivider();
    bench::FrameTimes frames;
    for (auto _ : state) {
        // The pointer comes onto the divider before it presses there.
        page.mouse(QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
        page.draw();
        page.mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        page.draw();
        // Up 120 px and back, 3 px a move.
        for (int step = 1; step <= 80; ++step) {
            const double dy = step <= 40 ? -3.0 * step : -3.0 * (80 - step);
            frames.time([&] { dividerDragStep(page, start + QPointF(0, dy)); });
        }
        page.mouse(QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
        page.draw();
    }
    frames.report(state, 4);
    // The floor: a frame of the same window with nothing changed.
    bench::FrameTimes idle;
    for (int i = 0; i < 20; ++i)
        idle.time([&] { page.draw(); });
    state.counters["unchanged_frame_ms"] = idle.mean();
    if (page.savedRatios().isEmpty())
        state.SkipWithError("the drag did not reach the store");
}
BENCHMARK(BM_Workspace_DividerDragFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
