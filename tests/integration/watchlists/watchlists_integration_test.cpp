#include "asynctesting.h"
#include "core/di/providercontainer.h"
#include "core/errors/appexception.h"
#include "core/network/rest/coreproviders.h"
#include "features/desk_notifications/desknotificationsproviders.h"
#include "features/desk_notifications/notificationrepository.h"
#include "features/target_alerts/targetalertrepository.h"
#include "features/watchlist/watchlistproviders.h"

#include "signedintokens.h"
#include "standintest.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The seeded stand-in with its market open, so each session step checks alerts.
class WatchlistsIntegrationTest : public test::StandinTest {
public:
    // GoogleTest calls this once before the first test of the suite, not before each, so lists,
    // users and pins made by one test are still there for the next.
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options = seededOptions();
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("open")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    // A repository over the application's REST client, signed in with `idToken`.
    struct Client {
        // The token and the override are in place before the first read, so the repositories are
        // built over this user's token source.
        explicit Client(const QString &idToken)
        {
            tokens->token = idToken;
            container.overrideWithValue<IdTokenSource>(idTokenSourceProvider, tokens);
            repository = container.read(watchlistRepositoryProvider);
            targets = container.read(targetAlertRepositoryProvider);
            inbox = container.read(notificationRepositoryProvider);
        }
        // Declared before the container because members are built in order and destroyed in
        // reverse: the constructor body finds the token source ready, and the source goes after
        // the repositories and the container.
        std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
        ProviderContainer container;
        std::shared_ptr<WatchlistRepository> repository;
        std::shared_ptr<TargetAlertRepository> targets;
        std::shared_ptr<NotificationRepository> inbox;

        // The titles of the newest inbox notifications of a type.
        QStringList inboxTitles(const QString &type)
        {
            QStringList titles;
            for (const AppNotification &n : test::waitFor(inbox->fetchNotifications(100)).items) {
                if (n.type == type)
                    titles.append(n.title);
            }
            return titles;
        }
    };

    // Creates an account over the sign-up endpoint and returns its ID token. A reply without one
    // gives an empty string, not an error. Each call in these tests uses another address, so each
    // client is a separate user.
    static QString newUserToken(const QString &email)
    {
        const auto reply
            = standin().postJson(QStringLiteral("/identitytoolkit.googleapis.com/v1/accounts:signUp?key=k"),
                {{QStringLiteral("email"), email}, {QStringLiteral("password"), QStringLiteral("secret-1")}});
        return reply.json().value(QStringLiteral("idToken")).toString();
    }
};

