/*
 * Drives the watchlist and alert notifiers over in-memory repositories and checks what they show,
 * what they write and which late answers they ignore. Many tests use a repository whose reads stay
 * pending until the test answers them by number, counted from 0 in call order. Building the lists
 * notifier or the alert notifier already starts a read, so answer 0 belongs to construction and
 * higher numbers to the reloads a test causes. The lists feed the selection, and the selection
 * decides whose items are loaded. Later tests cover the table's join, the base class's own
 * gathering of alerts, and sign-out through a provider container.
 */
#include "features/auth/signout.h"
#include "features/watchlist/watchlistnotifiers.h"
#include "features/watchlist/watchlistproviders.h"
#include "features/watchlist/watchlistrepository.h"
#include "features/watchlist/watchlisttable.h"

#include "asynctesting.h"
#include "core/errors/appexception.h"
#include "destroyedinplace.h"
#include "heldcalls.h"

#include <functional>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

Watchlist named(QString id, QString name, bool isDefault = false)
{
    Watchlist w;
    w.id = std::move(id);
    w.name = std::move(name);
    w.isDefault = isDefault;
    return w;
}

// The repository with its reads held and its writes recorded.
class HeldWatchlists : public WatchlistRepository {
public:
    // Stays pending until the test calls lists.answer with this call's number, which lets a test
    // look at the state while a read is out.
    QCoro::Task<QList<Watchlist>> getWatchlists() override { return lists.call(); }
    QCoro::Task<QList<WatchlistItem>> getWatchlistItems(QString id) override
    {
        // Noted before the read is held, so a test can see which list was asked for without
        // answering it.
        itemLoads.append(id);
        return items.call();
    }
    QCoro::Task<QList<WatchlistItem>> getStockAlerts() override { return alerts.call(); }
    QCoro::Task<Watchlist> createWatchlist(QString name) override
    {
        // A QCoro task runs as soon as it is called, up to its first real wait. The write is
        // therefore on record before the test waits for the returned task, and several tests check
        // it at that point.
        writes.append("create " + name);
        co_return named("new", name);
    }
    QCoro::Task<> updateWatchlist(QString id, std::optional<QString> name, std::optional<bool> isDefault) override
    {
        // The word "default" appears when the flag was passed at all, true or false. A rename of
        // list 0 to Renamed reads "update 0 Renamed"; a call without a name shows "-" in its
        // place.
        writes.append("update " + id + " " + name.value_or("-") + (isDefault ? " default" : ""));
        // Fails after recording, so a refused write still counts as sent. The exception reaches
        // the caller when it awaits the task.
        if (failWrites)
            throw AppException(AppExceptionKind::unknown, "Failed to update watchlist: refused");
        co_return;
    }
    QCoro::Task<WatchlistItem> addWatchlistItem(WatchlistItem item) override
    {
        writes.append("add " + item.watchlistId + " " + item.symbol);
        // With the switch off the add finishes at once and hands the same item back. With it on,
        // the caller stays suspended until adds.answer supplies the item.
        if (holdAdds)
            co_return co_await adds.call();
        co_return item;
    }
    QCoro::Task<> deleteWatchlistItem(QString id, QString symbol) override
    {
        writes.append("delete " + id + " " + symbol);
        co_return;
    }
    QCoro::Task<> updateAlertSettings(
        QString id, QString symbol, bool enabled, AlertType type, std::optional<Decimal> value) override
    {
        writes.append(
            QStringLiteral("alert %1 %2 %3 %4 %5")
                .arg(id, symbol, enabled ? "on" : "off", alertTypeWire(type), value ? value->toString() : "-"));
        // The write is already recorded here, so a held alert write shows in the list while its
        // caller is still waiting.
        if (holdAlertWrites)
            co_await alertWrites.call();
    }

    test::HeldCalls<QList<Watchlist>> lists;
    test::HeldCalls<QList<WatchlistItem>> items;
    test::HeldCalls<QList<WatchlistItem>> alerts;
    test::HeldCalls<WatchlistItem> adds;
    bool holdAdds = false;
    test::HeldCalls<void> alertWrites;
    bool holdAlertWrites = false;
    QStringList itemLoads;
    QStringList writes;
    // Read by updateWatchlist alone; the other writes succeed whatever it says.
    bool failWrites = false;
};

// The name is the id in capitals, so list("a") is called "A" and a test can tell the two apart.
Watchlist list(const char *id, bool isDefault = false)
{
    return named(id, QString::fromLatin1(id).toUpper(), isDefault);
}

