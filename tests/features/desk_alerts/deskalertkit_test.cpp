/*
 * Checks the figures and texts of the alerts desk and the list model that shows stock alerts. The
 * first tests feed tables to plain functions for distances, input checks, filtered typing,
 * condition wording and times. The last ones drive DeskStockAlertRows through the steps of
 * switching an alert off and on, comparing the rows as "key:status" texts. The model is given its
 * whole list anew by setLists(), while pending and kept-off marks are laid over it.
 */
#include "features/desk_alerts/deskalertkit.h"
#include "features/desk_alerts/deskdistance.h"
#include "features/desk_alerts/deskstockalertrows.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The text must be a readable number, because the result is dereferenced without a check.
Decimal d(const char *text)
{
    return *Decimal::fromString(QString::fromLatin1(text));
}

// The percentage is taken from the price, not from the level: 90 below a price of 100 is 10 %.
// near() judges the unrounded figure, so 1.99 % and 2 % both read "2.0%" but only the first is
// near. A reached level reads zero and is not near. A price of zero counts as unknown, as nothing
// can be divided by it.
TEST(DeskDistance, AboveAndBelow_MeasureFromThePrice_ReachedAtOrPastTheLevel)
{
    const struct {
        bool above;
        std::optional<Decimal> price;
        const char *level;
        bool known;
        bool reached;
        const char *text;
        bool near;
    } cases[] = {
        {true, d("105"), "110", true, false, "4.8%", false}, // (110 - 105) / 105 = 4.76 %
        {true, d("100"), "101.99", true, false, "2.0%", true}, // 1.99 % is near, shown with one decimal
        {true, d("100"), "102", true, false, "2.0%", false}, // exactly 2 % is not
        {true, d("100"), "112.4", true, false, "12%", false}, // from 10 % no decimals
        {true, d("100"), "100", true, true, "0.0%", false}, // at the level: reached
        {true, d("112"), "110", true, true, "0.0%", false},
        {false, d("100"), "90", true, false, "10%", false},
        {false, d("100"), "100", true, true, "0.0%", false},
        {false, d("90"), "95", true, true, "0.0%", false},
        {true, d("0"), "110", false, false, "-", false}, // no trade yet
        {false, std::nullopt, "90", false, false, "-", false},
    };
    for (const auto &c : cases) {
        const DeskDistance distance
            = c.above ? DeskDistance::toAbove(c.price, d(c.level)) : DeskDistance::toBelow(c.price, d(c.level));
        const std::string label = std::string(c.above ? "above " : "below ") + c.level;
        EXPECT_EQ(distance.known(), c.known) << label;
        EXPECT_EQ(distance.reached, c.reached) << label;
        EXPECT_EQ(distance.above, c.known ? c.above : true) << label << ": unknown counts as above";
        EXPECT_EQ(distance.percentText(), QString::fromLatin1(c.text)) << label;
        EXPECT_EQ(distance.near(), c.near) << label;
    }
    const DeskDistance next = DeskDistance::toAbove(d("105"), d("110"));
    // 5 / 105 is 4.7619 %. The sort key equals the distance while the level is ahead, drops to -1
    // once it is reached so that it sorts before any real distance, and is absent when the price
    // is unknown.
    EXPECT_NEAR(next.percentNumber(), 4.7619, 1e-4);
    EXPECT_EQ(next.sortKey(), next.percentNumber());
    EXPECT_EQ(DeskDistance::toAbove(d("112"), d("110")).sortKey(), -1.0);
    EXPECT_EQ(DeskDistance::unknown().sortKey(), std::nullopt);
}