TEST_F(WatchlistsIntegrationTest, ListsAndItems_RoundTrip_AndAPinnedPriceTriggersTheAlert_ForItsOwnerOnly)
{
    const QJsonObject session = signInDemo();
    ASSERT_FALSE(session.isEmpty());
    Client demo(session.value(QStringLiteral("idToken")).toString());

    const QList<Watchlist> seeded = test::waitFor(demo.repository->getWatchlists());
    // Fatal, since the lines below index into the list; the same holds for the alerts.
    ASSERT_EQ(seeded.size(), 2);
    EXPECT_EQ(seeded[0].name, "Core Holdings");
    EXPECT_TRUE(seeded[0].isDefault);
    const QList<WatchlistItem> alerts = test::waitFor(demo.repository->getStockAlerts());
    ASSERT_EQ(alerts.size(), 4) << "the seeded item alerts, one of each kind";
    EXPECT_EQ(alerts[0].alertType, AlertType::percentageChange);

    const Watchlist created = test::waitFor(demo.repository->createWatchlist(QStringLiteral("Round trip")));
    const QString symbol = seeded.isEmpty() ? QString() : alerts[0].symbol;
    WatchlistItem item = WatchlistItem::of(created.id, symbol, QString());
    EXPECT_EQ(test::waitFor(demo.repository->addWatchlistItem(item)).symbol, symbol);
    // Marking the favourite goes through the same symbol in the same list, so the single row
    // expected below shows that it changed the row and added none.
    test::waitFor(demo.repository->toggleFavorite(created.id, symbol, true));
    QList<WatchlistItem> items = test::waitFor(demo.repository->getWatchlistItems(created.id));
    ASSERT_EQ(items.size(), 1) << "a symbol posted again is updated, not added";
    EXPECT_TRUE(items[0].isFavorite);
    // Checked before the dereference below, which is undefined on an empty optional.
    ASSERT_TRUE(items[0].lastTradedPrice.has_value());
    const double ltp = *items[0].lastTradedPrice;

    // An alert just above the price, then the price pinned onto it.
    const Decimal level = *Decimal::fromDouble(std::round(ltp * 10 + 5) / 10);
    // The level is the price plus a half, rounded to a tenth: 123.47 gives round(1239.7) / 10 =
    // 124.0. It lies above the price just read, so that price does not meet it yet.
    test::waitFor(demo.repository->updateAlertSettings(created.id, symbol, true, AlertType::priceAbove, level));
    // The pin equals the level and does not pass it, so a priceAbove alert is expected to trigger
    // on equality.
    const auto pinned = standin().postJson(QStringLiteral("/__standin/market/price"),
        {{QStringLiteral("symbol"), symbol}, {QStringLiteral("ltp"), level.toDouble()}});
    // A refused pin ends the test here with the server's answer, not after the full wait below.
    ASSERT_EQ(pinned.status, 200) << pinned.body.toStdString();
    // Triggering happens in the server's own step, so the row is fetched again until it shows or
    // 20 seconds pass. The lambda assigns to the outer items, which leaves the last fetched row
    // for the checks that follow.
    const bool triggered = QTest::qWaitFor(
        [&] {
            items = test::waitFor(demo.repository->getWatchlistItems(created.id));
            return !items.isEmpty() && items[0].alertTriggered;
        },
        20000);
    ASSERT_TRUE(triggered) << standin().log().right(2000).toStdString();
    EXPECT_TRUE(items[0].lastTriggeredAt.has_value());
    EXPECT_EQ(items[0].lastTradedPrice, level.toDouble()) << "the rows agree with the pin";
    standin().postJson(QStringLiteral("/__standin/market/price"), {{QStringLiteral("clear"), true}});

    // Another user sees none of it, and cannot reach the list.
    Client other(newUserToken(QStringLiteral("other@example.com")));
    EXPECT_TRUE(test::waitFor(other.repository->getWatchlists()).isEmpty());
    try {
        // waitFor passes the repository's failure on as an exception. Returning normally is the
        // wrong outcome, and ADD_FAILURE records it without ending the test, so the clean-up below
        // still runs.
        test::waitFor(other.repository->getWatchlistItems(created.id));
        ADD_FAILURE() << "another user's list is not theirs";
    } catch (const AppException &e) {
        EXPECT_TRUE(e.message().startsWith("Failed to fetch watchlist items: ")) << e.message().toStdString();
    }

    // Removes what the test added, so the demo user is back to the two seeded lists; the next test
    // reads its symbol from the first of them.
    test::waitFor(demo.repository->deleteWatchlistItem(created.id, symbol));
    test::waitFor(demo.repository->deleteWatchlist(created.id));
    EXPECT_EQ(test::waitFor(demo.repository->getWatchlists()).size(), 2);
}