WatchlistItem item(const char *listId, const char *symbol, bool alert = false)
{
    WatchlistItem i = WatchlistItem::of(listId, symbol, QString());
    i.alertEnabled = alert;
    return i;
}

// Declaration order matters: each notifier takes references to members above it, so those must be
// built first and destroyed last. Building lists starts list read 0, while items asks for nothing
// until there is a selection.
struct Notifiers {
    HeldWatchlists repo;
    WatchlistsNotifier lists {repo};
    SelectedWatchlistIdNotifier selection {lists};
    WatchlistNotifier items {repo, selection};
};

TEST(WatchlistNotifiers, FirstListIsSelected_AndItsItemsLoad_NoListsLeaveNothingSelected)
{
    Notifiers n;
    EXPECT_FALSE(n.selection.hasSelection());
    EXPECT_TRUE(n.repo.itemLoads.isEmpty()) << "no selection, no item request";
    // Answering resumes the waiting notifier within the call, so the selection and the item
    // request it causes can be checked on the next lines. The default is placed second on purpose,
    // since a rule preferring it would pick "b".
    n.repo.lists.answer(0, {list("a"), list("b", true)});
    EXPECT_EQ(n.selection.selectedIdText(), "a") << "the first in the server's order, default or not";
    EXPECT_EQ(n.selection.selectedName(), "A");
    ASSERT_EQ(n.repo.itemLoads, QStringList {"a"});
    n.repo.items.answer(0, {item("a", "NABIL")});
    EXPECT_EQ(n.items.items().size(), 1);

    Notifiers empty;
    empty.repo.lists.answer(0, {});
    EXPECT_FALSE(empty.selection.hasSelection());
    EXPECT_TRUE(empty.items.items().isEmpty());
    // With no list there is no item read to wait for, so a loading state left on here would never
    // end.
    EXPECT_FALSE(empty.items.loading());
}

// Item reads are numbered across the whole test: 0 is the first load, 1 the loading reload, 2 the
// reload after the delete, 3 another reload and 4 the load for list "b". Answering 2 before 1 and
// 4 before 3 makes the older answer arrive last.
TEST(WatchlistNotifiers, OverlappingItemLoads_TheNewestWins_SoARemovedRowNeverReturns)
{
    Notifiers n;
    n.repo.lists.answer(0, {list("a")});
    n.repo.items.answer(0, {item("a", "NABIL"), item("a", "HBL")});

    // The removal's quiet reload starts after a loading reload was already out.
    n.items.reloadItems(true);
    // The delete finishes although its reload, read 2, is still unanswered, so waiting for it here
    // does not hang.
    test::waitFor(n.items.deleteWatchlistItem("a", "HBL"));
    EXPECT_EQ(n.items.items().size(), 2) << "a delete keeps the rows on screen until the reload";
    EXPECT_FALSE(n.items.loading() && n.items.items().isEmpty());
    n.repo.items.answer(2, {item("a", "NABIL")});
    n.repo.items.answer(1, {item("a", "NABIL"), item("a", "HBL")});
    ASSERT_EQ(n.items.items().size(), 1) << "the older answer is dropped";
    EXPECT_EQ(n.items.items()[0].symbol, "NABIL");

    // Another list selected while this one loads: the old answer never shows.
    n.items.reloadItems(true);
    // Changing the list empties the rows at once, unlike a reload of the same list, so rows of "a"
    // are not shown under "b" while read 4 is out.
    n.selection.select("b");
    EXPECT_TRUE(n.items.items().isEmpty());
    n.repo.items.answer(4, {item("b", "NICA")});
    n.repo.items.answer(3, {item("a", "NABIL")});
    ASSERT_EQ(n.items.items().size(), 1);
    EXPECT_EQ(n.items.items()[0].watchlistId, "b");
}

