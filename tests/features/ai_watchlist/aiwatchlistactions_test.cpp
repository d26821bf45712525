/*
 * Runs the save-or-remove action on real notifiers over a watchlist repository held in memory.
 * Each toggle is judged three ways: the outcome shown to the user, the write that reached the
 * repository, and whether the symbol counts as saved afterwards. The notifiers load through the
 * event loop, so it has to turn after construction and after each toggle before their state is
 * read.
 */
#include "features/ai_watchlist/aiwatchlistactions.h"

#include "asynctesting.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tessaron;

namespace tessaron {
// GoogleTest finds this by argument-dependent lookup, so it sits in the outcome's namespace and
// not in the unnamed one. A failed comparison then prints the fields as readable text.
void PrintTo(const WatchlistActionOutcome &o, std::ostream *os)
{
    *os << o.done << " " << o.tone.toStdString() << " '" << o.message.toStdString() << "' " << o.haptic.toStdString();
}
} // namespace tessaron

namespace {

// Lists and items kept in memory; every write is recorded as the server would get it.
class MemoryWatchlists : public WatchlistRepository {
public:
    MemoryWatchlists(QStringList lists, QMap<QString, QList<WatchlistItem>> held)
        : ids(std::move(lists)), items(std::move(held))
    {
    }
    QCoro::Task<QList<Watchlist>> getWatchlists() override
    {
        QList<Watchlist> out;
        for (const QString &id : ids) {
            Watchlist w;
            w.id = id;
            w.name = id.toUpper();
            out.append(w);
        }
        co_return out;
    }
    QCoro::Task<QList<WatchlistItem>> getWatchlistItems(QString id) override { co_return items.value(id); }
    QCoro::Task<QList<WatchlistItem>> getStockAlerts() override { co_return {}; }
    QCoro::Task<WatchlistItem> addWatchlistItem(WatchlistItem item) override
    {
        // Recorded before the refusal, so a failed add still appears in writes but not in items.
        writes.append("add " + item.watchlistId + " " + item.symbol + " " + item.stockName);
        if (failAdds)
            throw AppException(AppExceptionKind::server, QStringLiteral("refused"));
        items[item.watchlistId].append(item);
        co_return item;
    }
    QCoro::Task<> deleteWatchlistItem(QString id, QString symbol) override
    {
        writes.append("delete " + id + " " + symbol);
        // The match is exact, case included, so a caller must pass the symbol as the list stores
        // it.
        items[id].removeIf([&](const WatchlistItem &i) { return i.symbol == symbol; });
        co_return;
    }

    QStringList ids;
    QMap<QString, QList<WatchlistItem>> items;
    QStringList writes;
    bool failAdds = false;
};

struct Actions {
    explicit Actions(QStringList ids, QMap<QString, QList<WatchlistItem>> items = {})
        : repo(std::move(ids), std::move(items))
    {
        // Gives the queued loads of lists, selection and items time to finish, so a test starts
        // from a settled state.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    }
    // The order of these members is a rule: they are built from top to bottom, and each takes
    // references to ones above it. They are destroyed in reverse, so no reference outlives its
    // target.
    MemoryWatchlists repo;
    WatchlistsNotifier lists {repo};
    SelectedWatchlistIdNotifier selection {lists};
    WatchlistNotifier items {repo, selection};
    AiWatchlistActions actions {repo, lists, selection, items};

    WatchlistActionOutcome toggle(const char *name, const char *symbol)
    {
        WatchlistActionOutcome outcome = test::waitFor(actions.toggle(QLatin1String(name), QLatin1String(symbol)));
        // An add or removal is followed by a reload of the list, and watchlistHasSymbol sees the
        // change once that has run.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        return outcome;
    }
};

TEST(AiWatchlistActions, WithoutAnyWatchlist_SavingSaysSo_AndSendsNothing)
{
    Actions a({});
    EXPECT_EQ(
        a.toggle("Nabil Bank", "NABIL"), (WatchlistActionOutcome {false, "error", "Couldn't open your watchlist", {}}));
    EXPECT_TRUE(a.repo.writes.isEmpty());
}

TEST(AiWatchlistActions, NoneSelected_TheFirstListIsSelectedAndTakesTheStock)
{
    Actions a({"first", "second"});
    // Loading selects the first list by itself, so the selection has to be cleared to reach the
    // case with none.
    a.selection.clear();
    EXPECT_EQ(a.toggle("", "NABIL"), (WatchlistActionOutcome {true, "success", "NABIL added to watchlist", "success"}));
    EXPECT_EQ(a.selection.selectedIdText(), "first");
    EXPECT_EQ(a.repo.writes, QStringList {"add first NABIL NABIL"}) << "an empty name is the symbol";
    EXPECT_TRUE(a.actions.watchlistHasSymbol("nabil")) << "the selected list reloaded";
}

TEST(AiWatchlistActions, SavedIsDecidedOnTheSelectedList_InAnyCase)
{
    Actions a({"first", "second"},
        {{"first", {WatchlistItem::of("first", "NICA", "NIC Asia")}},
            {"second", {WatchlistItem::of("second", "NABIL", "Nabil")}}});
    ASSERT_EQ(a.selection.selectedIdText(), "first");
    // The message repeats the symbol as it was passed, "nica", while the delete uses the stored
    // "NICA".
    EXPECT_EQ(a.toggle("NIC Asia", "nica"),
        (WatchlistActionOutcome {true, "neutral", "nica removed from watchlist", "light"}));
    EXPECT_EQ(a.repo.writes.last(), "delete first NICA") << "the item as the list stores it";
    EXPECT_FALSE(a.actions.watchlistHasSymbol("NICA"));
    EXPECT_EQ(a.toggle("Nabil", "NABIL").message, "NABIL added to watchlist")
        << "another list's item counts as not saved";
    EXPECT_EQ(a.repo.writes.last(), "add first NABIL Nabil");
}

TEST(AiWatchlistActions, AFailedAdd_NamesTheSymbol)
{
    Actions a({"first"});
    a.repo.failAdds = true;
    // The exception's own text, "refused", does not reach the user, and the outcome asks for no
    // haptic.
    EXPECT_EQ(a.toggle("Nabil", "NABIL"), (WatchlistActionOutcome {false, "error", "Couldn't add NABIL", {}}));
    EXPECT_FALSE(a.actions.watchlistHasSymbol("NABIL"));
}

} // namespace
