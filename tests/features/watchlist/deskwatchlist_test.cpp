/*
 * Tests the desk watchlist in two layers. The free functions that fit columns, build rows, sort,
 * label and count are given values directly. The view is fed by notifiers over a repository whose
 * replies are held until the test releases them, so its state can be read between a request and
 * its answer. The notifiers are chained: the lists lead to a selected list, and that to its items.
 * Hence the tests answer the lists before the items.
 */
#include "features/watchlist/deskwatchlist.h"
#include "features/watchlist/watchlistnotifiers.h"
#include "features/watchlist/watchlistrepository.h"

#include "asynctesting.h"
#include "core/errors/appexception.h"
#include "heldcalls.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace tessaron;

namespace {

// Quantity, value and change are derived from the price, so ordering by price also orders volume
// and turnover. A price of 100 at 2 percent gives a change of 2, a quantity of 1000 and a value of
// 100000.
StockModel stockOf(const char *symbol, double ltp, double percent, const char *sector = "")
{
    StockModel s;
    s.symbol = QString::fromLatin1(symbol);
    s.companyName = s.symbol + " Company";
    s.sectorName = QString::fromLatin1(sector);
    s.ltp = ltp;
    s.change = ltp * percent / 100;
    s.changePercent = percent;
    s.totalTradeQuantity = qint64(ltp * 10);
    s.totalTradeValue = ltp * 1000;
    return s;
}

// Items belong to list "w1", the id the view tests give their list. The alert flag and type are
// set together, so an item is never enabled with type none; no alert value is set here.
WatchlistItem itemOf(const char *symbol, bool alert = false)
{
    WatchlistItem item = WatchlistItem::of(QStringLiteral("w1"), QString::fromLatin1(symbol), QStringLiteral("Item"));
    item.alertEnabled = alert;
    item.alertType = alert ? AlertType::priceAbove : AlertType::none;
    return item;
}

QStringList symbolsOf(const QList<DeskWatchlistRow> &rows)
{
    QStringList out;
    for (const DeskWatchlistRow &row : rows)
        out.append(row.symbol);
    return out;
}

// Reads held, favourite writes held too; the rest recorded.
class HeldRepository : public WatchlistRepository {
public:
    // Each kind of call has its own queue. A test answers or fails a call by its index within that
    // kind, starting at 0.
    QCoro::Task<QList<Watchlist>> getWatchlists() override { return lists.call(); }
    QCoro::Task<QList<WatchlistItem>> getWatchlistItems(QString) override { return items.call(); }
    QCoro::Task<> toggleFavorite(QString, QString symbol, bool isFavorite) override
    {
        // Recorded before the reply is held, so a test can see the write while it is still
        // pending.
        writes.append(symbol + (isFavorite ? " on" : " off"));
        return stars.call();
    }

    test::HeldCalls<QList<Watchlist>> lists;
    test::HeldCalls<QList<WatchlistItem>> items;
    test::HeldCalls<void> stars;
    QStringList writes;
};

} // namespace

