#include "asynctesting.h"
#include "core/di/providercontainer.h"
#include "core/errors/appexception.h"
#include "core/network/rest/coreproviders.h"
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
        explicit Client(const QString &idToken)
        {
            tokens->token = idToken;
            container.overrideWithValue<IdTokenSource>(idTokenSourceProvider, tokens);
            repository = container.read(watchlistRepositoryProvider);
        }
        std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
        ProviderContainer container;
        std::shared_ptr<WatchlistRepository> repository;
    };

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
    ASSERT_EQ(seeded.size(), 2);
    EXPECT_EQ(seeded[0].name, "Core Holdings");
    EXPECT_TRUE(seeded[0].isDefault);
    const QList<WatchlistItem> alerts = test::waitFor(demo.repository->getStockAlerts());
    ASSERT_EQ(alerts.size(), 1) << "the seeded item alert";

    const Watchlist created = test::waitFor(demo.repository->createWatchlist(QStringLiteral("Round trip")));
    const QString symbol = seeded.isEmpty() ? QString() : alerts[0].symbol;
    WatchlistItem item = WatchlistItem::of(created.id, symbol, QString());
    EXPECT_EQ(test::waitFor(demo.repository->addWatchlistItem(item)).symbol, symbol);
    test::waitFor(demo.repository->toggleFavorite(created.id, symbol, true));
    QList<WatchlistItem> items = test::waitFor(demo.repository->getWatchlistItems(created.id));
    ASSERT_EQ(items.size(), 1) << "a symbol posted again is updated, not added";
    EXPECT_TRUE(items[0].isFavorite);
    ASSERT_TRUE(items[0].lastTradedPrice.has_value());
    const double ltp = *items[0].lastTradedPrice;

    // An alert just above the price, then the price pinned onto it.
    const Decimal level = *Decimal::fromDouble(std::round(ltp * 10 + 5) / 10);
    test::waitFor(demo.repository->updateAlertSettings(created.id, symbol, true, AlertType::priceAbove, level));
    const auto pinned = standin().postJson(QStringLiteral("/__standin/market/price"),
        {{QStringLiteral("symbol"), symbol}, {QStringLiteral("ltp"), level.toDouble()}});
    ASSERT_EQ(pinned.status, 200) << pinned.body.toStdString();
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
        test::waitFor(other.repository->getWatchlistItems(created.id));
        ADD_FAILURE() << "another user's list is not theirs";
    } catch (const AppException &e) {
        EXPECT_TRUE(e.message().startsWith("Failed to fetch watchlist items: ")) << e.message().toStdString();
    }

    test::waitFor(demo.repository->deleteWatchlistItem(created.id, symbol));
    test::waitFor(demo.repository->deleteWatchlist(created.id));
    EXPECT_EQ(test::waitFor(demo.repository->getWatchlists()).size(), 2);
}

} // namespace
