/*
 * Runs the portfolio repository against an in-memory document store, a fake sign-in and a
 * hand-driven clock, and checks both what it returns and which documents it leaves behind. Tests
 * seed the store directly or through the repository, await one repository call, then read holdings
 * back from the store, so a wrong write shows up even if the call succeeds. The counters and
 * failure switches of the store show how many commits a call took and what survives a failed one.
 * Later tests wrap the store to let a second writer in between a read and the write that follows
 * it.
 */
#include "asynctesting.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "fakeclock.h"
#include "logcapture.h"
#include "market/models/holdingrules.h"
#include "market/repositories/portfolioexception.h"
#include "market/repositories/portfoliorepository.h"

#include <QStringList>

#include <functional>
#include <memory>

#include "../../core/firebase/qtprinters.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using Op = FakeFirestore::Operation;

// Amounts are given as decimal text rather than as doubles, so a commission such as 28.60 enters
// the sums exactly and the expected totals can be compared digit for digit.
Decimal num(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

QStringList texts(std::initializer_list<const char *> values)
{
    QStringList list;
    for (const char *value : values)
        list << QString::fromLatin1(value);
    return list;
}

// The order of these seven values is the order of every expected list compared with them: a plain
// buy of 10 units at 100 gives 10, 0, 1000, 100, 0, 0, 0. Adding or moving a figure here means
// changing all those lists too.
QStringList figures(const PortfolioItem &h)
{
    return {h.currentUnits.toString(), h.soldUnits.toString(), h.investment.toString(), h.wacc.toString(),
        h.soldValue.toString(), h.dividend.toString(), h.totalCgt.toString()};
}

// The failure message of a task, or "" when it completed.
template <typename T> QString failureOf(QCoro::Task<T> task)
{
    // The awaited value is dropped; a test that needs it awaits the task itself. Handlers are
    // tried in order, so the repository's own exception comes first and gives its message, while
    // another standard exception falls back to its what() text.
    try {
        test::waitFor(std::move(task));
    } catch (const PortfolioException &error) {
        return error.message();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// Each test gets a fresh fixture with one signed-in user and an empty store. The helpers with
// "put" in their name write around the repository, while buy() only builds a record for the test
// to hand to it.
class PortfolioStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        const FirebaseUser user = auth.addUser(QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-1"));
        uid = user.uid;
        auth.signInAs(uid);
    }

    // Depends on the uid that SetUp stores. The tests and the repository have to agree on this
    // layout, as the assertions look documents up by path.
    QString path(const char *collection, const QString &id) const
    {
        return QStringLiteral("users/%1/%2/%3").arg(uid, QString::fromLatin1(collection), id);
    }

    // A transaction document as another writer (the engine) would store it.
    QString putTransaction(const QString &symbol, TransactionType type, const char *units, const char *price,
        const char *commission = "0", const QString &portfolioId = QStringLiteral("p1"))
    {
        StockTransaction transaction;
        transaction.symbol = symbol;
        transaction.portfolioId = portfolioId;
        transaction.type = type;
        transaction.units = num(units);
        transaction.price = num(price);
        transaction.commission = num(commission);
        // Each seeded transaction is dated one day before the previous one, so the order of the
        // calls is the reverse of the order of the dates: t1 is one day old, t2 two days old. The
        // same counter makes the document ids unique within a test.
        transaction.date = clock.now().addDays(-(++seeded));
        QVariantMap fields = transaction.toJson();
        // Without the id field, the document is identified by its path alone, so tests that read
        // seeded rows and then edit or delete them depend on the key and not on a stored copy of
        // it.
        fields.remove(QStringLiteral("id"));
        const QString id = QStringLiteral("t%1").arg(seeded);
        store.putDocument(path("transactions", id), fields);
        return id;
    }

    // Reads past the repository, straight from the store, and gives an empty optional when the
    // document is absent. Tests use that emptiness to assert a deletion, and dereference the
    // result only where the holding is expected to exist.
    std::optional<PortfolioItem> holding(const QString &id) const
    {
        const auto stored = store.document(path("holdings", id));
        return stored ? std::optional(PortfolioItem::fromJson(*stored)) : std::nullopt;
    }

    // Every record built here carries the same id and the current clock time, so tests that add
    // two of them also show that equal ids do not overwrite each other. The type is left at its
    // default, which the expected figures count as a buy.
    StockTransaction buy(const QString &symbol, const char *units, const char *price, const char *commission = "0")
    {
        StockTransaction transaction;
        transaction.id = QStringLiteral("1735000000000");
        transaction.symbol = symbol;
        transaction.portfolioId = QStringLiteral("p1");
        transaction.units = num(units);
        transaction.price = num(price);
        transaction.commission = num(commission);
        transaction.date = clock.now();
        return transaction;
    }

    // Members are built in this order and destroyed in reverse: the clock has to exist before the
    // store and the sign-in that refer to it, and all three before the repository.
    test::LogCapture log;
    test::FakeClock clock;
    FakeFirestore store {clock};
    FakeFirebaseAuth auth {clock};
    PortfolioRepository repo {store, auth, clock};
    QString uid;
    int seeded = 0;
};

// The limit is reached with one created portfolio, one paper portfolio put straight into the
// store, and eight more from the loop (i from 2 to 9): 1 + 1 + 8 = 10. If the paper one did not
// count, the eleventh name would still be accepted.
TEST_F(PortfolioStore, CreatesUpToTenPortfolios_TheFirstDefault_ThePaperOneCounting)
{
    const Portfolio first = test::waitFor(repo.createPortfolio(QStringLiteral("Main"), 0xFF123456));
    EXPECT_TRUE(first.isDefault);
    EXPECT_EQ(first.type, PortfolioType::Real);
    const QVariantMap stored = *store.document(path("portfolios", first.id));
    // A QVariantMap lists its keys sorted, so the comparison does not depend on the order of
    // insertion. It also pins that neither a type nor an id is stored for a real portfolio,
    // although the returned object has both.
    EXPECT_EQ(QStringList(stored.keys()), texts({"colorValue", "createdAt", "isDefault", "name"}));
    // With the alpha byte set, the colour is 4279383126, which is above the largest signed 32-bit
    // value, so it has to be read as a 64-bit integer.
    EXPECT_EQ(stored.value(QStringLiteral("colorValue")).toLongLong(), 0xFF123456);

    const auto portfolios = test::waitFor(repo.getPortfolios());
    ASSERT_EQ(portfolios.size(), 1);
    EXPECT_EQ(portfolios.first().id, first.id);
    EXPECT_EQ(portfolios.first().virtualCapital, Decimal());

    // Later than the first, so the oldest-first order never rests on the ids.
    clock.advance(std::chrono::seconds(1));
    store.putDocument(path("portfolios", QStringLiteral("paper")),
        {{QStringLiteral("name"), QStringLiteral("Paper Trading")}, {QStringLiteral("type"), QStringLiteral("paper")},
            {QStringLiteral("createdAt"), QVariant::fromValue(Timestamp::fromDateTime(clock.now()))},
            {QStringLiteral("isDefault"), false}});
    for (int i = 2; i < 10; ++i) {
        clock.advance(std::chrono::seconds(1));
        const Portfolio later
            = test::waitFor(repo.createPortfolio(QStringLiteral("P%1").arg(i), Portfolio::DefaultColor));
        EXPECT_FALSE(later.isDefault);
    }
    EXPECT_EQ(failureOf(repo.createPortfolio(QStringLiteral("Eleventh"), Portfolio::DefaultColor)),
        QStringLiteral("Maximum portfolio limit (10) reached"));
    EXPECT_EQ(test::waitFor(repo.getPortfolios()).size(), 10);
    EXPECT_EQ(test::waitFor(repo.getPortfolios()).first().name, QStringLiteral("Main")) << "oldest first";
}

// Signed out, reads answer with built-in samples and do not touch the store. Writes fall into two
// groups: some complete quietly and log a warning, others fail with an exception. The table covers
// both, and the final checks on the store hold for all of them together.
TEST_F(PortfolioStore, SignedOut_ReadsGiveTheSamples_AndWritesTouchNothing)
{
    test::waitFor(auth.signOut());
    const auto portfolios = test::waitFor(repo.getPortfolios());
    QStringList names;
    for (const Portfolio &portfolio : portfolios)
        names << portfolio.name;
    EXPECT_EQ(names, texts({"My Portfolio", "Long Term"}));
    EXPECT_EQ(
        test::waitFor(repo.getTransactions(QStringLiteral("mock_portfolio_1"), QStringLiteral("NABIL"))).size(), 4);
    EXPECT_TRUE(
        test::waitFor(repo.getTransactions(QStringLiteral("mock_portfolio_2"), QStringLiteral("NABIL"))).isEmpty());
    EXPECT_EQ(test::waitFor(repo.getPortfolioItems(QStringLiteral("mock_portfolio_1"))).size(), 2);
    EXPECT_TRUE(test::waitFor(repo.getAllTransactions(QStringLiteral("mock_portfolio_1"))).isEmpty());

    const struct {
        const char *what;
        // Held as a function because a QCoro task starts running as soon as it is created. With
        // plain tasks in the table, all the writes would run while the table is built, before the
        // loop clears the log and looks at each result.
        std::function<QCoro::Task<>()> call;
        const char *warning; // empty: refused with "User not logged in"
    } writes[] = {
        {"add", [&] { return repo.addTransaction(buy(QStringLiteral("NABIL"), "1", "1")); },
            "Cannot add transaction: User not logged in"},
        {"bulk add", [&] { return repo.addTransactions({buy(QStringLiteral("NABIL"), "1", "1")}); },
            "Cannot add transactions: User not logged in"},
        {"edit", [&] { return repo.updateTransaction(buy(QStringLiteral("NABIL"), "1", "1")); },
            "Cannot update transaction: User not logged in"},
        {"delete",
            [&] { return repo.deleteTransaction(QStringLiteral("t1"), QStringLiteral("p1"), QStringLiteral("NABIL")); },
            "Cannot delete transaction: User not logged in"},
        {"delete holding", [&] { return repo.deletePortfolioItem(QStringLiteral("p1"), QStringLiteral("NABIL")); },
            "Cannot delete portfolio item: User not logged in"},
        {"recalculate", [&] { return repo.recalculateAllHoldings(QStringLiteral("p1")); },
            "Cannot recalculate: User not logged in"},
        {"colour", [&] { return repo.updatePortfolioColor(QStringLiteral("p1"), 1); }, ""},
        {"rename", [&] { return repo.updatePortfolio(QStringLiteral("p1"), QStringLiteral("x")); }, ""},
        {"delete portfolio", [&] { return repo.deletePortfolio(QStringLiteral("p1")); }, ""},
    };
    for (const auto &w : writes) {
        log.lines.clear();
        const QString failure = failureOf(w.call());
        if (*w.warning) {
            EXPECT_EQ(failure, QString()) << w.what;
            EXPECT_TRUE(log.warnings.contains(QString::fromLatin1(w.warning))) << w.what;
        } else {
            EXPECT_EQ(failure, QStringLiteral("User not logged in")) << w.what;
        }
    }
    // These two return a value and so do not fit the table of tasks without a result. They also
    // differ from each other: creating a portfolio fails, while a sync reports zero changes.
    EXPECT_EQ(failureOf(repo.createPortfolio(QStringLiteral("x"), 1)), QStringLiteral("User not logged in"));
    EXPECT_EQ(test::waitFor(repo.syncHoldingsFromTransactions(QStringLiteral("p1"))), 0);
    EXPECT_TRUE(store.writes().isEmpty());
    EXPECT_TRUE(store.paths().isEmpty());
}

// The holdings are asked for under a sample id on purpose. Signed out, that id yields two
// holdings; signed in, it has to be looked up in the user's own data, where nothing exists.
TEST_F(PortfolioStore, SignedInWithoutPortfoliosGetsAnEmptyList)
{
    EXPECT_TRUE(test::waitFor(repo.getPortfolios()).isEmpty());
    EXPECT_TRUE(test::waitFor(repo.getPortfolioItems(QStringLiteral("mock_portfolio_1"))).isEmpty());
}

// Seeds one portfolio with every case a sync meets: a stock with buys, bonus, sale and dividend, a
// simple stock, a holding with no transactions, an unreadable row, an unusable symbol, and a stock
// of another portfolio.
TEST_F(PortfolioStore, SyncRebuildsInOneBatch_WritesNothingWhenUnchanged_AndDeletesOrphans)
{
    putTransaction(QStringLiteral("NABIL"), TransactionType::Buy, "10", "100", "20");
    putTransaction(QStringLiteral("NABIL"), TransactionType::Buy, "10", "120");
    putTransaction(QStringLiteral("NABIL"), TransactionType::Bonus, "5", "0");
    putTransaction(QStringLiteral("NABIL"), TransactionType::Sell, "5", "150", "10");
    putTransaction(QStringLiteral("NABIL"), TransactionType::Dividend, "25", "1");
    putTransaction(QStringLiteral("HDL"), TransactionType::Buy, "2", "500");
    putTransaction(QStringLiteral("HDL"), TransactionType::Buy, "9", "9", "0", QStringLiteral("p2"));
    PortfolioItem orphan;
    orphan.symbol = orphan.name = QStringLiteral("OLD");
    orphan.portfolioId = QStringLiteral("p1");
    orphan.currentUnits = num("4");
    store.putDocument(path("holdings", QStringLiteral("p1_OLD")), orphan.toJson());
    // An engine-written row the classic reader cannot take: passed over.
    store.putDocument(path("transactions", QStringLiteral("broken")),
        {{QStringLiteral("portfolioId"), QStringLiteral("p1")}, {QStringLiteral("symbol"), QStringLiteral("NABIL")},
            {QStringLiteral("type"), QStringLiteral("buy")}, {QStringLiteral("units"), QStringLiteral("many")}});
    // Nor does a row whose symbol names no holding document keep the others from their rebuild.
    putTransaction(QStringLiteral("A/B"), TransactionType::Buy, "1", "1");

    // The three changes are the two rebuilt holdings, NABIL and HDL, and the deleted OLD. The
    // unreadable row and the A/B symbol are logged and add nothing to the count.
    EXPECT_EQ(test::waitFor(repo.syncHoldingsFromTransactions(QStringLiteral("p1"))), 3);
    EXPECT_EQ(store.count(Op::Commit), 1);
    // The buys cost 10 x 100 + 20 + 10 x 120 = 2220, and the 5 bonus units spread that over 25,
    // giving 88.8 each. Selling 5 leaves 20 units worth 1776 at cost and brings 5 x 150 - 10 =
    // 740. The gain before commission is 750 - 444 = 306, and 22.95 is 7.5 percent of it. The sale
    // is dated before both buys, yet the average still covers them.
    EXPECT_EQ(figures(*holding(QStringLiteral("p1_NABIL"))), texts({"20", "5", "1776", "88.8", "740", "25", "22.95"}));
    EXPECT_EQ(figures(*holding(QStringLiteral("p1_HDL"))), texts({"2", "0", "1000", "500", "0", "0", "0"}));
    EXPECT_FALSE(holding(QStringLiteral("p1_OLD"))) << "an orphan holding is deleted";
    EXPECT_FALSE(holding(QStringLiteral("p2_HDL"))) << "another portfolio is not touched";
    EXPECT_EQ(log.withPrefix(QStringLiteral("Skipping unreadable transaction broken: ")).size(), 1);
    EXPECT_EQ(log.withPrefix(QStringLiteral("Skipping transactions of a symbol that names no holding")).size(), 1);
    EXPECT_TRUE(log.infos.contains(QStringLiteral("Holdings synced for p1: 3 changed")));

    // The second sync runs over the same data, so it has to find the stored holdings equal to the
    // rebuilt ones. Comparing the number of writes as well as the commits catches a rewrite made
    // outside a batch.
    const int writes = int(store.writes().size());
    EXPECT_EQ(test::waitFor(repo.syncHoldingsFromTransactions(QStringLiteral("p1"))), 0);
    EXPECT_EQ(store.count(Op::Commit), 1) << "an unchanged portfolio costs no commit";
    EXPECT_EQ(int(store.writes().size()), writes);

    QVariantMap drifted = *store.document(path("holdings", QStringLiteral("p1_NABIL")));
    // A difference of 0.0001 in a single figure is enough to count as a change: the sync has to
    // rewrite this holding, and only this one, which is why the next result is 1.
    drifted.insert(QStringLiteral("totalCgt"), 22.9501);
    store.putDocument(path("holdings", QStringLiteral("p1_NABIL")), drifted);
    EXPECT_EQ(test::waitFor(repo.syncHoldingsFromTransactions(QStringLiteral("p1"))), 1);
    EXPECT_EQ(holding(QStringLiteral("p1_NABIL"))->totalCgt, num("22.95"));
}

// The start-up sync runs detached: when the application closes while it
// reads, it stops with an error and writes nothing.
TEST_F(PortfolioStore, ASyncLeftReadingWhenTheRepositoryGoes_StopsWithoutWriting)
{
    putTransaction(QStringLiteral("NABIL"), TransactionType::Buy, "10", "100");
    auto doomed = std::make_unique<PortfolioRepository>(store, auth, clock);
    // The hold has to come before the call. The task starts at once and stops at its first held
    // store operation, which leaves it suspended while the repository is destroyed on the next
    // line.
    store.hold();
    QCoro::Task<int> sync = doomed->syncHoldingsFromTransactions(QStringLiteral("p1"));
    doomed.reset();
    // Lets the suspended read finish, so the task goes on with its repository already gone.
    // Awaiting it before this point would wait for an answer that the store is still holding back.
    store.release();
    EXPECT_THROW(test::waitFor(std::move(sync)), PortfolioException);
    EXPECT_EQ(store.count(Op::Commit), 0);
    EXPECT_FALSE(holding(QStringLiteral("p1_NABIL")));
}

// Two buys of one stock in the same call have to be added up into one holding: 1000 + 2000 = 3000
// over 20 units gives 150. For HDL the commission is part of the cost, (3 x 10 + 3) / 3 = 11.
TEST_F(PortfolioStore, BulkAddStoresTransactionsWithTheirIdsAndHoldingsInOneCommit)
{
    test::waitFor(repo.addTransactions({buy(QStringLiteral("NABIL"), "10", "100"),
        buy(QStringLiteral("NABIL"), "10", "200"), buy(QStringLiteral("HDL"), "3", "10", "3")}));
    EXPECT_EQ(store.count(Op::Commit), 1);
    EXPECT_EQ(store.count(Op::Set), 0) << "nothing written outside the batch";
    EXPECT_EQ(figures(*holding(QStringLiteral("p1_NABIL"))), texts({"20", "0", "3000", "150", "0", "0", "0"}));
    EXPECT_EQ(figures(*holding(QStringLiteral("p1_HDL"))), texts({"3", "0", "33", "11", "0", "0", "0"}));
    const auto stored = test::waitFor(repo.getAllTransactions(QStringLiteral("p1")));
    ASSERT_EQ(stored.size(), 3);
    // All three records came in with the same id, yet three documents exist. A bulk add therefore
    // gives each its own document id and writes that id into the stored field, unlike the single
    // add, which keeps the id it was given.
    for (const StockTransaction &transaction : stored)
        EXPECT_EQ(store.document(path("transactions", transaction.id))->value(QStringLiteral("id")).toString(),
            transaction.id);

    store.failNext(Op::Commit, QStringLiteral("unavailable"));
    const int documents = int(store.paths().size());
    EXPECT_TRUE(failureOf(repo.addTransactions({buy(QStringLiteral("NABIL"), "1", "1")}))
                    .startsWith(QStringLiteral("Failed to bulk add transactions: ")));
    EXPECT_EQ(int(store.paths().size()), documents) << "a failed commit stores nothing";
}

// An import that replaces a stock: its old transactions and holding leave in
// the commit that writes the imported buy, so a failed write keeps them.
TEST_F(PortfolioStore, AnImportReplacesAStockInTheCommitThatWritesIt_AFailureKeepsTheOldOnes)
{
    putTransaction(QStringLiteral("NABIL"), TransactionType::Buy, "10", "100");
    putTransaction(QStringLiteral("NABIL"), TransactionType::Sell, "4", "150");
    putTransaction(QStringLiteral("HDL"), TransactionType::Buy, "5", "400");
    putTransaction(QStringLiteral("NABIL"), TransactionType::Buy, "7", "90", "0", QStringLiteral("p2"));
    test::waitFor(repo.syncHoldingsFromTransactions(QStringLiteral("p1")));
    test::waitFor(repo.syncHoldingsFromTransactions(QStringLiteral("p2")));
    const QList<StockTransaction> imported {buy(QStringLiteral("NABIL"), "25", "500"),
        buy(QStringLiteral("HDL"), "5", "600"), buy(QStringLiteral("UPPER"), "2", "300")};
    const QStringList replaced {QStringLiteral("NABIL")};

    // Taken after the two syncs, since those commit too. The later check counts from here.
    const int commitsBefore = store.count(Op::Commit);
    const QStringList pathsBefore = store.paths();
    const QStringList nabilBefore = figures(*holding(QStringLiteral("p1_NABIL")));
    ASSERT_EQ(nabilBefore.first(), QStringLiteral("6"));
    // The import is broken at each stage in turn: the query, the document read, and the commit.
    // Each failure is used up by one call, so the next round starts from a working store, and
    // after each round the documents have to be the same as before.
    for (const Op failing : {Op::Query, Op::Get, Op::Commit}) {
        store.failNext(failing, QStringLiteral("unavailable"));
        EXPECT_TRUE(failureOf(repo.importTransactions(QStringLiteral("p1"), replaced, imported))
                        .startsWith(QStringLiteral("Failed to bulk add transactions: ")))
            << int(failing);
        EXPECT_EQ(store.paths(), pathsBefore) << int(failing) << ": the old transactions and holding stay";
        EXPECT_EQ(figures(*holding(QStringLiteral("p1_NABIL"))), nabilBefore) << int(failing);
    }
    EXPECT_EQ(store.count(Op::Delete), 0) << "nothing is deleted outside the commit";

    test::waitFor(repo.importTransactions(QStringLiteral("p1"), replaced, imported));
    // Only the round that failed at the commit got as far as trying one, and the store counts that
    // attempt. The rounds that failed on a read add nothing, so the total is one failed commit
    // plus this successful one.
    EXPECT_EQ(store.count(Op::Commit), commitsBefore + 2) << "the failed one and one that holds everything";
    const auto nabil = test::waitFor(repo.getTransactions(QStringLiteral("p1"), QStringLiteral("NABIL")));
    ASSERT_EQ(nabil.size(), 1);
    EXPECT_EQ(nabil.first().units, num("25"));
    EXPECT_EQ(figures(*holding(QStringLiteral("p1_NABIL"))), texts({"25", "0", "12500", "500", "0", "0", "0"}))
        << "exactly the imported units at the imported price";
    // HDL is imported but not in the replaced list, so its old buy stays: 5 x 400 + 5 x 600 = 5000
    // over 10 units, an average of 500. NABIL is replaced, and its earlier 6 units leave no trace
    // in the result.
    EXPECT_EQ(figures(*holding(QStringLiteral("p1_HDL"))), texts({"10", "0", "5000", "500", "0", "0", "0"}))
        << "a merged stock adds a buy to its holding";
    EXPECT_EQ(figures(*holding(QStringLiteral("p1_UPPER"))), texts({"2", "0", "600", "300", "0", "0", "0"}));
    EXPECT_EQ(figures(*holding(QStringLiteral("p2_NABIL"))), texts({"7", "0", "630", "90", "0", "0", "0"}))
        << "another portfolio's stock of the same symbol is left alone";
    EXPECT_EQ(test::waitFor(repo.getTransactions(QStringLiteral("p2"), QStringLiteral("NABIL"))).size(), 1);
}

// More writes than one commit takes: commits hold whole stocks, so no stock
// is ever left with its old transactions gone and its import unwritten.
TEST_F(PortfolioStore, AnImportTooLargeForOneCommitNeverSplitsAStock)
{
    // Each stock needs 300 deletions, one new transaction and one holding, 302 writes. Both
    // together make 604, which has to be split, and the only split that keeps a stock whole is one
    // commit for each.
    for (int i = 0; i < 300; ++i) {
        putTransaction(QStringLiteral("NABIL"), TransactionType::Buy, "1", "100");
        putTransaction(QStringLiteral("HDL"), TransactionType::Buy, "1", "100");
    }
    // The imports name the stocks in the opposite order to the replaced list, so pairing deletions
    // with writes has to go by symbol and not by position.
    const QList<StockTransaction> imported {
        buy(QStringLiteral("HDL"), "2", "10"), buy(QStringLiteral("NABIL"), "3", "10")};
    test::waitFor(repo.importTransactions(QStringLiteral("p1"), texts({"NABIL", "HDL"}), imported));
    ASSERT_EQ(store.count(Op::Commit), 2);
    EXPECT_EQ(test::waitFor(repo.getAllTransactions(QStringLiteral("p1"))).size(), 2);
    EXPECT_EQ(holding(QStringLiteral("p1_NABIL"))->currentUnits, num("3"));

    // Together with the one buy left by the import above, NABIL now has 501 transactions to
    // delete. As one stock may not be spread over commits, the import is refused as a whole, and
    // the HDL buy in the same list is not written either.
    for (int i = 0; i < 500; ++i)
        putTransaction(QStringLiteral("NABIL"), TransactionType::Buy, "1", "100");
    const QStringList pathsBefore = store.paths();
    EXPECT_EQ(failureOf(repo.importTransactions(QStringLiteral("p1"), texts({"NABIL"}), imported)),
        QStringLiteral(
            "Failed to bulk add transactions: Exception: NABIL has too many transactions to replace at once"));
    EXPECT_EQ(store.paths(), pathsBefore) << "refused before anything is written";
}

// Deleting one of two buys rebuilds the holding from the one that is left, 10 units at 100.
// Deleting the last one removes the holding document instead of leaving it with zero units.
TEST_F(PortfolioStore, DeletingTransactionsRebuildsOrRemovesTheHolding)
{
    const QString a = putTransaction(QStringLiteral("NABIL"), TransactionType::Buy, "10", "100");
    const QString b = putTransaction(QStringLiteral("NABIL"), TransactionType::Buy, "10", "200");
    test::waitFor(repo.syncHoldingsFromTransactions(QStringLiteral("p1")));

    test::waitFor(repo.deleteTransaction(b, QStringLiteral("p1"), QStringLiteral("NABIL")));
    EXPECT_EQ(figures(*holding(QStringLiteral("p1_NABIL"))), texts({"10", "0", "1000", "100", "0", "0", "0"}));
    test::waitFor(repo.deleteTransaction(a, QStringLiteral("p1"), QStringLiteral("NABIL")));
    EXPECT_FALSE(holding(QStringLiteral("p1_NABIL")));
    EXPECT_TRUE(log.infos.contains(QStringLiteral("Holding deleted (no transactions): NABIL")));
}

// Recalculation starts from the holdings that are stored, whereas the sync starts from the
// transactions too. So the empty NABIL holding is filled from its buy, OLD is removed because it
// has no transactions, and HDL, which has a buy but no holding, stays without one.
TEST_F(PortfolioStore, RecalculateAllRebuildsOnlyStoredHoldings)
{
    putTransaction(QStringLiteral("NABIL"), TransactionType::Buy, "10", "100");
    putTransaction(QStringLiteral("HDL"), TransactionType::Buy, "1", "100");
    PortfolioItem stale;
    stale.symbol = stale.name = QStringLiteral("NABIL");
    stale.portfolioId = QStringLiteral("p1");
    store.putDocument(path("holdings", QStringLiteral("p1_NABIL")), stale.toJson());
    PortfolioItem orphan = stale;
    orphan.symbol = orphan.name = QStringLiteral("OLD");
    store.putDocument(path("holdings", QStringLiteral("p1_OLD")), orphan.toJson());

    test::waitFor(repo.recalculateAllHoldings(QStringLiteral("p1")));
    EXPECT_EQ(figures(*holding(QStringLiteral("p1_NABIL"))), texts({"10", "0", "1000", "100", "0", "0", "0"}));
    EXPECT_FALSE(holding(QStringLiteral("p1_OLD")));
    EXPECT_FALSE(holding(QStringLiteral("p1_HDL"))) << "only the sync creates a missing holding";
}

// The first buy costs 10 x 100 + 28.60 = 1028.6, or 102.86 a unit. The second adds 10 x 120 + 30 =
// 1230, making 2258.6 over 20 units, or 112.93.
TEST_F(PortfolioStore, ClassicAddMovesTheStoredHolding_AndAnEditRebuildsIt)
{
    test::waitFor(repo.addTransaction(buy(QStringLiteral("NABIL"), "10", "100", "28.60")));
    EXPECT_EQ(figures(*holding(QStringLiteral("p1_NABIL"))), texts({"10", "0", "1028.6", "102.86", "0", "0", "0"}));
    test::waitFor(repo.addTransaction(buy(QStringLiteral("NABIL"), "10", "120", "30")));
    EXPECT_EQ(figures(*holding(QStringLiteral("p1_NABIL"))), texts({"20", "0", "2258.6", "112.93", "0", "0", "0"}));

    const auto stored = test::waitFor(repo.getTransactions(QStringLiteral("p1"), QStringLiteral("NABIL")));
    ASSERT_EQ(stored.size(), 2);
    StockTransaction edited = stored.first();
    edited.units = num("20");
    test::waitFor(repo.updateTransaction(edited));
    const StockTransaction other = stored.last();
    // Both buys carry the same date, so the test does not assume which one the list puts first.
    // The expected cost is worked out from the records as read: with the cheaper buy raised to 20
    // units, it is 3258.6 / 30 = 108.62.
    const Decimal cost = edited.units * edited.price + edited.commission + other.units * other.price + other.commission;
    EXPECT_EQ(holding(QStringLiteral("p1_NABIL"))->wacc, cost / num("30"));
    EXPECT_EQ(holding(QStringLiteral("p1_NABIL"))->currentUnits, num("30"));
}

TEST_F(PortfolioStore, ASymbolThatIsNotOneIdSegmentReachesNoOtherDocument)
{
    // The symbol becomes part of the holding's document id. A slash in it would add a path segment
    // and point at a different document, so such symbols have to be refused on the single add, the
    // bulk add and the delete alike, before anything is stored.
    for (const char *symbol : {"A/B", ".", "..", ""}) {
        const QString text = QString::fromLatin1(symbol);
        EXPECT_TRUE(failureOf(repo.addTransaction(buy(text, "1", "1")))
                        .startsWith(QStringLiteral("Failed to add transaction: ")))
            << symbol;
        EXPECT_TRUE(
            failureOf(repo.addTransactions({buy(text, "1", "1")})).startsWith(QStringLiteral("Failed to bulk add")))
            << symbol;
        EXPECT_TRUE(failureOf(repo.deleteTransaction(QStringLiteral("t1"), QStringLiteral("p1"), text))
                        .startsWith(QStringLiteral("Failed to delete transaction: ")))
            << symbol;
    }
    EXPECT_TRUE(store.paths().isEmpty());
    EXPECT_EQ(
        PortfolioRepository::holdingId(QStringLiteral("abc"), QStringLiteral("NABIL")), QStringLiteral("abc_NABIL"));
}

} // namespace
} // namespace tessaron

