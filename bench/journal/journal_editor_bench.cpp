#include "features/trading_journal/journaleditor.h"

#include <benchmark/benchmark.h>

// A keystroke in the journal editor with five entries and five targets:
// the row's new text, then every fee, suggestion and the position summary
// again (goal 1 ms); and one suggestion for Rs 1 crore at Rs 10 (goal 20 us).
namespace {

using namespace tessaron;

const QString Amounts[] = {QStringLiteral("5"), QStringLiteral("50"), QStringLiteral("500"), QStringLiteral("5000"),
    QStringLiteral("50000"), QStringLiteral("500000"), QStringLiteral("5000000")};

void BM_EditorKeystroke(benchmark::State &state)
{
    JournalEditor editor;
    editor.load(std::nullopt, {});
    StockModel stock;
    stock.symbol = QStringLiteral("NABIL");
    stock.ltp = 512.4;
    editor.chooseStock(stock);
    for (int i = 1; i < JournalEditor::MaxRows; ++i) {
        editor.addEntry();
        editor.addTarget();
    }
    for (int i = 0; i < JournalEditor::MaxRows; ++i) {
        editor.entryRows()[i]->setAmountText(QStringLiteral("100000"));
        editor.entryRows()[i]->setPriceText(QString::number(480 + 10 * i));
        editor.entryRows()[i]->setUnitsText(QString::number(100 + i));
        editor.targetRows()[i]->setPriceText(QString::number(560 + 20 * i));
        editor.targetRows()[i]->setUnitsText(QStringLiteral("100"));
    }
    editor.setStopLossText(QStringLiteral("455"));
    JournalEntryRow *typed = editor.entryRows()[2];
    std::size_t i = 0;
    for (auto _ : state) {
        typed->setAmountText(Amounts[i++ % std::size(Amounts)]);
        benchmark::DoNotOptimize(editor.summaryTexts());
    }
}
BENCHMARK(BM_EditorKeystroke)->Unit(benchmark::kMicrosecond);

void BM_SuggestionOneCroreAtTen(benchmark::State &state)
{
    const Decimal amount = Decimal::fromInt(10'000'000);
    const Decimal price = Decimal::fromInt(10);
    for (auto _ : state)
        benchmark::DoNotOptimize(JournalCalculations::suggestedQuantity(amount, price));
}
BENCHMARK(BM_SuggestionOneCroreAtTen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
