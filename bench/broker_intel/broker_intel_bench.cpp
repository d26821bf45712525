#include "core/base/detached.h"
#include "features/broker_intel/brokerintelnotifiers.h"
#include "kits/interface/tablerowsmodel.h"
#include "kits/interface/tablesort.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// The broker-intelligence share lists: one 2,000-row accumulator page read
// and classified (goal: under 4 ms: each row read, tiered and turned into the
// screens' row), and a tier change reaching the phone table's model (goal:
// within one 16 ms frame).
namespace {

using namespace tessaron;

double fastest(const std::vector<double> &runs)
{
    return *std::min_element(runs.begin(), runs.end());
}

QByteArray pageOf2000()
{
    QJsonArray content;
    for (int i = 0; i < 2000; ++i) {
        const double share = 4 + (i % 97) * 0.3; // every band, and some rows below the lowest
        QJsonObject row {{"symbol", QStringLiteral("S%1").arg(i % 300)}, {"brokerId", 1 + i % 90},
            {"brokerName", QStringLiteral("Broker %1 Securities Pvt. Ltd.").arg(1 + i % 90)},
            {"brokerBuyQty", 1000 + i * 13}, {"totalVolume", 100000 + i * 7}, {"pctShare", share},
            {"date", "2025-01-05"}};
        if (i % 3 == 0)
            row.insert("tier", share >= 25 ? "apex" : share >= 10 ? "dominant" : "aggressive");
        content.append(row);
    }
    return QJsonDocument(
        QJsonObject {{"content", content}, {"pagination", QJsonObject {{"currentPage", 1}, {"totalPages", 1}}},
            {"dateRange", "2025-01-01 to 2025-01-05"}})
        .toJson(QJsonDocument::Compact);
}

// The REST client hands the page over decoded (bodies this large are decoded
// on its worker thread, measured below); this is the event loop's share.
void BM_ReadAndClassify2000RowPage(benchmark::State &state)
{
    const QJsonObject page = QJsonDocument::fromJson(pageOf2000()).object();
    for (auto _ : state) {
        // As the repository and the notifier read it: the lists sized once.
        const QJsonArray items = page.value(QLatin1String("content")).toArray();
        ShareListData data;
        data.rows.reserve(items.size());
        for (const QJsonValue item : items) {
            if (auto row = AggressiveAccumulator::fromJson(item.toObject()))
                data.rows.append(SmShareRow::of(*row));
        }
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_ReadAndClassify2000RowPage)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The body's decoding, which runs on the REST client's worker thread.
void BM_Decode2000RowBody(benchmark::State &state)
{
    const QByteArray body = pageOf2000();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body).object());
}
BENCHMARK(BM_Decode2000RowBody)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

class ReadyIntel : public BrokerIntelApiRepository {
public:
    QCoro::Task<BrokerIntelRows<AggressiveAccumulator>> fetchAggressiveAccumulators(
        std::optional<QString>, AccDistTimeframe) override
    {
        BrokerIntelRows<AggressiveAccumulator> rows;
        for (const QJsonValue item : QJsonDocument::fromJson(pageOf2000()).object().value("content").toArray()) {
            if (auto row = AggressiveAccumulator::fromJson(item.toObject()))
                rows.rows.append(*row);
        }
        co_return rows;
    }
    QCoro::Task<std::optional<QString>> fetchAggressiveAccumulatorsDateRange(
        std::optional<QString>, AccDistTimeframe) override
    {
        co_return std::nullopt;
    }
};

// All tiers, then each tier in turn: the filtered rows, their texts and the
// table's sorted model.
void BM_TierChangeReachesTheTable(benchmark::State &state)
{
    ReadyIntel repository;
    AggressiveAccumulatorsNotifier notifier(repository);
    startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneDay));
    for (int i = 0; i < 10 && !notifier.hasData(); ++i)
        QCoreApplication::processEvents();
    TableRowsModel table;
    table.setHeaders({"STOCK", "BROKER", "BUY QTY", "TOTAL VOL", "TIER"});
    table.setSortableColumns(QList<SortableColumn> {
        {0, SortType::string}, {1, SortType::numeric}, {2, SortType::numeric}, {3, SortType::numeric}});
    table.setInitialSortColumn(2);
    table.setRows(notifier.tableRows());
    table.componentComplete();
    int tier = -1;
    for (auto _ : state) {
        tier = tier == 2 ? -1 : tier + 1;
        notifier.setTier(tier);
        table.setRows(notifier.tableRows());
        benchmark::DoNotOptimize(table.count());
    }
    state.counters["rows"] = double(notifier.tierCount(-1));
}
BENCHMARK(BM_TierChangeReachesTheTable)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
