#include "core/base/clock.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/storage/inmemorysecurestore.h"
#include "features/portfolio_v3/deskpv3book.h"
#include "features/portfolio_v3/pv3display.h"
#include "market/models/dividendentry.h"
#include "market/portfolio/dividendmatching.h"
#include "market/portfolio/holding.h"
#include "market/portfolio/holdingengine.h"
#include "market/portfolio/portfoliov3repository.h"

#include "asynctesting.h"
#include "logcapture.h"
#include "standintest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

// The desktop portfolio page's writes through the new portfolio store,
// signed in as the seeded demo user.
class DeskPortfolioIntegrationTest : public test::StandinTest {
protected:
    // The order matters: Firestore is given the auth object, and the sign-in has to be done before
    // the first store request, which the tests make.
    void SetUp() override
    {
        StandinTest::SetUp();
        // Starts from an empty environment, so that variables of the machine running the tests do
        // not end up in the options or endpoints.
        const QProcessEnvironment environment = standin().clientEnvironment(QProcessEnvironment());
        const FirebaseOptions options = FirebaseOptions::fromEnvironment(environment);
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, environment);
        RestFirebaseAuth::Settings settings;
        settings.apiKey = options.apiKey;
        settings.accountsRoot = endpoints.auth;
        settings.tokenRoot = endpoints.secureToken;
        auth = std::make_shared<RestFirebaseAuth>(settings, clock, secureStore);
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        firestore = std::make_shared<RestFirestore>(RestFirestore::Settings {project(), apiRoot, {}, 10s}, auth, clock);
        test::waitFor(auth->signInWithEmailAndPassword(
            QString::fromLatin1(StandinProcess::DemoEmail), StandinProcess::demoPassword()));
        repository = std::make_unique<PortfolioV3Repository>(*firestore, *auth, clock);
    }

    static QString project()
    {
        return standin().projectId().isEmpty() ? FirebaseOptions::fromBuild().projectId : standin().projectId();
    }
    // Every commit of the database.
    static QString commitPath()
    {
        return QStringLiteral("/v1/projects/%1/databases/(default)/documents:commit").arg(project());
    }
    // The declared dividends the stand-in lists for a symbol.
    static QList<DividendEntry> dividendsOf(const QString &symbol)
    {
        // A bad status is recorded with EXPECT, as ASSERT cannot be used in a function that
        // returns a value; the test then goes on with the entries found, possibly none.
        const auto reply = standin().request("GET", QStringLiteral("/api/stocks/%1/corporate-actions").arg(symbol));
        EXPECT_EQ(reply.status, 200) << symbol.toStdString();
        QList<DividendEntry> entries;
        for (const QJsonValue &item : reply.json()[u"entries"].toArray())
            if (item[u"kind"].toString() == QLatin1String("dividend"))
                entries.append(DividendEntry::fromJson(item.toObject()));
        return entries;
    }
    QList<StockTransaction> ofSymbol(const QString &portfolioId, const QString &symbol)
    {
        // Fetches the portfolio anew on each call, so the result shows what is stored at that
        // moment.
        QList<StockTransaction> list;
        for (const StockTransaction &t : test::waitFor(repository->fetchTransactionsOnce(portfolioId)))
            if (t.symbol == symbol)
                list.append(t);
        return list;
    }

    // Declared first, so it exists before the clients below are built and until they are
    // destroyed.
    test::LogCapture log;
    SystemClock clock;
    std::shared_ptr<InMemorySecureStore> secureStore = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<RestFirebaseAuth> auth;
    std::shared_ptr<RestFirestore> firestore;
    // Declared last and so destroyed first, while the store, auth and clock it was built from
    // still exist.
    std::unique_ptr<PortfolioV3Repository> repository;
};

} // namespace

