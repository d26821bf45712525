/*
 * Checks the desk's list of target alerts and the check of its entry form. Single rows are first
 * built straight from an alert and an optional stock, to fix the next level, distance and sort
 * key. The list tests then drive filters, pending switches and price updates through the rows
 * object and its model, and the last test feeds raw text fields to the form.
 */
#include "features/target_alerts/desktargetalertrows.h"
#include "features/target_alerts/targetalertform.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Each pair is a price and whether it has been hit; the order given is kept, so tests can pass
// levels unsorted.
TargetAlert alertOf(const char *id, TargetAlertType type, QList<std::pair<int, bool>> levels, bool enabled = true)
{
    TargetAlert alert;
    alert.id = QString::fromLatin1(id);
    alert.symbol = QStringLiteral("NABIL");
    alert.stockName = QStringLiteral("Nabil Bank");
    alert.alertType = type;
    alert.enabled = enabled;
    for (const auto &[price, triggered] : levels)
        alert.priceLevels.append({Decimal::fromInt(price), triggered, std::nullopt});
    return alert;
}

StockModel nabilAt(double ltp)
{
    StockModel stock;
    // Lower case while the alerts say NABIL: the list tests get their price only if the match
    // ignores case.
    stock.symbol = QStringLiteral("nabil");
    stock.ltp = ltp;
    stock.changePercent = 1.5;
    return stock;
}

TEST(DeskTargetAlertRow, NextLevel_Distance_HitCount_AndTheSortKey)
{
    // Unsorted, with the lowest level hit: the next one is 110, the nearest not yet hit, and not
    // 120, which comes first in the list.
    const TargetAlert target = alertOf("t", TargetAlertType::target, {{120, false}, {100, true}, {110, false}});
    const StockModel at105 = nabilAt(105);
    const DeskTargetAlertRow row = deskTargetAlertRow(target, &at105, true, false);
    EXPECT_EQ(row.status, "active");
    EXPECT_EQ(row.next, Decimal::fromInt(110));
    // Relative to the price, not the level: 5 / 105 = 4.7619%.
    EXPECT_NEAR(row.distance.percentNumber(), 4.7619, 1e-4);
    EXPECT_TRUE(row.distance.above);
    EXPECT_FALSE(row.distance.near());
    EXPECT_EQ(row.hitText(), "1/3");
    EXPECT_EQ(row.distanceKey, row.distance.percentNumber());
    EXPECT_EQ(row.chips().first().toMap().value("text"), "100.00") << "chips in level order";

    const StockModel at112 = nabilAt(112);
    const DeskTargetAlertRow reached = deskTargetAlertRow(target, &at112, true, false);
    EXPECT_TRUE(reached.distance.reached);
    // A reached level sorts ahead of the alerts still waiting, whose key is their distance in
    // percent.
    EXPECT_EQ(reached.distanceKey, -1.0);

    const StockModel at100 = nabilAt(100);
    // At 100 the next stop is 90, the higher of the two, and the distance is 10 / 100 = 10%.
    const TargetAlert stop = alertOf("s", TargetAlertType::stoploss, {{80, false}, {90, false}});
    const DeskTargetAlertRow below = deskTargetAlertRow(stop, &at100, true, false);
    EXPECT_EQ(below.next, Decimal::fromInt(90)) << "stop losses go down the levels";
    EXPECT_EQ(below.distance.percentText(), "10%");
    EXPECT_FALSE(below.distance.above);
    EXPECT_EQ(below.typeWord(), "Stop loss");

    const TargetAlert allHit = alertOf("h", TargetAlertType::target, {{100, true}, {110, true}});
    EXPECT_EQ(deskTargetAlertRow(allHit, &at100, true, false).status, "triggered");
    EXPECT_EQ(deskTargetAlertRow(allHit, &at100, true, false).distanceKey, 1000.0) << "after every watching alert";
    // Off wins over triggered, although both levels are hit.
    EXPECT_EQ(deskTargetAlertRow(allHit, &at100, false, false).status, "off");
    EXPECT_EQ(deskTargetAlertRow(allHit, &at100, false, false).distanceKey, std::nullopt) << "off sorts last";

    // Without a stock the price, change and distance stay unknown rather than zero, while the name
    // still comes from the alert.
    const DeskTargetAlertRow unpriced = deskTargetAlertRow(target, nullptr, true, false);
    EXPECT_EQ(unpriced.ltp, std::nullopt);
    EXPECT_EQ(unpriced.change, std::nullopt);
    EXPECT_FALSE(unpriced.distance.known());
    EXPECT_EQ(unpriced.distanceKey, std::nullopt);
    EXPECT_EQ(unpriced.name, "Nabil Bank");
}

