#include "features/trade_calculators/calculatorforms.h"
#include "features/trade_calculators/planningforms.h"
#include "features/trade_calculators/riskreward.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

// A keystroke in a calculator: the field's new text and what follows it, the
// planner's four previews or a form's hidden result. Goal: 5 ms a keystroke.
namespace {

using namespace tessaron;

const QString Capitals[] = {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("1,000"),
    QStringLiteral("10,000"), QStringLiteral("100,000"), QStringLiteral("1,000,000")};

void BM_PlannerCapitalKeystroke(benchmark::State &state)
{
    RiskRewardPlanner plan;
    plan.entry()->setText(QStringLiteral("1234.50"));
    plan.stopLoss()->setText(QStringLiteral("1180"));
    plan.target()->setText(QStringLiteral("1350"));
    std::size_t i = 0;
    for (auto _ : state) {
        plan.capital()->setText(Capitals[i++ % std::size(Capitals)]);
        benchmark::DoNotOptimize(plan.maxQuantityText());
    }
}
BENCHMARK(BM_PlannerCapitalKeystroke);

// A keystroke after a result: the edit hides it, "Calculate" shows it again.
void BM_SellTabEditAndCalculate(benchmark::State &state)
{
    SellCalculatorForm form;
    form.units()->setText(QStringLiteral("100"));
    form.purchasedPrice()->setText(QStringLiteral("500"));
    std::size_t i = 0;
    for (auto _ : state) {
        form.sellingPrice()->setText(QString::number(600 + int(i++ % 50)));
        benchmark::DoNotOptimize(form.calculate());
    }
}
BENCHMARK(BM_SellTabEditAndCalculate);

// The longest plan: 50 years of months recomputed after an edit.
void BM_SipLongestPlan(benchmark::State &state)
{
    SipCalculatorForm form;
    form.amount()->setText(QStringLiteral("5000"));
    form.annualReturn()->setText(QStringLiteral("12"));
    std::size_t i = 0;
    for (auto _ : state) {
        form.years()->setText(i++ % 2 ? QStringLiteral("50") : QStringLiteral("49.99"));
        benchmark::DoNotOptimize(form.calculate());
    }
}
BENCHMARK(BM_SipLongestPlan);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
