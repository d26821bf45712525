#include "features/strategy_builder/strategymatching.h"

#include <benchmark/benchmark.h>

// The device's share of a strategy: intersecting its rules' symbol sets.
// Goal: the most rules a strategy holds (21, the catalogue's options), each
// answered with 400 rows, intersected in at most 1 ms.
namespace {

using namespace tessaron;

// Rule r keeps the symbols whose number is not a multiple of r + 2 (well
// overlapping sets, a few dozen survive all 21), plus a few of its own.
QList<RuleResult> resultsOf(int rules, int rows)
{
    QList<RuleResult> results(rules);
    for (int r = 0; r < rules; ++r) {
        RuleResult &result = results[r];
        for (int i = 0; result.symbols.size() < rows; ++i) {
            if (i % (r + 2) == 0 && i % 97 != 0)
                continue;
            const QString symbol = QStringLiteral("S%1").arg(i);
            result.symbols.append(symbol);
            result.reasonBySymbol.insert(symbol, QStringLiteral("RSI 55.0"));
            result.infoBySymbol.insert(symbol, {QStringLiteral("Company %1").arg(i), QStringLiteral("Hydro Power")});
        }
    }
    return results;
}

void BM_Intersect21RulesOf400Rows(benchmark::State &state)
{
    const QList<RuleResult> results = resultsOf(21, 400);
    qsizetype matched = 0;
    for (auto _ : state) {
        const QList<StrategyMatch> matches = intersectRuleResults(results);
        matched = matches.size();
        benchmark::DoNotOptimize(matches.data());
    }
    state.counters["matches"] = double(matched);
}
BENCHMARK(BM_Intersect21RulesOf400Rows)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