// A held stock has a cash dividend past its book closure and one ahead: the
// past one records as units at the net cash per unit; the one ahead stays
// upcoming.
TEST_F(DeskPortfolioIntegrationTest, ADeclaredDividendRecordsAndTheUpcomingOneWaits)
{
    // Serves three times: for the holdings, for the dividend cash already recorded, and as the
    // count before the write.
    const QList<StockTransaction> main = test::waitFor(repository->fetchTransactionsOnce(QStringLiteral("demo-main")));
    ASSERT_FALSE(main.isEmpty());
    QList<Holding> open;
    for (const Holding &h : HoldingEngine::deriveAll(main))
        if (h.isOpen())
            open.append(h);
    QHash<QString, QList<DividendEntry>> entries;
    for (const Holding &h : std::as_const(open))
        entries.insert(h.symbol, dividendsOf(h.symbol));
    const DividendSummary summary = DividendMatcher::match(entries, open, DividendMatcher::recordedDividendCash(main));
    // One moment is used for sorting the estimates, for the new transaction and for the later
    // check, so a closure cannot change sides while the test runs.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Which holdings have closures on which side of today moves with the date:
    // take a stock with one on each side, so that the dividend recorded and
    // the one that waits are of one stock.
    struct PastAndAhead {
        std::optional<DividendEstimate> past;
        std::optional<DividendEstimate> ahead;
    };
    // A QMap iterates in symbol order, so the same data gives the same choice: the first symbol
    // that has both sides.
    QMap<QString, PastAndAhead> bySymbol;
    for (const DividendEstimate &e : summary.estimates) {
        // Without a cash part there is no net cash per unit to check.
        if (e.entry.cashPct <= 0)
            continue;
        // The first estimate of a symbol creates an empty pair. The first one found on each side
        // is kept: with the order ahead, past, past, the third is passed over.
        PastAndAhead &found = bySymbol[e.symbol];
        if (DeskPv3Book::isUpcoming(e, now)) {
            if (!found.ahead)
                found.ahead = e;
        } else if (!found.past) {
            found.past = e;
        }
    }
    const auto both = std::find_if(
        bySymbol.cbegin(), bySymbol.cend(), [](const PastAndAhead &found) { return found.past && found.ahead; });
    ASSERT_NE(both, bySymbol.cend()) << "a held stock with a cash dividend past its book closure and one ahead";
    const std::optional<DividendEstimate> past = both->past;
    const std::optional<DividendEstimate> ahead = both->ahead;

    const StockTransaction record = Pv3Display::dividendTransaction(*past, QStringLiteral("demo-main"), now);
    test::waitFor(repository->addTransaction(record));
    const QList<StockTransaction> after = test::waitFor(repository->fetchTransactionsOnce(QStringLiteral("demo-main")));
    EXPECT_EQ(after.size(), main.size() + 1);
    EXPECT_TRUE(DeskPv3Book::isUpcoming(*ahead, now));
    // The ID the store gives is not known here, so the record is found by type, reason and symbol.
    std::optional<StockTransaction> stored;
    for (const StockTransaction &t : after)
        if (t.type == TransactionType::Dividend && t.reason == record.reason && t.symbol == past->symbol)
            stored = t;
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->units, past->units);
    // The price has to be the net cash per unit: 100 units with net cash of 925 must be stored at
    // 9.25. The comparison has no tolerance, so rounding in the price would show.
    EXPECT_EQ(stored->units * stored->price, past->netCash());
    EXPECT_EQ(stored->cgtRate.toString(), QStringLiteral("0.075"));
}

// Removing a holding is one write: a commit that fails leaves every one of its
// transactions, and the repeat removes them all.
TEST_F(DeskPortfolioIntegrationTest, ARemovalWhoseCommitFailsLeavesTheHoldingWhole_ARepeatRemovesIt)
{
    // A portfolio of its own keeps the removal away from the transactions in "demo-main".
    const Portfolio target = test::waitFor(repository->createPortfolio(QStringLiteral("Removal"), 0xFF3B82F6));
    QList<StockTransaction> buys;
    // Buys of 10, 11 and 12 units on 2, 3 and 4 March 2025, so that no two are alike.
    for (int i = 0; i < 3; ++i) {
        StockTransaction t;
        t.symbol = QStringLiteral("NABIL");
        t.portfolioId = target.id;
        t.type = TransactionType::Buy;
        t.units = Decimal::fromInt(10 + i);
        t.price = Decimal::fromInt(500);
        t.date = QDateTime(QDate(2025, 3, 2 + i), QTime(9, 15), QTimeZone::utc());
        t.reason = QStringLiteral("Added manually");
        buys.append(t);
    }
    ASSERT_EQ(test::waitFor(repository->addTransactions(buys)), 3);
    // The local buys carry no ID, so the IDs to delete are read back from the store.
    QStringList ids;
    for (const StockTransaction &t : ofSymbol(target.id, QStringLiteral("NABIL")))
        ids.append(t.id);
    ASSERT_EQ(ids.size(), 3);

    // Set only after the buys are stored, and only on the commit path, so the preparation succeeds
    // and the removal is what fails.
    ASSERT_TRUE(standin().failRequests(commitPath(), 503, 10));
    EXPECT_ANY_THROW(test::waitFor(repository->deleteTransactions(ids)));
    // Must succeed before the repeat, which would otherwise meet the same fault.
    ASSERT_EQ(standin().request("POST", QStringLiteral("/__standin/faults/clear")).status, 200);
    // A removal split into several writes could leave one or two transactions here.
    EXPECT_EQ(ofSymbol(target.id, QStringLiteral("NABIL")).size(), 3) << "the holding is whole";

    // The same IDs serve again, since the failed commit removed none of them.
    test::waitFor(repository->deleteTransactions(ids));
    EXPECT_TRUE(ofSymbol(target.id, QStringLiteral("NABIL")).isEmpty());
}