// A pinned price reaches an item alert and a target alert in the same step;
// each leaves its notification in its owner's inbox and nobody else's.
TEST_F(WatchlistsIntegrationTest, APinnedPriceTriggersBothKinds_AndTheOwnersInboxShowsThem)
{
    Client owner(newUserToken(QStringLiteral("alerts-owner@example.com")));
    Client other(newUserToken(QStringLiteral("alerts-other@example.com")));
    // Counted before any alert is set: a new account's inbox need not be empty, so the final check
    // compares with this number and not with zero.
    const qsizetype seeded = test::waitFor(other.inbox->fetchNotifications(100)).items.size();

    // A listed symbol, from the demo user's seeded list.
    Client demo(signInDemo().value(QStringLiteral("idToken")).toString());
    const QList<Watchlist> demoLists = test::waitFor(demo.repository->getWatchlists());
    ASSERT_FALSE(demoLists.isEmpty());
    // value(0) gives a default item when the list is empty, so a missing item shows up as an empty
    // symbol in the assertion below.
    const QString symbol = test::waitFor(demo.repository->getWatchlistItems(demoLists[0].id)).value(0).symbol;
    ASSERT_FALSE(symbol.isEmpty());

    const Watchlist list = test::waitFor(owner.repository->createWatchlist(QStringLiteral("Alerts")));
    test::waitFor(owner.repository->addWatchlistItem(WatchlistItem::of(list.id, symbol, QString())));
    const double ltp = *test::waitFor(owner.repository->getWatchlistItems(list.id)).value(0).lastTradedPrice;
    // One level serves both alerts, so a single pin meets both: a price of 123.47 gives
    // round(1241.7) / 10 = 124.2.
    const Decimal level = *Decimal::fromDouble(std::round(ltp * 10 + 7) / 10);
    test::waitFor(owner.repository->updateAlertSettings(list.id, symbol, true, AlertType::priceAbove, level));
    TargetAlert target;
    target.symbol = symbol;
    target.stockName = symbol;
    target.alertType = TargetAlertType::target;
    target.priceLevels = {PriceLevel {level, false, std::nullopt}};
    test::waitFor(owner.targets->addTargetAlert(target));

    const auto pinned = standin().postJson(QStringLiteral("/__standin/market/price"),
        {{QStringLiteral("symbol"), symbol}, {QStringLiteral("ltp"), level.toDouble()}});
    ASSERT_EQ(pinned.status, 200) << pinned.body.toStdString();
    QList<AppNotification> added;
    const bool both = QTest::qWaitFor(
        [&] {
            // Each poll reads the inbox afresh; without clearing, one notification seen in two
            // polls would count as two.
            added.clear();
            for (const AppNotification &n : test::waitFor(owner.inbox->fetchNotifications(100)).items) {
                // Symbol, type and an age under two minutes together keep older notifications in
                // this inbox from being taken for the new ones.
                if (n.data.value(QStringLiteral("symbol")).toString() == symbol
                    && (n.type == QLatin1String("watchlist_alert") || n.type == QLatin1String("target_alert"))
                    && n.createdAt > QDateTime::currentDateTimeUtc().addSecs(-120))
                    added.append(n);
            }
            return added.size() >= 2;
        },
        20000);
    // Cleared before the assertion, which would leave the test on failure with the price still
    // pinned.
    standin().postJson(QStringLiteral("/__standin/market/price"), {{QStringLiteral("clear"), true}});
    ASSERT_TRUE(both) << standin().log().right(2000).toStdString();
    QStringList types;
    for (const AppNotification &n : added)
        types.append(n.type);
    // Two notifications could be of the same type, so the count above is not enough. Sorted and
    // without duplicates, the types compare equal only if both kinds arrived, in whichever order.
    types.sort();
    types.removeDuplicates();
    EXPECT_EQ(types, QStringList({QStringLiteral("target_alert"), QStringLiteral("watchlist_alert")}));
    const QList<TargetAlert> stored = test::waitFor(owner.targets->getTargetAlerts());
    ASSERT_EQ(stored.size(), 1);
    EXPECT_TRUE(stored[0].priceLevels.value(0).triggered);
    EXPECT_EQ(test::waitFor(other.inbox->fetchNotifications(100)).items.size(), seeded)
        << "another user's inbox holds only its seeded notifications";
}

} // namespace
