/*
 * Takes a new account through the watchlist commands: creating, renaming and deleting lists,
 * adding and removing stocks, starring, and setting an alert. The lists notifier feeds the
 * selection, the selection decides which list the items notifier loads, and the view joins all
 * three into rows. Commands are followed by a wait for loading to end before the view or the lists
 * are checked, as a reload may still be running. The demo account is only read, to borrow two
 * symbols that the server knows.
 */
#include "asynctesting.h"
#include "core/di/providercontainer.h"
#include "core/errors/appexception.h"
#include "core/network/rest/coreproviders.h"
#include "features/watchlist/deskwatchlist.h"
#include "features/watchlist/watchlistproviders.h"

#include "signedintokens.h"
#include "standintest.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The desktop watchlist's commands, as the page calls them, against the
// seeded stand-in.
class DeskWatchlistIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        if (startStandin(seededOptions()))
            standin().applyToEnvironment();
    }

protected:
    // Keeps one user's token source, container and repository together, so the demo user and the
    // new one do not share a sign-in.
    struct Client {
        explicit Client(const QString &idToken)
        {
            // Set before the repository is read, which is then built on this token source.
            tokens->token = idToken;
            container.overrideWithValue<IdTokenSource>(idTokenSourceProvider, tokens);
            repository = container.read(watchlistRepositoryProvider);
        }
        std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
        ProviderContainer container;
        std::shared_ptr<WatchlistRepository> repository;
    };

    // Returns an empty string if the reply has no ID token; the failure then shows up later, in
    // the first request that needs a sign-in.
    static QString newUserToken(const QString &email)
    {
        const auto reply
            = standin().postJson(QStringLiteral("/identitytoolkit.googleapis.com/v1/accounts:signUp?key=k"),
                {{QStringLiteral("email"), email}, {QStringLiteral("password"), QStringLiteral("secret-1")}});
        return reply.json().value(QStringLiteral("idToken")).toString();
    }

    // Says only that nothing is loading now, which is also true before a reload begins. Where the
    // number of rows matters, the test waits for that number too.
    static bool settled(const StateNotifier &notifier)
    {
        return QTest::qWaitFor([&] { return !notifier.loading(); }, 10000);
    }
};

