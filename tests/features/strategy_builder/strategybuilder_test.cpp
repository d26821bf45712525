/*
 * Drives the rule picker, the builder form and the list notifier against a store whose calls stay
 * open until the test answers or fails them. That makes the states between a call and its reply
 * visible, such as saving or loading. Calls are numbered from 0 for each kind: load 0 belongs to
 * the notifier's construction, and load 1 follows a successful save or a refresh.
 */
#include "features/strategy_builder/strategybuilder.h"
#include "features/strategy_builder/strategynotifiers.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

class HeldStore : public StrategyStore {
public:
    QCoro::Task<QList<Strategy>> load() override { return loads.call(); }
    QCoro::Task<> save(Strategy strategy) override
    {
        // Recorded before the outcome is known, so a save that fails later is in the list too, and
        // an empty list proves that save was never called.
        saved.append(strategy);
        return saves.call();
    }
    test::HeldCalls<QList<Strategy>> loads;
    test::HeldCalls<void> saves;
    QList<Strategy> saved;
};

} // namespace

TEST(RulePicker, PhoneBounds_ATypedNumberWithinTheOptionsBounds)
{
    RulePickerModel picker;
    EXPECT_FALSE(picker.canAdd()) << "nothing chosen yet";
    picker.selectKind("pe");
    EXPECT_EQ(picker.option(), "pe_below");
    EXPECT_EQ(picker.valueText(), "20");
    EXPECT_EQ(picker.bounds(), "Between 1 and 500");
    EXPECT_EQ(picker.result()->label(), "P/E below 20");
    // Both bounds are allowed themselves, and spaces around a number are ignored. An empty field
    // is refused here, unlike on the desk.
    struct Case {
        QString text;
        bool adds;
    } cases[]
        = {{"0.5", false}, {"500.1", false}, {"1", true}, {"500", true}, {"abc", false}, {"", false}, {" 15 ", true}};
    for (const Case &c : cases) {
        picker.setValueText(c.text);
        EXPECT_EQ(picker.canAdd(), c.adds) << qPrintable(c.text);
    }
    picker.setValueText("15");
    picker.selectOption("pe_above");
    EXPECT_EQ(picker.valueText(), "15") << "typed text stays between valued options";
    // The rule must carry no value here, although "15" was typed for the kind before.
    picker.selectKind("rsi");
    EXPECT_FALSE(picker.takesValue());
    EXPECT_FALSE(picker.result()->value);
    picker.selectKind("pe");
    EXPECT_EQ(picker.valueText(), "20") << "another kind and back resets to the default";
}

TEST(RulePicker, DeskStartsOnRsi_AndAnEmptyFieldMeansTheDefault)
{
    RulePickerModel picker;
    // The desk picks a kind and option at once, where the phone starts with nothing chosen.
    picker.setDesk(true);
    EXPECT_EQ(picker.kind(), "rsi");
    EXPECT_EQ(picker.option(), "oversold");
    picker.selectKind("pe");
    EXPECT_EQ(picker.deskHint(), "1 to 500");
    picker.setValueText("0");
    EXPECT_FALSE(picker.canAdd()) << "below the minimum";
    // Only an empty field stands for the default of 20; a number outside the bounds, like the 0
    // above, is still refused.
    picker.setValueText("");
    ASSERT_TRUE(picker.canAdd());
    EXPECT_EQ(picker.result()->value, 20.0);
}

TEST(StrategyBuilderForm, MergesEqualConditions_AndSavesUnderItsId)
{
    StrategyBuilderForm form;
    form.addRule(ruleView({RuleKind::fundamental, "pe_below", 15.0}));
    form.addRule(ruleView({RuleKind::rsi, "oversold", {}}));
    // The same kind and option again replaces the value in place: 15 becomes 25 and the rule stays
    // first. "pe_above" is another option and so a rule of its own, which makes three.
    form.addRule(ruleView({RuleKind::fundamental, "pe_below", 25.0}));
    form.addRule(ruleView({RuleKind::fundamental, "pe_above", {}}));
    ASSERT_EQ(form.ruleCount(), 3);
    EXPECT_EQ(form.ruleList()[0], (StrategyRule {RuleKind::fundamental, "pe_below", 25.0}));
    form.setName("   ");
    EXPECT_FALSE(form.canSave()) << "a name of spaces";
    form.setName(QString(40, 'x'));
    EXPECT_EQ(form.name().size(), 32);

    HeldStore store;
    StrategyListNotifier list(store);
    store.loads.answer(0, {});
    // The id is this time in milliseconds with three zeros added: 1700000000123 becomes
    // "1700000000123000".
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    auto saving = form.save(list, now);
    EXPECT_TRUE(form.saving());
    EXPECT_FALSE(form.canSave());
    // The failure comes back as a sentence to show, not as an exception, and the form can be saved
    // again afterwards.
    store.saves.fail(0, std::logic_error("not_signed_in"));
    EXPECT_EQ(test::waitFor(saving), "Sign in to save a strategy.");
    EXPECT_FALSE(form.saving());
    EXPECT_EQ(store.saved.first().id, "1700000000123000");
    EXPECT_EQ(store.saved.first().colorValue, 0xFF00C896);

    // This is save 1, but the reload it causes is load 1, since the failed save did not reload the
    // list.
    auto again = form.save(list, now);
    store.saves.answer(1);
    // The list does not go back to loading while that reload is still open.
    EXPECT_TRUE(list.loading() == false);
    store.loads.answer(1, {store.saved.last()});
    EXPECT_EQ(test::waitFor(again), "");
    EXPECT_EQ(list.strategies().size(), 1) << "the list reloads after a save";
}

