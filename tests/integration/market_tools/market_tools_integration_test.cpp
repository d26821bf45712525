#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/network/rest/coreproviders.h"
#include "features/market_tools/education.h"
#include "features/market_tools/promoterunlocknotifier.h"
#include "features/market_tools/stockalertactions.h"
#include "features/market_tools/tradeablestocks.h"
#include "features/watchlist/watchlistproviders.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "signedintokens.h"
#include "standintest.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

// The seeded stand-in with its market open.
class MarketToolsIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options = seededOptions();
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("open")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    // The application's REST client and the stock alerts page's providers,
    // signed in as the demo user.
    struct Client {
        // The override is made in the constructor, before a test can read a provider from the
        // container, so whatever is built there finds the demo user's token source.
        explicit Client(const QString &idToken)
        {
            tokens->token = idToken;
            container.overrideWithValue<IdTokenSource>(idTokenSourceProvider, tokens);
        }
        // Declared before the container, so it exists when the constructor body fills it and is
        // destroyed after the container that uses it.
        std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
        ProviderContainer container;
    };

    // Signs in with the given account and returns a Firestore client bound to that account's
    // token, which lets one test hold a user's and an administrator's view side by side.
    std::shared_ptr<RestFirestore> documents(const char *email, const QString &password)
    {
        const QJsonObject session = standin().signIn(QString::fromLatin1(email), password);
        // An EXPECT, because ASSERT macros return without a value and cannot be used in a function
        // that returns one. After a failed sign-in the code goes on with an empty token.
        EXPECT_FALSE(session.isEmpty());
        auto tokens = std::make_shared<test::SignedInTokens>();
        tokens->token = session.value(QStringLiteral("idToken")).toString();
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        const QString project
            = standin().projectId().isEmpty() ? FirebaseOptions::fromBuild().projectId : standin().projectId();
        return std::make_shared<RestFirestore>(RestFirestore::Settings {project, apiRoot, {}, 10s}, tokens, clock);
    }

    // Handed to the clients that documents() builds. Lock-in days are counted from SystemClock
    // instead, so this clock has no part in them.
    test::FakeClock clock;
};

// Finds an item by its key and returns a pointer into the given list, not a copy: it is valid
// while that list lives unchanged. Null means that no item has the key, which the tests use to
// show that an alert has left the list.
const WatchlistItem *alertOf(const QList<WatchlistItem> &alerts, const QString &key)
{
    for (const WatchlistItem &item : alerts) {
        if (item.key() == key)
            return &item;
    }
    return nullptr;
}

} // namespace

TEST_F(MarketToolsIntegrationTest, AStockSavedAndAnAlertSet_ReachTheStandin_AndShowOnTheStockAlertsList)
{
    const QJsonObject session = signInDemo();
    ASSERT_FALSE(session.isEmpty());
    Client demo(session.value(QStringLiteral("idToken")).toString());
    auto repository = demo.container.read(watchlistRepositoryProvider);
    auto alerts = demo.container.read(alertProvider);
    auto actions = demo.container.read(stockAlertActionsProvider);
    // The count below is the baseline for a later comparison; taken while the list is still
    // loading, it could miss seeded alerts.
    test::waitOrFail([&] { return !alerts->loading(); }, 20s);
    ASSERT_EQ(alerts->error(), QString());
    const int seededAlerts = int(alerts->alerts().size());

    // Saved through the watchlist page's providers: the selected (default) list.
    auto items = demo.container.read(watchlistProvider);
    auto selection = demo.container.read(selectedWatchlistIdProvider);
    // addSymbol() below is given no list id, so a selection must exist before it is called, and
    // its id is what the later checks look under.
    test::waitOrFail([&] { return selection->hasSelection(); }, 20s);
    const QString listId = selection->selectedIdText();
    const QList<WatchlistItem> before = test::waitFor(repository->getWatchlistItems(listId));
    ASSERT_FALSE(before.isEmpty());
    const QString listed = before.first().symbol;
    // A listed stock that the default list does not hold yet: one of the other list's.
    QString symbol;
    for (const Watchlist &list : test::waitFor(repository->getWatchlists())) {
        if (list.id == listId)
            continue;
        for (const WatchlistItem &item : test::waitFor(repository->getWatchlistItems(list.id))) {
            // The loops run on after a match, but the isEmpty() test keeps the first symbol found.
            // A stock already in the default list would not do, as its alert might be among the
            // seeded ones and the count would not rise by one.
            const bool inDefault = std::any_of(
                before.begin(), before.end(), [&](const WatchlistItem &held) { return held.symbol == item.symbol; });
            if (!inDefault && symbol.isEmpty())
                symbol = item.symbol;
        }
    }
    ASSERT_FALSE(symbol.isEmpty());
    EXPECT_EQ(test::waitFor(items->addSymbol(symbol, QStringLiteral("Saved stock"))), QString());
    test::waitFor(alerts->updateAlertSettings(
        listId, symbol, true, AlertType::priceAbove, *Decimal::fromString(QStringLiteral("2500.5"))));

    // The stand-in holds it, and the alerts list (what "/stock-alerts" draws) shows it.
    const QList<WatchlistItem> stored = test::waitFor(repository->getWatchlistItems(listId));
    // An item's key is its list id, an underscore and its symbol: list "abc" with stock "XYZ"
    // gives "abc_XYZ". The same stock in another list therefore cannot match here.
    const WatchlistItem *kept = alertOf(stored, listId + QLatin1Char('_') + symbol);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->alertEnabled);
    EXPECT_EQ(kept->alertType, AlertType::priceAbove);
    EXPECT_EQ(kept->alertValue, Decimal::fromString(QStringLiteral("2500.5")));
    const WatchlistItem *shown = alertOf(alerts->alerts(), listId + QLatin1Char('_') + symbol);
    ASSERT_NE(shown, nullptr) << "the list reloads after the write";
    EXPECT_EQ(shown->alertLabel(), QStringLiteral("Price Above"));
    // Measured against the baseline, so the test need not know how many alerts are seeded.
    EXPECT_EQ(alerts->alerts().size(), seededAlerts + 1);

    // The page's add flow: a stock already listed, into the default list with a volume alert.
    test::waitFor(
        actions->addAlertTask(listed, QStringLiteral("Listed"), AlertType::volumeChange, Decimal::fromInt(10000)));
    const WatchlistItem *volume = alertOf(alerts->alerts(), listId + QLatin1Char('_') + listed);
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->alertType, AlertType::volumeChange);
    EXPECT_EQ(volume->alertValue, Decimal::fromInt(10000));

    // Switched off, the row leaves the list; removed, the stock stays in its watchlist.
    test::waitFor(alerts->updateAlertSettings(listId, symbol, false, AlertType::priceAbove, std::nullopt));
    EXPECT_EQ(alertOf(alerts->alerts(), listId + QLatin1Char('_') + symbol), nullptr);
    test::waitFor(alerts->removeAlert(listId, listed));
    EXPECT_EQ(alertOf(alerts->alerts(), listId + QLatin1Char('_') + listed), nullptr);
    // Read again from the repository, since the alerts list can't tell a stock without an alert
    // from one that was deleted.
    bool stillListed = false;
    for (const WatchlistItem &item : test::waitFor(repository->getWatchlistItems(listId)))
        stillListed = stillListed || item.symbol == listed;
    EXPECT_TRUE(stillListed);
    test::waitFor(repository->deleteWatchlistItem(listId, symbol));
}