TEST_F(DeskWatchlistIntegrationTest, ListsStocksStarsAndAlerts_RoundTrip_AndTheEleventhListIsRefused)
{
    // A listed symbol from the demo user's seeded list.
    Client demo(signInDemo().value(QStringLiteral("idToken")).toString());
    const QList<Watchlist> demoLists = test::waitFor(demo.repository->getWatchlists());
    ASSERT_FALSE(demoLists.isEmpty());
    const QList<WatchlistItem> demoItems = test::waitFor(demo.repository->getWatchlistItems(demoLists[0].id));
    // Two are needed: the first gets the star, the second the alert and the removal.
    ASSERT_GE(demoItems.size(), 2);
    const QString symbol = demoItems[0].symbol;
    const QString second = demoItems[1].symbol;

    Client user(newUserToken(QStringLiteral("desk-watchlist@example.com")));
    // Each object is built on the one before it. The view is declared last and so goes first,
    // while the notifiers it was given still exist.
    WatchlistsNotifier lists {*user.repository};
    SelectedWatchlistIdNotifier selection {lists};
    WatchlistNotifier items {*user.repository, selection};
    DeskWatchlistView view;
    view.setSelection(&selection);
    view.setItems(&items);
    view.setLists(&lists);
    ASSERT_TRUE(settled(lists));
    EXPECT_EQ(lists.count(), 0);
    EXPECT_TRUE(view.available()) << "a new account's empty list shows, not a wait for a list it has not got";
    EXPECT_EQ(view.total(), 0);

    const Watchlist banks = test::waitFor(lists.createWatchlist(QStringLiteral("  Banks  ")));
    EXPECT_EQ(banks.name, "Banks") << "names are trimmed";
    // The items follow the selection, so the new list is selected before its items are awaited.
    selection.select(banks.id);
    ASSERT_TRUE(settled(items));

    // The add call is given no list ID, so both stocks go to the list selected above.
    for (const QString &s : {symbol, second}) {
        WatchlistItem item = WatchlistItem::of(QString(), s, QStringLiteral("Sector text"));
        EXPECT_TRUE(test::waitFor(items.addWatchlistItem(item)));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !items.loading() && view.total() == 2; }, 10000));
    EXPECT_TRUE(view.available());
    for (const DeskWatchlistRow &row : view.allRows())
        EXPECT_TRUE(row.hasPrice) << row.symbol.toStdString() << ": the stand-in quotes the list's stocks";

    // The star shows at once and stays once the server's list agrees.
    EXPECT_EQ(test::waitFor(view.toggleStarTask(symbol)), "");
    // The empty text from the star task means no error. After the reload the star is read from the
    // items notifier, so it is the server's answer and not the view's early one.
    ASSERT_TRUE(settled(items));
    ASSERT_TRUE(items.itemFor(symbol).has_value());
    EXPECT_TRUE(items.itemFor(symbol)->isFavorite);
    view.setStatus(QStringLiteral("Favorites"));
    EXPECT_EQ(view.visibleSymbols(), QStringList {symbol});
    view.clearFilters();

    test::waitFor(
        items.updateAlertSettings(banks.id, second, true, AlertType::priceBelow, Decimal::fromString(u"1.5")));
    ASSERT_TRUE(settled(items));
    const auto alerted = std::find_if(view.allRows().cbegin(), view.allRows().cend(),
        [&](const DeskWatchlistRow &row) { return row.symbol == second; });
    // Stops the test before the iterator is dereferenced if the row is not there.
    ASSERT_NE(alerted, view.allRows().cend());
    EXPECT_TRUE(alerted->alertActive);
    // The value 1.5 is shown with two decimals.
    EXPECT_EQ(alerted->alertLabel, "Below 1.50");

    test::waitFor(items.deleteWatchlistItem(banks.id, second));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !items.loading() && view.total() == 1; }, 10000));

    // Rename, a second list made the default, then lists up to the limit of 10.
    test::waitFor(lists.updateWatchlist(banks.id, QStringLiteral("Big banks")));
    const Watchlist ideas = test::waitFor(lists.createWatchlist(QStringLiteral("Ideas")));
    test::waitFor(lists.setDefaultWatchlist(ideas.id));
    ASSERT_TRUE(settled(lists));
    ASSERT_TRUE(lists.watchlists().has_value());
    // Neither the rename nor the new default changes the order: the list created first stays at 0,
    // the default one is at 1.
    EXPECT_EQ(lists.watchlists()->at(0).name, "Big banks");
    EXPECT_TRUE(lists.watchlists()->at(1).isDefault);
    // Two lists exist at this point, so the loop adds "List 3" to "List 10". It settles after each
    // one because the name and the end of the loop both depend on the count.
    while (lists.count() < 10) {
        test::waitFor(lists.createWatchlist(QStringLiteral("List %1").arg(lists.count() + 1)));
        ASSERT_TRUE(settled(lists));
    }
    EXPECT_FALSE(lists.canCreate());
    // Caught by hand so that the message can be checked too; an exception of another type still
    // fails the test.
    try {
        test::waitFor(lists.createWatchlist(QStringLiteral("Eleventh")));
        ADD_FAILURE() << "an eleventh list";
    } catch (const AppException &e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
    // Asks the server, as the notifier's own count would not show a list that had been sent all
    // the same.
    EXPECT_EQ(test::waitFor(user.repository->getWatchlists()).size(), 10) << "nothing was sent";

    // Deleting the shown list: the page moves to the default one first.
    selection.select(selection.successorOf(banks.id));
    // The selection has moved before the delete, so the items notifier is not left on a list that
    // is gone.
    EXPECT_EQ(selection.selectedIdText(), ideas.id);
    test::waitFor(lists.deleteWatchlist(banks.id));
    ASSERT_TRUE(settled(lists));
    EXPECT_EQ(lists.count(), 9);
}

} // namespace
