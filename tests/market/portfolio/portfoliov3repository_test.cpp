/*
 * Checks PortfolioV3Repository's reads, writes and text rules against an in-memory Firestore and
 * sign-in. The fixture signs a user in, then a test seeds documents straight into the store, calls
 * the repository and looks at the stored documents, the commit count or the error text. Tasks are
 * run to their end by waitFor, while listener callbacks need the event loop to turn, which settle
 * does. Store, sign-in and repository share one fake clock, so dates counted back from it are
 * fixed. Seeding has to follow the sign-in, because the document paths contain the user's uid.
 */
#include "asynctesting.h"
#include "core/firebase/listenerregistration.h"
#include "core/firebase/querysnapshot.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "fakeclock.h"
#include "market/portfolio/portfoliov3repository.h"
#include "market/repositories/portfolioexception.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <functional>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using Op = FakeFirestore::Operation;

Decimal num(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// Runs a task to its end and turns the exception it leaves with into text, so a refusal can be
// compared in one line. An empty string means that nothing was thrown; the task's own result is
// dropped.
template <typename T> QString failureOf(QCoro::Task<T> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const PortfolioException &error) {
        // This handler stands before the general one so that a PortfolioException gives its own
        // message() and not a what() text.
        return error.message();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// Runs the event loop until the condition holds, at most a second.
bool settle(const std::function<bool()> &done)
{
    // The condition is asked before each round, so one that already holds returns without turning
    // the loop. The sleep gives timers time to come due between rounds.
    for (int i = 0; i < 1000 && !done(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::msleep(1);
    }
    // Asked once more, so a condition met in the last round still counts.
    return done();
}

class PortfolioV3Store : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Signing in here lets the repository's writes through; the signed-out test has to undo it
        // first.
        uid = auth.addUser(QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-1")).uid;
        auth.signInAs(uid);
    }

    // The uid is filled by SetUp, so a path can be built only from then on.
    QString path(const char *collection, const QString &id) const
    {
        return QStringLiteral("users/%1/%2/%3").arg(uid, QString::fromLatin1(collection), id);
    }

    // Writes past the repository, so neither its limit of ten nor its choice of a default applies.
    // The name equals the id, and a larger daysAgo means an older portfolio: 30 sorts behind 1.
    void putPortfolio(const QString &id, int daysAgo, const char *type = "real", bool isDefault = false)
    {
        store.putDocument(path("portfolios", id),
            {{QStringLiteral("name"), id}, {QStringLiteral("createdAt"), clock.now().addDays(-daysAgo)},
                {QStringLiteral("type"), QString::fromLatin1(type)}, {QStringLiteral("isDefault"), isDefault}});
    }

    StockTransaction transaction(const QString &symbol, int daysAgo, const QString &portfolioId = QStringLiteral("p1"))
    {
        StockTransaction t;
        // A made-up id, so the tests can tell that adding a transaction stores no id field from
        // the caller.
        t.id = QStringLiteral("ignored");
        t.symbol = symbol;
        t.portfolioId = portfolioId;
        t.units = num("10");
        t.price = num("100.5");
        t.date = clock.now().addDays(-daysAgo);
        return t;
    }

    void putTransaction(const QString &id, const StockTransaction &t)
    {
        QVariantMap fields = t.toJson();
        // The document's name carries the id, as in the repository's own writes, so the field is
        // taken out before seeding.
        fields.remove(QStringLiteral("id"));
        store.putDocument(path("transactions", id), fields);
    }

    // Filters on the collection segment, so portfolio documents in the same store do not disturb
    // the counts.
    QStringList transactionPaths() const
    {
        QStringList found;
        for (const QString &stored : store.paths())
            if (stored.contains(QLatin1String("/transactions/")))
                found.append(stored);
        return found;
    }

    // Members are built in the order they are declared: the clock comes first because the next
    // three take it, and the repository last because it takes the store and the sign-in.
    test::FakeClock clock {QDateTime(QDate(2025, 3, 9), QTime(4, 15), Qt::UTC)};
    FakeFirestore store {clock};
    FakeFirebaseAuth auth {clock};
    PortfolioV3Repository repo {store, auth, clock};
    QString uid;
};

TEST_F(PortfolioV3Store, SignedOut_ReadsAreEmptyAndWritesRefuse)
{
    test::waitFor(auth.signOut());
    std::optional<QList<Portfolio>> listed;
    // Counted up to the end of the test, to show that the empty list is not delivered again.
    int deliveries = 0;
    ListenerRegistration watching = repo.watchPortfolios([&](const QList<Portfolio> &list) {
        listed = list;
        ++deliveries;
    });
    // Checked before the loop turns. A callback during the call would run before the registration
    // had been handed back to the caller.
    EXPECT_FALSE(listed) << "from the event loop, not during the call";
    ASSERT_TRUE(settle([&] { return listed.has_value(); }));
    EXPECT_TRUE(listed->isEmpty());
    std::optional<QList<StockTransaction>> transactions;
    ListenerRegistration watchingTransactions = repo.watchTransactions(
        QStringLiteral("p1"), [&](const QList<StockTransaction> &list) { transactions = list; });
    ASSERT_TRUE(settle([&] { return transactions.has_value(); }));
    EXPECT_TRUE(transactions->isEmpty());
    EXPECT_TRUE(test::waitFor(repo.fetchTransactionsOnce(QStringLiteral("p1"))).isEmpty());
    // An empty list is no write, so it returns 0 even without a user; a list of one is refused in
    // the table below.
    EXPECT_EQ(test::waitFor(repo.addTransactions({})), 0);

    // Each entry starts its write when called, so one refusal does not hide the next. Calls that
    // return a value are wrapped in a coroutine to fit the common type. Such a coroutine reaches
    // its captures through the lambda object, which this array keeps alive until the write has
    // ended.
    const std::pair<const char *, std::function<QCoro::Task<>()>> writes[] = {
        {"create", [&]() -> QCoro::Task<> { co_await repo.createPortfolio(QStringLiteral("Main"), 1); }},
        {"add", [&] { return repo.addTransaction(transaction(QStringLiteral("NABIL"), 1)); }},
        {"add many",
            [&]() -> QCoro::Task<> {
                // A local of the coroutine lives in its frame, so the list outlasts the wait on
                // addTransactions.
                const QList<StockTransaction> one {transaction(QStringLiteral("NABIL"), 1)};
                co_await repo.addTransactions(one);
            }},
        {"update", [&] { return repo.updateTransaction(transaction(QStringLiteral("NABIL"), 1)); }},
        {"delete", [&] { return repo.deleteTransaction(QStringLiteral("t1")); }},
        {"rename", [&] { return repo.renamePortfolio(QStringLiteral("p1"), QStringLiteral("x")); }},
        {"colour", [&] { return repo.setPortfolioColor(QStringLiteral("p1"), 1); }},
        {"default", [&] { return repo.setDefaultPortfolio(QStringLiteral("p1")); }},
        {"delete portfolio", [&] { return repo.deletePortfolio(QStringLiteral("p1")); }},
    };
    for (const auto &[name, write] : writes)
        EXPECT_EQ(failureOf(write()), QStringLiteral("Not signed in")) << name;
    // Refused before anything reached the store, not rolled back afterwards.
    EXPECT_TRUE(store.writes().isEmpty());
    // Further turns of the loop, so that a second delivery would have had the chance to arrive.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(deliveries, 1) << "one empty list, once";
}

TEST_F(PortfolioV3Store, CreatesUpToTenRealPortfolios_TheFirstRealOneDefault)
{
    // Present before the first real portfolio: if it counted, Main would not become the default
    // and the tenth creation below would be refused.
    putPortfolio(QStringLiteral("paper"), 30, "paper");
    // The padded name shows the trimming. The colour, 4279383126 as a number, does not fit a
    // signed 32-bit integer, which is why it is read back as a long long.
    const Portfolio first = test::waitFor(repo.createPortfolio(QStringLiteral("  Main  "), 0xFF123456));
    EXPECT_TRUE(first.isDefault) << "a paper portfolio does not count";
    EXPECT_EQ(first.name, QStringLiteral("Main"));
    EXPECT_EQ(first.createdAt, clock.now());
    const auto stored = store.document(path("portfolios", first.id));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->contains(QStringLiteral("id")));
    EXPECT_EQ(stored->value(QStringLiteral("name")).toString(), QStringLiteral("Main"));
    EXPECT_EQ(stored->value(QStringLiteral("type")).toString(), QStringLiteral("real"));
    EXPECT_EQ(stored->value(QStringLiteral("colorValue")).toLongLong(), 0xFF123456);
    // The returned portfolio carries the local clock's time, while the document holds a Timestamp
    // value.
    EXPECT_TRUE(stored->value(QStringLiteral("createdAt")).canConvert<Timestamp>()) << "the server's time";

    // Eight more after Main make nine, so the next creation is the last one allowed.
    for (int i = 2; i <= 9; ++i)
        EXPECT_FALSE(test::waitFor(repo.createPortfolio(QStringLiteral("P%1").arg(i), 1)).isDefault);
    const Portfolio tenth = test::waitFor(repo.createPortfolio(QStringLiteral("Tenth"), 1));
    EXPECT_FALSE(tenth.isDefault);
    // Ten real portfolios and the paper one; the same count after the refusal shows that the
    // eleventh wrote nothing.
    const int documents = int(store.paths().size());
    EXPECT_EQ(failureOf(repo.createPortfolio(QStringLiteral("Eleventh"), 1)),
        QStringLiteral("You can have up to 10 portfolios."));
    EXPECT_EQ(int(store.paths().size()), documents);

    test::waitFor(repo.renamePortfolio(tenth.id, QStringLiteral("  Renamed ")));
    EXPECT_EQ(store.document(path("portfolios", tenth.id))->value(QStringLiteral("name")).toString(),
        QStringLiteral("Renamed"));
    test::waitFor(repo.setPortfolioColor(tenth.id, 0xFFEF4444));
    EXPECT_EQ(
        store.document(path("portfolios", tenth.id))->value(QStringLiteral("colorValue")).toLongLong(), 0xFFEF4444);
    // Renaming changes an existing document. A missing one is an error and is not created with
    // just a name.
    EXPECT_TRUE(failureOf(repo.renamePortfolio(QStringLiteral("missing"), QStringLiteral("x"))).contains("not-found"));
}

TEST_F(PortfolioV3Store, WatchesPortfoliosDefaultFirstThenNewest_NeverPaper)
{
    putPortfolio(QStringLiteral("old"), 30);
    putPortfolio(QStringLiteral("default"), 20, "real", true);
    putPortfolio(QStringLiteral("newest"), 1);
    // Both the newest and flagged as default, so it would head the list if paper portfolios were
    // let through.
    putPortfolio(QStringLiteral("paper"), 0, "paper", true);
    putPortfolio(QStringLiteral("middle"), 10);
    QList<QStringList> seen;
    QStringList errors;
    ListenerRegistration watching = repo.watchPortfolios(
        [&](const QList<Portfolio> &list) {
            QStringList ids;
            for (const Portfolio &p : list)
                ids.append(p.id);
            seen.append(ids);
        },
        [&](const QString &error) { errors.append(error); });
    ASSERT_TRUE(settle([&] { return seen.size() == 1; }));
    // The default leads although it is 20 days old; the others follow at 1, 10 and 30 days.
    EXPECT_EQ(seen.last(), QStringList({"default", "newest", "middle", "old"}));

    // A creation still pending on the server reads as now: the newest.
    test::waitFor(repo.createPortfolio(QStringLiteral("fresh"), 1));
    ASSERT_TRUE(settle([&] { return seen.size() == 2; }));
    // The new portfolio's id is generated, so the first two places, the default and the fresh one,
    // are skipped and only the rest is compared.
    EXPECT_EQ(seen.last().mid(2), QStringList({"newest", "middle", "old"}));

    test::waitFor(repo.setDefaultPortfolio(QStringLiteral("old")));
    // Moving the default touches several documents, yet the watcher sees it as one more delivery
    // and no state with two defaults or none.
    ASSERT_TRUE(settle([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen.last().first(), QStringLiteral("old"));
    // The flag is cleared on the paper portfolio too, although the watcher does not list it.
    for (const char *id : {"default", "newest", "paper", "middle"})
        EXPECT_FALSE(store.document(path("portfolios", QString::fromLatin1(id)))->value("isDefault").toBool()) << id;

    // A listener's failure comes through the second callback, with the store's code in its text.
    store.failListeners(QStringLiteral("permission-denied"));
    ASSERT_TRUE(settle([&] { return !errors.isEmpty(); }));
    EXPECT_TRUE(errors.first().contains(QLatin1String("permission-denied")));
    watching.remove();
    // Removing the registration leaves nothing listening at the store, also after a failure.
    EXPECT_EQ(store.listenerCount(), 0);
}

TEST_F(PortfolioV3Store, WatchesOnePortfoliosTransactionsOldestFirst)
{
    // At 9, 5 and 1 days back the expected order is a, b, c; x belongs to p2 and must stay out.
    putTransaction(QStringLiteral("b"), transaction(QStringLiteral("NABIL"), 5));
    putTransaction(QStringLiteral("a"), transaction(QStringLiteral("HDL"), 9));
    putTransaction(QStringLiteral("c"), transaction(QStringLiteral("UPPER"), 1));
    putTransaction(QStringLiteral("x"), transaction(QStringLiteral("NABIL"), 3, QStringLiteral("p2")));
    QList<QStringList> seen;
    ListenerRegistration watching
        = repo.watchTransactions(QStringLiteral("p1"), [&](const QList<StockTransaction> &list) {
              QStringList ids;
              for (const StockTransaction &t : list)
                  ids.append(t.id + QLatin1Char(' ') + t.symbol);
              seen.append(ids);
          });
    ASSERT_TRUE(settle([&] { return seen.size() == 1; }));
    EXPECT_EQ(seen.last(), QStringList({"a HDL", "b NABIL", "c UPPER"}));
    // The single read gives the same order and the same portfolio filter as the watcher.
    const auto once = test::waitFor(repo.fetchTransactionsOnce(QStringLiteral("p1")));
    ASSERT_EQ(once.size(), 3);
    EXPECT_EQ(once.first().symbol, QStringLiteral("HDL"));
    EXPECT_EQ(once.first().price, num("100.5"));

    test::waitFor(repo.addTransaction(transaction(QStringLiteral("ADBL"), 7)));
    ASSERT_TRUE(settle([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen.last().size(), 4);
    // Seven days back falls between 9 and 5, so the new row is at index 1. Its id is generated, so
    // just the symbol is compared.
    EXPECT_TRUE(seen.last().at(1).endsWith(QLatin1String(" ADBL")));
    for (const QString &stored : transactionPaths())
        EXPECT_FALSE(store.document(stored)->contains(QStringLiteral("id"))) << stored.toStdString();
}

TEST_F(PortfolioV3Store, AddsInBatchesOfFourHundred_PassingOverSymbolsThatAreNoIdSegment)
{
    // The edges of a batch: 400 fill one commit exactly, 401 need a second for the last one, and
    // an empty list commits nothing.
    const struct {
        int count;
        int commits;
    } cases[] = {{0, 0}, {1, 1}, {400, 1}, {401, 2}};
    for (const auto &c : cases) {
        // The store keeps its documents and counts from case to case, so differences are compared.
        const int before = store.count(Op::Commit);
        QList<StockTransaction> list;
        for (int i = 0; i < c.count; ++i)
            list.append(transaction(QStringLiteral("NABIL"), i));
        EXPECT_EQ(test::waitFor(repo.addTransactions(list)), c.count) << c.count;
        EXPECT_EQ(store.count(Op::Commit) - before, c.commits) << c.count;
    }

    const int stored = int(transactionPaths().size());
    QList<StockTransaction> mixed;
    // Two of the six can name a document segment, NICA and N.I.C. A slash would split the path,
    // "." and ".." are reserved, and an empty segment names nothing. In a list such rows are
    // skipped and left out of the returned count; a single add throws instead.
    for (const char *symbol : {"NIC/A", ".", "..", "", "NICA", "N.I.C"})
        mixed.append(transaction(QString::fromLatin1(symbol), 1));
    EXPECT_EQ(test::waitFor(repo.addTransactions(mixed)), 2);
    EXPECT_EQ(int(transactionPaths().size()), stored + 2);
    EXPECT_EQ(failureOf(repo.addTransaction(transaction(QStringLiteral("A/B"), 1))),
        QStringLiteral("Invalid symbol: \"A/B\""));

    // A failing commit ends the run; the batches before it stay written.
    QList<StockTransaction> large;
    for (int i = 0; i < 900; ++i)
        large.append(transaction(QStringLiteral("HDL"), i));
    const int beforeLarge = int(transactionPaths().size());
    // 900 rows need commits of 400, 400 and 100. The first one fails, so nothing is stored and the
    // other two are not tried.
    store.failNext(Op::Commit, QStringLiteral("unavailable"));
    EXPECT_TRUE(failureOf(repo.addTransactions(large)).contains(QLatin1String("unavailable")));
    EXPECT_EQ(int(transactionPaths().size()), beforeLarge);
}

TEST_F(PortfolioV3Store, UpdatesEveryFieldAndDeletes)
{
    StockTransaction t = transaction(QStringLiteral("NABIL"), 2);
    // Stored with a value and then reset, so the update has to write a null; leaving the field out
    // would keep the old 90.
    t.customWacc = num("90");
    putTransaction(QStringLiteral("t1"), t);
    t.id = QStringLiteral("t1");
    t.units = num("12");
    t.customWacc.reset();
    test::waitFor(repo.updateTransaction(t));
    const auto stored = store.document(path("transactions", QStringLiteral("t1")));
    EXPECT_EQ(stored->value(QStringLiteral("units")).toDouble(), 12);
    EXPECT_TRUE(stored->contains(QStringLiteral("customWacc")));
    EXPECT_TRUE(stored->value(QStringLiteral("customWacc")).isNull()) << "a null overwrites";
    EXPECT_FALSE(stored->contains(QStringLiteral("id")));

    // An update needs an existing document and does not create one.
    t.id = QStringLiteral("gone");
    EXPECT_TRUE(failureOf(repo.updateTransaction(t)).contains(QLatin1String("not-found")));
    test::waitFor(repo.deleteTransaction(QStringLiteral("t1")));
    EXPECT_FALSE(store.document(path("transactions", QStringLiteral("t1"))));
}

TEST_F(PortfolioV3Store, DeletingAPortfolioTakesItsTransactionsInBatchesThenItself)
{
    putPortfolio(QStringLiteral("p1"), 5, "real", true);
    putPortfolio(QStringLiteral("p2"), 3);
    for (int i = 0; i < 950; ++i)
        putTransaction(QStringLiteral("t%1").arg(i), transaction(QStringLiteral("NABIL"), i % 30));
    putTransaction(QStringLiteral("other"), transaction(QStringLiteral("NABIL"), 1, QStringLiteral("p2")));

    // The first batch fails, so the whole deletion stops. The portfolio's own document goes last,
    // which leaves it there for another try.
    store.failNext(Op::Commit, QStringLiteral("unavailable"));
    EXPECT_FALSE(failureOf(repo.deletePortfolio(QStringLiteral("p1"))).isEmpty());
    EXPECT_TRUE(store.document(path("portfolios", QStringLiteral("p1")))) << "can be asked again";

    const int before = store.count(Op::Commit);
    test::waitFor(repo.deletePortfolio(QStringLiteral("p1")));
    // The failed try removed nothing: had its 400 gone, the remaining 550 would take two commits.
    // Deleting the portfolio itself adds no fourth one.
    EXPECT_EQ(store.count(Op::Commit) - before, 3) << "400, 400 and 150";
    EXPECT_EQ(transactionPaths(), QStringList({path("transactions", QStringLiteral("other"))}));
    EXPECT_FALSE(store.document(path("portfolios", QStringLiteral("p1"))));
    EXPECT_FALSE(store.document(path("portfolios", QStringLiteral("p2")))->value("isDefault").toBool())
        << "no other portfolio is made the default";
}

TEST(PortfolioV3StoreText, FingerprintsAndPathSegments)
{
    // The key is the trimmed text after the first "#ms:", in that exact case. A later marker
    // belongs to the key, a marker with nothing behind it gives an empty key, and no marker gives
    // none.
    const struct {
        const char *reason;
        std::optional<QString> key;
    } fingerprints[]
        = {{"Imported from MeroShare", std::nullopt}, {"Buy #ms: NABIL|2025-01-02|10 ", "NABIL|2025-01-02|10"},
            {"#ms:", ""}, {"a #ms:x #ms:y", "x #ms:y"}, {"#MS:x", std::nullopt}};
    for (const auto &c : fingerprints)
        EXPECT_EQ(PortfolioV3Repository::extractFingerprint(QString::fromLatin1(c.reason)), c.key) << c.reason;

    // Two separate questions: whether the symbol can stand as a document segment, and how it is
    // written in a URL. "A B&C?" is plain yet needs escaping; "NIC/A" is not plain, yet escapes to
    // one URL segment.
    const struct {
        const char *symbol;
        bool plain;
        const char *segment;
    } symbols[] = {{"NABIL", true, "NABIL"}, {"NIC/A", false, "NIC%2FA"}, {".", false, "."}, {"..", false, ".."},
        {"", false, ""}, {"A B&C?", true, "A%20B%26C%3F"}, {"N.I.C", true, "N.I.C"}};
    for (const auto &c : symbols) {
        EXPECT_EQ(PortfolioV3Repository::isPlainSymbol(QString::fromLatin1(c.symbol)), c.plain) << c.symbol;
        EXPECT_EQ(
            PortfolioV3Repository::symbolPathSegment(QString::fromLatin1(c.symbol)), QString::fromLatin1(c.segment))
            << c.symbol;
    }
}

} // namespace
} // namespace tessaron