namespace tessaron {
namespace {

// Edits and deletes rebuild the holding from the transactions read back. If a failed read were
// taken for an empty list, the holding would be removed as having no transactions; here the call
// has to fail and leave the document exactly as it was.
TEST_F(PortfolioStore, AFailedLedgerReadNeverDeletesOrRewritesTheHolding)
{
    putTransaction(QStringLiteral("NABIL"), TransactionType::Buy, "10", "100");
    const QString kept = putTransaction(QStringLiteral("NABIL"), TransactionType::Buy, "10", "200");
    test::waitFor(repo.syncHoldingsFromTransactions(QStringLiteral("p1")));
    // The snapshot and the record to edit are both read before a failure is armed, as that failure
    // hits the next query, whichever call makes it.
    const QVariantMap before = *store.document(path("holdings", QStringLiteral("p1_NABIL")));
    StockTransaction edited
        = test::waitFor(repo.getTransactions(QStringLiteral("p1"), QStringLiteral("NABIL"))).first();
    edited.units = num("1");

    const struct {
        const char *what;
        std::function<QCoro::Task<>()> call;
        const char *prefix;
    } writes[] = {
        {"edit", [&] { return repo.updateTransaction(edited); }, "Failed to update transaction: "},
        {"delete", [&] { return repo.deleteTransaction(kept, QStringLiteral("p1"), QStringLiteral("NABIL")); },
            "Failed to delete transaction: "},
    };
    for (const auto &w : writes) {
        store.failNext(Op::Query, QStringLiteral("unavailable"));
        EXPECT_TRUE(failureOf(w.call()).startsWith(QString::fromLatin1(w.prefix))) << w.what;
        EXPECT_EQ(store.document(path("holdings", QStringLiteral("p1_NABIL"))), before) << w.what;
    }
}

// Uses the sample ids again, because they would reveal a fallback: if a failed read returned
// samples, the call would succeed with records. Each read is run twice, first failing with its own
// prefix, then working and finding nothing.
TEST_F(PortfolioStore, SignedIn_AFailedReadIsAnError_NeverTheSamplesShownAsTheUsersOwn)
{
    const struct {
        const char *what;
        // These lambdas are coroutines, and their captures live in the function object, not in the
        // coroutine itself. The table keeps those objects alive until each task has been awaited.
        std::function<QCoro::Task<int>()> read; // the number of records read
        const char *prefix;
    } reads[] = {
        {"portfolios", [&]() -> QCoro::Task<int> { co_return int((co_await repo.getPortfolios()).size()); },
            "Failed to load portfolios: "},
        {"holdings",
            [&]() -> QCoro::Task<int> {
                co_return int((co_await repo.getPortfolioItems(QStringLiteral("mock_portfolio_1"))).size());
            },
            "Failed to load holdings: "},
        {"transactions",
            [&]() -> QCoro::Task<int> {
                co_return int(
                    (co_await repo.getTransactions(QStringLiteral("mock_portfolio_1"), QStringLiteral("NABIL")))
                        .size());
            },
            "Failed to load transactions: "},
        {"all transactions",
            [&]() -> QCoro::Task<int> {
                co_return int((co_await repo.getAllTransactions(QStringLiteral("mock_portfolio_1"))).size());
            },
            "Failed to load transactions: "},
    };
    for (const auto &r : reads) {
        store.failNext(Op::Query, QStringLiteral("unavailable"));
        EXPECT_TRUE(failureOf(r.read()).startsWith(QString::fromLatin1(r.prefix))) << r.what;
        EXPECT_EQ(test::waitFor(r.read()), 0) << r.what << ": the store answers again, with nothing";
    }

    // Creating a portfolio reads the list first, for the limit and to decide which one is the
    // default. Going on after a failed read could create a second default, so the call stops, and
    // the retry, with nothing stored before it, still becomes the default.
    store.failNext(Op::Query, QStringLiteral("unavailable"));
    EXPECT_TRUE(failureOf(repo.createPortfolio(QStringLiteral("Main"), Portfolio::DefaultColor))
                    .startsWith(QStringLiteral("Failed to load portfolios: ")));
    EXPECT_TRUE(store.paths().isEmpty()) << "no portfolio created on a list it could not read";
    EXPECT_TRUE(test::waitFor(repo.createPortfolio(QStringLiteral("Main"), Portfolio::DefaultColor)).isDefault);
}

} // namespace
} // namespace tessaron

