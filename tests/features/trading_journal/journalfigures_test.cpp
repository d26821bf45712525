#include "features/trading_journal/deskjournalrows.h"
#include "features/trading_journal/journalfigures.h"
#include "market/models/stockmodel.h"

#include "journaltestvalues.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;
using tessaron::test::d;

namespace {

BuyingEntry planBuy(const char *units, const char *price, const char *fee)
{
    BuyingEntry e;
    e.units = d(units);
    e.price = d(price);
    e.buyFee = d(fee);
    return e;
}

SellingTarget planSell(const char *units, const char *price)
{
    SellingTarget t;
    t.units = d(units);
    t.price = d(price);
    return t;
}

// 100 at 500 (fee 300) and 50 at 520 (fee 200), stop 480, targets 560 then 600.
TradingJournalModel workedPlan()
{
    TradingJournalModel plan;
    plan.id = QStringLiteral("p1");
    plan.stockSymbol = QStringLiteral("NABIL");
    plan.stockName = QStringLiteral("Nabil Bank Limited");
    plan.buyingEntries = {planBuy("100", "500", "300"), planBuy("50", "520", "200")};
    plan.sellingTargets = {planSell("75", "560"), planSell("75", "600")};
    plan.stopLoss = d("480");
    plan.status = JournalStatus::Active;
    return plan;
}

StockModel listedAt(const char *symbol, double ltp, double change = 1.25)
{
    StockModel s;
    s.symbol = QLatin1String(symbol);
    s.ltp = ltp;
    s.changePercent = change;
    return s;
}

QString shownFixed(std::optional<Decimal> value, int places)
{
    return value ? value->rounded(places).toFixed(places) : QStringLiteral("none");
}

} // namespace

TEST(JournalFigures, TheWorkedPlan)
{
    const StockModel stock = listedAt("nabil", 530);
    const JournalFigures f(workedPlan(), &stock);
    EXPECT_EQ(f.units(), d("150"));
    EXPECT_EQ(f.capital(), d("76500"));
    EXPECT_EQ(f.wacc(), d("510"));
    EXPECT_EQ(f.bestTarget(), d("600"));
    EXPECT_EQ(f.firstTarget(), d("560"));
    EXPECT_EQ(f.risk(), d("30"));
    EXPECT_EQ(f.reward(), d("90"));
    EXPECT_EQ(f.ratio(), d("3"));
    EXPECT_TRUE(f.showsProfit());
    EXPECT_EQ(f.pnl(), d("3000"));
    EXPECT_EQ(shownFixed(f.pnlPercent(), 2), QStringLiteral("3.92"));
    EXPECT_EQ(shownFixed(f.distancePercent(d("480")), 2), QStringLiteral("-9.43"));
}