TEST(StrategyBuilderForm, HydratesOnceFromItsStrategy_KeepingAnUnknownColourAtTheFirst)
{
    StrategyBuilderForm form;
    form.setStrategyId("s2");
    form.hydrate({{"s1", "Other", {{RuleKind::rsi, "oversold", {}}}, {}, {}}});
    EXPECT_FALSE(form.hydrated()) << "not in the list yet";
    // This colour is not among the form's choices, so the index stays at 0 while name and rules
    // are still taken over.
    form.hydrate({{"s2", "Mine", {{RuleKind::macd, "bullish", {}}}, 0xFF123456, {}}});
    EXPECT_TRUE(form.hydrated());
    EXPECT_EQ(form.name(), "Mine");
    EXPECT_EQ(form.colorIndex(), 0);
    form.setName("Edited");
    form.hydrate({{"s2", "Mine", {{RuleKind::macd, "bullish", {}}}, 0xFFA87AFF, {}}});
    EXPECT_EQ(form.name(), "Edited") << "later lists leave the edits alone";
}

// An edit page is saved only over what it read: while the saved list loads
// or after it failed, the form is empty and a save would write that over the
// strategy. A list that loaded without the id leaves a new page under it.
TEST(StrategyBuilderForm, AnEditedStrategyIsSavedOnlyOnceTheSavedListWasRead)
{
    const Strategy saved {"s1", "Mine", {{RuleKind::macd, "bullish", {}}}, 0xFFA87AFF, {}};
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    // Pending leaves load 0 open for the whole case; the others settle it before the form sees the
    // list.
    enum class Outcome { pending, fails, withIt, without };
    const struct {
        const char *name;
        Outcome outcome;
        const char *phase;
        bool saves;
    } cases[] = {{"still loading", Outcome::pending, "loading", false}, {"failed", Outcome::fails, "failed", false},
        {"holds it", Outcome::withIt, "filled", true}, {"lacks it", Outcome::without, "filled", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        HeldStore store;
        StrategyListNotifier list(store);
        if (c.outcome == Outcome::fails)
            store.loads.fail(0, std::runtime_error("unavailable"));
        else if (c.outcome == Outcome::withIt)
            store.loads.answer(0, {saved});
        else if (c.outcome == Outcome::without)
            store.loads.answer(0, {});
        StrategyBuilderForm form;
        form.setStrategyId("s1");
        form.hydrateFrom(&list);
        EXPECT_EQ(form.phaseName(), c.phase);
        form.setName("Typed over");
        form.addRule(ruleView({RuleKind::rsi, "oversold", {}}));
        EXPECT_EQ(form.canSave(), c.saves);
        // Called even where canSave() is false, since save itself has to refuse: it then ends with
        // a message and without a store call, so there is nothing to answer.
        auto saving = form.save(list, now);
        if (c.saves) {
            store.saves.answer(0);
            store.loads.answer(1, {});
        }
        EXPECT_EQ(test::waitFor(saving).isEmpty(), c.saves);
        EXPECT_EQ(store.saved.size(), c.saves ? 1 : 0) << "nothing is written over the strategy";
    }
}

TEST(StrategyBuilderForm, ARetryAfterAFailedListFillsTheEditedStrategy)
{
    HeldStore store;
    StrategyListNotifier list(store);
    store.loads.fail(0, std::runtime_error("unavailable"));
    StrategyBuilderForm form;
    form.setStrategyId("s1");
    form.hydrateFrom(&list);
    ASSERT_EQ(form.phase(), LoadPhase::failed);

    list.refresh();
    // The form is handed the list again after each change, first to leave the failed phase and
    // then to be filled.
    form.hydrateFrom(&list);
    EXPECT_EQ(form.phase(), LoadPhase::loading) << "the retry clears the failure";
    store.loads.answer(1, {{"s1", "Mine", {{RuleKind::macd, "bullish", {}}}, 0xFFA87AFF, {}}});
    form.hydrateFrom(&list);
    EXPECT_EQ(form.phase(), LoadPhase::filled);
    EXPECT_TRUE(form.hydrated());
    EXPECT_EQ(form.name(), "Mine");
    EXPECT_EQ(form.colorIndex(), 1);
}

TEST(StrategyListNotifier, AReloadThatFailsAfterASaveKeepsTheListShown)
{
    HeldStore store;
    StrategyListNotifier list(store);
    const Strategy first {"s1", "Mine", {{RuleKind::macd, "bullish", {}}}, 0xFFA87AFF, {}};
    store.loads.answer(0, {first});
    auto saving = list.save({"s2", "New", {{RuleKind::rsi, "oversold", {}}}, 0xFF00C896, {}});
    store.saves.answer(0);
    // The save itself went through, only the reading back fails. The save still finishes, and the
    // list keeps "s1" without the new "s2".
    store.loads.fail(1, std::runtime_error("unavailable"));
    test::waitFor(saving);
    ASSERT_EQ(list.strategies().size(), 1);
    EXPECT_EQ(list.strategies().first().id, "s1");
    // A value and an error stand side by side here, and the phase follows the value.
    EXPECT_TRUE(list.hasValue());
    EXPECT_FALSE(list.error().isEmpty());
    EXPECT_EQ(list.phase(), LoadPhase::filled);
}