TEST(DeskWatchlist, ColumnGroupsJoinAtTheirWidths_AndTheSlackGoesToStockFirst)
{
    // stockExtra is the slack added to the Stock column, and extra is what each numeric column
    // gets of the rest.
    struct Case {
        double width;
        QStringList groups;
        double stockExtra;
        double extra;
    };
    // Groups join in a fixed order, each at the width where it fits whole: 468 for the fixed
    // columns, then 72 more for "ch" (540), 80 for "vol" (620), 104 for "alert" (724) and so on up
    // to 1172. What is left over is slack, so 539 leaves 539 - 468 = 71. A width below 468, such
    // as 300, gives no slack rather than a negative one.
    const QList<Case> cases {
        {468, {}, 0, 0}, // the fixed columns; Stock gets its 180, nothing is spread
        {539, {}, 71, 0},
        {540, {"ch"}, 0, 0}, // no slack left
        {619, {"ch"}, 79, 0}, // "vol" does not fit: nothing later is tried
        {620, {"ch", "vol"}, 0, 0},
        {720, {"ch", "vol"}, 100, 0}, // a slack of 100 all to Stock
        {724, {"ch", "vol", "alert"}, 0, 0},
        {880, {"ch", "vol", "alert", "hl"}, 0, 0},
        {968, {"ch", "vol", "alert", "hl", "prev"}, 0, 0},
        {1060, {"ch", "vol", "alert", "hl", "prev", "turnover"}, 0, 0},
        {1172, {"ch", "vol", "alert", "hl", "prev", "turnover", "range"}, 0, 0},
        // A slack of 180: Stock 120, 60 over nine numeric columns (High and Low are two).
        {1352, {"ch", "vol", "alert", "hl", "prev", "turnover", "range"}, 120, 60.0 / 9},
        {300, {}, 0, 0},
    };
    for (const Case &c : cases) {
        const DeskWatchlistFit fit = deskWatchlistFit(c.width);
        EXPECT_EQ(fit.groups, c.groups) << c.width;
        EXPECT_DOUBLE_EQ(fit.stockExtra, c.stockExtra) << c.width;
        EXPECT_DOUBLE_EQ(fit.extra, c.extra) << c.width;
    }
}

TEST(DeskWatchlist, RowTakesTheLiveQuote_ElseTheItems_AndWithoutAPriceCountsNowhere)
{
    // A price of 0 with no percent stands for an item that was never quoted.
    WatchlistItem stale = itemOf("OLD");
    stale.lastTradedPrice = 0;
    stale.changePercent = std::nullopt;
    stale.sector = QStringLiteral("Hydro Power");
    // The null pointer means that the live list has no quote for this symbol, so name and sector
    // come from the item.
    const DeskWatchlistRow none = deskWatchlistRow(stale, nullptr, false);
    EXPECT_FALSE(none.hasPrice);
    EXPECT_FALSE(none.live);
    EXPECT_EQ(none.name, "Item");
    EXPECT_EQ(none.sector, "Hydro Power");
    // "No Change" is among the refusals: a missing percent must not be read as 0.
    for (const char *status : {"Positive", "Negative", "No Change", "Favorites", "With Alerts"})
        EXPECT_FALSE(deskWatchlistStatusMatches(none, QString::fromLatin1(status))) << status;
    EXPECT_TRUE(deskWatchlistStatusMatches(none, "No Data"));
    EXPECT_TRUE(deskWatchlistStatusMatches(none, "All Status"));
    EXPECT_TRUE(deskWatchlistStatusMatches(none, "Something new")) << "an unknown value keeps every row";
    const DeskWatchlistStats stats = deskWatchlistStats({none});
    // Without a priced row there is nothing to average, so the average is empty, and best is an
    // index with -1 for none.
    EXPECT_EQ(stats.up + stats.down + stats.unchanged, 0);
    EXPECT_FALSE(stats.average.has_value());
    EXPECT_EQ(stats.best, -1);

    // The item's own price serves a stock the live list lacks; a live 0 falls back too.
    WatchlistItem priced = itemOf("NABIL");
    priced.lastTradedPrice = 500;
    priced.high = 510;
    // The quote exists but its price and high are 0, so the item's 500 and 510 are used. The name
    // still comes from the quote, which shows that the fallback works field by field.
    StockModel zero = stockOf("NABIL", 0, 0);
    zero.highPrice = 0;
    const DeskWatchlistRow fallback = deskWatchlistRow(priced, &zero, true);
    EXPECT_TRUE(fallback.hasPrice);
    EXPECT_EQ(fallback.ltp, 500);
    EXPECT_EQ(fallback.high, 510);
    EXPECT_EQ(fallback.name, "NABIL Company");
    EXPECT_TRUE(fallback.starred);

    StockModel ranged = stockOf("NABIL", 550, 1);
    ranged.fiftyTwoWeekLow = 500;
    ranged.fiftyTwoWeekHigh = 600;
    // The position is the price's share of the year's range: (550 - 500) / (600 - 500) = 0.5.
    EXPECT_DOUBLE_EQ(*deskWatchlistRow(priced, &ranged, false).yearPosition, 0.5);
    // With both bounds at 500 the range is 0 and the division has no meaning, so the position is
    // left empty.
    ranged.fiftyTwoWeekHigh = 500;
    EXPECT_FALSE(deskWatchlistRow(priced, &ranged, false).yearPosition) << "no high above the low";
}