// One message is given at a time, in this order: stock, empty text, unreadable number, number not
// above zero. Either an item or a stock satisfies the first check. "nan" and "1e5" are refused
// although common number parsers accept them, while ".5" passes.
TEST(DeskAlertKit, PriceAlertChecks_InOrder_StockFirstThenTheValue)
{
    const struct {
        bool hasItem;
        bool hasStock;
        const char *text;
        const char *error;
    } cases[] = {
        {false, false, "500", "Pick a stock first"},
        {false, false, "", "Pick a stock first"}, // the stock comes first
        {false, true, "", "Enter an alert value"},
        {true, false, "  ", "Enter an alert value"},
        {true, false, ".", "Enter a valid number"},
        {true, false, "nan", "Enter a valid number"},
        {true, false, "1e5", "Enter a valid number"},
        {true, false, "0", "Enter a number above 0"},
        {true, false, "0.00", "Enter a number above 0"},
        {true, false, "-5", "Enter a number above 0"},
        {true, false, "512.5", ""},
        {false, true, ".5", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(deskPriceAlertError(c.hasItem, c.hasStock, QString::fromLatin1(c.text)), QString::fromLatin1(c.error))
            << c.text;
    }
}

// Keeps digits and one point from the start and stops at the first character that does not fit:
// "1.2.3" gives "1.2", "1e5" gives "1". A minus sign does not fit, so "-5" gives nothing. A level
// is cut after two decimals, not rounded: 12.345 becomes 12.34.
TEST(DeskAlertKit, ValueFields_KeepTheLeadingNumber_LevelsTwoDecimals)
{
    const struct {
        const char *typed;
        const char *value;
        const char *level;
    } cases[] = {
        {"12.345", "12.345", "12.34"},
        {"12a", "12", "12"},
        {"abc", "", ""},
        {"1.2.3", "1.2", "1.2"},
        {"nan", "", ""},
        {"-5", "", ""},
        {".5", ".5", ".5"},
        {"1e5", "1", "1"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(deskFilteredValue(QString::fromLatin1(c.typed)), QString::fromLatin1(c.value)) << c.typed;
        EXPECT_EQ(deskFilteredLevel(QString::fromLatin1(c.typed)), QString::fromLatin1(c.level)) << c.typed;
    }
    // The way back into the field adds no zeros, so 500 stays "500" and not "500.00".
    EXPECT_EQ(deskValueFieldText(d("500")), "500");
    EXPECT_EQ(deskValueFieldText(d("512.5")), "512.5");
    EXPECT_EQ(deskValueFieldText(std::nullopt), "");
}

// Prices have two decimals and grouped thousands, whole percentages have none, and a volume is
// shortened in lakhs: 150000 / 100000 gives "1.5 L". Without a value the words remain and the
// figure is a dash; for "none" the figure is a dash even when a value is set.
TEST(DeskAlertKit, ConditionOfAStockAlert)
{
    const struct {
        const char *type;
        std::optional<Decimal> value;
        const char *words;
        const char *valueText;
    } cases[] = {
        {"priceAbove", d("500"), "Price above", "500.00"},
        {"priceAbove", d("1500"), "Price above", "1,500.00"},
        {"priceBelow", d("450.5"), "Price below", "450.50"},
        {"percentageChange", d("5"), "Moves by", "5%"},
        {"percentageChange", d("2.5"), "Moves by", "2.50%"},
        {"volumeChange", d("150000"), "Volume above", "1.5 L"},
        {"priceAbove", std::nullopt, "Price above", "-"},
        {"none", d("5"), "No alert", "-"},
    };
    for (const auto &c : cases) {
        const QString type = QString::fromLatin1(c.type);
        EXPECT_EQ(deskConditionWords(type), QString::fromLatin1(c.words)) << c.valueText;
        EXPECT_EQ(deskConditionValue(type, c.value), QString::fromLatin1(c.valueText)) << c.valueText;
    }
}

// The figures are price, percentage move and volume, in that order. A price alert measures against
// the price: 5 / 105 is 4.8 %. A move counts whatever its sign: 5 - 3.2 leaves 1.8 points. A
// volume measures against its target: (10000 - 2500) / 10000 is 75 %. A figure that is missing
// gives a dash, not zero.
TEST(DeskAlertKit, ToGo_PerKind_AndTheClosenessText)
{
    const struct {
        const char *type;
        const char *value;
        StockAlertFigures figures;
        const char *closeness;
    } cases[] = {
        {"priceAbove", "110", {d("105"), std::nullopt, std::nullopt}, "4.8%"},
        {"priceAbove", "100", {d("105"), std::nullopt, std::nullopt}, "Reached"},
        {"priceBelow", "90", {d("100"), std::nullopt, std::nullopt}, "10%"},
        {"priceBelow", "90", {std::nullopt, std::nullopt, std::nullopt}, "-"},
        {"percentageChange", "5", {d("100"), d("-3.2"), std::nullopt}, "1.8%"}, // points of move left
        {"percentageChange", "5", {d("100"), d("5.4"), std::nullopt}, "Reached"},
        {"percentageChange", "5", {d("100"), std::nullopt, std::nullopt}, "-"},
        {"volumeChange", "10000", {d("100"), d("1"), 2500}, "75%"},
        {"volumeChange", "10000", {d("100"), d("1"), 12000}, "Reached"},
        {"volumeChange", "10000", {d("100"), d("1"), std::nullopt}, "-"}, // no live stock
        {"none", "5", {d("100"), d("1"), 1}, "-"},
    };
    for (const auto &c : cases) {
        const auto toGo = deskStockAlertToGo(QString::fromLatin1(c.type), d(c.value), c.figures);
        EXPECT_EQ(deskCloseness(toGo), QString::fromLatin1(c.closeness)) << c.type << " " << c.value;
    }
    EXPECT_EQ(deskStockAlertToGo(QStringLiteral("priceAbove"), std::nullopt, {d("100"), {}, {}}), std::nullopt);
}

// While live the time is wanted, otherwise the day. When the text holds just the other part, the
// result is empty, so a day is never passed off as a time.
TEST(DeskAlertKit, Freshness_TimeWhileLive_DayWhenShut)
{
    const struct {
        const char *asOf;
        bool live;
        std::optional<QString> part;
    } cases[] = {
        {"Mon, Jan 5, 2:55 PM", true, QStringLiteral("2:55 PM")},
        {"Mon, Jan 5, 2:55 PM", false, QStringLiteral("Mon, Jan 5")},
        {"  Jan 5  ", false, QStringLiteral("Jan 5")},
        {"Jan 5", true, std::nullopt},
        {"2:55 PM", true, QStringLiteral("2:55 PM")},
        {"2:55 PM", false, std::nullopt},
        {"   ", true, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(deskFreshnessPart(QString::fromLatin1(c.asOf), c.live), c.part) << c.asOf << " live " << c.live;
}

TEST(DeskAlertKit, WhenAnAlertFired_InNepalTime)
{
    // 08:30 UTC is 14:15 in Nepal; 18:30 UTC is already the next Nepal day.
    const QDateTime now(QDate(2026, 1, 5), QTime(10, 0), Qt::UTC);
    // In Nepal "now" is 15:45 on 5 January. This moment and the next fall on that day and show a
    // time, although the next is still 4 January in UTC. The third falls on the day before and
    // shows its date.
    EXPECT_EQ(deskAlertWhen(QDateTime(QDate(2026, 1, 5), QTime(8, 30), Qt::UTC), now), "2:15 PM");
    EXPECT_EQ(deskAlertWhen(QDateTime(QDate(2026, 1, 4), QTime(18, 30), Qt::UTC), now), "12:15 AM");
    EXPECT_EQ(deskAlertWhen(QDateTime(QDate(2026, 1, 4), QTime(8, 30), Qt::UTC), now), "Jan 4");
    EXPECT_EQ(deskAlertWhen(std::nullopt, now), "");
}

WatchlistItem alertItem(const char *list, const char *symbol, AlertType type, const char *value, bool triggered = false)
{
    WatchlistItem item
        = WatchlistItem::of(QString::fromLatin1(list), QString::fromLatin1(symbol), QStringLiteral("Name"));
    item.alertEnabled = true;
    item.alertType = type;
    item.alertValue = d(value);
    item.alertTriggered = triggered;
    // Differs from the live prices used below, so a row that reads 105 must have taken the live
    // one.
    item.lastTradedPrice = 90;
    return item;
}

StockModel liveStock(const char *symbol, double ltp)
{
    StockModel stock;
    stock.symbol = QString::fromLatin1(symbol);
    stock.companyName = QStringLiteral("Live ") + stock.symbol;
    stock.ltp = ltp;
    return stock;
}

// Joins key and status so that one comparison checks the order, the identity and the state of the
// rows shown.
QStringList keysOf(DeskStockAlertRows &rows)
{
    QStringList keys;
    for (const DeskStockAlertRow &row : rows.rowsModel()->rows())
        keys.append(row.key + u':' + row.status);
    return keys;
}

// Walks one alert through being listed, switched off, dropped by the server and switched on again.
// Row keys join list and symbol, so the same symbol in lists a and b makes two rows.
TEST(DeskStockAlertRows, SwitchedOffAlertsStayListed_PendingShowsAtOnce_SameSymbolTwiceIsTwoRows)
{
    DeskStockAlertRows rows;
    const QList<WatchlistItem> listed {alertItem("a", "NABIL", AlertType::priceAbove, "110"),
        alertItem("b", "NABIL", AlertType::priceBelow, "80", true),
        alertItem("a", "HBL", AlertType::volumeChange, "10000")};
    rows.setLists(listed, {liveStock("nabil", 105)}, true);
    EXPECT_EQ(keysOf(rows), (QStringList {"a_NABIL:active", "b_NABIL:triggered", "a_HBL:active"}));
    const DeskStockAlertRow first = rows.rowsModel()->rows().first();
    EXPECT_EQ(first.name, "Live nabil") << "the live stock is found whatever the case";
    EXPECT_EQ(first.price, 105.0);
    EXPECT_EQ(first.distance.percentText(), "4.8%");
    // An alert that has fired gets -2, ahead of the -1 of a level merely reached and of the zero
    // or more of those still to go. A row without a known distance has no key.
    EXPECT_EQ(rows.rowsModel()->rows()[1].distanceKey, -2.0) << "hit alerts sort first";
    EXPECT_EQ(rows.rowsModel()->rows()[2].closeness, "-") << "a volume alert without a live stock";
    EXPECT_EQ(rows.rowsModel()->rows()[2].distanceKey, std::nullopt);

    // Switched off: pending at once, then kept once the server stops listing it.
    rows.markPending("a_NABIL", false);
    // markPending() shows the new status at once; keepOff() holds a copy of the row, which the
    // next setLists() no longer contains. The kept copy follows the listed rows, so a_NABIL moves
    // from first to last.
    rows.keepOff("a_NABIL");
    EXPECT_EQ(keysOf(rows).first(), "a_NABIL:off");
    rows.setLists({listed[1], listed[2]}, {liveStock("NABIL", 105)}, true);
    rows.clearPending("a_NABIL");
    EXPECT_EQ(keysOf(rows), (QStringList {"b_NABIL:triggered", "a_HBL:active", "a_NABIL:off"}));
    EXPECT_EQ(rows.counts().value("off").toInt(), 1);
    EXPECT_EQ(rows.counts().value("all").toInt(), 3);

    rows.setStatus(QStringLiteral("off"));
    EXPECT_EQ(keysOf(rows), QStringList {"a_NABIL:off"});
    // total() ignores the filter: one row is shown, but three exist.
    EXPECT_EQ(rows.total(), 3);
    rows.clearFilters();
    rows.setQuery(QStringLiteral("  live hb "));
    EXPECT_EQ(rows.shown(), 0) << "the query is trimmed, not split";
    rows.setQuery(QStringLiteral(" hbl "));
    EXPECT_EQ(keysOf(rows), QStringList {"a_HBL:active"});
    rows.clearFilters();

    // Switched on again: the server lists it, the kept copy goes.
    rows.markPending("a_NABIL", true);
    // The server does not list the alert yet, so this is the kept copy showing its pending status.
    EXPECT_EQ(keysOf(rows).last(), "a_NABIL:active");
    // Drops the kept copy before the new list brings the same alert, leaving three rows and not
    // four.
    rows.forget("a_NABIL");
    rows.setLists(listed, {}, true);
    rows.clearPending("a_NABIL");
    EXPECT_EQ(rows.total(), 3) << "listed once";

    // The last argument says whether the list has arrived. Without it the counts are empty, which
    // differs from a list that arrived with nothing in it.
    rows.setLists({}, {}, false);
    EXPECT_TRUE(rows.counts().isEmpty()) << "no counts before the list";
}

// Another search or status lays the list out afresh, so a view starts at its
// first match; a new price under the same filter keeps the view in place.
TEST(DeskStockAlertRows, ANewFilterResetsTheRows_ANewPriceDoesNot)
{
    DeskStockAlertRows rows;
    const QList<WatchlistItem> listed {
        alertItem("a", "NABIL", AlertType::priceAbove, "110"), alertItem("a", "HBL", AlertType::priceBelow, "80")};
    rows.setLists(listed, {liveStock("NABIL", 105)}, true);
    // Attached after the first setLists(), so that filling the list does not count. The three
    // calls below reset the model once each; clearFilters() drops both the query and the status in
    // a single reset.
    QSignalSpy resets(rows.rowsModel(), &QAbstractItemModel::modelReset);
    rows.setQuery(QStringLiteral("hbl"));
    rows.setStatus(QStringLiteral("active"));
    rows.clearFilters();
    EXPECT_EQ(resets.count(), 3);
    // Same alerts under the same filter with a new price: the row takes 107 in place, without a
    // reset.
    rows.setLists(listed, {liveStock("NABIL", 107)}, true);
    EXPECT_EQ(resets.count(), 3) << "a price change is no new list";
    EXPECT_EQ(rows.rowsModel()->rows().first().price, 107.0);
}

} // namespace
