#include "features/trading_journal/journaleditor.h"
#include "features/trading_journal/journalnotifier.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <gtest/gtest.h>

#include "journaltestvalues.h"

using namespace tessaron;
using tessaron::test::d;

namespace {

StockModel stock(const char *symbol, double ltp, const char *name = "")
{
    StockModel s;
    s.symbol = QString::fromLatin1(symbol);
    s.ltp = ltp;
    s.securityName = QString::fromLatin1(name);
    return s;
}

// A store and alerts that take every write.
class TakingStore : public TradingJournalRepository {
public:
    QCoro::Task<QList<TradingJournalModel>> getJournals() override { co_return QList<TradingJournalModel>(journals); }
    QCoro::Task<TradingJournalModel> addJournal(TradingJournalModel journal) override
    {
        journal.id = "stored";
        written.append(journal);
        co_return journal;
    }
    QCoro::Task<TradingJournalModel> updateJournal(TradingJournalModel journal) override
    {
        if (failWith)
            throw JournalException(*failWith);
        written.append(journal);
        co_return journal;
    }
    QCoro::Task<> setAlertsPending(QString, bool) override { co_return; }
    QList<TradingJournalModel> journals;
    QList<TradingJournalModel> written;
    std::optional<QString> failWith;
};

class AnsweringAlerts : public JournalAlertRepository {
public:
    QCoro::Task<bool> sync(TradingJournalModel, Decimal) override { co_return inStep; }
    QCoro::Task<bool> remove(QString) override { co_return true; }
    bool inStep = true;
};

struct Editing {
    TakingStore store;
    AnsweringAlerts alerts;
    test::FakeClock clock;
    TradingJournalNotifier notifier {store, alerts, clock, [](const QString &) { return Decimal(); }};
    JournalEditor editor;
    Editing() { editor.setNotifier(&notifier); }

    QVariantMap save(bool asDraft) { return test::waitFor(editor.saveTask(asDraft)); }
};

} // namespace

TEST(PositionSummary, FiguresOfTheCountedEntries_RiskAndRewardAgainstTheAverage)
{
    const PositionSummary none = positionSummary({{d("0"), d("100")}}, d("110"), d("95"), {d("130")});
    EXPECT_EQ(none, PositionSummary {}) << "a row without units counts for nothing";

    const PositionSummary one = positionSummary({{d("10"), d("100")}}, d("110"), d("95"), {d("120"), d("130")});
    EXPECT_EQ(one.units, d("10"));
    EXPECT_EQ(one.fees, d("35.15"));
    EXPECT_EQ(one.capital, d("1035.15"));
    EXPECT_EQ(one.wacc, d("103.515"));
    EXPECT_EQ(one.pnl, d("64.85"));
    EXPECT_EQ(one.pnlPercent, d("64.85") / d("1035.15") * d("100"));
    EXPECT_EQ(one.risk, d("8.515"));
    EXPECT_EQ(one.reward, d("26.485"));
    EXPECT_EQ(one.ratio, d("26.485") / d("8.515"));

    for (const char *stop : {"0", "110"}) {
        const PositionSummary s = positionSummary({{d("10"), d("100")}}, Decimal(), d(stop), {d("130")});
        EXPECT_FALSE(s.risk) << "stop " << stop;
        EXPECT_FALSE(s.ratio);
        EXPECT_TRUE(s.reward);
        EXPECT_EQ(s.pnl, Decimal()) << "no LTP, no profit";
    }

    const PositionSummary two = positionSummary({{d("10"), d("100")}, {d("10"), d("120")}}, Decimal(), Decimal(), {});
    EXPECT_EQ(two.fees, d("35.15") + d("35.18"))
        << "charges per entry (each at the minimum brokerage), not 35.33 on the total";
}

TEST(JournalEditor, Loading_AJournalFillsTheRows_AndAStockOffTheListIsStandIn)
{
    TradingJournalModel j;
    j.id = "j1";
    j.stockSymbol = "NABIL";
    j.stockName = "Nabil Bank";
    j.stopLoss = d("1250");
    BuyingEntry e;
    e.units = d("10");
    e.price = d("100");
    e.amountInvested = d("5000");
    j.buyingEntries = {e};
    JournalEditor editor;
    editor.load(j, {stock("OTHER", 10)});
    EXPECT_EQ(editor.symbol(), "NABIL");
    EXPECT_EQ(editor.ltp(), d("100")) << "the first entry's price stands for the LTP";
    EXPECT_EQ(editor.changePercent(), 0);
    EXPECT_EQ(editor.stopLossText(), "1250.00");
    EXPECT_EQ(editor.trailingText(), "");
    ASSERT_EQ(editor.entryRows().size(), 1);
    EXPECT_EQ(editor.entryRows()[0]->amountText(), "5000");
    EXPECT_EQ(editor.entryRows()[0]->priceText(), "100.00");
    EXPECT_EQ(editor.entryRows()[0]->unitsText(), "10");
    EXPECT_EQ(editor.targetRows().size(), 1) << "always one row of each kind";
}

