/*
 * Runs PaperTradingRepository against fakes of Firestore and Firebase auth that share one movable
 * clock. The charge tests call static functions and need no store. The other tests use a fixture
 * that signs a user in first, then place orders, move the clock to the settlement day, settle, and
 * compare the stored documents with figures worked out by hand. Store failures are armed just
 * before the call that should meet them. Reading the documents directly, not through the
 * repository, also shows when a refused order has written nothing.
 */
#include "asynctesting.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "fakeclock.h"
#include "market/paper/papertradingrepository.h"
#include "market/paper/workingdayutils.h"

#include <QMap>
#include <QTimeZone>
#include <functional>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using Op = FakeFirestore::Operation;

// Takes the parsed value without a check, so the text must be a readable number.
Decimal num(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// The document must exist, as the optional is not checked here. A key that is missing reads as 0,
// because an invalid QVariant converts to 0.0. The stored double goes back through Decimal so that
// it compares exactly with num().
Decimal numberAt(const std::optional<QVariantMap> &doc, const char *key)
{
    return Decimal::fromDouble(doc->value(QString::fromLatin1(key)).toDouble()).value();
}

// Runs the task to its end and turns a thrown std::exception into its message. An empty string
// therefore means success, and the tests compare with it or call isEmpty() on it.
template <typename T> QString failureOf(QCoro::Task<T> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// At these sizes brokerage is 0.36 % with a minimum of 10, the second fee is 0.015 %, and 25 is
// added per order. For 500 x 10 = 5,000 that gives 18 + 0.75 + 25 = 43.75, which a buyer pays on
// top.
TEST(PaperCharges, TheFiguresOfTheExchangeFees)
{
    const CommissionBreakdown buy = PaperTradingRepository::buyCharges(num("500"), num("10"));
    EXPECT_EQ(buy.amount, num("5000"));
    EXPECT_EQ(buy.brokerage, num("18"));
    EXPECT_EQ(buy.sebonFee, num("0.75"));
    EXPECT_EQ(buy.dpCharge, num("25"));
    EXPECT_EQ(buy.total, num("43.75"));
    EXPECT_EQ(buy.netAmount(), num("5043.75"));

    // 0.36 % of 100 would be 0.36, so the minimum of 10 applies: 10 + 0.015 + 25 = 35.015.
    const CommissionBreakdown small = PaperTradingRepository::buyCharges(num("100"), num("1"));
    EXPECT_EQ(small.brokerage, num("10")) << "the minimum";
    EXPECT_EQ(small.total, num("35.015"));
    EXPECT_EQ(small.netAmount(), num("135.015"));

    // The third argument is the average cost. The taxed profit is (600 - 500) x 10 = 1,000, before
    // any charges are taken off. A seller's charges reduce the amount: 6,000 - 122.5 = 5,877.5.
    const CommissionBreakdown sale = PaperTradingRepository::sellCharges(num("600"), num("10"), num("500"));
    EXPECT_EQ(sale.cgt, num("75")) << "7.5 % of a profit of 1,000";
    EXPECT_EQ(sale.brokerage, num("21.6"));
    EXPECT_EQ(sale.sebonFee, num("0.9"));
    EXPECT_EQ(sale.total, num("122.5"));
    EXPECT_EQ(sale.netAmount(), num("5877.5"));

    // A sale below cost (500 against 550) bears no tax, rather than a negative one that would
    // raise the net amount.
    EXPECT_EQ(PaperTradingRepository::sellCharges(num("500"), num("10"), num("550")).cgt, Decimal());
}

// Price comes first and quantity second. An empty result means the input is accepted.
TEST(PaperCharges, OnlyQuantitiesAndPricesNotAboveZeroAreRefusedBeforeTheStore)
{
    EXPECT_EQ(
        PaperTradingRepository::orderInputError(num("500"), num("0")), QStringLiteral("Please enter a valid quantity"));
    EXPECT_EQ(
        PaperTradingRepository::orderInputError(num("0"), num("10")), QStringLiteral("Please enter a valid price"));
    EXPECT_TRUE(PaperTradingRepository::orderInputError(num("500"), num("10")).isEmpty());
    // There is no upper limit at this step. Huge orders are refused later, by the balance or the
    // sellable units.
    EXPECT_TRUE(PaperTradingRepository::orderInputError(num("500"), num("99999999999999")).isEmpty());
    // Beyond the exact range: no charges rather than an overflow.
    EXPECT_FALSE(PaperTradingRepository::chargesIfInRange(
        TransactionType::Buy, num("10000000000"), num("100000000000000000000"), Decimal()));
    // The counterpart in range: the same kind of call has a value for an ordinary order.
    EXPECT_TRUE(PaperTradingRepository::chargesIfInRange(TransactionType::Buy, num("500"), num("10"), Decimal()));
}

// Each test gets its own store, clock and signed-in user, so no document passes from one test to
// the next.
class PaperStore : public ::testing::Test {
protected:
    // The sign-in must come before any repository call that needs a user, and uid before any call
    // of path().
    void SetUp() override
    {
        uid = auth.addUser(QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-1")).uid;
        auth.signInAs(uid);
    }

    // Documents of the signed-in user only. Leaderboard rows lie outside this tree, so the tests
    // write out their paths.
    QString path(const char *collection, const QString &id) const
    {
        return QStringLiteral("users/%1/%2/%3").arg(uid, QString::fromLatin1(collection), id);
    }

    Portfolio start(const char *capital) { return test::waitFor(repo.createPaperPortfolio(num(capital))); }

    // Reads the stored document and not the Portfolio passed in, which keeps the figures it had
    // when it was returned. Only its id matters here.
    Decimal balance(const Portfolio &p) { return numberAt(store.document(path("portfolios", p.id)), "virtualBalance"); }

    // A holding is keyed by portfolio id and symbol, so repeated buys of a symbol must meet in one
    // document. Gives nullopt until the first buy has settled.
    std::optional<QVariantMap> holding(const Portfolio &p, const char *symbol)
    {
        return store.document(path("holdings", p.id + u'_' + QString::fromLatin1(symbol)));
    }

    // Moves the clock to the settlement day and settles.
    int settleOn(const QDateTime &due)
    {
        // One hour past the due instant, so callers do not depend on the exact boundary. The
        // return value is the number of orders settled.
        clock.setNow(due.addSecs(3600));
        return test::waitFor(repo.processMaturedSettlements(portfolioId));
    }

    // Wednesday 2025-01-08, 11:30 Nepal time.
    test::FakeClock clock {QDateTime(QDate(2025, 1, 8), QTime(11, 30), QTimeZone(20700)).toUTC()};
    // Members are initialised in the order they are declared: the clock must stand above
    // everything built with it, and the store and auth above the repository.
    FakeFirestore store {clock};
    FakeFirebaseAuth auth {clock};
    PaperTradingRepository repo {store, auth, clock};
    QString uid;
    // Read by settleOn(), so a test must set it before calling that helper.
    QString portfolioId;
};

// The cost leaves the wallet when the order is placed, not when it settles: 100,000 - 5,043.75 =
// 94,956.25.
TEST_F(PaperStore, Buy_DebitsTheWalletOnce_AndNamesBothRecordsByTheOrderId)
{
    const Portfolio p = start("100000");
    const PendingSettlement order = test::waitFor(
        repo.createBuySettlement(p.id, QStringLiteral("Nabil Bank"), QStringLiteral("NABIL"), num("500"), num("10")));
    EXPECT_EQ(order.netAmount, num("5043.75"));
    EXPECT_EQ(balance(p), num("94956.25"));
    // The settlement and the transaction share the order id, so either record leads to the other
    // without a query.
    const auto record = store.document(path("paper_settlements", order.id));
    ASSERT_TRUE(record);
    EXPECT_EQ(numberAt(record, "capitalGainsTax"), Decimal());
    EXPECT_EQ(numberAt(record, "wacc"), Decimal());
    EXPECT_EQ(record->value(QStringLiteral("status")).toString(), QStringLiteral("pending"));
    const auto transaction = store.document(path("transactions", order.id));
    ASSERT_TRUE(transaction);
    EXPECT_EQ(transaction->value(QStringLiteral("settlementId")).toString(), order.id);
    EXPECT_EQ(numberAt(transaction, "commission"), num("43.75"));
    // The date is compared as a day in Nepal. Midnight there is 18:15 UTC of the day before, so
    // the UTC date could be one day early.
    EXPECT_EQ(WorkingDayUtils::nepalDay(order.settlementDate), QDate(2025, 1, 10)) << "Wednesday settles Friday";
}

// The capital equals 500 x 10 plus 43.75 in charges, so the first order leaves exactly zero. The
// comparison must allow equality and must not suffer from rounding.
TEST_F(PaperStore, Buy_ChecksTheStoredBalance_ExactlyToThePaisa)
{
    const Portfolio p = start("5043.75");
    EXPECT_EQ(failureOf(repo.createBuySettlement(p.id, {}, QStringLiteral("NABIL"), num("500"), num("10"))), QString());
    EXPECT_EQ(balance(p), Decimal()) << "an exact balance is enough";

    // Sets the stored balance one paisa short. The order must be judged by this document and not
    // by the capital the portfolio started with.
    store.putDocument(path("portfolios", p.id),
        {{QStringLiteral("name"), QStringLiteral("Paper Trading")}, {QStringLiteral("type"), QStringLiteral("paper")},
            {QStringLiteral("virtualCapital"), 5043.75}, {QStringLiteral("virtualBalance"), 5043.74}});
    EXPECT_EQ(failureOf(repo.createBuySettlement(p.id, {}, QStringLiteral("NABIL"), num("500"), num("10"))),
        QStringLiteral("Insufficient balance. Required: Rs 5,043.75 (including fees)"));
}

// Orders this large pass the input check, so the refusal has to name a correct sum even when the
// charges no longer fit the exact type.
TEST_F(PaperStore, AbsurdOrders_GetTheBalanceOrSellableRefusal_NeverAnOverflow)
{
    const Portfolio p = start("100000");
    // At these sizes the charges come to 0.255 % plus 25. First row: 49,999,999,999,999,500 +
    // 127,499,999,999,998.725 + 25 = 50,127,499,999,999,523.725, shown as .73. Digits are grouped
    // the Indian way, the last three and then pairs.
    const struct {
        const char *units;
        const char *price;
        const char *required;
    } buys[] = {
        {"99999999999999", "500", "50,12,74,99,99,99,99,523.73"}, // within the exact range
        {"170000000000000", "1000000000000.5", "17,04,33,50,00,00,08,52,16,75,00,00,025.00"}, // its fees are not
        {"100000000000000000000", "10000000000", "10,02,55,00,00,00,00,00,00,00,00,00,00,00,025.00"},
        {"300000000000000000000", "1000000.123", "30,07,65,03,69,94,09,50,00,00,00,00,025.00"},
    };
    for (const auto &c : buys) {
        EXPECT_EQ(failureOf(repo.createBuySettlement(p.id, {}, QStringLiteral("NABIL"), num(c.price), num(c.units))),
            QStringLiteral("Insufficient balance. Required: Rs %1 (including fees)").arg(QLatin1String(c.required)))
            << c.units << " x " << c.price;
    }
    // Nothing is held, so a plain 1000 units and an enormous count must get the same answer. The
    // units are compared before the size of the sum can matter.
    for (const char *units : {"1000", "100000000000000000000000"}) {
        EXPECT_EQ(
            failureOf(repo.createSellSettlement(p.id, {}, QStringLiteral("NABIL"), num("5000"), num(units), num("1"))),
            QStringLiteral("Insufficient sellable units. Available: 0 units"))
            << units;
    }
    EXPECT_EQ(balance(p), num("100000")) << "nothing was written";
}

// Each armed failure hits one commit, and the retry after it goes through. Every order must still
// end as one debit and one record.
TEST_F(PaperStore, Order_RetriesAConflictOrALostCommit_AndIsWrittenOnce)
{
    const Portfolio p = start("100000");
    for (const char *code : {"failed-precondition", "unavailable"}) {
        store.failNext(Op::Commit, QString::fromLatin1(code));
        const PendingSettlement order
            = test::waitFor(repo.createBuySettlement(p.id, {}, QStringLiteral("NABIL"), num("500"), num("10")));
        EXPECT_TRUE(store.document(path("paper_settlements", order.id))) << code;
    }
    // Two orders were placed, so two debits: 89,912.50. A retry that debited again would leave
    // less.
    EXPECT_EQ(balance(p), num("100000") - num("5043.75") - num("5043.75"));
    int records = 0;
    for (const QString &stored : store.paths())
        records += stored.contains(QLatin1String("/paper_settlements/")) ? 1 : 0;
    EXPECT_EQ(records, 2);

    // The bound is inclusive: one failure for the first attempt and one for each retry, four in
    // all with three retries. With one fewer, the last retry would succeed.
    for (int i = 0; i <= PaperTradingRepository::MaxRetries; ++i)
        store.failNext(Op::Commit, QStringLiteral("failed-precondition"));
    EXPECT_FALSE(
        failureOf(repo.createBuySettlement(p.id, {}, QStringLiteral("NABIL"), num("500"), num("10"))).isEmpty())
        << "gives up after three retries";
    // The order that was given up leaves the balance as it was.
    EXPECT_EQ(balance(p), num("100000") - num("5043.75") - num("5043.75"));
}

// Follows two buys and a sale through settlement. The steps depend on one another, since each
// settlement moves the shared clock forward and later orders are dated from there.
TEST_F(PaperStore, Settlement_BuildsTheHolding_ThenASaleCreditsTheWallet)
{
    const Portfolio p = start("100000");
    portfolioId = p.id;
    const PendingSettlement first = test::waitFor(
        repo.createBuySettlement(p.id, QStringLiteral("Nabil"), QStringLiteral("NABIL"), num("500"), num("10")));
    EXPECT_EQ(test::waitFor(repo.getSellableUnits(p.id, QStringLiteral("NABIL"))), Decimal()) << "not before settling";
    // One minute before the due instant nothing may settle, and the order must stay pending for
    // the next call.
    clock.setNow(first.settlementDate.addSecs(-60));
    EXPECT_EQ(test::waitFor(repo.processMaturedSettlements(p.id)), 0) << "the minute before the settlement day";
    EXPECT_EQ(settleOn(first.settlementDate), 1);
    EXPECT_EQ(numberAt(holding(p, "NABIL"), "wacc"), num("500"));

    // The clock now stands at Friday 10 January, so this order falls due on Monday 13 January,
    // with Saturday skipped.
    const PendingSettlement second = test::waitFor(
        repo.createBuySettlement(p.id, QStringLiteral("Nabil"), QStringLiteral("NABIL"), num("600"), num("10")));
    EXPECT_EQ(settleOn(second.settlementDate), 1);
    EXPECT_EQ(numberAt(holding(p, "NABIL"), "currentUnits"), num("20"));
    // The average weighs price by units and leaves the charges out: (500 x 10 + 600 x 10) / 20 =
    // 550, hence an investment of 11,000.
    EXPECT_EQ(numberAt(holding(p, "NABIL"), "wacc"), num("550"));
    EXPECT_EQ(numberAt(holding(p, "NABIL"), "investment"), num("11000"));

    const Decimal before = balance(p);
    const PendingSettlement sale = test::waitFor(repo.createSellSettlement(
        p.id, QStringLiteral("Nabil"), QStringLiteral("NABIL"), num("600"), num("5"), num("550")));
    EXPECT_EQ(balance(p), before) << "a sale is credited when it settles";
    // The pending sale already holds back its 5 of the 20 units. Otherwise the same units could be
    // sold twice before settlement.
    EXPECT_EQ(test::waitFor(repo.getSellableUnits(p.id, QStringLiteral("NABIL"))), num("15"));
    EXPECT_EQ(
        failureOf(repo.createSellSettlement(p.id, {}, QStringLiteral("NABIL"), num("600"), num("16"), num("550"))),
        QStringLiteral("Insufficient sellable units. Available: 15 units"));
    EXPECT_EQ(settleOn(sale.settlementDate), 1);
    EXPECT_EQ(numberAt(holding(p, "NABIL"), "currentUnits"), num("15"));
    // A sale takes units out at average cost, not at the sale price: 15 x 550 = 8,250.
    EXPECT_EQ(numberAt(holding(p, "NABIL"), "investment"), num("8250"));
    EXPECT_EQ(numberAt(holding(p, "NABIL"), "soldUnits"), num("5"));
    // The sold value is gross, 5 x 600, while the wallet below gets the net amount.
    EXPECT_EQ(numberAt(holding(p, "NABIL"), "soldValue"), num("3000"));
    EXPECT_EQ(balance(p), before + sale.netAmount);
    // The clock is past every due date, so the zero shows that settled orders are not picked up
    // again.
    EXPECT_EQ(test::waitFor(repo.processMaturedSettlements(p.id)), 0) << "nothing is settled twice";

    const auto row = store.document(QStringLiteral("paper_leaderboard/") + uid);
    ASSERT_TRUE(row);
    // Both buys and the sale count as trades.
    EXPECT_EQ(row->value(QStringLiteral("totalTrades")).toLongLong(), 3);
    // Profit is cash plus holdings at cost, less the starting capital. The wallet holds 100,000 -
    // 5,043.75 - 6,047.50 + 2,945 = 91,853.75, so the profit is 103.75.
    EXPECT_EQ(numberAt(row, "totalProfit"), balance(p) + num("8250") - num("100000"));
}

// The demonstration portfolio is for signed-out use only. Shown after a failed read, it would pass
// for the user's own data.
TEST_F(PaperStore, SignedIn_AFailedReadIsAnError_NeverTheDemonstration)
{
    store.failNext(Op::Query, QStringLiteral("unavailable"));
    EXPECT_FALSE(failureOf(repo.getPaperPortfolio()).isEmpty());
    store.failNext(Op::Query, QStringLiteral("unavailable"));
    // Creating a portfolio queries first. If that failure counted as "none found", a second
    // portfolio could be written.
    EXPECT_FALSE(failureOf(repo.createPaperPortfolio(num("100000"))).isEmpty());
    EXPECT_TRUE(store.paths().isEmpty()) << "nothing written from a failed read";

    // No read answers a failure with nothing: a sale would be refused as
    // "0 units", a rank shown as none.
    const Portfolio p = start("100000");
    // The calls are wrapped in functions so that none starts before its failure is armed. The
    // operation must be one the read really makes.
    const struct {
        const char *read;
        Op operation;
        std::function<QString()> failure;
    } reads[] = {
        {"sellable units", Op::Get, [&] { return failureOf(repo.getSellableUnits(p.id, QStringLiteral("NABIL"))); }},
        {"the watchlist", Op::Query, [&] { return failureOf(repo.getPaperWatchlist()); }},
        {"the user's rank", Op::Get, [&] { return failureOf(repo.getCurrentUserRank()); }},
        {"pending settlements", Op::Query, [&] { return failureOf(repo.getPendingSettlements(p.id)); }},
        {"holdings", Op::Query, [&] { return failureOf(repo.getPaperHoldings(p.id)); }},
    };
    for (const auto &r : reads) {
        store.failNext(r.operation, QStringLiteral("unavailable"));
        EXPECT_FALSE(r.failure().isEmpty()) << r.read;
    }

    // Signed out, reads give the demonstration data, while anything that would write is refused.
    test::waitFor(auth.signOut());
    const auto demo = test::waitFor(repo.getPaperPortfolio());
    ASSERT_TRUE(demo);
    EXPECT_EQ(demo->id, QStringLiteral("mock_paper_portfolio"));
    EXPECT_EQ(test::waitFor(repo.getPaperHoldings(demo->id)).size(), 2);
    EXPECT_EQ(failureOf(repo.createPaperPortfolio(num("100000"))), QStringLiteral("User not logged in"));
    EXPECT_EQ(failureOf(repo.createBuySettlement(demo->id, {}, QStringLiteral("NABIL"), num("1"), num("1"))),
        QStringLiteral("User not logged in"));
}

// Firestore takes a limited number of writes in one commit, so a reset with many records has to be
// split.
TEST_F(PaperStore, Reset_CommitsAtMost500Writes_PendingRecordsWithTheNewCapital)
{
    const Portfolio p = start("1000000");
    // 620 of each kind, so that neither kind fits into one commit of 500.
    for (int i = 0; i < 620; ++i) {
        const QString id = QStringLiteral("t%1").arg(i);
        store.putDocument(path("transactions", id), {{QStringLiteral("portfolioId"), p.id}});
        store.putDocument(path("paper_settlements", id),
            {{QStringLiteral("portfolioId"), p.id}, {QStringLiteral("status"), QStringLiteral("pending")}});
    }
    // Belongs to another portfolio and must survive the reset.
    store.putDocument(
        path("transactions", QStringLiteral("other")), {{QStringLiteral("portfolioId"), QStringLiteral("real")}});
    // Setting up may have committed already, so only the difference counts.
    const int commitsBefore = store.count(Op::Commit);
    test::waitFor(repo.updateVirtualCapital(p.id, num("300000")));
    EXPECT_EQ(balance(p), num("300000"));
    // Each kind split on its own gives two commits, four in all. Packed together, the 1,241 writes
    // would fit into three and fail this bound.
    EXPECT_GE(store.count(Op::Commit) - commitsBefore, 4) << "620 + 620 deletes and the portfolio in commits of <= 500";
    for (const QString &stored : store.paths())
        EXPECT_FALSE(stored.contains(QLatin1String("/paper_settlements/"))) << stored.toStdString();
    EXPECT_TRUE(store.document(path("transactions", QStringLiteral("other"))));
    EXPECT_FALSE(store.document(path("transactions", QStringLiteral("t0"))));
    // The limit itself is allowed, as the portfolio above started with 1,000,000. One rupee more
    // is refused.
    EXPECT_EQ(failureOf(repo.updateVirtualCapital(p.id, num("1000001"))),
        QStringLiteral("Maximum virtual capital is Rs 10,00,000"));
}

// Two rankings are checked: the user's own rank counts every stored row with a higher profit,
// while the board numbers only the rows it lists.
TEST_F(PaperStore, Leaderboard_PagesOfTen_OwnRankByCount_BoardPlacesByPosition)
{
    // 25 listed rows with profits 2400, 2300, ... and two at 1000; one row
    // with no trade and a higher profit is counted but not listed.
    for (int i = 0; i < 25; ++i) {
        const int profit = i == 14 ? 1000 : 2400 - 100 * i;
        store.putDocument(QStringLiteral("paper_leaderboard/u%1").arg(i, 2, 10, QLatin1Char('0')),
            {{QStringLiteral("displayName"), QStringLiteral("Trader %1").arg(i)},
                {QStringLiteral("totalProfit"), double(profit)}, {QStringLiteral("totalTrades"), qint64(3)}});
    }
    store.putDocument(QStringLiteral("paper_leaderboard/idle"),
        {{QStringLiteral("displayName"), QStringLiteral("Idle")}, {QStringLiteral("totalProfit"), 5000.0},
            {QStringLiteral("totalTrades"), qint64(0)}});
    QList<int> sizes;
    QList<bool> more;
    std::optional<DocumentSnapshot> cursor;
    QList<LeaderboardEntry> all;
    // The first call has no cursor; each later one continues after the last document of the page
    // before. The sizes are running totals, so the last page holds 5 rows.
    do {
        const LeaderboardPage page = test::waitFor(repo.getLeaderboard(cursor));
        all += page.rows;
        sizes.append(int(all.size()));
        more.append(page.hasMore);
        cursor = page.lastDoc;
        if (!page.hasMore)
            break;
    } while (true);
    EXPECT_EQ(sizes, (QList<int> {10, 20, 25}));
    EXPECT_EQ(more, (QList<bool> {true, true, false}));

    // The user's own row ties at 1000 with u14.
    const Portfolio p = start("100000");
    store.putDocument(QStringLiteral("paper_leaderboard/") + uid,
        {{QStringLiteral("displayName"), QStringLiteral("Asha")}, {QStringLiteral("totalProfit"), 1000.0},
            {QStringLiteral("totalTrades"), qint64(1)}});
    // Above 1000: u00 to u13 (2400 down to 1100) and the unlisted idle row.
    EXPECT_EQ(test::waitFor(repo.getCurrentUserRank()), std::optional<int>(16));
    (void)p;

    // The board's places count only the rows it lists: the idle row above
    // everyone does not push u00 from first place; the user's row and u14
    // share the place after u13, u15 comes two places on.
    QList<LeaderboardEntry> listed;
    // The cursor still points at the end of the first walk and would skip the rows before it.
    cursor.reset();
    do {
        const LeaderboardPage page = test::waitFor(repo.getLeaderboard(cursor));
        listed += page.rows;
        cursor = page.lastDoc;
        if (!page.hasMore)
            break;
    } while (true);
    // Places come from the position in the list, so the pages must be joined first; done page by
    // page, each would start again at 1.
    const QList<int> places = leaderboardPlaces(listed);
    // Keyed by user, as the order of the two tied rows does not matter.
    QMap<QString, int> place;
    for (qsizetype i = 0; i < listed.size(); ++i)
        place.insert(listed[i].userId, places[i]);
    ASSERT_EQ(place.size(), 26);
    EXPECT_EQ(place.value(QStringLiteral("u00")), 1);
    EXPECT_EQ(place.value(QStringLiteral("u13")), 14);
    EXPECT_EQ(place.value(QStringLiteral("u14")), 15);
    EXPECT_EQ(place.value(uid), 15);
    // 14 rows above and two sharing place 15 use up 16 places, so the next is 17.
    EXPECT_EQ(place.value(QStringLiteral("u15")), 17);
    EXPECT_EQ(place.value(QStringLiteral("u24")), 26);
}

} // namespace
} // namespace tessaron
