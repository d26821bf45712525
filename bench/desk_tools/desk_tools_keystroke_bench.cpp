#include "features/services/desktoolcatalog.h"
#include "features/services/servicesqml.h"
#include "features/trade_calculators/deskcalcsheets.h"

#include <QCoreApplication>
#include <QVariantList>

#include <benchmark/benchmark.h>

// A keystroke on the desktop tools pages, from the box's new number to the
// shown result: a calculator's whole result (goal 1 ms; the 50-year SIP table
// 2 ms) and the all-tools search's grouped results (goal 1 ms).
namespace {

using namespace tessaron;

void BM_BuyKeystroke(benchmark::State &state)
{
    const DeskCalcSheets calc;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.buy(100 + i++ % 50, 512.5, 0.33, 0.015, 25));
}
BENCHMARK(BM_BuyKeystroke)->Unit(benchmark::kMicrosecond);

void BM_SellKeystroke(benchmark::State &state)
{
    const DeskCalcSheets calc;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.sell(200, 500, 600 + i++ % 50, false, true, 0.33, 0.015, 25));
}
BENCHMARK(BM_SellKeystroke)->Unit(benchmark::kMicrosecond);

void BM_PlannerKeystroke(benchmark::State &state)
{
    const DeskCalcSheets calc;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.riskReward(100000 + i++ % 50, 1234.5, 1180, 1350));
}
BENCHMARK(BM_PlannerKeystroke)->Unit(benchmark::kMicrosecond);

// The longest plan the calculator works out: 600 months, the summary and
// chart, and the month table with the twelve rows it shows formatted.
void BM_Sip50YearsKeystroke(benchmark::State &state)
{
    const DeskCalcSheets calc;
    DeskSipMonths months;
    int i = 0;
    for (auto _ : state) {
        const int monthly = 5000 + i++ % 50;
        benchmark::DoNotOptimize(calc.sip(monthly, 12, 50));
        months.setInputs({monthly, 12, 50});
        for (int row = 0; row < 12; ++row)
            benchmark::DoNotOptimize(months.data(months.index(row), Qt::UserRole));
    }
}
BENCHMARK(BM_Sip50YearsKeystroke)->Unit(benchmark::kMicrosecond);

// Each letter of a query typed into the all-tools search: the result list
// and its groups.
void BM_ToolsSearchKeystroke(benchmark::State &state)
{
    const ServicesCatalogue catalogue;
    const DeskToolCatalog tools;
    const QString typed = QStringLiteral("stock scanner");
    int i = 0;
    for (auto _ : state) {
        const QString query = typed.left(1 + i++ % typed.size());
        benchmark::DoNotOptimize(catalogue.search(query));
        benchmark::DoNotOptimize(tools.searchGroups(query));
    }
}
BENCHMARK(BM_ToolsSearchKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