TEST(WatchlistNotifiers, AddGoesToTheSelectedList_AndWithoutOneSaysToCreateAListFirst)
{
    Notifiers none;
    none.repo.lists.answer(0, {});
    // The item names list "x", but the selection decides, and there is none. The add reports false
    // and nothing reaches the repository.
    EXPECT_FALSE(test::waitFor(none.items.addWatchlistItem(item("x", "NABIL"))));
    EXPECT_TRUE(none.repo.writes.isEmpty());
    // What the page shows; the add flow used to claim " added to watchlist".
    EXPECT_EQ(test::waitFor(none.items.addSymbol("NABIL", "Nabil Bank")), "Create a watchlist first");

    Notifiers n;
    n.repo.lists.answer(0, {list("a"), list("b")});
    n.repo.items.answer(0, {});
    EXPECT_TRUE(test::waitFor(n.items.addWatchlistItem(item("b", "NABIL"))));
    EXPECT_EQ(n.repo.writes, QStringList {"add a NABIL"}) << "the selected list, whatever the item named";
    // Item read 1 has been started by the add and is left unanswered, so the loading state can
    // still be seen here.
    EXPECT_TRUE(n.items.loading()) << "an add reloads with the loading state";
}

// The server answers an add later, as over the network: the page's add flow
// resumes when it does (this compiler once freed the waiting step first).
TEST(WatchlistNotifiers, AnAddAnsweredLater_EndsTheAddFlow)
{
    Notifiers n;
    n.repo.holdAdds = true;
    n.repo.lists.answer(0, {list("a")});
    n.repo.items.answer(0, {});
    QCoro::Task<QString> adding = n.items.addSymbol("NABIL", "Nabil Bank");
    // One held add shows that the flow really is suspended inside the repository call. Had it
    // finished already, the answer below would not test the resume.
    ASSERT_EQ(n.repo.adds.waiting(), 1);
    n.repo.adds.answer(0, item("a", "NABIL"));
    EXPECT_EQ(test::waitFor(std::move(adding)), "");
    EXPECT_EQ(n.repo.writes, QStringList {"add a NABIL"});
}

// The limit is ten lists, counted from the lists last loaded. Nine allow one more; after the
// create, the answer to read 1 holds ten and the next create is refused before anything is sent.
TEST(WatchlistNotifiers, ListCommands_CheckNamesAndTheLimitFirst_AndAFailedRenameKeepsTheLists)
{
    Notifiers n;
    QList<Watchlist> nine;
    for (int i = 0; i < 9; ++i)
        nine.append(named(QString::number(i), "L" + QString::number(i)));
    n.repo.lists.answer(0, nine);
    EXPECT_TRUE(n.lists.canCreate());

    const struct {
        QString name;
        QString problem;
    } names[] = {
        {"", "Enter a watchlist name"},
        {"   ", "Enter a watchlist name"},
        {QString(31, u'x'), "A watchlist name has at most 30 characters"},
        {"  " + QString(30, u'x') + "  ", ""},
    };
    // Length is judged after trimming: the last name is 34 characters as typed and 30 once
    // trimmed, so it passes, while 31 without spaces does not. Three spaces trim to nothing and
    // count as no name.
    for (const auto &c : names)
        EXPECT_EQ(watchlistNameProblem(c.name), c.problem) << c.name.toStdString();

    // Not awaited yet, because the create finishes only after the list reload, which is held as
    // read 1. The write itself is already recorded, and waiting here before answering would hang.
    auto creating = n.lists.createWatchlist("  Banks  ");
    EXPECT_EQ(n.repo.writes, QStringList {"create Banks"}) << "sent trimmed";
    nine.append(named("new", "Banks"));
    n.repo.lists.answer(1, nine);
    EXPECT_EQ(test::waitFor(creating).id, "new");
    EXPECT_FALSE(n.lists.canCreate()) << "ten lists: no eleventh";
    try {
        test::waitFor(n.lists.createWatchlist("Eleventh"));
        ADD_FAILURE() << "an eleventh list is refused";
    } catch (const AppException &e) {
        // The refusal comes from the notifier as an exception whose message is the sentence for
        // the user.
        EXPECT_EQ(e.message(), "You can keep up to 10 watchlists; delete one to make room");
    }
    EXPECT_EQ(n.repo.writes.size(), 1) << "nothing sent for the eleventh";

    // Set after the create, so that only the rename meets the failure. It must leave "L0" in place
    // and start no reload.
    n.repo.failWrites = true;
    EXPECT_THROW(test::waitFor(n.lists.updateWatchlist("0", "Renamed")), AppException);
    EXPECT_EQ(n.lists.watchlists()->at(0).name, "L0");
    EXPECT_EQ(n.repo.lists.waiting(), 0) << "a failed write reloads nothing";
}