TEST(DeskTargetAlertRows, PendingSwitchShowsAtOnce_FiltersAndCounts)
{
    DeskTargetAlertRows rows;
    rows.setLists({alertOf("1", TargetAlertType::target, {{110, false}}),
                      alertOf("2", TargetAlertType::stoploss, {{90, false}}, false),
                      alertOf("3", TargetAlertType::target, {{100, true}})},
        {nabilAt(105)}, true);
    // An alert counts under one status: the second is off, the third has its single level hit, and
    // the first is still waiting.
    EXPECT_EQ(rows.counts(), (QVariantMap {{"all", 3}, {"active", 1}, {"off", 1}, {"triggered", 1}}));
    // The pending state stands in for the stored one, so active goes from 1 to 2 before the alert
    // itself has changed.
    rows.markPending("2", true);
    EXPECT_EQ(rows.counts().value("active").toInt(), 2);
    EXPECT_TRUE(rows.rowsModel()->rows()[1].pending);
    rows.setStatus(QStringLiteral("off"));
    EXPECT_EQ(rows.shown(), 0) << "switched on, it leaves the off filter";
    // Dropping the pending mark brings back the stored state, off, and the row returns under the
    // filter still in force.
    rows.clearPending("2");
    EXPECT_EQ(rows.shown(), 1);
    rows.clearFilters();
    // The query is trimmed, ignores case and also matches the stock name.
    rows.setQuery(QStringLiteral(" nabil BANK "));
    EXPECT_EQ(rows.shown(), 3);
    rows.setQuery(QStringLiteral("hbl"));
    EXPECT_EQ(rows.shown(), 0);
    // The total ignores the filter, unlike the shown count.
    EXPECT_EQ(rows.total(), 3);
}

// Another search or status lays the list out afresh, so a view starts at its
// first match; a new price under the same filter keeps the view in place.
TEST(DeskTargetAlertRows, ANewFilterResetsTheRows_ANewPriceDoesNot)
{
    DeskTargetAlertRows rows;
    const QList<TargetAlert> alerts {alertOf("1", TargetAlertType::target, {{110, false}}),
        alertOf("2", TargetAlertType::stoploss, {{90, false}}, false)};
    rows.setLists(alerts, {nabilAt(105)}, true);
    // Attached after the first lists are set, so that filling the model is not counted.
    QSignalSpy resets(rows.rowsModel(), &QAbstractItemModel::modelReset);
    rows.setQuery(QStringLiteral("nab"));
    rows.setStatus(QStringLiteral("active"));
    rows.clearFilters();
    // One reset per call: clearFilters drops the query and the status together.
    EXPECT_EQ(resets.count(), 3);
    rows.setLists(alerts, {nabilAt(107)}, true);
    EXPECT_EQ(resets.count(), 3) << "a price change is no new list";
    // The row did take the new price, so the unchanged reset count does not come from a skipped
    // update.
    EXPECT_EQ(rows.rowsModel()->rows().first().ltp, 107.0);
}

TEST(DeskTargetAlertForm, ChecksRunInOrder_AndANewAlertWithoutAStockIsMarked)
{
    // A bad field ends the check first, with errors keyed by field position and no mark on the
    // stock. Then come missing levels, duplicates and the stock. 250 and 250.00 are duplicates
    // because values are compared, not text. The error text names one problem, but a new alert
    // without a stock is marked alongside the missing or duplicate level message too.
    const struct {
        QStringList fields;
        bool isNew;
        bool hasStock;
        QVariantMap levelErrors;
        const char *error;
        bool stockError;
    } cases[] = {
        {{"", ""}, true, false, {}, "Add at least one price level", true},
        {{"", ""}, false, false, {}, "Add at least one price level", false},
        {{"250", "250.00"}, true, true, {}, "Remove duplicate price levels", false},
        {{"100", "100"}, true, false, {}, "Remove duplicate price levels", true},
        {{"250", "260"}, true, false, {}, "Pick a stock first", true},
        {{"250", "0", "."}, true, false, {{"1", "Invalid price"}, {"2", "Invalid price"}}, "", false},
        {{"250", "260"}, false, false, {}, "", false}, // an edit keeps its stock
    };
    for (const auto &c : cases) {
        const QVariantMap check = TargetAlertForm().deskCheck(c.fields, c.isNew, c.hasStock);
        const QString label = c.fields.join(u',');
        EXPECT_EQ(check.value("levelErrors").toMap(), c.levelErrors) << label.toStdString();
        EXPECT_EQ(check.value("error").toString(), QString::fromLatin1(c.error)) << label.toStdString();
        EXPECT_EQ(check.value("stockError").toBool(), c.stockError) << label.toStdString();
    }
    // The prices come back as typed, so 300 stays ahead of 100.5.
    EXPECT_EQ(TargetAlertForm().deskCheck({"300", "", "100.5"}, true, true).value("prices").toStringList(),
        (QStringList {"300", "100.5"}))
        << "field order, empties skipped";
}

} // namespace