namespace tessaron {
namespace {

// The in-memory database with a hook that runs right after a document read
// returns, before the reader goes on: another writer landing in between.
class InterleavingFirestore final : public Firestore {
public:
    // Keeps a reference only, so the wrapped store has to outlive this object. Both share the same
    // documents, which lets a repository on the plain store compete with one on the wrapper.
    explicit InterleavingFirestore(FakeFirestore &inner) : m_inner(inner) { }

    std::function<QCoro::Task<>()> afterRead;
    // When false, the hook is used up by the first read, so a retry goes through undisturbed. When
    // true, it runs after each read, and a retry meets a change again.
    bool everyRead = false;

    QCoro::Task<DocumentSnapshot> getDocument(QString path) override
    {
        const DocumentSnapshot snapshot = co_await m_inner.getDocument(path);
        if (afterRead) {
            // The hook is moved or copied into a local before it runs, because a lambda coroutine
            // uses captures that have to live until it finishes. Clearing the member first also
            // means a further read during the hook would not start it again.
            auto hook = everyRead ? afterRead : std::exchange(afterRead, {});
            co_await hook();
        }
        co_return snapshot;
    }
    // The remaining operations pass straight through, queries included, so a test can interleave
    // only around single document reads.
    QCoro::Task<> setDocument(QString path, QVariantMap data, SetOptions options) override
    {
        return m_inner.setDocument(path, data, options);
    }
    QCoro::Task<> updateDocument(QString path, QVariantMap fields) override
    {
        return m_inner.updateDocument(path, fields);
    }
    QCoro::Task<> deleteDocument(QString path) override { return m_inner.deleteDocument(path); }
    QCoro::Task<QuerySnapshot> runQuery(QueryDefinition query) override { return m_inner.runQuery(query); }
    QCoro::Task<qint64> runCountQuery(QueryDefinition query) override { return m_inner.runCountQuery(query); }
    QCoro::Task<> commitWrites(QList<WriteOperation> writes) override { return m_inner.commitWrites(writes); }
    ListenerRegistration listenDocument(
        QString path, DocumentSnapshotCallback onSnapshot, ListenErrorCallback onError, ListenOptions options) override
    {
        return m_inner.listenDocument(path, onSnapshot, onError, options);
    }
    ListenerRegistration listenQuery(QueryDefinition query, QuerySnapshotCallback onSnapshot,
        ListenErrorCallback onError, ListenOptions options) override
    {
        return m_inner.listenQuery(query, onSnapshot, onError, options);
    }

private:
    FakeFirestore &m_inner;
};

// A single add reads the holding and then commits it together with the transaction, so a failure
// at either stage has to leave the store empty. After the successful add, exactly two documents
// exist, one of each kind.
TEST_F(PortfolioStore, ClassicAddIsOneCommit_AFailureStoresNeitherDocument)
{
    for (const Op failing : {Op::Get, Op::Commit}) {
        store.failNext(failing, QStringLiteral("unavailable"));
        EXPECT_TRUE(failureOf(repo.addTransaction(buy(QStringLiteral("NABIL"), "10", "100")))
                        .startsWith(QStringLiteral("Failed to add transaction: ")))
            << int(failing);
        EXPECT_TRUE(store.paths().isEmpty()) << int(failing) << ": no transaction without its holding";
    }
    test::waitFor(repo.addTransaction(buy(QStringLiteral("NABIL"), "10", "100")));
    EXPECT_EQ(store.paths().size(), 2);
    // The record read back has the document's own id, which is what makes the path lookup below
    // work. The id field inside the document is separate and keeps the value the caller passed in.
    const auto stored = test::waitFor(repo.getTransactions(QStringLiteral("p1"), QStringLiteral("NABIL")));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(store.document(path("transactions", stored.first().id))->value(QStringLiteral("id")).toString(),
        QStringLiteral("1735000000000"))
        << "the stored id is the one the record carried";
}

TEST_F(PortfolioStore, TwoOverlappingAddsOfOneHoldingKeepBoth)
{
    InterleavingFirestore racing(store);
    PortfolioRepository first(racing, auth, clock);
    // The second add lands between the first one's read of the holding and
    // its write.
    racing.afterRead
        = [&]() -> QCoro::Task<> { co_await repo.addTransaction(buy(QStringLiteral("NABIL"), "10", "200")); };
    // The outer add has read "no holding" when the inner one commits 10 units at 200. Writing from
    // that old read would lose those units; it has to start over from the new holding and reach
    // 1000 + 2000 = 3000 over 20 units.
    test::waitFor(first.addTransaction(buy(QStringLiteral("NABIL"), "10", "100")));

    EXPECT_EQ(test::waitFor(repo.getTransactions(QStringLiteral("p1"), QStringLiteral("NABIL"))).size(), 2);
    EXPECT_EQ(figures(*holding(QStringLiteral("p1_NABIL"))), texts({"20", "0", "3000", "150", "0", "0", "0"}));

    // A third add over the stored holding, raced by a fourth.
    racing.afterRead
        = [&]() -> QCoro::Task<> { co_await repo.addTransaction(buy(QStringLiteral("NABIL"), "5", "150")); };
    // The same race, now over a holding that already exists: 3000 + 750 + 750 = 4500 over 30
    // units. The hook has to be set again, since the first race used it up.
    test::waitFor(first.addTransaction(buy(QStringLiteral("NABIL"), "5", "150")));
    EXPECT_EQ(figures(*holding(QStringLiteral("p1_NABIL"))), texts({"30", "0", "4500", "150", "0", "0", "0"}));
}

TEST_F(PortfolioStore, AHoldingThatKeepsChangingEndsTheAddWithNothingStored)
{
    InterleavingFirestore racing(store);
    PortfolioRepository adder(racing, auth, clock);
    int changes = 0;
    racing.everyRead = true;
    racing.afterRead = [&]() -> QCoro::Task<> {
        PortfolioItem other = HoldingRules::emptyHolding(QStringLiteral("p1"), QStringLiteral("NABIL"));
        // A new unit count each time makes the stored holding differ from the one just read, so no
        // attempt can succeed on the grounds that nothing changed.
        other.currentUnits = Decimal::fromInt(++changes);
        store.putDocument(path("holdings", QStringLiteral("p1_NABIL")), other.toJson());
        co_return;
    };
    EXPECT_TRUE(failureOf(adder.addTransaction(buy(QStringLiteral("NABIL"), "10", "100")))
                    .startsWith(QStringLiteral("Failed to add transaction: ")));
    // One change is made for each read, so this count also shows that every attempt reads the
    // holding afresh and that the attempts are limited. The only document left is the other
    // writer's holding; the transaction was not stored.
    EXPECT_EQ(changes, PortfolioRepository::MaxAddAttempts);
    EXPECT_EQ(store.paths(), QStringList {path("holdings", QStringLiteral("p1_NABIL"))});
}

} // namespace
} // namespace tessaron