TEST(WatchlistNotifiers, DeletingTheSelectedList_MovesToTheDefaultOther_ElseTheFirstOther)
{
    Notifiers n;
    // When "a" goes, the others are b and c, and c wins as the default although b comes first.
    // When "c" goes, neither a nor b is a default, so the first, a, is taken.
    n.repo.lists.answer(0, {list("a"), list("b"), list("c", true)});
    EXPECT_EQ(n.selection.successorOf("a"), "c");
    EXPECT_EQ(n.selection.successorOf("c"), "a");
    Notifiers two;
    two.repo.lists.answer(0, {list("a", true)});
    EXPECT_EQ(two.selection.successorOf("a"), "") << "no other list";
}

TEST(AlertNotifier, AddAlert_UsesTheDefaultList_ElseTheFirst_AndNothingWithoutLists)
{
    // Each row gives the lists the server answers and the writes expected in order: first the
    // stock is added to the chosen list, then its alert is switched on there. In the first row the
    // default "b" wins over the earlier "a".
    const struct {
        QList<Watchlist> lists;
        QStringList writes;
    } cases[] = {
        {{list("a"), list("b", true)}, {"add b NABIL", "alert b NABIL on priceAbove 512.5"}},
        {{list("a"), list("b")}, {"add a NABIL", "alert a NABIL on priceAbove 512.5"}},
        {{}, {}},
    };
    for (const auto &c : cases) {
        HeldWatchlists repo;
        AlertNotifier alerts(repo);
        repo.alerts.answer(0, {});
        // addAlert reads the lists itself, and that read is held, so the task is kept and awaited
        // only after the answers below.
        auto adding = alerts.addAlert("NABIL", "Nabil", AlertType::priceAbove, *Decimal::fromString(u"512.5"));
        repo.lists.answer(0, c.lists);
        // Alert read 1 is the reload after a successful add. Without lists it is never made, so
        // there is nothing to answer.
        if (!c.lists.isEmpty())
            repo.alerts.answer(1, {item("a", "NABIL", true)});
        EXPECT_EQ(test::waitFor(adding), !c.lists.isEmpty()) << "no lists: reported as not added";
        EXPECT_EQ(repo.writes, c.writes);
        EXPECT_EQ(repo.alerts.count(), c.lists.isEmpty() ? 1 : 2) << "no lists: nothing reloaded";
    }

    HeldWatchlists repo;
    AlertNotifier alerts(repo);
    // Called while alert read 0, started by the constructor, is still out. The removal writes at
    // once and starts read 1, so two reads overlap and the older is answered last.
    auto removing = alerts.removeAlert("a", "NABIL");
    EXPECT_EQ(repo.writes, QStringList {"alert a NABIL off none -"});
    repo.alerts.answer(1, {});
    repo.alerts.answer(0, {item("a", "NABIL", true)});
    test::waitFor(removing);
    EXPECT_TRUE(alerts.alerts().isEmpty()) << "the first load's late answer is dropped";
}

