#include "features/strategy_lab/strategylabnotifiers.h"

#include "heldcalls.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

class HeldLab : public StrategiesRepository {
public:
    QCoro::Task<BreadthResponse> fetchBreadth() override { return breadths.call(); }
    QCoro::Task<AlphaResponse> fetchAlpha() override { return plans.call(); }
    QCoro::Task<StrategyResult> fetchStrategy(StrategyKind kind) override
    {
        kinds.append(kind);
        return results.call();
    }

    test::HeldCalls<BreadthResponse> breadths;
    test::HeldCalls<AlphaResponse> plans;
    test::HeldCalls<StrategyResult> results;
    QList<StrategyKind> kinds;
};

AlphaResponse planOf(const char *symbol)
{
    AlphaResponse plan;
    AlphaSlot slot;
    slot.symbol = QLatin1String(symbol);
    slot.slot = QStringLiteral("core");
    plan.core = {slot};
    plan.cashPct = 60;
    return plan;
}

BreadthResponse riskOn(double pct)
{
    BreadthResponse b;
    b.state = QStringLiteral("risk-on");
    b.pctAbove = pct;
    return b;
}

StrategyResult resultOf(const char *symbol)
{
    StrategyResult result;
    StrategyRow row;
    row.symbol = QLatin1String(symbol);
    result.rows = {row};
    return result;
}

TEST(StrategiesNotifier, FirstLoad_ThenAFailedRefreshKeepsThePlan)
{
    HeldLab lab;
    StrategiesNotifier notifier(lab);
    EXPECT_TRUE(notifier.isLoading()) << "loading at once, before any reply";
    EXPECT_EQ(notifier.planMap().value(QStringLiteral("cashPct")).toDouble(), 100) << "the empty plan meanwhile";
    lab.plans.answer(0, planOf("NABIL"));
    EXPECT_TRUE(notifier.isLoading()) << "both replies are waited for";
    lab.breadths.answer(0, riskOn(61));
    EXPECT_FALSE(notifier.isLoading());
    EXPECT_EQ(notifier.alpha(), planOf("NABIL"));
    EXPECT_EQ(notifier.breadth(), riskOn(61));

    QCoro::QmlTask refreshing = notifier.refresh();
    EXPECT_TRUE(notifier.isRefreshing());
    EXPECT_FALSE(notifier.isLoading());
    lab.breadths.answer(1, riskOn(40));
    lab.plans.fail(1, StrategiesException(QStringLiteral("This strategy isn\u2019t available right now.")));
    EXPECT_FALSE(notifier.isRefreshing());
    EXPECT_EQ(notifier.error(), u"This strategy isn\u2019t available right now.");
    EXPECT_EQ(notifier.alpha(), planOf("NABIL")) << "the older plan stays";
    EXPECT_EQ(notifier.breadth(), riskOn(61)) << "and the older breadth with it";

    QCoro::QmlTask again = notifier.refresh();
    EXPECT_TRUE(notifier.error().isEmpty()) << "a load that starts drops the error before its outcome";
}

TEST(StrategiesNotifier, RefreshAfterAFailedFirstLoad_IsAFirstLoadAgain)
{
    HeldLab lab;
    StrategiesNotifier notifier(lab);
    lab.breadths.answer(0, BreadthResponse::fallback());
    lab.plans.fail(0, std::runtime_error("boom"));
    EXPECT_EQ(notifier.error(), u"boom") << "any other error shows its text";
    EXPECT_FALSE(notifier.hasPlan());
    QCoro::QmlTask refreshing = notifier.refresh();
    EXPECT_TRUE(notifier.isLoading());
    EXPECT_FALSE(notifier.isRefreshing());
}

TEST(StrategyNotifier, EachKindLoadsItsOwn_AndAFailedReloadKeepsTheResult)
{
    HeldLab lab;
    StrategyNotifier lowVol(QStringLiteral("low-vol"), lab);
    StrategyNotifier conservative(QStringLiteral(" CONSERVATIVE "), lab);
    EXPECT_EQ(lab.kinds, (QList<StrategyKind> {StrategyKind::lowVol, StrategyKind::conservative}));
    EXPECT_TRUE(lowVol.state().isLoading);
    lab.results.answer(0, resultOf("A"));
    lab.results.answer(1, resultOf("B"));

    QCoro::QmlTask refreshing = lowVol.refresh();
    EXPECT_TRUE(lowVol.state().isRefreshing);
    EXPECT_FALSE(conservative.state().isRefreshing) << "refreshing one kind leaves the others alone";
    lab.results.fail(2, StrategiesException(QStringLiteral("Strategies could not load right now (404).")));
    const StrategyState state = lowVol.state();
    EXPECT_EQ(state.result, resultOf("A"));
    EXPECT_EQ(state.error, QStringLiteral("Strategies could not load right now (404)."));
    EXPECT_FALSE(state.isLoading || state.isRefreshing);
    EXPECT_EQ(conservative.state().result, resultOf("B"));
}

TEST(StrategyNotifier, ResultMap_CarriesEachRowsPresentation)
{
    HeldLab lab;
    StrategyNotifier notifier(QStringLiteral("book-closure"), lab);
    EXPECT_TRUE(notifier.resultMap().isEmpty());
    StrategyResult result = resultOf("NABIL");
    result.rows[0].phase = QStringLiteral("exit");
    lab.results.answer(0, result);
    const QVariantList rows = notifier.resultMap().value(QStringLiteral("rows")).toList();
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap spec = rows[0].toMap().value(QStringLiteral("spec")).toMap();
    EXPECT_EQ(spec.value(QStringLiteral("action")).toMap().value(QStringLiteral("label")).toString(), u"Sell now");
}

} // namespace