TEST(JournalFigures, PlansThatLackAPart)
{
    struct Case {
        const char *name;
        std::function<void(TradingJournalModel &)> change;
        std::optional<double> ltp; // none: no stock
        const char *units;
        const char *wacc;
        const char *risk;
        const char *reward;
        const char *ratio;
        const char *pnl;
        bool showsProfit;
    };
    const Case cases[] = {
        {"no entries: the planned units and price, no fees",
            [](TradingJournalModel &p) {
                p.buyingEntries.clear();
                p.buyingPlanUnits = d("40");
                p.buyingPlanPrice = d("500");
            },
            530, "40", "500.00", "20.00", "100.00", "5.00", "1200", true},
        {"no units at all", [](TradingJournalModel &p) { p.buyingEntries.clear(); }, 530, "0", "0.00", "none", "none",
            "none", "0", false},
        {"stop at the WACC", [](TradingJournalModel &p) { p.stopLoss = d("510"); }, 530, "150", "510.00", "none",
            "90.00", "none", "3000", true},
        {"targets at or below the WACC",
            [](TradingJournalModel &p) {
                p.sellingTargets = {planSell("10", "505"), planSell("10", "510")};
            },
            530, "150", "510.00", "30.00", "none", "none", "3000", true},
        {"no stock in the list", [](TradingJournalModel &) {}, std::nullopt, "150", "510.00", "30.00", "90.00", "3.00",
            "0", false},
        {"completed plan still has a profit", [](TradingJournalModel &p) { p.status = JournalStatus::Completed; }, 530,
            "150", "510.00", "30.00", "90.00", "3.00", "3000", false},
    };
    for (const Case &c : cases) {
        TradingJournalModel plan = workedPlan();
        c.change(plan);
        const StockModel stock = listedAt("NABIL", c.ltp.value_or(0));
        const JournalFigures f(plan, c.ltp ? &stock : nullptr);
        EXPECT_EQ(f.units().toFixed(0), QLatin1String(c.units)) << c.name;
        EXPECT_EQ(f.wacc().toFixed(2), QLatin1String(c.wacc)) << c.name;
        EXPECT_EQ(shownFixed(f.risk(), 2), QLatin1String(c.risk)) << c.name;
        EXPECT_EQ(shownFixed(f.reward(), 2), QLatin1String(c.reward)) << c.name;
        EXPECT_EQ(shownFixed(f.ratio(), 2), QLatin1String(c.ratio)) << c.name;
        EXPECT_EQ(f.pnl().toFixed(0), QLatin1String(c.pnl)) << c.name;
        EXPECT_EQ(f.showsProfit(), c.showsProfit) << c.name;
        if (!c.ltp) {
            EXPECT_EQ(f.distancePercent(d("480")), std::nullopt) << c.name;
        }
    }
    TradingJournalModel empty = workedPlan();
    empty.buyingEntries.clear();
    EXPECT_EQ(JournalFigures(empty).pnlPercent(), Decimal()) << "no capital: 0 %";
}

TEST(JournalFigures, TheStockIsTheListsLastMatchIgnoringCase)
{
    const JournalFigures f
        = JournalFigures::of(workedPlan(), {listedAt("NABIL", 520), listedAt("nabil", 530), listedAt("NICA", 900)});
    EXPECT_EQ(f.ltp(), d("530"));
    EXPECT_FALSE(JournalFigures::of(workedPlan(), {listedAt("NICA", 900)}).hasStock());
}

TEST(JournalFigures, Tones)
{
    using T = JournalTone;
    const std::pair<std::optional<Decimal>, T> ratios[]
        = {{std::nullopt, T::muted}, {d("2"), T::gain}, {d("1.99"), T::text}, {d("1"), T::text}, {d("0.99"), T::loss}};
    for (const auto &[ratio, tone] : ratios)
        EXPECT_EQ(JournalFigures::ratioTone(ratio), tone) << shownFixed(ratio, 2).toStdString();
    EXPECT_EQ(JournalFigures::profitTone(d("0.01")), T::gain);
    EXPECT_EQ(JournalFigures::profitTone(Decimal()), T::neutral);
    EXPECT_EQ(JournalFigures::profitTone(d("-0.01")), T::loss);
}