TEST(JournalEditor, Rows_AtMostFive_AtLeastOne_AndTheSuggestionFollowsTheLtp)
{
    JournalEditor editor;
    editor.load(std::nullopt, {});
    editor.chooseStock(stock("NABIL", 100));
    JournalEntryRow *row = editor.entryRows()[0];
    EXPECT_EQ(row->priceText(), "100.00") << "an empty price takes the LTP";
    row->setPriceText("");
    row->setAmountText("10000");
    EXPECT_EQ(row->figures().value("suggested").toLongLong(), 99) << "at the LTP when no price is typed";
    EXPECT_EQ(row->figures().value("deskUse").toString(), "Use 99");
    editor.useSuggested(row);
    EXPECT_EQ(row->unitsText(), "99");
    EXPECT_EQ(row->figures().value("deskUse").toString(), QString());
    row->setAmountText("50");
    EXPECT_EQ(row->figures().value("deskSharesHint").toString(), "Shares");

    for (int i = 0; i < 6; ++i)
        editor.addEntry();
    EXPECT_EQ(editor.entryRows().size(), 5);
    while (editor.entryRows().size() > 1)
        editor.removeEntry(editor.entryRows().last());
    editor.removeEntry(editor.entryRows().first());
    EXPECT_EQ(editor.entryRows().size(), 1);
}

TEST(JournalEditor, Save_RefusesWithoutAStock_OrActivatingWithoutAnEntry)
{
    Editing e;
    e.editor.load(std::nullopt, {});
    EXPECT_EQ(e.save(true).value("message").toString(), "Please select a stock first");
    e.editor.chooseStock(stock("NABIL", 0, "Nabil Bank"));
    e.editor.entryRows()[0]->setUnitsText("0");
    e.editor.entryRows()[0]->setPriceText("100");
    e.editor.entryRows()[0]->setAlert(true);
    const QVariantMap refused = e.save(false);
    EXPECT_EQ(refused.value("message").toString(), "Add at least one entry to activate");
    EXPECT_TRUE(refused.value("switchToEntry").toBool());
    EXPECT_TRUE(e.store.written.isEmpty());

    e.editor.setStopLossAlert(true);
    const QVariantMap draft = e.save(true);
    ASSERT_TRUE(draft.value("ok").toBool());
    EXPECT_EQ(draft.value("message").toString(), "Draft saved") << "the dropped row's alert does not count";
    ASSERT_EQ(e.store.written.size(), 1);
    EXPECT_TRUE(e.store.written[0].buyingEntries.isEmpty());
    EXPECT_FALSE(e.store.written[0].stopLossAlert) << "no stop price, no stop alert";
    EXPECT_EQ(e.store.written[0].stockName, "Nabil Bank");
}

TEST(JournalEditor, Save_EditsKeepKeys_AChangedPriceLosesItsDirection_ClosedStatusesStay)
{
    TradingJournalModel j;
    j.id = "j1";
    j.stockSymbol = "NABIL";
    j.stockName = "Nabil Bank";
    j.status = JournalStatus::Completed;
    BuyingEntry kept;
    kept.units = d("10");
    kept.price = d("100.125");
    kept.alert = true;
    kept.alertKey = "k1";
    kept.alertDirection = "above";
    BuyingEntry moved = kept;
    moved.price = d("200");
    moved.alertKey = "k2";
    BuyingEntry exact = kept;
    exact.price = d("300");
    exact.alertKey = "k3";
    j.buyingEntries = {kept, moved, exact};

    Editing e;
    e.store.journals = {j};
    e.editor.load(j, {});
    e.editor.entryRows()[1]->setPriceText("201");
    const QVariantMap saved = e.save(false);
    EXPECT_EQ(saved.value("message").toString(), "Journal activated with price alerts");
    const TradingJournalModel &w = e.store.written.last();
    EXPECT_EQ(w.status, JournalStatus::Completed);
    EXPECT_EQ(w.buyingEntries[0].alertKey, "k1");
    // Directions are decided again for changed prices (no live price: "below").
    EXPECT_EQ(w.buyingEntries[0].alertDirection, "below")
        << "100.125 showed as 100.13: saved unchanged, it counts as changed";
    EXPECT_EQ(w.buyingEntries[1].alertKey, "k2");
    EXPECT_EQ(w.buyingEntries[1].alertDirection, "below");
    EXPECT_EQ(w.buyingEntries[2].alertDirection, "above") << "an unchanged price keeps its side";
    EXPECT_EQ(w.buyingEntries[1].buyFee, JournalCalculations::buyFee(d("10"), d("201")));

    e.alerts.inStep = false;
    EXPECT_EQ(e.save(false).value("message").toString(), "Journal activated. Alerts will switch on shortly");
    e.store.failWith = "Failed to update journal: gone";
    const QVariantMap failed = e.save(true);
    EXPECT_FALSE(failed.value("ok").toBool());
    EXPECT_EQ(failed.value("message").toString(), "Could not save: Failed to update journal: gone");
    EXPECT_FALSE(e.editor.saving());
    EXPECT_EQ(e.editor.entryRows()[1]->priceText(), "201") << "fields stay as typed";
}

TEST(JournalEditor, SaveMessages)
{
    EXPECT_EQ(journalSaveMessage(true, true, false), "Draft saved. Alerts start when you activate it");
    EXPECT_EQ(journalSaveMessage(true, false, true), "Draft saved");
    EXPECT_EQ(journalSaveMessage(false, true, true), "Journal activated with price alerts");
    EXPECT_EQ(journalSaveMessage(false, true, false), "Journal activated. Alerts will switch on shortly");
    EXPECT_EQ(journalSaveMessage(false, false, false), "Journal activated");
}