TEST_F(MarketToolsIntegrationTest, SeededReferenceCollections_ReadAsThePagesShowThem_AndOnlyAdminsWrite)
{
    const auto demo = documents(StandinProcess::DemoEmail, StandinProcess::demoPassword());
    PromoterUnlockRepository unlocks(demo);
    const QList<PromoterUnlockModel> locks = test::waitFor(unlocks.getAll());
    // Taken once, so that the days of all locks are counted from the same moment.
    const QDateTime now = SystemClock().now();
    QMap<QString, QList<int>> daysByHolder;
    for (const PromoterUnlockModel &lock : locks)
        daysByHolder[unlocktype::name(lock.type)].append(lock.remainingDays(now));
    // A holder type with no locks gets an empty list from operator[], so its checks fail with a
    // message instead of reading a missing entry. Zero is a lock ending today, and a negative
    // number one that has already ended.
    for (const QString &holder : {QStringLiteral("promoter"), QStringLiteral("mutualFund")}) {
        const QList<int> &days = daysByHolder[holder];
        for (int day : {0, 3, 20, 200})
            EXPECT_TRUE(days.contains(day)) << holder.toStdString() << " ends in " << day;
        EXPECT_TRUE(std::any_of(days.begin(), days.end(), [](int d) { return d < 0; })) << holder.toStdString();
    }
    // The comparison is strict, so locks with equal end dates pass in either order.
    EXPECT_TRUE(std::is_sorted(
        locks.begin(), locks.end(), [](const auto &a, const auto &b) { return a.lockInEndDate < b.lockInEndDate; }));

    EducationRepository education(demo);
    const auto articles = test::waitFor(education.fetchArticles());
    QSet<QString> categories;
    int pictures = 0;
    for (const EducationArticle &article : articles) {
        categories.insert(article.category);
        pictures += article.imageUrl.isEmpty() ? 0 : 1;
        EXPECT_TRUE(article.isPublished);
    }
    EXPECT_EQ(categories.size(), 3);
    EXPECT_EQ(pictures, 1);

    // With the Firestore provider overridden, the repository read from this container works
    // through the demo user's client, and so with that user's rights.
    ProviderContainer container;
    container.overrideWithValue<Firestore>(firestoreProvider, demo);
    auto tradeable = container.read(tradeableStocksRepositoryProvider);
    const auto active = test::waitFor(tradeable->fetchStocks());
    ASSERT_FALSE(active.isEmpty());
    // Compares neighbours from the second entry on; equal creation times are accepted.
    for (qsizetype i = 1; i < active.size(); ++i)
        EXPECT_GE(active[i - 1].createdAt, active[i].createdAt) << "newest first";

    // A user is refused; the administrator's entry shows to everyone.
    TradeableStock entry;
    // Written in lower case on purpose: the entry is expected back as "NICA".
    entry.symbol = QStringLiteral("nica");
    entry.note = QStringLiteral("Admin pick");
    EXPECT_THROW(test::waitFor(tradeable->addStock(entry)), std::exception);
    ProviderContainer adminContainer;
    adminContainer.overrideWithValue<Firestore>(
        firestoreProvider, documents(StandinProcess::AdminEmail, StandinProcess::adminPassword()));
    test::waitFor(adminContainer.read(tradeableStocksRepositoryProvider)->addStock(entry));
    // Read through the demo user's repository, not the administrator's. Growth by exactly one also
    // shows that the refused attempt stored nothing.
    const auto after = test::waitFor(tradeable->fetchStocks());
    ASSERT_EQ(after.size(), active.size() + 1);
    EXPECT_EQ(after.first().symbol, QStringLiteral("NICA"));
    EXPECT_EQ(after.first().note, QStringLiteral("Admin pick"));
}