TEST(DeskJournal, ColumnsByWidthAndPriority)
{
    struct Case {
        double width;
        QList<int> positions; // 1 Status .. 9 R:R
    };
    const Case cases[] = {
        {194, {}},
        {500, {3, 5, 6}}, // Capital, LTP, Profit: the stock cells show status dots
        {570, {3, 5, 6, 9}}, // R:R fits although Status does not
        {1009, {1, 3, 4, 5, 6, 7, 8, 9}}, // all but Shares
        {1010, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(deskjournal::columnsFor(c.width), c.positions) << c.width;
}

TEST(DeskJournal, SearchAndFilter_KeepTheListOrder)
{
    TradingJournalModel a = workedPlan();
    TradingJournalModel b = workedPlan();
    b.id = QStringLiteral("p2");
    b.stockSymbol = QStringLiteral("UPPER");
    b.stockName = QStringLiteral("Upper Tamakoshi Hydropower");
    b.title = QStringLiteral("Swing");
    b.status = JournalStatus::Draft;
    const QList<TradingJournalModel> plans {a, b};
    const auto ids = [](const QList<TradingJournalModel> &shown) {
        QStringList out;
        for (const auto &p : shown)
            out.append(p.id);
        return out;
    };
    EXPECT_EQ(ids(deskjournal::visible(plans, QStringLiteral(" BANK "), -1)), QStringList {"p1"}) << "stock name";
    EXPECT_EQ(ids(deskjournal::visible(plans, QStringLiteral("swi"), -1)), QStringList {"p2"}) << "title";
    EXPECT_EQ(ids(deskjournal::visible(plans, QString(), int(JournalStatus::Draft))), QStringList {"p2"});
    EXPECT_EQ(ids(deskjournal::visible(plans, QStringLiteral("nabil"), int(JournalStatus::Draft))), QStringList {});
    EXPECT_EQ(ids(deskjournal::visible(plans, QString(), -1)), (QStringList {"p1", "p2"}));
}

// Another search or status lays the rows out afresh, so a view starts at its
// first match; an edited plan under the same filter keeps the view in place.
TEST(DeskJournal, ANewFilterResetsTheRows_AnEditedPlanDoesNot)
{
    TradingJournalModel a = workedPlan();
    TradingJournalModel b = workedPlan();
    b.id = QStringLiteral("p2");
    b.title = QStringLiteral("Swing");
    b.status = JournalStatus::Draft;
    DeskJournalRows rows;
    rows.setLists({a, b}, {}, true);
    QSignalSpy resets(rows.rows(), &QAbstractItemModel::modelReset);
    rows.setQuery(QStringLiteral("swi"));
    rows.setStatus(int(JournalStatus::Draft));
    EXPECT_EQ(resets.count(), 2);
    b.title = QStringLiteral("Swing again");
    rows.setLists({a, b}, {}, true);
    EXPECT_EQ(resets.count(), 2) << "an edit is no new list";
    EXPECT_EQ(rows.ids(), QStringList {"p2"});
}

TEST(DeskJournal, TotalsCountActivePlansAndEveryRatio)
{
    const StockModel stock = listedAt("NABIL", 530);
    TradingJournalModel draft = workedPlan();
    draft.status = JournalStatus::Draft;
    draft.stopLoss = d("500"); // ratio 9
    draft.alertsPending = true;
    TradingJournalModel losing = workedPlan();
    losing.stockSymbol = QStringLiteral("NICA");
    losing.sellingTargets[1].alert = true;
    const StockModel nica = listedAt("NICA", 490);
    const QVariantMap totals = deskjournal::totals(
        {JournalFigures(workedPlan(), &stock), JournalFigures(draft, &stock), JournalFigures(losing, &nica)});
    EXPECT_EQ(totals.value("capital").toString(), QStringLiteral("Rs 1.53 L"));
    EXPECT_EQ(totals.value("capitalSub").toString(), QStringLiteral("2 active"));
    EXPECT_EQ(totals.value("profit").toString(), QStringLiteral("+Rs 0")) << "3,000 and -3,000";
    EXPECT_EQ(totals.value("profitTone").toString(), QStringLiteral("neutral"));
    EXPECT_EQ(totals.value("ratio").toString(), QStringLiteral("1 : 5.0")) << "mean of 3, 9 and 3";
    EXPECT_EQ(totals.value("alertsOn").toString(), QStringLiteral("1"));
    EXPECT_EQ(totals.value("pendingSub").toString(), QStringLiteral("1 pending"));

    const QVariantMap none = deskjournal::totals({JournalFigures(draft, &stock)});
    EXPECT_EQ(none.value("profit").toString(), QStringLiteral("-"));
    EXPECT_EQ(none.value("profitTone").toString(), QStringLiteral("muted"));
    EXPECT_EQ(none.value("pendingSub").toString(), QStringLiteral("1 pending")) << "pending plans of any status";
}

TEST(DeskJournal, InspectorOfTheWorkedPlan)
{
    const StockModel stock = listedAt("NABIL", 530);
    const QVariantMap shown
        = deskjournal::inspector(JournalFigures(workedPlan(), &stock), QDateTime::currentDateTimeUtc());
    EXPECT_EQ(shown.value("ltp").toString(), QStringLiteral("530.00"));
    EXPECT_EQ(shown.value("profit").toString(), QStringLiteral("+Rs 3,000"));
    EXPECT_EQ(shown.value("profitSub").toString(), QStringLiteral("+3.92%"));
    const QVariantMap at = shown.value("barAt").toMap();
    EXPECT_NEAR(at.value("stop").toDouble(), 0.037, 0.0005);
    EXPECT_NEAR(at.value("wacc").toDouble(), 0.269, 0.001);
    EXPECT_NEAR(at.value("ltp").toDouble(), 0.423, 0.0005);
    EXPECT_NEAR(at.value("target").toDouble(), 0.963, 0.0005);
    const QVariantList entries = shown.value("entries").toList();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].toMap().value("amount").toString(), QStringLiteral("50,300"));
    EXPECT_EQ(entries[0].toMap().value("distance").toString(), QStringLiteral("-5.7%"));
    EXPECT_EQ(entries[1].toMap().value("amount").toString(), QStringLiteral("26,200"));
    EXPECT_EQ(entries[1].toMap().value("distance").toString(), QStringLiteral("-1.9%"));
    const QVariantList targets = shown.value("targets").toList();
    EXPECT_EQ(targets[0].toMap().value("amount").toString(), QStringLiteral("42,000"));
    EXPECT_EQ(targets[0].toMap().value("distance").toString(), QStringLiteral("+5.7%"));
    EXPECT_EQ(targets[1].toMap().value("amount").toString(), QStringLiteral("45,000"));
    EXPECT_EQ(targets[1].toMap().value("distance").toString(), QStringLiteral("+13.2%"));
    const QVariantList risk = shown.value("risk").toList();
    ASSERT_EQ(risk.size(), 4);
    EXPECT_EQ(risk[0].toMap().value("note").toString(), QStringLiteral("-9.4% from LTP"));
    EXPECT_EQ(risk[1].toMap().value("value").toString(), QStringLiteral("30.00"));
    EXPECT_EQ(risk[2].toMap().value("value").toString(), QStringLiteral("90.00"));
    EXPECT_EQ(risk[3].toMap().value("value").toString(), QStringLiteral("1 : 3.0"));
    EXPECT_EQ(risk[3].toMap().value("tone").toString(), QStringLiteral("gain"));

    // Only a trailing stop: that line and the reward; no stock: no notes.
    TradingJournalModel trailing = workedPlan();
    trailing.stopLoss = Decimal();
    trailing.trailingStopLoss = d("25");
    const QVariantMap bare = deskjournal::inspector(JournalFigures(trailing), QDateTime::currentDateTimeUtc());
    EXPECT_FALSE(bare.value("hasBar").toBool());
    EXPECT_EQ(bare.value("ltp").toString(), QStringLiteral("-"));
    QStringList labels;
    for (const QVariant &line : bare.value("risk").toList())
        labels.append(line.toMap().value("label").toString());
    EXPECT_EQ(labels, (QStringList {"Trailing SL", "Reward / share"}));
    EXPECT_EQ(bare.value("entries").toList()[0].toMap().value("distance").toString(), QString());
}

TEST(DeskJournal, PlanBarWithoutSpreadSitsAtTheLeft)
{
    const deskjournal::PlanBar flat = deskjournal::planBar(500, 500, 500, 0);
    EXPECT_EQ(flat.span, 1);
    EXPECT_EQ(flat.stop, 0);
    EXPECT_EQ(flat.target, 0);
    const deskjournal::PlanBar above = deskjournal::planBar(480, 510, 600, 650);
    EXPECT_LT(above.target, 1) << "a price above the target stretches the scale";
    EXPECT_NEAR(above.ltp, 0.963, 0.001);
}
