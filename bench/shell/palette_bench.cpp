#include "desktop/shell/deskpalettemodel.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// The command palette: one keystroke (the query grows by a letter, then loses
// it again) over 300 securities, the 16 destinations and a catalogue of 120
// tools, up to the rebuilt rows (goal: under 5 ms).
namespace {

using namespace tessaron;

// The machine is shared: the fastest repetition is the steadiest figure.
double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

QList<StockModel> securities(int count)
{
    static const char *const words[] = {"Nepal", "Bank", "Hydro", "Power", "Finance", "Laghubitta", "Insurance", "Life",
        "Development", "Investment", "Capital", "Mega", "Energy", "Holdings", "Mutual Fund"};
    QList<StockModel> stocks;
    for (int i = 0; i < count; ++i) {
        StockModel s;
        // Symbols of 3 to 7 letters spread over the alphabet, like the market's.
        for (int k = 0; k < 3 + i % 5; ++k)
            s.symbol.append(QChar(u'A' + (i * 7 + k * 13) % 26));
        s.companyName = QStringLiteral("%1 %2 %3 Limited").arg(words[i % 15], words[(i / 15) % 15], words[i % 7]);
        s.securityName = s.companyName;
        s.ltp = 100 + i;
        s.changePercent = (i % 9) - 4;
        stocks.append(s);
    }
    return stocks;
}

QList<DeskTool> tools(int count)
{
    QList<DeskTool> list;
    for (int i = 0; i < count; ++i)
        list.append({QStringLiteral("Tool %1 Analyzer").arg(i), QStringLiteral("Reads the market %1").arg(i),
            QStringLiteral("wrench"), ServiceSection::tradeTools,
            {QStringLiteral("scan"), QStringLiteral("keyword%1").arg(i)}});
    return list;
}

void BM_PaletteKeystroke(benchmark::State &state)
{
    const DeskToolList catalogue(tools(int(state.range(1))));
    DeskPaletteModel model;
    model.setTools(catalogue);
    model.setStockList(securities(int(state.range(0))));
    const QString queries[] = {QStringLiteral("n"), QStringLiteral("na")};
    int i = 0;
    for (auto _ : state) {
        model.setQuery(queries[i++ % 2]);
        benchmark::DoNotOptimize(model.count());
    }
}
BENCHMARK(BM_PaletteKeystroke)->Args({300, 120})->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
