#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/di/providercontainer.h"
#include "core/ui/appfonts.h"
#include "market/models/stockmodel.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <vector>

// The desktop live market over 300 stocks while the market is open, at
// 1440 x 900 with the quick view: each live snapshot, from its publication
// to the drawn table, arrives as row updates, never a reset of the table's
// rows (goal: within one 16 ms frame; the counters give the slowest and the
// mean of 120 snapshots after 16 warming ones, the resets seen, of the
// page's rows and of the table's, and the page's row moves a snapshot).
namespace {

using namespace tessaron;

constexpr int stockCount = 300;

class LiveMarketPage {
public:
    LiveMarketPage()
    {
        m_market.install(m_container);
        bench::OpenMarket::refuseApiCalls(m_container);
        QQuickItem *root = m_frame.show(R"(
            import QtQuick
            import Tessaron.DeskFrame
            import Tessaron.Home
            DeskScope {
                active: true
                availableWidth: width
                DeskLiveNepsePage { anchors.fill: parent }
            })",
            "LiveMarketPage.qml", QSize(1440, 900));
        for (int i = 0; i < 50; ++i) {
            m_market.publish(bench::marketSnapshot(stockCount, i));
            QCoreApplication::processEvents();
            m_frame.draw();
        }
        auto *table = root->findChild<QObject *>(QStringLiteral("deskLiveTable"));
        auto *rows = table ? table->property("table").value<QObject *>() : nullptr;
        m_rows = rows ? rows->property("rows").value<QAbstractItemModel *>() : nullptr;
        m_source = m_rows ? m_rows->property("source").value<QAbstractItemModel *>() : nullptr;
        if (!m_rows || !m_source || m_rows->rowCount() != stockCount)
            qFatal("the live table does not show the %d stocks", stockCount);
        QObject::connect(m_source, &QAbstractItemModel::rowsMoved, [this] { ++m_pageMoves; });
        for (QAbstractItemModel *model : {m_rows, m_source}) {
            int &resets = model == m_rows ? m_tableResets : m_pageResets;
            QObject::connect(model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
            QObject::connect(model, &QAbstractItemModel::layoutChanged, [&resets] { ++resets; });
        }
    }

    void snapshot(const QList<StockModel> &stocks)
    {
        m_market.publish(stocks);
        QCoreApplication::sendPostedEvents();
        m_frame.draw();
    }
    // What the table's view sees, and what the page's rows told the table.
    int tableResets() const { return m_tableResets; }
    int pageResets() const { return m_pageResets; }
    int pageMoves() const { return m_pageMoves; }
    int rows() const { return m_rows->rowCount(); }

private:
    bench::OpenMarket m_market {bench::marketSnapshot(stockCount, 0)};
    ProviderContainer m_container;
    bench::OffscreenFrame m_frame {&m_container};
    QAbstractItemModel *m_rows = nullptr;
    QAbstractItemModel *m_source = nullptr;
    int m_tableResets = 0;
    int m_pageResets = 0;
    int m_pageMoves = 0;
};

void BM_LiveMarket_SnapshotFrame(benchmark::State &state)
{
    LiveMarketPage page;
    const int tradedEvery = int(state.range(0));
    // The snapshots follow each other as the stream sends them: 16 to warm, 120 timed.
    std::vector<QList<StockModel>> snapshots;
    for (int t = 0; t < 136; ++t)
        snapshots.push_back(bench::marketSnapshot(stockCount, 100 + t, tradedEvery));
    for (int t = 0; t < 16; ++t)
        page.snapshot(snapshots[std::size_t(t)]);
    const int tableResets = page.tableResets();
    const int pageResets = page.pageResets();
    const int pageMoves = page.pageMoves();
    bench::FrameTimes frames;
    for (auto _ : state) {
        for (std::size_t t = 16; t < snapshots.size(); ++t)
            frames.time([&] { page.snapshot(snapshots[t]); });
    }
    frames.report(state);
    state.counters["table_resets"] = page.tableResets() - tableResets;
    state.counters["page_resets"] = page.pageResets() - pageResets;
    // Move signals of the page's rows a snapshot: a row or a block of rows each.
    state.counters["page_moves_per_tick"] = double(page.pageMoves() - pageMoves) / double(frames.count());
    state.counters["rows"] = page.rows();
}
// Each stock trades once in 8 snapshots (usual), or every price moves in each.
BENCHMARK(BM_LiveMarket_SnapshotFrame)->Arg(8)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