TEST(DeskWatchlist, SortPutsRowsWithoutAKeyLast_InEitherDirection_TiesBySymbol)
{
    const StockModel a = stockOf("AAA", 100, 2);
    const StockModel b = stockOf("BBB", 300, 2);
    const StockModel d = stockOf("DDD", 200, -1);
    // By stockOf the quantities are 1000 for AAA, 3000 for BBB and 2000 for DDD. CCC has no quote
    // and so no key for the price, volume, turnover and percent columns.
    QList<DeskWatchlistRow> rows {
        deskWatchlistRow(itemOf("DDD", true), &d, false),
        deskWatchlistRow(itemOf("CCC"), nullptr, false), // not in the stock list, no price
        deskWatchlistRow(itemOf("BBB"), &b, false),
        deskWatchlistRow(itemOf("AAA", true), &a, false),
    };
    struct Case {
        DeskWatchlistCol col;
        bool ascending;
        QStringList order;
    };
    // Reversing a finished ascending sort would not pass: CCC has to stay last and ties have to
    // stay A to Z in both directions. The alert and stock columns have a key for every row, so
    // there CCC sorts among the others. Ascending by alert puts the rows with an alert first.
    const QList<Case> cases {
        {DeskWatchlistCol::vol, false, {"BBB", "DDD", "AAA", "CCC"}},
        {DeskWatchlistCol::vol, true, {"AAA", "DDD", "BBB", "CCC"}},
        {DeskWatchlistCol::turnover, true, {"AAA", "DDD", "BBB", "CCC"}},
        {DeskWatchlistCol::ltp, true, {"AAA", "DDD", "BBB", "CCC"}},
        {DeskWatchlistCol::chPct, false, {"AAA", "BBB", "DDD", "CCC"}}, // equal keys A to Z
        {DeskWatchlistCol::chPct, true, {"DDD", "AAA", "BBB", "CCC"}},
        {DeskWatchlistCol::alert, true, {"AAA", "DDD", "BBB", "CCC"}},
        {DeskWatchlistCol::alert, false, {"BBB", "CCC", "AAA", "DDD"}},
        {DeskWatchlistCol::stock, false, {"DDD", "CCC", "BBB", "AAA"}},
    };
    for (const Case &c : cases) {
        // Sorting works in place, so each case starts from a fresh copy of the same order.
        QList<DeskWatchlistRow> sorted = rows;
        deskWatchlistSort(sorted, c.col, c.ascending);
        EXPECT_EQ(symbolsOf(sorted), c.order) << deskWatchlistColName(c.col).toStdString() << " " << c.ascending;
    }
}