namespace tessaron {
namespace {

// Both portfolios hold the same symbol, so a deletion that matched on the symbol alone would take
// the holding or the transaction of p2 as well.
TEST_F(PortfolioStore, DeletingAPortfolioTakesItsHoldingsAndTransactionsOnly)
{
    putTransaction(QStringLiteral("NABIL"), TransactionType::Buy, "10", "100");
    putTransaction(QStringLiteral("NABIL"), TransactionType::Buy, "1", "100", "0", QStringLiteral("p2"));
    test::waitFor(repo.syncHoldingsFromTransactions(QStringLiteral("p1")));
    test::waitFor(repo.syncHoldingsFromTransactions(QStringLiteral("p2")));
    for (const char *id : {"p1", "p2"})
        store.putDocument(
            path("portfolios", QString::fromLatin1(id)), {{QStringLiteral("name"), QString::fromLatin1(id)}});

    test::waitFor(repo.deletePortfolio(QStringLiteral("p1")));
    // Comparing the full list of paths covers both sides at once: everything of p1 is gone, and
    // the three documents of p2 remain, with t2 being the second seeded transaction.
    EXPECT_EQ(store.paths(),
        (QStringList {path("holdings", QStringLiteral("p2_NABIL")), path("portfolios", QStringLiteral("p2")),
            path("transactions", QStringLiteral("t2"))}));
    EXPECT_TRUE(log.infos.contains(QStringLiteral("Portfolio deleted: p1")));
}

TEST_F(PortfolioStore, HoldingAndColourWrites)
{
    PortfolioItem item = HoldingRules::emptyHolding(QStringLiteral("p1"), QStringLiteral("NABIL"));
    item.currentUnits = num("5");
    // An update has to fail while the holding does not exist, instead of creating it. The same
    // item is then added, after which the update goes through.
    EXPECT_TRUE(
        failureOf(repo.updatePortfolioItem(item)).startsWith(QStringLiteral("Failed to update portfolio item: ")))
        << "an update needs the document";
    test::waitFor(repo.addPortfolioItem(item));
    item.currentUnits = num("7");
    test::waitFor(repo.updatePortfolioItem(item));
    EXPECT_EQ(holding(QStringLiteral("p1_NABIL"))->currentUnits, num("7"));
    EXPECT_EQ(store.document(path("holdings", QStringLiteral("p1_NABIL")))->size(), 10) << "the ten stored keys";

    // The colour follows the same rule: p9 is not stored, so the call has to fail. Once p1 has
    // been put into the store, both the new colour and the new name reach its document.
    EXPECT_FALSE(failureOf(repo.updatePortfolioColor(QStringLiteral("p9"), 0xFF000000)).isEmpty())
        << "no such portfolio";
    store.putDocument(path("portfolios", QStringLiteral("p1")), {{QStringLiteral("name"), QStringLiteral("Main")}});
    test::waitFor(repo.updatePortfolioColor(QStringLiteral("p1"), 0xFFEF4444));
    EXPECT_EQ(
        store.document(path("portfolios", QStringLiteral("p1")))->value(QStringLiteral("colorValue")).toLongLong(),
        qint64(0xFFEF4444));
    test::waitFor(repo.updatePortfolio(QStringLiteral("p1"), QStringLiteral("Renamed")));
    EXPECT_EQ(store.document(path("portfolios", QStringLiteral("p1")))->value(QStringLiteral("name")).toString(),
        QStringLiteral("Renamed"));
}

} // namespace
} // namespace tessaron
