#include "asynctesting.h"
#include "core/di/providercontainer.h"
#include "core/network/rest/coreproviders.h"
#include "features/desk_alerts/deskstockalertrows.h"
#include "features/target_alerts/desktargetalertrows.h"
#include "features/target_alerts/targetalertnotifier.h"
#include "features/target_alerts/targetalertrepository.h"
#include "features/watchlist/watchlistnotifiers.h"
#include "features/watchlist/watchlistproviders.h"

#include "signedintokens.h"
#include "standintest.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The seeded stand-in: the desktop alert pages' rows over the notifiers the
// application builds, for the demo user and for a new user without lists.
class DeskAlertsIntegrationTest : public test::StandinTest {
public:
    // The server's addresses have to be in the environment before a test's container reads its
    // first provider, so this runs for the suite and not in a test.
    static void SetUpTestSuite()
    {
        if (startStandin(seededOptions()))
            standin().applyToEnvironment();
    }

protected:
    // One signed-in user with a container of its own, so that two users can be active in one test.
    // Members are destroyed in reverse order: the repositories are let go before the container,
    // and the container before the token source.
    struct Client {
        explicit Client(const QString &idToken)
        {
            // Token and override come before the two reads, so that the repositories are built
            // with this user's token source.
            tokens->token = idToken;
            container.overrideWithValue<IdTokenSource>(idTokenSourceProvider, tokens);
            repository = container.read(watchlistRepositoryProvider);
            targets = container.read(targetAlertRepositoryProvider);
        }
        std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
        ProviderContainer container;
        std::shared_ptr<WatchlistRepository> repository;
        std::shared_ptr<TargetAlertRepository> targets;
    };

    // Registers the account over REST and returns its ID token. A reply without that field gives
    // an empty string and no failure here, so each test uses an address of its own.
    static QString newUserToken(const QString &email)
    {
        const auto reply
            = standin().postJson(QStringLiteral("/identitytoolkit.googleapis.com/v1/accounts:signUp?key=k"),
                {{QStringLiteral("email"), email}, {QStringLiteral("password"), QStringLiteral("secret-1")}});
        return reply.json().value(QStringLiteral("idToken")).toString();
    }

    // qWaitFor runs the event loop while it polls, which lets network replies arrive. It returns
    // true at once if nothing is loading, and false after 15 seconds.
    static bool settled(const StateNotifier &notifier)
    {
        return QTest::qWaitFor([&] { return !notifier.loading(); }, 15000);
    }
};

QStringList statusesOf(const QList<DeskStockAlertRow> &rows)
{
    // Gives texts such as "priceAbove:triggered" in row order; the caller sorts them, as the order
    // of the rows is not under test.
    QStringList out;
    for (const DeskStockAlertRow &row : rows)
        out.append(row.alertType + u':' + row.status);
    return out;
}

TEST_F(DeskAlertsIntegrationTest, StockAlerts_SeededKinds_SwitchOffStaysListed_AndANewAlertNeedsAWatchlist)
{
    Client demo(signInDemo().value(QStringLiteral("idToken")).toString());
    AlertNotifier alerts(*demo.repository);
    ASSERT_TRUE(settled(alerts));
    DeskStockAlertRows rows;
    rows.setSource(&alerts);
    ASSERT_TRUE(rows.hasList()) << alerts.error().toStdString();
    QStringList kinds = statusesOf(rows.rowsModel()->rows());
    kinds.sort();
    EXPECT_EQ(kinds,
        (QStringList {"percentageChange:active", "priceAbove:triggered", "priceBelow:active", "volumeChange:active"}))
        << "an alert of each kind, one hit";

    // Off on the page: the server stops listing it, the page keeps it as "Off".
    const DeskStockAlertRow above = *std::find_if(rows.rowsModel()->rows().cbegin(), rows.rowsModel()->rows().cend(),
        [](const DeskStockAlertRow &row) { return row.alertType == u"priceAbove"; });
    // The row was copied out of the model, so its key and source stay usable when the rows change.
    // Both marks are set before the write, so the row is already kept when the server's list comes
    // back without it.
    rows.markPending(above.key, false);
    rows.keepOff(above.key);
    test::waitFor(alerts.updateAlertSettings(
        above.watchlistId, above.symbol, false, AlertType::priceAbove, above.source.alertValue));
    rows.clearPending(above.key);
    // Of the 4 seeded alerts the notifier now has 3; the kept row brings the page's total back to
    // 4, with 1 of them off.
    EXPECT_EQ(alerts.alerts().size(), 3) << "the server lists only alerts that are on";
    EXPECT_EQ(rows.total(), 4);
    EXPECT_EQ(rows.counts().value(QStringLiteral("off")).toInt(), 1);

    // On again, with the same type and value.
    test::waitFor(alerts.updateAlertSettings(
        above.watchlistId, above.symbol, true, AlertType::priceAbove, above.source.alertValue));
    // The server lists the alert again, so the kept row is dropped. A total of 5 would mean that
    // both are shown.
    rows.forget(above.key);
    EXPECT_EQ(alerts.alerts().size(), 4);
    EXPECT_EQ(rows.total(), 4) << "listed once";
    EXPECT_EQ(rows.counts().value(QStringLiteral("off")).toInt(), 0);

    // A user without a watchlist: nothing is written and the add says why.
    Client fresh(newUserToken(QStringLiteral("desk-alerts-new@example.com")));
    AlertNotifier none(*fresh.repository);
    ASSERT_TRUE(settled(none));
    const bool added
        = test::waitFor(none.addAlert(above.symbol, QString(), AlertType::priceAbove, *Decimal::fromString(u"500")));
    // The refusal comes back as false, not as an exception. The next two reads ask the repository
    // and not the notifier, so they would show a list or an alert that had reached the server.
    EXPECT_FALSE(added);
    EXPECT_TRUE(test::waitFor(fresh.repository->getWatchlists()).isEmpty());
    EXPECT_TRUE(test::waitFor(fresh.repository->getStockAlerts()).isEmpty());
}