TEST(DeskWatchlist, ShortLabelsAndAsOfTexts)
{
    struct Case {
        AlertType type;
        std::optional<double> value;
        QString label;
    };
    // Whole numbers lose their decimals and others get two places. Digits are grouped the Indian
    // way, so 123456 reads 1,23,456. Volume is shortened, 10000 becoming 10.0 K. Without a value,
    // or with type none, the label invites the user to set an alert, even if a value of 5 is still
    // there.
    const QList<Case> cases {
        {AlertType::priceAbove, 500, "Above 500"},
        {AlertType::priceBelow, 450.5, "Below 450.50"},
        {AlertType::priceAbove, 123456, "Above 1,23,456"},
        {AlertType::percentageChange, 5, "Moves 5%"},
        {AlertType::percentageChange, 2.5, "Moves 2.50%"},
        {AlertType::volumeChange, 10000, "Vol 10.0 K"},
        {AlertType::priceAbove, std::nullopt, "Set alert"},
        {AlertType::none, 5, "Set alert"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(deskAlertShortLabel(c.type, c.value), c.label) << c.label.toStdString();

    // The flag chooses between the time and the date of the same text. A text that holds no such
    // parts comes back trimmed and whole, whatever the flag.
    EXPECT_EQ(deskAsOfLabel("Dec 29, 2026, 2:45 PM", true), "2:45 PM");
    EXPECT_EQ(deskAsOfLabel("Dec 29, 2026, 2:45 PM", false), "Dec 29, 2026");
    EXPECT_EQ(deskAsOfLabel("  As of close  ", true), "As of close");
    EXPECT_EQ(deskAsOfLabel("   ", false), "");
}

TEST(DeskWatchlist, StatsCountTheWholeList_BestFirstOnTies_WorstOnlyWhenAnother)
{
    // UP and UP2 tie at 3 percent, so best depends on which comes first in the list.
    const StockModel up = stockOf("UP", 100, 3);
    const StockModel up2 = stockOf("UP2", 100, 3);
    const StockModel down = stockOf("DN", 100, -2);
    const StockModel flat = stockOf("FL", 100, 0);
    WatchlistItem starred = itemOf("UP2", true);
    // NONE has no price: it counts in the total of 5 but not in up, down, unchanged or the
    // average.
    const QList<DeskWatchlistRow> rows {deskWatchlistRow(itemOf("UP"), &up, false),
        deskWatchlistRow(starred, &up2, true), deskWatchlistRow(itemOf("DN"), &down, false),
        deskWatchlistRow(itemOf("FL"), &flat, false), deskWatchlistRow(itemOf("NONE"), nullptr, false)};
    const DeskWatchlistStats s = deskWatchlistStats(rows);
    EXPECT_EQ(s.total, 5);
    EXPECT_EQ(s.starred, 1);
    EXPECT_EQ(s.withAlert, 1);
    EXPECT_EQ(s.up, 2);
    EXPECT_EQ(s.down, 1);
    EXPECT_EQ(s.unchanged, 1);
    // (3 + 3 - 2 + 0) / 4 = 1. Dividing by all five rows would give 0.8.
    EXPECT_DOUBLE_EQ(*s.average, 1.0);
    // best and worst are indexes into the list that was passed in, so they mean nothing for a list
    // in another order.
    EXPECT_EQ(rows[s.best].symbol, "UP");
    EXPECT_EQ(rows[s.worst].symbol, "DN");
    const DeskWatchlistStats one = deskWatchlistStats({rows[0]});
    EXPECT_EQ(one.best, one.worst) << "one priced row: Best alone (the view drops Worst)";
}

TEST(DeskWatchlist, AStarShowsAtOnce_AndAHeldRefusalPutsItBack)
{
    HeldRepository repo;
    WatchlistsNotifier lists {repo};
    SelectedWatchlistIdNotifier selection {lists};
    WatchlistNotifier items {repo, selection};
    Watchlist w;
    w.id = QStringLiteral("w1");
    w.name = QStringLiteral("Banks");
    // The lists come first, because the item request depends on the list they select.
    repo.lists.answer(0, {w});
    repo.items.answer(0, {itemOf("NABIL"), itemOf("HBL")});
    DeskWatchlistView view;
    view.setSelection(&selection);
    view.setItems(&items);
    ASSERT_TRUE(view.available());
    ASSERT_EQ(view.total(), 2);

    // Started but not waited for: the task has sent its write and now hangs on the held reply,
    // which lets the next lines see the star before the server has spoken.
    auto refused = view.toggleStarTask(QStringLiteral("NABIL"));
    EXPECT_TRUE(view.allRows()[0].starred) << "the star shows before the server answers";
    EXPECT_EQ(repo.writes, QStringList {"NABIL on"});
    // Set while the write is still pending, so the filter has to read the overridden star and not
    // the item's own.
    view.setStatus(QStringLiteral("Favorites"));
    EXPECT_EQ(view.visibleSymbols(), QStringList {"NABIL"}) << "filters read the shown star";
    // Releases the first star call with an error. The task hands the message back as its result
    // instead of throwing, so the caller can show it.
    repo.stars.fail(0, AppException(AppExceptionKind::unknown, QStringLiteral("Couldn't save the star")));
    EXPECT_EQ(test::waitFor(std::move(refused)), "Couldn't save the star");
    EXPECT_FALSE(view.allRows()[0].starred) << "undone after the refusal";
    EXPECT_TRUE(view.visibleSymbols().isEmpty());

    // Saved: the override holds through the reload's loading and goes once the item agrees.
    view.setStatus(QStringLiteral("All Status"));
    auto saved = view.toggleStarTask(QStringLiteral("HBL"));
    // Index 1, as the refused call was number 0.
    repo.stars.answer(1);
    EXPECT_EQ(test::waitFor(std::move(saved)), "");
    EXPECT_TRUE(view.allRows()[1].starred) << "kept while the list reloads";
    // Until this reply arrives the loaded item still says unstarred, and dropping the override on
    // success alone would make the star flicker off.
    WatchlistItem hbl = itemOf("HBL");
    hbl.isFavorite = true;
    // Answers the latest item request, the reload that followed the saved star.
    repo.items.answer(repo.items.last(), {itemOf("NABIL"), hbl});
    EXPECT_TRUE(view.allRows()[1].starred);
    // The refused star must not come back with the reloaded list.
    EXPECT_FALSE(view.allRows()[0].starred);
}

// An account with no list has nothing selected and nothing to load: its
// empty list shows. One whose lists are still coming, or failed, waits.
TEST(DeskWatchlist, AnAccountWithoutAListShowsItsEmptyList_OthersWaitForTheirList)
{
    Watchlist w;
    w.id = QStringLiteral("w1");
    // reply is kept as a function because it can run only once the notifiers and the view of its
    // own case exist.
    const struct {
        const char *name;
        std::function<void(HeldRepository &)> reply;
        bool available;
    } cases[] = {
        {"lists not answered yet", [](HeldRepository &) {}, false},
        {"no list at all", [](HeldRepository &repo) { repo.lists.answer(0, QList<Watchlist> {}); }, true},
        {"lists failed",
            [](HeldRepository &repo) {
                repo.lists.fail(0, AppException(AppExceptionKind::noInternet, QStringLiteral("offline")));
            },
            false},
        {"a list whose items are coming", [&](HeldRepository &repo) { repo.lists.answer(0, QList<Watchlist> {w}); },
            false},
        {"a list with no items",
            [&](HeldRepository &repo) {
                repo.lists.answer(0, QList<Watchlist> {w});
                repo.items.answer(0, QList<WatchlistItem> {});
            },
            true},
    };
    for (const auto &c : cases) {
        HeldRepository repo;
        WatchlistsNotifier lists {repo};
        SelectedWatchlistIdNotifier selection {lists};
        WatchlistNotifier items {repo, selection};
        DeskWatchlistView view;
        view.setSelection(&selection);
        view.setItems(&items);
        // The view needs the lists notifier to tell an account without lists from one whose lists
        // are still coming; the selection is empty in both.
        view.setLists(&lists);
        c.reply(repo);
        EXPECT_EQ(view.available(), c.available) << c.name;
        // Failed lists leave the view waiting, not failed. The total is 0 in every case, so it is
        // available() that tells them apart.
        EXPECT_FALSE(view.failed()) << c.name;
        EXPECT_EQ(view.total(), 0) << c.name;
    }
}

// The selected stock's place among the visible rows follows a new order and
// the filters, and is told only when it moves.
TEST(DeskWatchlist, TheSelectedPlaceFollowsTheOrderAndTheFilters)
{
    HeldRepository repo;
    WatchlistsNotifier lists {repo};
    SelectedWatchlistIdNotifier selection {lists};
    WatchlistNotifier items {repo, selection};
    Watchlist w;
    w.id = QStringLiteral("w1");
    repo.lists.answer(0, {w});
    // No live quotes are given to this view, so the rows take price and percent from the items.
    const auto priced = [](const char *symbol, double ltp, double change) {
        WatchlistItem item = itemOf(symbol);
        item.lastTradedPrice = ltp;
        item.changePercent = change;
        return item;
    };
    DeskWatchlistView view;
    view.setSelection(&selection);
    view.setItems(&items);
    // The view opens sorted by percent, high to low: NABIL 2, HBL 1, UPPER -1.
    repo.items.answer(0, {priced("UPPER", 300, -1), priced("NABIL", 500, 2), priced("HBL", 200, 1)});
    ASSERT_EQ(view.visibleSymbols(), QStringList({"NABIL", "HBL", "UPPER"}));
    // Created after the list has loaded, so the first layout is not counted.
    QSignalSpy moved(&view, &DeskWatchlistView::selectedIndexChanged);
    EXPECT_EQ(view.selectedIndex(), -1) << "nothing selected";
    view.setSelectedSymbol(QStringLiteral("HBL"));
    EXPECT_EQ(view.selectedIndex(), 1);

    // The steps build on each other and their order matters. Sorting by price gives NABIL 500,
    // UPPER 300, HBL 200, which moves HBL from 1 to 2. The text "nab" hides it, and clearing the
    // filter brings it back to 2 because the sort is kept.
    const struct {
        const char *step;
        std::function<void()> act;
        int index;
    } steps[] = {
        {"a new order", [&] { view.sortBy(QStringLiteral("ltp")); }, 2},
        {"the same order again", [&] { view.rebuild(); }, 2},
        {"a filter hiding it", [&] { view.setQuery(QStringLiteral("nab")); }, -1},
        {"the filter cleared", [&] { view.clearFilters(); }, 2},
        {"a stock not in the list", [&] { view.setSelectedSymbol(QStringLiteral("NICA")); }, -1},
        {"none", [&] { view.setSelectedSymbol(QString()); }, -1},
    };
    // Starts at 1, the place HBL took above.
    int previous = view.selectedIndex();
    for (const auto &step : steps) {
        moved.clear();
        step.act();
        EXPECT_EQ(view.selectedIndex(), step.index) << step.step;
        // A signal is due only if the index differs from the step before. The last two steps both
        // give -1, so going from an unlisted stock to none stays silent.
        EXPECT_EQ(moved.count(), step.index != previous ? 1 : 0) << step.step;
        previous = step.index;
    }
}

TEST(DeskWatchlist, ViewFiltersBySectorAndText_ResetsAGoneSector_AndTheSortFlips)
{
    HeldRepository repo;
    WatchlistsNotifier lists {repo};
    SelectedWatchlistIdNotifier selection {lists};
    WatchlistNotifier items {repo, selection};
    Watchlist w;
    w.id = QStringLiteral("w1");
    repo.lists.answer(0, {w});
    WatchlistItem hydro = itemOf("UPPER");
    hydro.sector = QStringLiteral("Hydro Power");
    hydro.lastTradedPrice = 300;
    hydro.changePercent = -1;
    WatchlistItem bank = itemOf("NABIL");
    bank.sector = QStringLiteral("Commercial Banks");
    bank.lastTradedPrice = 500;
    bank.changePercent = 2;
    WatchlistItem bank2 = itemOf("HBL");
    bank2.sector = QStringLiteral("Commercial Banks");
    bank2.lastTradedPrice = 200;
    bank2.changePercent = 1;
    DeskWatchlistView view;
    view.setSelection(&selection);
    // Wired before the items are answered, so the view has to pick the list up from the notifier's
    // change.
    view.setItems(&items);
    EXPECT_FALSE(view.available()) << "nothing before the list has loaded";
    repo.items.answer(0, {hydro, bank, bank2});
    ASSERT_TRUE(view.available());
    EXPECT_EQ(view.visibleSymbols(), QStringList({"NABIL", "HBL", "UPPER"})) << "Ch % high to low first";
    // Three stocks in two sectors give two options, one for each distinct sector.
    EXPECT_EQ(view.sectorOptions().size(), 2);
    EXPECT_EQ(view.sectorOptions()[0].toMap()["value"], "Commercial Banks") << "code-unit order";

    view.setSector(QStringLiteral("Hydro Power"));
    EXPECT_EQ(view.visibleSymbols(), QStringList {"UPPER"});
    // Cleared first, as sector and text narrow the list together and NABIL is not in Hydro Power.
    view.setSector(QString());
    // The text is trimmed and matched without regard to case, so "  nab " finds NABIL.
    view.setQuery(QStringLiteral("  nab "));
    EXPECT_EQ(view.visibleSymbols(), QStringList {"NABIL"});
    view.clearFilters();
    EXPECT_EQ(view.visibleCount(), 3);

    // A newly chosen column starts in its own direction, high to low for prices and A to Z for
    // stocks. Choosing the same column again flips it.
    view.sortBy(QStringLiteral("ltp"));
    EXPECT_EQ(view.visibleSymbols(), QStringList({"NABIL", "UPPER", "HBL"})) << "LTP high to low first";
    view.sortBy(QStringLiteral("ltp"));
    EXPECT_EQ(view.visibleSymbols(), QStringList({"HBL", "UPPER", "NABIL"}));
    view.sortBy(QStringLiteral("stock"));
    EXPECT_EQ(view.visibleSymbols(), QStringList({"HBL", "NABIL", "UPPER"})) << "Stock A to Z first";

    // The reload below takes away UPPER, the sector's one stock. Keeping the filter would leave an
    // empty table with a sector that is no longer offered, so the view drops it and shows both
    // banks.
    view.setSector(QStringLiteral("Hydro Power"));
    items.reloadItems(true);
    repo.items.answer(repo.items.last(), {bank, bank2});
    EXPECT_EQ(view.sector(), "") << "the chosen sector's last stock went";
    EXPECT_EQ(view.visibleCount(), 2);
}

// Another search, status or sector lays the rows out afresh, so a view starts
// at its first match; a reloaded list under the same filters is diffed.
TEST(DeskWatchlist, ANewFilterResetsTheRows_AReloadedListDoesNot)
{
    HeldRepository repo;
    WatchlistsNotifier lists {repo};
    SelectedWatchlistIdNotifier selection {lists};
    WatchlistNotifier items {repo, selection};
    Watchlist w;
    w.id = QStringLiteral("w1");
    repo.lists.answer(0, {w});
    const auto itemIn = [](const char *symbol, const char *sector, double ltp) {
        WatchlistItem item = itemOf(symbol);
        item.sector = QString::fromLatin1(sector);
        item.lastTradedPrice = ltp;
        return item;
    };
    const WatchlistItem hydro = itemIn("UPPER", "Hydro Power", 300);
    const WatchlistItem bank = itemIn("NABIL", "Commercial Banks", 500);
    DeskWatchlistView view;
    view.setSelection(&selection);
    view.setItems(&items);
    repo.items.answer(0, {hydro, bank, itemIn("HBL", "Commercial Banks", 200)});
    ASSERT_EQ(view.visibleCount(), 3);
    // Counts from here, so the resets of the first load are left out.
    QSignalSpy resets(view.rowModel(), &QAbstractItemModel::modelReset);
    // Four filter changes make four resets: text set, text cleared, sector set, and clearFilters
    // taking the sector away.
    view.setQuery(QStringLiteral("nab"));
    view.setQuery(QString());
    view.setSector(QStringLiteral("Commercial Banks"));
    view.clearFilters();
    EXPECT_EQ(resets.count(), 4);

    items.reloadItems(true);
    // The same three stocks, with HBL's price going from 200 to 210, are updated in place. A reset
    // here would throw a reader back to the top on each reload.
    repo.items.answer(repo.items.last(), {hydro, bank, itemIn("HBL", "Commercial Banks", 210)});
    EXPECT_EQ(view.visibleCount(), 3);
    EXPECT_EQ(resets.count(), 4) << "a reload is no new list";

    // Choosing the sector is the fifth reset. The reload without UPPER, which makes the view drop
    // the sector, is the sixth.
    view.setSector(QStringLiteral("Hydro Power"));
    items.reloadItems(true);
    repo.items.answer(repo.items.last(), {bank, itemIn("HBL", "Commercial Banks", 210)});
    EXPECT_EQ(view.sector(), "");
    EXPECT_EQ(resets.count(), 6) << "the gone sector's filter giving way is a new list too";
}
