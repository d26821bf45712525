#include "features/services/servicecatalogue.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// The tool search: one keystroke (the query grows by a letter, then loses it
// again) over the whole catalogue, up to the matching tools (goal: under 1 ms).
namespace {

using namespace tessaron;

// The machine is shared: the fastest repetition is the steadiest figure.
double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

void BM_ToolSearchKeystroke(benchmark::State &state)
{
    ServicesData::searchServices(QStringLiteral("warm")); // the lists are built on first use
    const QString queries[] = {QStringLiteral("s"), QStringLiteral("sc"), QStringLiteral("sca"), QStringLiteral("scan"),
        QStringLiteral("a"), QStringLiteral("zz")};
    int i = 0;
    for (auto _ : state) {
        const QList<ServiceItem> found = ServicesData::searchServices(queries[i++ % 6]);
        benchmark::DoNotOptimize(found.size());
    }
}
BENCHMARK(BM_ToolSearchKeystroke)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
