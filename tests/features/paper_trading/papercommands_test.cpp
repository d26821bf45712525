/*
 * Drives the paper trading commands the way a QML page does: a command returns a QmlTask, and
 * resultOf turns it into a map whose ok, error and other values the tests compare. The fixture
 * stacks the notifiers and the actions object on one repository over the in-memory database and
 * the fake sign-in. Replies and re-reads finish at different times, so tests wait on the loading
 * flags before looking at rows. One test swaps in a store that holds its buy replies, to see the
 * state in mid-order. The last builds the same objects through a ProviderContainer and follows
 * them over a change of user.
 */
#include "asynctesting.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "fakeclock.h"
#include "features/paper_trading/papertradingproviders.h"
#include "heldcalls.h"

#include "../../core/firebase/qtprinters.h"

#include <QJSEngine>
#include <QTimeZone>

#include <gtest/gtest.h>

// The commands the pages call, through the notifiers, over the in-memory
// document database: what each resolves to in QML.
namespace tessaron {
namespace {

using namespace std::chrono_literals;

// What a QmlTask hands its `.then(r => ...)` callback.
QVariantMap resultOf(QCoro::QmlTask task)
{
    // Made at the first call and not at load time, before main could create the application object
    // a Qt script engine needs. It lives until the program ends, so a callback that arrives after
    // a timeout still finds its engine.
    static QJSEngine engine;
    QJSValue holder = engine.newObject();
    // The outer function closes over the holder and returns the callback proper, so the result
    // lands on an object C++ can read. done is set after result: once it is true, the result is
    // there.
    const QJSValue keep
        = engine.evaluate(QStringLiteral("(function(h) { return function(r) { h.result = r; h.done = true; }; })"))
              .call({holder});
    task.then(keep);
    // On a timeout the map has neither ok nor error, so ok reads false and errorOf gives empty
    // text. Comparing the error with an empty string is therefore no proof of success; check ok or
    // another value as well.
    if (!test::waitUntil([&] { return holder.property(QStringLiteral("done")).toBool(); }, 10s))
        return {{QStringLiteral("timedOut"), true}};
    return holder.property(QStringLiteral("result")).toVariant().toMap();
}

// "1" followed by that many zeros.
QString ones(int zeros)
{
    // ones(3) is "1000". Text is used because ones(30) has 31 digits, far more than a 64-bit
    // integer holds.
    return u'1' + QString(zeros, u'0');
}

QString errorOf(const QVariantMap &result)
{
    return result.value(QStringLiteral("error")).toString();
}

// One signed-in user's paper state over the fake database.
class PaperCommands : public ::testing::Test {
protected:
    // The notifiers are fixture members, so they are constructed, and may start reading, before
    // this sign-in. A test that needs the signed-in user's state must make the portfolio read
    // again, through create or refresh.
    void SetUp() override
    {
        uid = auth.addUser(QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-1")).uid;
        auth.signInAs(uid);
    }

    QString path(const char *collection, const QString &id) const
    {
        // The three parts go in through one arg call, which fills the markers in a single pass, so
        // an id that itself contains a percent marker is not expanded again.
        return QStringLiteral("users/%1/%2/%3").arg(uid, QString::fromLatin1(collection), id);
    }

    // Starts a run and returns the portfolio id, with which the ids of its holdings begin. It uses
    // EXPECT because a fatal ASSERT can only stand in a function returning void; after a failed
    // start the test therefore goes on with an empty id.
    QString started(const QVariant &capital)
    {
        const QVariantMap result = resultOf(portfolio.create(capital));
        EXPECT_TRUE(result.value(QStringLiteral("ok")).toBool()) << errorOf(result).toStdString();
        EXPECT_TRUE(test::waitUntil([&] { return portfolio.present() && !portfolio.loading(); }));
        return result.value(QStringLiteral("id")).toString();
    }

    // Reads the notifier's row, not the stored document, so the figure is as old as the last read.
    // After a write, wait for loading to end before comparing.
    double wallet() const { return portfolio.row().virtualBalance; }

    // Wednesday 2025-01-08, 11:30 Nepal time.
    test::FakeClock clock {QDateTime(QDate(2025, 1, 8), QTime(11, 30), QTimeZone(20700)).toUTC()};
    // Members are constructed top to bottom and destroyed the other way, and each is built from
    // ones declared above it. A new member belongs below whatever it uses.
    FakeFirestore store {clock};
    FakeFirebaseAuth auth {clock};
    PaperTradingRepository repo {store, auth, clock};
    PaperPortfolioNotifier portfolio {repo};
    PaperHoldingsNotifier holdings {repo, portfolio};
    PaperTransactionsNotifier transactions {repo, portfolio};
    PendingSettlementsNotifier pending {repo, portfolio, clock};
    PaperLeaderboardNotifier leaderboard {repo, auth};
    PaperTradingActions actions {portfolio, holdings, transactions, pending, leaderboard, repo};
    QString uid;
};

// Each case needs a fresh user, since one who has a run is refused a second. The maximum is
// inclusive: 1000000 is accepted, 1000000.01 and 1000001 are not. Text may carry digit grouping,
// so "10,00,000" is one million.
TEST_F(PaperCommands, Create_TheCapitalLimitsAndTheirMessages)
{
    const struct {
        QVariant capital;
        const char *error; // empty: created with that capital
        double balance;
    } cases[] = {
        {QStringLiteral("10000"), "", 10000},
        {QStringLiteral("10,00,000"), "", 1000000},
        {1000000, "", 1000000},
        {500000.5, "", 500000.5},
        {QStringLiteral("1000000.01"), "Exception: Maximum virtual capital is Rs 10,00,000", 0},
        {1000001, "Exception: Maximum virtual capital is Rs 10,00,000", 0},
        {QStringLiteral("0"), "Exception: Enter a valid amount", 0},
        {QStringLiteral("-5000"), "Exception: Enter a valid amount", 0},
        {QStringLiteral("abc"), "Exception: Enter a valid amount", 0},
        {QString(), "Exception: Enter a valid amount", 0},
    };
    int users = 0;
    for (const auto &c : cases) {
        const std::string label = c.capital.toString().toStdString();
        // Each case on a user of its own, who has no paper run yet.
        const QString next
            = auth.addUser(QStringLiteral("u%1@example.com").arg(++users), QStringLiteral("secret-pass-1")).uid;
        // The sign-in alone leaves the notifier with the previous user's row. Without the refresh
        // after it, present would still be true from an earlier case that succeeded.
        auth.signInAs(next);
        uid = next;
        portfolio.refresh();
        ASSERT_TRUE(test::waitUntil([&] { return portfolio.loaded() && !portfolio.loading(); })) << label;
        ASSERT_FALSE(portfolio.present()) << label;
        const QVariantMap result = resultOf(portfolio.create(c.capital));
        EXPECT_EQ(errorOf(result), QString::fromLatin1(c.error)) << label;
        // A first character of 0 means the expected text is empty, which marks a case that must
        // succeed.
        EXPECT_EQ(result.value(QStringLiteral("ok")).toBool(), *c.error == 0) << label;
        if (*c.error == 0) {
            EXPECT_TRUE(portfolio.present()) << label;
            EXPECT_EQ(portfolio.row().virtualCapital, c.balance) << label;
            EXPECT_EQ(wallet(), c.balance) << label;
            EXPECT_EQ(errorOf(resultOf(portfolio.create(c.capital))),
                QStringLiteral("Exception: Paper trading portfolio already exists"))
                << label;
        }
    }
    test::waitFor(auth.signOut());
    // 100000 is within the limits, so this refusal can only come from the missing user.
    EXPECT_EQ(errorOf(resultOf(portfolio.create(100000))), QStringLiteral("Exception: User not logged in"));
}

// Takes reset through three states: the demonstration, which is refused; a running portfolio given
// a bad amount, refused with the same texts as create; and a good amount, after which the
// portfolio keeps its id and loses its orders.
TEST_F(PaperCommands, Reset_ANewRunOfTheNewCapital_OrItsRefusals)
{
    // The notifier first read before the sign-in: the demonstration stays
    // until it reads again, and nothing is written from it.
    ASSERT_TRUE(test::waitUntil([&] { return portfolio.loaded(); }));
    EXPECT_TRUE(portfolio.isDemo());
    EXPECT_EQ(errorOf(resultOf(portfolio.reset(100000))),
        QStringLiteral("Exception: Paper trading not initialized. Please set your capital first."));
    EXPECT_EQ(errorOf(resultOf(actions.buy(QStringLiteral("Nabil"), QStringLiteral("NABIL"), 500, 10))),
        QStringLiteral("Exception: Paper trading not initialized. Please set your capital first."));
    EXPECT_TRUE(store.paths().isEmpty());
    const QString id = started(100000);
    ASSERT_TRUE(resultOf(actions.buy(QStringLiteral("Nabil"), QStringLiteral("NABIL"), 500, 10))
                    .value(QStringLiteral("ok"))
                    .toBool());
    // The order has to be listed first. Without a row here, the empty list after the reset would
    // prove nothing.
    ASSERT_TRUE(test::waitUntil([&] { return transactions.rows()->rowCount() == 1 && !pending.loading(); }));

    EXPECT_EQ(errorOf(resultOf(portfolio.reset(QStringLiteral("1000001")))),
        QStringLiteral("Exception: Maximum virtual capital is Rs 10,00,000"));
    EXPECT_EQ(
        errorOf(resultOf(portfolio.reset(QStringLiteral("0")))), QStringLiteral("Exception: Enter a valid amount"));
    // "2,50,000" is 250000. Capital and wallet must both come out at that figure, so the 5043.75
    // spent on the buy is not carried into the new run.
    const QVariantMap reset = resultOf(portfolio.reset(QStringLiteral("2,50,000")));
    EXPECT_TRUE(reset.value(QStringLiteral("ok")).toBool()) << errorOf(reset).toStdString();
    ASSERT_TRUE(test::waitUntil(
        [&] { return !portfolio.loading() && !transactions.loading() && !pending.loading() && !holdings.loading(); }));
    EXPECT_EQ(portfolio.row().id, id) << "the same portfolio, a new run";
    EXPECT_EQ(portfolio.row().virtualCapital, 250000.0);
    EXPECT_EQ(wallet(), 250000.0);
    EXPECT_EQ(transactions.rows()->rowCount(), 0);
    EXPECT_EQ(pending.rows()->rowCount(), 0);
    EXPECT_EQ(holdings.rows()->rowCount(), 0);
}

TEST_F(PaperCommands, BuyAndSell_RefusalsWithTheirExactTexts_AndTheConfirmation)
{
    EXPECT_EQ(errorOf(resultOf(actions.buy(QStringLiteral("Nabil"), QStringLiteral("NABIL"), 500, 10))),
        QStringLiteral("Exception: Paper trading not initialized. Please set your capital first."));
    // The two sides word this refusal differently: the sale's text lacks the sentence about
    // setting the capital.
    EXPECT_EQ(errorOf(resultOf(actions.sell(QStringLiteral("Nabil"), QStringLiteral("NABIL"), 500, 10, 400))),
        QStringLiteral("Exception: Paper trading not initialized"));

    const QString id = started(QStringLiteral("5043.75"));
    // 12 settled units of NICA, as a settled buy leaves them.
    store.putDocument(path("holdings", id + QStringLiteral("_NICA")),
        {{QStringLiteral("symbol"), QStringLiteral("NICA")}, {QStringLiteral("name"), QStringLiteral("NIC Asia")},
            {QStringLiteral("portfolioId"), id}, {QStringLiteral("currentUnits"), 12.0},
            {QStringLiteral("investment"), 8400.0}, {QStringLiteral("wacc"), 700.0}});

    const struct {
        const char *side;
        // The near misses are small. 10.01 units at 500 are 5005 plus 43.76875 in fees, shown as
        // 5,048.77; 10 units at 500.01 come to 5,043.85, ten paisa over the balance. The quantity
        // of twenty nines checks that a total of 25 digits keeps its paisa, which a double could
        // not.
        QVariant price, units;
        // Very long quantities are refused for different reasons: a buy of 31 digits is no valid
        // quantity, while a sale of 25 digits is still read as a number and fails for want of
        // units.
        const char *error;
    } refusals[] = {
        {"buy", 500, QStringLiteral("10.01"),
            "Exception: Insufficient balance. Required: Rs 5,048.77 (including fees)"},
        {"buy", QStringLiteral("500.01"), 10,
            "Exception: Insufficient balance. Required: Rs 5,043.85 (including fees)"},
        {"buy", 500, ones(30), "Exception: Please enter a valid quantity"},
        {"buy", 500, QStringLiteral("99999999999999999999"),
            "Exception: Insufficient balance. Required: Rs 50,12,74,99,99,99,99,99,99,99,523.73 (including fees)"},
        {"buy", 500, 0, "Exception: Please enter a valid quantity"},
        {"buy", 500, QStringLiteral("ten"), "Exception: Please enter a valid quantity"},
        {"buy", QStringLiteral("-1"), 10, "Exception: Please enter a valid price"},
        {"buy", QVariant(), 10, "Exception: Please enter a valid price"},
        {"sell", 800, 15, "Exception: Insufficient sellable units. Available: 12 units"},
        {"sell", 800, QStringLiteral("12.5"), "Exception: Insufficient sellable units. Available: 12 units"},
        {"sell", 800, ones(24), "Exception: Insufficient sellable units. Available: 12 units"},
        {"sell", 800, 0, "Exception: Please enter a valid quantity"},
    };
    for (const auto &c : refusals) {
        const std::string label
            = std::string(c.side) + " " + c.units.toString().toStdString() + " at " + c.price.toString().toStdString();
        const bool buy = QLatin1String(c.side) == QLatin1String("buy");
        const QVariantMap result = buy
            ? resultOf(actions.buy(QStringLiteral("Nabil"), QStringLiteral("NABIL"), c.price, c.units))
            : resultOf(actions.sell(QStringLiteral("NIC Asia"), QStringLiteral("NICA"), c.price, c.units, 700));
        EXPECT_FALSE(result.value(QStringLiteral("ok")).toBool()) << label;
        EXPECT_EQ(errorOf(result), QString::fromLatin1(c.error)) << label;
        // A refusal must release the guard too, or the next case would get the text about an order
        // already being placed.
        EXPECT_FALSE(actions.busy()) << label;
    }
    EXPECT_EQ(actions.error(), QStringLiteral("Exception: Please enter a valid quantity"))
        << "the last refusal the store gave (a sale of 0)";
    EXPECT_EQ(wallet(), 5043.75) << "no refusal wrote anything";

    // Exactly the balance, and exactly the sellable units.
    const QVariantMap bought = resultOf(actions.buy(QStringLiteral("Nabil"), QStringLiteral("NABIL"), 500, 10));
    EXPECT_EQ(bought.value(QStringLiteral("message")).toString(),
        QStringLiteral("Buy order placed for 10 units of NABIL. Settlement in T+2."));
    EXPECT_EQ(bought.value(QStringLiteral("netAmount")).toDouble(), 5043.75);
    EXPECT_EQ(errorOf(bought), QString());
    const QVariantMap sold
        = resultOf(actions.sell(QStringLiteral("NIC Asia"), QStringLiteral("NICA"), QStringLiteral("800"), 12, 700));
    EXPECT_EQ(sold.value(QStringLiteral("message")).toString(),
        QStringLiteral("Sell order placed for 12 units of NICA. Settlement in T+2."));
    // The buy takes its money when it is placed, 5043.75 - 5043.75 = 0. The sale adds nothing yet,
    // as its proceeds wait in the settlement, so the balance is still 0 after both.
    EXPECT_TRUE(test::waitUntil([&] { return !portfolio.loading() && portfolio.row().virtualBalance == 0; }));
    EXPECT_TRUE(store.document(path("paper_settlements", sold.value(QStringLiteral("settlementId")).toString())));
}

// charges works an order out without placing it, and needs no paper run: started is not called
// here. orderInputError returns a text for a bad price or quantity and an empty string for input
// that can be used.
TEST_F(PaperCommands, Charges_AndOrderInputError_AsTheSheetAsksThem)
{
    const QVariantMap buy = actions.charges(QStringLiteral("buy"), 500, QStringLiteral("10"));
    EXPECT_EQ(buy.value(QStringLiteral("netAmount")).toDouble(), 5043.75);
    EXPECT_EQ(buy.value(QStringLiteral("totalFees")).toDouble(), 43.75);
    // Brokerage of 10 on an order of 100 is a tenth of it, while all the fees on the 5000 above
    // come to 43.75, under one percent: a small order meets a minimum. 100 plus 35.015 in fees
    // makes 135.015.
    const QVariantMap small = actions.charges(QStringLiteral("buy"), 100, 1);
    EXPECT_EQ(small.value(QStringLiteral("brokerage")).toDouble(), 10.0);
    EXPECT_EQ(small.value(QStringLiteral("netAmount")).toDouble(), 135.015);
    // The last argument is the cost per unit. The gain is (600 - 500) x 10 = 1000 and the tax 75,
    // or 7.5 percent of it; 6000 less 75 and less 47.5 in other fees leaves 5877.5. The sale below
    // cost that follows has no gain, so its tax is 0 and not negative.
    const QVariantMap sale = actions.charges(QStringLiteral("sell"), QStringLiteral("600"), 10, 500);
    EXPECT_EQ(sale.value(QStringLiteral("capitalGainsTax")).toDouble(), 75.0);
    EXPECT_EQ(sale.value(QStringLiteral("netAmount")).toDouble(), 5877.5);
    EXPECT_EQ(
        actions.charges(QStringLiteral("sell"), 500, 10, 550).value(QStringLiteral("capitalGainsTax")).toDouble(), 0.0);
    // Input that cannot be priced gives an empty map, not a map of zeros. In the last pair each
    // figure has just 16 digits, but their product has 31.
    for (const auto &[price, units] : {std::pair<QVariant, QVariant> {500, 0}, {0, 10}, {QStringLiteral("x"), 10},
             {500, ones(30)}, {ones(15), ones(15)}})
        EXPECT_TRUE(actions.charges(QStringLiteral("buy"), price, units).isEmpty()) << units.toString().toStdString();

    EXPECT_EQ(actions.orderInputError(500, 10), QString());
    EXPECT_EQ(actions.orderInputError(500, QStringLiteral("2.5")), QString()) << "no whole-number rule";
    EXPECT_EQ(actions.orderInputError(500, 0), QStringLiteral("Please enter a valid quantity"));
    EXPECT_EQ(actions.orderInputError(500, QStringLiteral(".")), QStringLiteral("Please enter a valid quantity"));
    EXPECT_EQ(actions.orderInputError(0, 10), QStringLiteral("Please enter a valid price"));
    EXPECT_EQ(actions.orderInputError(QString(), 10), QStringLiteral("Please enter a valid price"));
}

// Hiding the name replaces the text stored in the board row itself, so the real name is no longer
// in the document. The leaderboard then has to read again, or the page would go on showing the old
// row.
TEST_F(PaperCommands, SetShowName_WritesTheChoice_ThenTheBoardReadsAgain)
{
    started(100000);
    PaperShowNameChoice choice {repo, leaderboard};
    // The first reads must be over before queries are counted, or one of them could pass for the
    // re-read looked for below.
    ASSERT_TRUE(test::waitUntil([&] { return !choice.loading() && !leaderboard.loading(); }));
    EXPECT_TRUE(choice.showName());
    const int boardReads = store.count(FakeFirestore::Operation::Query);
    const QVariantMap hidden = resultOf(choice.setShowName(false));
    EXPECT_TRUE(hidden.value(QStringLiteral("ok")).toBool()) << errorOf(hidden).toStdString();
    EXPECT_FALSE(choice.showName());
    const auto row = store.document(QStringLiteral("paper_leaderboard/") + uid);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(QStringLiteral("displayName")).toString(), QStringLiteral("Anonymous Trader"));
    EXPECT_EQ(row->value(QStringLiteral("showName")).toBool(), false);
    EXPECT_TRUE(test::waitUntil([&] { return store.count(FakeFirestore::Operation::Query) > boardReads; }))
        << "the board reads again";