// Adding or removing an alert, then going back at once: the notifier goes
// with the page, and what is still on its way takes no further step through
// what it left behind.
TEST(AlertNotifier, APageLeftMidWrite_TakesNoFurtherStep)
{
    // Each row stops a write at a different wait, destroys the notifier there and then lets the
    // wait end. The expected writes are those made before the page was left: none while reading
    // the lists, the add without its alert write, or the alert write without a reload.
    const struct {
        const char *leftWhile;
        bool holdAdds;
        bool holdAlertWrites;
        // The rows share one type without a result. addAlert gives a bool, so it is wrapped in a
        // coroutine that drops it, while removeAlert can be returned as it is.
        std::function<QCoro::Task<>(AlertNotifier &)> write;
        std::function<void(HeldWatchlists &)> answer;
        QStringList writes;
    } cases[] = {
        {"reading the lists", false, false,
            [](AlertNotifier &a) -> QCoro::Task<> {
                co_await a.addAlert("NABIL", "Nabil", AlertType::priceAbove, Decimal::fromInt(500));
            },
            [](HeldWatchlists &r) { r.lists.answer(0, {list("a")}); }, {}},
        {"adding the stock", true, false,
            [](AlertNotifier &a) -> QCoro::Task<> {
                co_await a.addAlert("NABIL", "Nabil", AlertType::priceAbove, Decimal::fromInt(500));
            },
            [](HeldWatchlists &r) { r.adds.answer(0, item("a", "NABIL")); }, {"add a NABIL"}},
        {"removing the alert", false, true, [](AlertNotifier &a) { return a.removeAlert("a", "NABIL"); },
            [](HeldWatchlists &r) { r.alertWrites.answer(0); }, {"alert a NABIL off none -"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.leftWhile);
        HeldWatchlists repo;
        repo.holdAdds = c.holdAdds;
        repo.holdAlertWrites = c.holdAlertWrites;
        test::DestroyedInPlace<AlertNotifier> alerts(repo);
        // Settles the constructor's read first, so the count of 1 checked at the end stands for
        // that read alone.
        repo.alerts.answer(0, {});
        auto writing = c.write(*alerts);
        // An add comes after the list read, so that read must be answered before the flow reaches
        // the held add.
        if (c.holdAdds)
            repo.lists.answer(0, {list("a")});
        // From here the suspended coroutine outlives the notifier it belongs to. Swapping this
        // with the answer below would let the write carry on as usual and test nothing about
        // leaving.
        alerts.destroy();
        c.answer(repo);
        // The task must still finish; an abandoned write that never resumed would leave this wait
        // hanging.
        test::waitFor(std::move(writing));
        EXPECT_EQ(repo.writes, c.writes);
        EXPECT_EQ(repo.alerts.count(), 1) << "nothing is read again for a page that has gone";
        EXPECT_TRUE(alerts.untouched());
    }
}

// High and low are one above and one below the last price, so sorting by low gives the same order
// as sorting by ltp.
StockModel stock(const char *symbol, double ltp, double change, double percent)
{
    StockModel s;
    s.symbol = symbol;
    s.ltp = ltp;
    s.highPrice = ltp + 1;
    s.lowPrice = ltp - 1;
    s.change = change;
    s.changePercent = percent;
    return s;
}

QStringList symbolsOf(const QList<WatchlistRow> &rows)
{
    QStringList out;
    for (const WatchlistRow &row : rows)
        out.append(row.symbol);
    return out;
}

TEST(WatchlistTable, Join_KeepsListedSymbolsInStockOrder_AndSortsByTheColumn)
{
    const QList<StockModel> stocks {stock("NABIL", 500, 5, 1.0), stock("HBL", 200, -2, -1.0),
        stock("NICA", 800, 0, 0.0), stock("ADBL", 300, 9, 3.0)};
    // The items are in a different order from the stocks, "GONE" has no stock and HBL has no item.
    // The unsorted result NABIL, NICA, ADBL can therefore come only from the stock order, with
    // both strays left out and NABIL shown once despite its two items.
    QList<WatchlistItem> items {item("a", "NICA"), item("a", "GONE"), item("a", "NABIL"), item("a", "ADBL")};
    items.append(item("a", "NABIL", true)); // the later item of a symbol wins

    const struct {
        WatchlistSortColumn column;
        WatchlistSortOrder order;
        QStringList symbols;
    } cases[] = {
        {WatchlistSortColumn::none, WatchlistSortOrder::descending, {"NABIL", "NICA", "ADBL"}},
        {WatchlistSortColumn::chPercent, WatchlistSortOrder::descending, {"ADBL", "NABIL", "NICA"}},
        {WatchlistSortColumn::symbol, WatchlistSortOrder::ascending, {"ADBL", "NABIL", "NICA"}},
        {WatchlistSortColumn::symbol, WatchlistSortOrder::descending, {"NICA", "NABIL", "ADBL"}},
        {WatchlistSortColumn::ltp, WatchlistSortOrder::descending, {"NICA", "NABIL", "ADBL"}},
        {WatchlistSortColumn::low, WatchlistSortOrder::ascending, {"ADBL", "NABIL", "NICA"}},
        {WatchlistSortColumn::ch, WatchlistSortOrder::ascending, {"NICA", "NABIL", "ADBL"}},
    };
    // The columns give different orders on this data. By percent, falling, it is ADBL 3, NABIL 1,
    // NICA 0; by low, rising, it is ADBL 299, NABIL 499, NICA 799. With no column the order
    // argument has no effect.
    for (const auto &c : cases)
        EXPECT_EQ(symbolsOf(joinWatchlistRows(items, stocks, c.column, c.order)), c.symbols) << int(c.column);

    const QList<WatchlistRow> rows
        = joinWatchlistRows(items, stocks, WatchlistSortColumn::none, WatchlistSortOrder::descending);
    EXPECT_TRUE(rows[0].alertEnabled) << "NABIL's later item carries the alert";
    EXPECT_TRUE(joinWatchlistRows({item("a", "GONE")}, stocks, WatchlistSortColumn::none, WatchlistSortOrder::ascending)
                    .isEmpty())
        << "a symbol the stock list lacks is not shown";
}

} // namespace

