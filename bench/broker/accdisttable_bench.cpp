#include "core/state/gadgetlist.h"
#include "features/broker_accumulation/accdisttable.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cmath>

// A header tap on the accumulation table with 2,000 loaded rows: the sorted
// copy, the rows' texts and the list model's update, as the page's state
// does on every tap (goal: under 2 ms).
namespace {

using namespace tessaron;

QList<AccDistEntry> loaded()
{
    QList<AccDistEntry> entries;
    for (int i = 0; i < 2000; ++i) {
        AccDistEntry entry;
        entry.symbol = QStringLiteral("SYM%1").arg(i % 250);
        entry.brokerId = QString::number(1 + i % 90);
        entry.brokerName = QStringLiteral("Broker House %1 Limited").arg(i % 90);
        entry.buyQty = 1000 + qint64(std::abs(std::sin(i * 0.7)) * 900000);
        entry.sellQty = qint64(entry.buyQty * std::abs(std::cos(i * 0.3)) * 0.9);
        entry.buyAmt = double(entry.buyQty) * (300 + i % 40);
        entry.sellAmt = double(entry.sellQty) * (305 + i % 35);
        entries.append(entry);
    }
    return entries;
}

// The rows' texts are made once per answer; a tap orders them anew.
void BM_HeaderTap2000(benchmark::State &state)
{
    const QList<AccDistEntry> entries = loaded();
    const auto kind = AccDistTableKind(state.range(0));
    QList<AccDistTableRow> formatted;
    for (const AccDistEntry &entry : entries)
        formatted.append(accdisttable::rowOf(entry, kind));
    GadgetList<AccDistTableRow> model {&AccDistTableRow::key};
    model.setRows(formatted);
    const QList<AccDistColumn> columns {AccDistColumn::netQty, AccDistColumn::broker, AccDistColumn::symbol,
        AccDistColumn::percent, AccDistColumn::avgRate};
    accdisttable::Sort sort;
    int tap = 0;
    for (auto _ : state) {
        sort = accdisttable::afterTap(sort, columns[tap++ % columns.size()], kind);
        QList<AccDistTableRow> rows;
        rows.reserve(formatted.size());
        for (const qsizetype position : accdisttable::order(entries, kind, sort.column, sort.order))
            rows.append(formatted[position]);
        model.setRows(rows);
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_HeaderTap2000)
    ->Arg(int(AccDistTableKind::slow))
    ->Arg(int(AccDistTableKind::distribution))
    ->Unit(benchmark::kMillisecond);

// The texts of a new answer's 2,000 rows, once per load.
void BM_RowTexts2000(benchmark::State &state)
{
    const QList<AccDistEntry> entries = loaded();
    for (auto _ : state) {
        QList<AccDistTableRow> rows;
        rows.reserve(entries.size());
        for (const AccDistEntry &entry : entries)
            rows.append(accdisttable::rowOf(entry, AccDistTableKind::slow));
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_RowTexts2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