    resultOf(choice.setShowName(true));
    EXPECT_EQ(
        store.document(QStringLiteral("paper_leaderboard/") + uid)->value(QStringLiteral("displayName")).toString(),
        QStringLiteral("asha"))
        << "the e-mail's name without a display name";

    // A user with no row yet: the update fails and says so.
    auth.signInAs(auth.addUser(QStringLiteral("new@example.com"), QStringLiteral("secret-pass-1")).uid);
    // An update needs an existing document, and this user has started no run that would have made
    // one. The choice object is the same as before: it acts for whoever is signed in at the call.
    const QVariantMap failed = resultOf(choice.setShowName(false));
    EXPECT_FALSE(failed.value(QStringLiteral("ok")).toBool());
    EXPECT_TRUE(errorOf(failed).startsWith(QStringLiteral("Exception: "))) << errorOf(failed).toStdString();
}

// A store whose buys answer when the test says so.
class HeldBuys : public PaperTradingRepository {
public:
    using PaperTradingRepository::PaperTradingRepository;
    // Parks in held.call until the test answers that call by its index, then fills in the order it
    // was given. The parameters are taken by value, so they stay in the coroutine's frame
    // meanwhile. Nothing is written to the database, and netAmount is price times units without
    // fees.
    QCoro::Task<PendingSettlement> createBuySettlement(
        QString, QString, QString symbol, Decimal price, Decimal units) override
    {
        PendingSettlement placed = co_await held.call();
        placed.type = TransactionType::Buy;
        placed.symbol = symbol;
        placed.units = units;
        placed.netAmount = price * units;
        co_return placed;
    }
    test::HeldCalls<PendingSettlement> held;
};

TEST_F(PaperCommands, OneOrderAtATime_TheGuardsTextWhileAReplyIsHeld)
{
    // The fixture's notifiers stand on the ordinary repository, so the held store needs a stack of
    // its own.
    HeldBuys heldStore {store, auth, clock};
    PaperPortfolioNotifier heldPortfolio {heldStore};
    PaperHoldingsNotifier heldHoldings {heldStore, heldPortfolio};
    PaperTransactionsNotifier heldTransactions {heldStore, heldPortfolio};
    PendingSettlementsNotifier heldPending {heldStore, heldPortfolio, clock};
    PaperTradingActions heldActions {
        heldPortfolio, heldHoldings, heldTransactions, heldPending, leaderboard, heldStore};
    ASSERT_TRUE(resultOf(heldPortfolio.create(100000)).value(QStringLiteral("ok")).toBool());

    QCoro::QmlTask first = heldActions.buy(QStringLiteral("Nabil"), QStringLiteral("NABIL"), 500, 10);
    // Waits until the buy is parked in the store, so the sale below is sent while it is in flight
    // and must meet the guard, which covers both sides.
    ASSERT_TRUE(test::waitUntil([&] { return heldStore.held.count() == 1; }));
    EXPECT_TRUE(heldActions.busy());
    const QVariantMap second
        = resultOf(heldActions.sell(QStringLiteral("Nabil"), QStringLiteral("NABIL"), 500, 10, 400));
    EXPECT_EQ(errorOf(second), QStringLiteral("Bad state: An order is already being placed. Please wait."));
    EXPECT_FALSE(second.value(QStringLiteral("ok")).toBool());
    EXPECT_TRUE(heldActions.busy()) << "the held order keeps the guard";
    EXPECT_EQ(heldStore.held.count(), 1) << "the second never reached the store";

    heldStore.held.answer(0, PendingSettlement {});
    const QVariantMap done = resultOf(first);
    EXPECT_TRUE(done.value(QStringLiteral("ok")).toBool());
    EXPECT_EQ(done.value(QStringLiteral("message")).toString(),
        QStringLiteral("Buy order placed for 10 units of NABIL. Settlement in T+2."));
    EXPECT_FALSE(heldActions.busy());
}

} // namespace
} // namespace tessaron