namespace {

// Only the two reads answered: the stock alerts are gathered through them.
class TwoReads : public WatchlistRepository {
public:
    QCoro::Task<QList<Watchlist>> getWatchlists() override { co_return QList<Watchlist> {list("a"), list("b")}; }
    QCoro::Task<QList<WatchlistItem>> getWatchlistItems(QString id) override
    {
        // Each list yields one item with its alert on and one with it off. The Latin-1 bytes are a
        // temporary that lives to the end of this statement, long enough for item() to build its
        // strings from them.
        co_return QList<WatchlistItem> {item(id.toLatin1().constData(), "ON", true), item("x", "OFF")};
    }
};

TEST(AlertNotifier, StockAlertsComeThroughTheListAndItemReads)
{
    TwoReads repo;
    AlertNotifier alerts(repo);
    // These reads are not held, so the test waits for the constructor's load to settle instead of
    // answering it.
    test::waitUntil([&] { return !alerts.loading(); });
    ASSERT_EQ(alerts.alerts().size(), 2) << alerts.error().toStdString();
    // Second place goes to list "b" because the alerts follow the order of the lists; both "OFF"
    // items are dropped.
    EXPECT_EQ(alerts.alerts()[1].key(), "b_ON");
}

} // namespace

namespace {

// Lists and items kept as members, answered at once.
class KeptReads : public WatchlistRepository {
public:
    KeptReads()
    {
        // Two of the four items have their alert on, both in w1, so w2 is read but adds nothing.
        lists = {list("w1", true), list("w2")};
        items = {item("w1", "NABIL", true), item("w1", "HBL", true), item("w1", "NICA"), item("w2", "UNLISTED")};
    }
    // A copy first: this compiler moves a member named in co_return.
    QCoro::Task<QList<Watchlist>> getWatchlists() override
    {
        QList<Watchlist> copy = lists;
        co_return copy;
    }
    QCoro::Task<QList<WatchlistItem>> getWatchlistItems(QString id) override
    {
        QList<WatchlistItem> out;
        for (const WatchlistItem &i : items) {
            if (i.watchlistId == id)
                out.append(i);
        }
        co_return out;
    }
    QList<Watchlist> lists;
    QList<WatchlistItem> items;
};

TEST(AlertNotifier, StockAlertsOfKeptLists_AreTheEnabledItemsInListOrder)
{
    KeptReads repo;
    // Gathers once straight from the repository and then again through the notifier. The kept
    // members must survive the first pass, or the second would find no lists and no alerts.
    const QList<WatchlistItem> direct = test::waitFor(repo.getStockAlerts());
    EXPECT_EQ(direct.size(), 2);
    AlertNotifier alerts(repo);
    test::waitUntil([&] { return !alerts.loading(); });
    ASSERT_EQ(alerts.alerts().size(), 2) << alerts.error().toStdString();
    EXPECT_EQ(alerts.alerts()[0].key(), "w1_NABIL");
}

} // namespace

TEST(WatchlistProviders, SignOut_DropsTheListsAndAlerts_AfterTheStepsAlreadyThere)
{
    ProviderContainer container;
    auto repository = std::make_shared<HeldWatchlists>();
    container.overrideWithValue<WatchlistRepository>(watchlistRepositoryProvider, repository);
    int earlier = 0;
    // Set before the providers are subscribed. Assigning replaces the whole function, so doing it
    // afterwards would throw away whatever they had added to it.
    container.read(signOutStepsProvider)->invalidateUserProviders = [&earlier] { ++earlier; };

    auto lists = container.subscribe(watchlistsProvider);
    auto alerts = container.subscribe(alertProvider);
    // The counts are taken as a starting point and compared with "greater than", so the test does
    // not depend on how many reads building the providers takes.
    const qsizetype listReads = repository->lists.count();
    const qsizetype alertReads = repository->alerts.count();
    EXPECT_GE(listReads, 1);
    container.read(signOutStepsProvider)->invalidateUserProviders();
    EXPECT_EQ(earlier, 1) << "the step already there still runs";
    // Reading again after the sign-out step makes sure both providers have been rebuilt, and a
    // rebuilt notifier shows itself by a new read.
    container.read(watchlistsProvider);
    container.read(alertProvider);
    EXPECT_GT(repository->lists.count(), listReads) << "the next reader loads the next user's lists";
    EXPECT_GT(repository->alerts.count(), alertReads) << "and their alerts";
}