TEST_F(DeskAlertsIntegrationTest, TargetAlerts_SeededStatuses_AddToggleEditDelete)
{
    Client demo(signInDemo().value(QStringLiteral("idToken")).toString());
    TargetAlertNotifier alerts(*demo.targets);
    ASSERT_TRUE(settled(alerts));
    DeskTargetAlertRows rows;
    rows.setSource(&alerts);
    ASSERT_TRUE(rows.hasList()) << alerts.error().toStdString();
    // Kept as the baseline for the last check: 1 triggered, 1 off and 2 active make the 4.
    const QVariantMap seeded = rows.counts();
    EXPECT_EQ(seeded.value(QStringLiteral("all")).toInt(), 4);
    EXPECT_EQ(seeded.value(QStringLiteral("triggered")).toInt(), 1) << "every level reached";
    EXPECT_EQ(seeded.value(QStringLiteral("off")).toInt(), 1);
    EXPECT_EQ(seeded.value(QStringLiteral("active")).toInt(), 2);

    const QString symbol = alerts.alerts().first().symbol;
    // The levels go in unsorted, so the 2.25 expected as the next level cannot come from taking
    // the first or the last one.
    test::waitFor(alerts.addAlert(symbol, symbol, TargetAlertType::stoploss,
        {*Decimal::fromString(u"1.5"), *Decimal::fromString(u"2.25"), *Decimal::fromString(u"1")}));
    ASSERT_EQ(rows.total(), 5);
    // The new alert's ID is not known here, so it is found by symbol and side, leaving out the
    // seeded stop loss, which could match as well.
    const auto added = std::find_if(
        rows.rowsModel()->rows().cbegin(), rows.rowsModel()->rows().cend(), [&](const DeskTargetAlertRow &row) {
            return row.symbol() == symbol && !row.isTarget() && row.id() != "demo-stoploss";
        });
    ASSERT_NE(added, rows.rowsModel()->rows().cend());
    // Copied, because the toggle below changes the model that the iterator points into.
    const DeskTargetAlertRow row = *added;
    EXPECT_EQ(row.next, Decimal::fromString(u"2.25")) << "a stop loss goes down from its highest level";
    EXPECT_EQ(row.hitText(), "0/3");

    test::waitFor(alerts.toggleAlert(row.source, false));
    rows.setStatus(QStringLiteral("off"));
    // The seeded alert that is off and the one just toggled.
    EXPECT_EQ(rows.shown(), 2);
    rows.clearFilters();
    // The row's source dates from before the toggle, so the edit starts from the notifier's
    // present copy of the alert.
    const TargetAlert stored = *std::find_if(
        alerts.alerts().cbegin(), alerts.alerts().cend(), [&](const TargetAlert &a) { return a.id == row.id(); });
    test::waitFor(alerts.updatePriceLevels(stored, {*Decimal::fromString(u"2")}));
    test::waitFor(alerts.deleteAlert(row.id()));
    EXPECT_EQ(rows.total(), 4);
    EXPECT_EQ(rows.counts(), seeded) << "back as seeded";
}

} // namespace
