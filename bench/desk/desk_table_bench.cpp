#include "core/state/gadgetlist.h"
#include "desktop/kit/deskcolumn.h"
#include "desktop/kit/desktablerows.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// The desk table: a header click re-sorting a 2,000-row stock list (goal:
// under 10 ms).
namespace {

using namespace tessaron;

// The machine is shared: the fastest repetition is the steadiest figure.
double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

struct BenchQuote {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QVariant ltp MEMBER ltp)
    Q_PROPERTY(double change MEMBER change)

public:
    QString symbol;
    QVariant ltp; // missing for every tenth row
    double change = 0;

    bool operator==(const BenchQuote &) const = default;
};

QList<BenchQuote> quotes(int count)
{
    QList<BenchQuote> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int a = (i * 7919) % 9973;
        rows.append({QStringLiteral("S%1").arg(a, 5, 36), i % 10 == 9 ? QVariant() : QVariant(a / 10.0),
            ((i * 104729) % 2001 - 1000) / 100.0});
    }
    return rows;
}

// A header click on a column: the direction flips and every row is re-sorted
// from the list model, as the table does on every build.
void headerClick(benchmark::State &state, bool numeric, const char *role)
{
    GadgetList<BenchQuote> list(&BenchQuote::symbol);
    list.setRows(quotes(int(state.range(0))));
    DeskColumn column;
    column.setNumeric(numeric);
    column.setSortRole(QString::fromLatin1(role));
    DeskTableRows rows;
    rows.setColumns({&column});
    rows.setSource(&list);
    rows.setInitialSortColumn(0);
    rows.componentComplete();
    for (auto _ : state)
        rows.tapHeader(0);
}

void BM_DeskTable_SortNumericColumn(benchmark::State &state)
{
    headerClick(state, true, "ltp");
}
BENCHMARK(BM_DeskTable_SortNumericColumn)->Arg(2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

void BM_DeskTable_SortTextColumn(benchmark::State &state)
{
    headerClick(state, false, "symbol");
}
BENCHMARK(BM_DeskTable_SortTextColumn)->Arg(2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "desk_table_bench.moc"