namespace tessaron {
namespace {

// Signing out invalidates the classic store's provider (the sign-out step of
// the accounts feature); the paper store and its five kept lists are built on
// it, so the next user starts from fresh ones and sees nothing of the last.
TEST(PaperSignOut, TheFiveKeptProvidersAreMadeAnew_TheNextUserSeesNoneOfTheLast)
{
    auto clock
        = std::make_shared<test::FakeClock>(QDateTime(QDate(2025, 1, 8), QTime(11, 30), QTimeZone(20700)).toUTC());
    auto store = std::make_shared<FakeFirestore>(*clock);
    auto auth = std::make_shared<FakeFirebaseAuth>(*clock);
    ProviderContainer container;
    container.overrideWithValue<Clock>(clockProvider, clock);
    container.overrideWithValue<Firestore>(firestoreProvider, store);
    container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, auth);
    const QString first = auth->addUser(QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-1")).uid;
    auth->signInAs(first);

    // The pointers kept in before hold the first user's notifiers alive past the invalidation. The
    // inequality checks depend on it: had they been freed, a new notifier could get the same
    // address and look like the old one.
    struct Kept {
        std::shared_ptr<PaperPortfolioNotifier> portfolio;
        std::shared_ptr<PaperHoldingsNotifier> holdings;
        std::shared_ptr<PaperTransactionsNotifier> transactions;
        std::shared_ptr<PaperWatchlistNotifier> watchlist;
        std::shared_ptr<PendingSettlementsNotifier> pending;
        // loaded is asked as well, because a portfolio that has not begun to read is not loading
        // either.
        bool settled() const
        {
            return portfolio->loaded() && !portfolio->loading() && !holdings->loading() && !transactions->loading()
                && !watchlist->loading() && !pending->loading();
        }
    };
    // Reads the providers at each call, so a second call after the invalidation gives whatever the
    // container holds by then.
    const auto kept = [&] {
        return Kept {container.read(paperPortfolioProvider), container.read(paperHoldingsProvider),
            container.read(paperTransactionsProvider), container.read(paperWatchlistProvider),
            container.read(pendingSettlementsProvider)};
    };

    Kept before = kept();
    ASSERT_TRUE(resultOf(before.portfolio->create(100000)).value(QStringLiteral("ok")).toBool());
    const QString id = before.portfolio->row().id;
    auto actions = container.read(paperTradingActionsProvider);
    ASSERT_TRUE(resultOf(actions->buy(QStringLiteral("Nabil"), QStringLiteral("NABIL"), 500, 10))
                    .value(QStringLiteral("ok"))
                    .toBool());
    store->putDocument(QStringLiteral("users/%1/holdings/%2_NICA").arg(first, id),
        {{QStringLiteral("symbol"), QStringLiteral("NICA")}, {QStringLiteral("name"), QStringLiteral("NIC Asia")},
            {QStringLiteral("portfolioId"), id}, {QStringLiteral("currentUnits"), 12.0}});
    store->putDocument(QStringLiteral("users/%1/paper_watchlist/w1").arg(first),
        {{QStringLiteral("symbol"), QStringLiteral("NICA")},
            {QStringLiteral("addedAt"), QVariant::fromValue(clock->now())}});
    // The two documents were put straight into the database, so the notifiers have to be told.
    // Invalidating the portfolio makes the lists built on it read again; the watchlist is
    // refreshed separately.
    before.portfolio->invalidate();
    before.watchlist->refresh();
    ASSERT_TRUE(test::waitUntil([&] {
        return before.settled() && before.holdings->rows()->rowCount() == 1
            && before.transactions->rows()->rowCount() == 1 && before.pending->rows()->rowCount() == 1
            && before.watchlist->rows()->rowCount() == 1;
    })) << "the first user's run is shown: "
        << before.holdings->rows()->rowCount() << before.transactions->rows()->rowCount()
        << before.pending->rows()->rowCount() << before.watchlist->rows()->rowCount();

    // The new user is signed in before the invalidation and the next read, so the rebuilt
    // notifiers make their first read as that user.
    test::waitFor(auth->signOut());
    auth->signInAs(auth->addUser(QStringLiteral("bina@example.com"), QStringLiteral("secret-pass-2")).uid);
    container.invalidate(portfolioRepositoryProvider);

    const Kept after = kept();
    EXPECT_NE(after.portfolio, before.portfolio);
    EXPECT_NE(after.holdings, before.holdings);
    EXPECT_NE(after.transactions, before.transactions);
    EXPECT_NE(after.watchlist, before.watchlist);
    EXPECT_NE(after.pending, before.pending);
    ASSERT_TRUE(test::waitUntil([&] { return after.settled(); }));
    EXPECT_FALSE(after.portfolio->present()) << "no paper run for the new user";
    EXPECT_EQ(after.portfolio->row().id, QString());
    EXPECT_EQ(after.holdings->rows()->rowCount(), 0);
    EXPECT_EQ(after.transactions->rows()->rowCount(), 0);
    EXPECT_EQ(after.watchlist->rows()->rowCount(), 0);
    EXPECT_EQ(after.pending->rows()->rowCount(), 0);
    EXPECT_NE(container.read(paperTradingActionsProvider), actions) << "orders go through the new user's state";
}

} // namespace
} // namespace tessaron
