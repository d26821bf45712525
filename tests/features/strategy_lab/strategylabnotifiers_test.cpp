/*
 * Drives the notifiers with a repository whose replies are given by hand, so the states between a
 * request and its outcome can be checked. A notifier starts loading in its constructor, which is
 * why each test makes the lab first, then the notifier, and answers afterwards. The number passed
 * to answer or fail is the call's place in its queue: 0 for the first load, 1 for the first
 * refresh. No event loop runs, so an outcome must show as soon as it is given.
 */
#include "features/strategy_lab/strategylabnotifiers.h"

#include "heldcalls.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The breadth, the plan and the strategy results wait in separate queues, so a test may settle the
// two halves of one load in either order.
class HeldLab : public StrategiesRepository {
public:
    QCoro::Task<BreadthResponse> fetchBreadth() override { return breadths.call(); }
    QCoro::Task<AlphaResponse> fetchAlpha() override { return plans.call(); }
    QCoro::Task<StrategyResult> fetchStrategy(StrategyKind kind) override
    {
        // Noted for each call, so kinds[n] tells which kind the call n in results was for.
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
    // Two calls with the same symbol give equal plans, which lets a test compare the notifier's
    // plan with a newly built one.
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
    // The constructor has already asked for both the plan and the breadth, as call 0 of each
    // queue.
    StrategiesNotifier notifier(lab);
    EXPECT_TRUE(notifier.isLoading()) << "loading at once, before any reply";
    // The empty plan is all cash, so a page has something true to its shape to show before the
    // first reply.
    EXPECT_EQ(notifier.planMap().value(QStringLiteral("cashPct")).toDouble(), 100) << "the empty plan meanwhile";
    lab.plans.answer(0, planOf("NABIL"));
    EXPECT_TRUE(notifier.isLoading()) << "both replies are waited for";
    lab.breadths.answer(0, riskOn(61));
    EXPECT_FALSE(notifier.isLoading());
    EXPECT_EQ(notifier.alpha(), planOf("NABIL"));
    EXPECT_EQ(notifier.breadth(), riskOn(61));

    // With a plan on show the load counts as refreshing and not as loading, so the page can keep
    // its content.
    QCoro::QmlTask refreshing = notifier.refresh();
    EXPECT_TRUE(notifier.isRefreshing());
    EXPECT_FALSE(notifier.isLoading());
    // This breadth arrives well, but the plan of the same load fails. The new 40 is then dropped,
    // because the older plan must not be shown beside a newer market.
    lab.breadths.answer(1, riskOn(40));
    lab.plans.fail(1, StrategiesException(QStringLiteral("This strategy isn\u2019t available right now.")));
    EXPECT_FALSE(notifier.isRefreshing());
    EXPECT_EQ(notifier.error(), u"This strategy isn\u2019t available right now.");
    EXPECT_EQ(notifier.alpha(), planOf("NABIL")) << "the older plan stays";
    EXPECT_EQ(notifier.breadth(), riskOn(61)) << "and the older breadth with it";

    // Nothing is answered here, so the cleared error comes from the start of the load alone.
    QCoro::QmlTask again = notifier.refresh();
    EXPECT_TRUE(notifier.error().isEmpty()) << "a load that starts drops the error before its outcome";
}

TEST(StrategiesNotifier, RefreshAfterAFailedFirstLoad_IsAFirstLoadAgain)
{
    HeldLab lab;
    StrategiesNotifier notifier(lab);
    // A breadth alone does not count as loaded content: without a plan, the next refresh is a
    // first load again.
    lab.breadths.answer(0, riskOn(61));
    lab.plans.fail(0, std::runtime_error("boom"));
    EXPECT_EQ(notifier.error(), u"boom") << "any other error shows its text";
    EXPECT_FALSE(notifier.hasPlan());
    QCoro::QmlTask refreshing = notifier.refresh();
    EXPECT_TRUE(notifier.isLoading());
    EXPECT_FALSE(notifier.isRefreshing());
}

AlphaSlot slotOf(const char *symbol, const char *kind)
{
    AlphaSlot slot;
    slot.symbol = QLatin1String(symbol);
    slot.slot = QLatin1String(kind);
    return slot;
}

// Today's words follow an order: stocks to sell come first, then what is held, then waiting in
// cash.
TEST(StrategiesNotifier, Today_CountsTheSellsAndHoldingsOfThePlanShown_InItsMarket)
{
    // The sentence must say 5, the exit slots alone; counting the three dividend picks as well
    // would give 8. The weak market and the 70 in cash do not change the headline either.
    AlphaResponse selling; // five to sell beside three dividend picks, as the stand-in's plan
    for (const char *symbol : {"A", "B", "C", "D", "E"})
        selling.exitNow.append(slotOf(symbol, "event"));
    for (const char *symbol : {"F", "G", "H"})
        selling.event.append(slotOf(symbol, "event"));
    selling.cashPct = 70;
    // The sentence's 2 is one event slot plus one core slot, so both lists have to be counted.
    AlphaResponse holding; // one of each slot, most in cash
    holding.event = {slotOf("F", "event")};
    holding.core = {slotOf("NABIL", "core")};
    holding.cashPct = 60;
    BreadthResponse weak;
    weak.state = QStringLiteral("risk-off");
    const struct {
        const char *name;
        AlphaResponse plan;
        BreadthResponse breadth;
        QString headline, sentence;
    } cases[] = {
        {"sells first", selling, weak, QStringLiteral("Time to sell some stocks"),
            QStringLiteral("A deadline is close for 5 stocks. Check the \"Sell these now\" list below.")},
        {"event and core both held", holding, riskOn(61), QStringLiteral("Hold a little, wait with the rest"),
            QStringLiteral("The plan is holding 2 stocks and keeping most of the money in cash for now.")},
        {"nothing held, a healthy market", AlphaResponse::empty(), riskOn(61), QStringLiteral("Best to wait today"),
            QStringLiteral("No strong picks right now. The plan is waiting in cash for a better chance.")},
    };
    for (const auto &c : cases) {
        // A new lab for every case keeps the call numbers at 0 and lets no earlier plan show
        // through.
        HeldLab lab;
        StrategiesNotifier notifier(lab);
        lab.plans.answer(0, c.plan);
        lab.breadths.answer(0, c.breadth);
        EXPECT_EQ(notifier.today().headline, c.headline) << c.name;
        EXPECT_EQ(notifier.today().sentence, c.sentence) << c.name;
        // The pages read the map, so its headline is held to the same words as the C++ value.
        EXPECT_EQ(notifier.todayMap().value(QStringLiteral("headline")).toString(), c.headline) << c.name;
    }

    HeldLab lab;
    // The headline can rest on the empty plan, but the sentence speaks of the market and stays
    // empty until one has been read.
    const StrategiesNotifier waiting(lab);
    EXPECT_EQ(waiting.today(), (alphawords::Today {QStringLiteral("Best to wait today"), {}}))
        << "before any reply: no market is read, so none is described";
}

// The breadth down and the plan answered: the plan shows, the market is
// unknown and says it failed, and the words that rest on it are left out;
// never a weak market at 0 %. A later failure keeps the last reading.
TEST(StrategiesNotifier, AFailedBreadthIsNoMarketAtZero_ThePlanStillShows)
{
    HeldLab lab;
    StrategiesNotifier notifier(lab);
    lab.plans.answer(0, AlphaResponse::empty());
    // A failed breadth does not fail the load as a failed plan does: the text goes into breadthMap
    // and breadthError, and error stays empty.
    lab.breadths.fail(0, StrategiesException(QStringLiteral("Strategies could not load right now (503).")));
    EXPECT_TRUE(notifier.hasPlan());
    EXPECT_TRUE(notifier.error().isEmpty()) << "the plan loaded";
    EXPECT_FALSE(notifier.breadth().has_value());
    const QVariantMap breadth = notifier.breadthMap();
    EXPECT_FALSE(breadth.value(QStringLiteral("known")).toBool());
    EXPECT_EQ(breadth.value(QStringLiteral("error")).toString(), u"Strategies could not load right now (503).");
    // The key is absent rather than 0, so a page can't mistake the unknown market for a reading.
    EXPECT_FALSE(breadth.contains(QStringLiteral("pctAbove"))) << "no 0 % stands in";
    EXPECT_EQ(notifier.today(), (alphawords::Today {QStringLiteral("Best to wait today"), {}}));

    QCoro::QmlTask again = notifier.refresh();
    lab.plans.answer(1, AlphaResponse::empty());
    lab.breadths.answer(1, riskOn(61));
    // A breadth that arrives clears the earlier failure, and the sentence about the market comes
    // back.
    EXPECT_TRUE(notifier.breadthError().isEmpty());
    EXPECT_EQ(
        notifier.today().sentence, u"No strong picks right now. The plan is waiting in cash for a better chance.");

    QCoro::QmlTask third = notifier.refresh();
    lab.plans.answer(2, AlphaResponse::empty());
    lab.breadths.fail(2, StrategiesException(QStringLiteral("down")));
    EXPECT_EQ(notifier.breadth(), riskOn(61)) << "the last reading stays";
    // Known and failed can hold together: the reading is the older one, and the error belongs to
    // the latest try.
    EXPECT_TRUE(notifier.breadthMap().value(QStringLiteral("known")).toBool());
    EXPECT_EQ(notifier.breadthError(), u"down");
}

TEST(StrategyNotifier, EachKindLoadsItsOwn_AndAFailedReloadKeepsTheResult)
{
    HeldLab lab;
    StrategyNotifier lowVol(QStringLiteral("low-vol"), lab);
    // The key goes through the tolerant reader, which trims it and ignores its case.
    StrategyNotifier conservative(QStringLiteral(" CONSERVATIVE "), lab);
    // The order of construction decides the call numbers: 0 is low-vol, 1 is conservative, and the
    // refresh below becomes 2.
    EXPECT_EQ(lab.kinds, (QList<StrategyKind> {StrategyKind::lowVol, StrategyKind::conservative}));
    EXPECT_TRUE(lowVol.state().isLoading);
    lab.results.answer(0, resultOf("A"));
    lab.results.answer(1, resultOf("B"));

    QCoro::QmlTask refreshing = lowVol.refresh();
    EXPECT_TRUE(lowVol.state().isRefreshing);
    // Each notifier keeps its own state although both ask the same repository.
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
    // The phase decides the row's action, so this line is what leads to "Sell now" below.
    result.rows[0].phase = QStringLiteral("exit");
    lab.results.answer(0, result);
    const QVariantList rows = notifier.resultMap().value(QStringLiteral("rows")).toList();
    // Stops the test before rows[0] is read from an empty list.
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap spec = rows[0].toMap().value(QStringLiteral("spec")).toMap();
    EXPECT_EQ(spec.value(QStringLiteral("action")).toMap().value(QStringLiteral("label")).toString(), u"Sell now");
}

} // namespace
