#include "core/base/clock.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/storage/inmemorysecurestore.h"
#include "market/paper/papertradingrepository.h"
#include "market/paper/workingdayutils.h"

#include "../../core/firebase/qtprinters.h"
#include "asynctesting.h"
#include "fakeclock.h"
#include "logcapture.h"
#include "standintest.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <iostream>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

Decimal num(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// One device of the demo user: its own sign-in, database client and store.
struct Device {
    std::shared_ptr<InMemorySecureStore> secureStore = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<RestFirebaseAuth> auth;
    std::shared_ptr<RestFirestore> firestore;
    std::unique_ptr<PaperTradingRepository> repo;
};

// Both outcomes of a pair of orders started together: the order, or the
// refusal's text.
struct Pair {
    std::optional<PendingSettlement> first, second;
    QString firstError, secondError;
};

void await(QCoro::Task<PendingSettlement> &task, std::optional<PendingSettlement> &order, QString &error)
{
    try {
        order = test::waitFor(task);
    } catch (const std::exception &failure) {
        error = QString::fromUtf8(failure.what());
    }
}

template <typename First, typename Second> Pair together(First a, Second b)
{
    auto one = a();
    auto two = b();
    Pair pair;
    await(one, pair.first, pair.firstError);
    await(two, pair.second, pair.secondError);
    return pair;
}

class PaperTradingIntegrationTest : public test::StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        a = connect();
        b = connect();
        uid = a.auth->currentUser()->uid;
        const auto existing = test::waitFor(a.repo->getPaperPortfolio());
        ASSERT_TRUE(existing) << "the demo user's seeded paper run";
        portfolioId = existing->id;
    }

    Device connect()
    {
        const QProcessEnvironment environment = standin().clientEnvironment(QProcessEnvironment());
        const FirebaseOptions options = FirebaseOptions::fromEnvironment(environment);
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, environment);
        RestFirebaseAuth::Settings settings;
        settings.apiKey = options.apiKey;
        settings.accountsRoot = endpoints.auth;
        settings.tokenRoot = endpoints.secureToken;
        Device device;
        device.auth = std::make_shared<RestFirebaseAuth>(settings, systemClock, device.secureStore);
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        device.firestore = std::make_shared<RestFirestore>(
            RestFirestore::Settings {project(), apiRoot, {}, 10s}, device.auth, systemClock);
        test::waitFor(device.auth->signInWithEmailAndPassword(
            QString::fromLatin1(StandinProcess::DemoEmail), StandinProcess::demoPassword()));
        device.repo = std::make_unique<PaperTradingRepository>(*device.firestore, *device.auth, clock);
        return device;
    }

    QString project() const
    {
        return standin().projectId().isEmpty() ? FirebaseOptions::fromBuild().projectId : standin().projectId();
    }

    // Every commit of the database, whoever sends it.
    QString commitPath() const
    {
        return QStringLiteral("/v1/projects/%1/databases/(default)/documents:commit").arg(project());
    }

    bool loseAnswers(int count) const
    {
        return standin()
                   .postJson(QStringLiteral("/__standin/drop"),
                       {{QStringLiteral("path-prefix"), commitPath()}, {QStringLiteral("count"), count},
                           {QStringLiteral("after"), true}})
                   .status
            == 200;
    }

    Decimal wallet()
    {
        const DocumentSnapshot stored
            = test::waitFor(a.firestore->doc(QStringLiteral("users/%1/portfolios").arg(uid), portfolioId).get());
        return Decimal::fromDouble(stored.value(QStringLiteral("virtualBalance")).toDouble()).value();
    }

    QList<DocumentSnapshot> documents(const char *collection)
    {
        return test::waitFor(a.firestore->collection(QStringLiteral("users/%1/%2").arg(uid, QLatin1String(collection)))
                                 .where(QStringLiteral("portfolioId"), FilterOperator::Equal, portfolioId)
                                 .get())
            .documents();
    }

    std::optional<QVariantMap> holding(const char *symbol)
    {
        const DocumentSnapshot stored = test::waitFor(
            a.firestore->doc(QStringLiteral("users/%1/holdings").arg(uid), portfolioId + u'_' + QLatin1String(symbol))
                .get());
        return stored.exists() ? std::optional(stored.data()) : std::nullopt;
    }

    // Both devices settle what has matured, at the same time.
    std::pair<int, int> overlappingRuns()
    {
        auto one = a.repo->processMaturedSettlements(portfolioId);
        auto two = b.repo->processMaturedSettlements(portfolioId);
        return {test::waitFor(one), test::waitFor(two)};
    }

    QCoro::Task<PendingSettlement> buy(Device &device, const char *price, const char *units)
    {
        return device.repo->createBuySettlement(
            portfolioId, QStringLiteral("Nabil Bank Limited"), QStringLiteral("NABIL"), num(price), num(units));
    }

    QCoro::Task<PendingSettlement> sell(Device &device, const char *price, const char *units, const char *wacc)
    {
        return device.repo->createSellSettlement(portfolioId, QStringLiteral("Nabil Bank Limited"),
            QStringLiteral("NABIL"), num(price), num(units), num(wacc));
    }

    test::LogCapture log;
    SystemClock systemClock;
    // The devices' clock for trade and settlement days: Wednesday 2025-01-08,
    // 11:30 Nepal time.
    test::FakeClock clock {QDateTime(QDate(2025, 1, 8), QTime(11, 30), QTimeZone(20700)).toUTC()};
    Device a, b;
    QString uid;
    QString portfolioId;
};

const QString balanceRefusal = QStringLiteral("Insufficient balance. Required: Rs 5,043.75 (including fees)");

} // namespace

TEST_F(PaperTradingIntegrationTest, TwoDevices_NeverSpendOrSellMoreThanThereIs_AndEachOrderLandsOnce)
{
    // A new run whose wallet covers three buys of 10 at 500 (5,043.75 each)
    // and a thousand rupees more.
    const Decimal capital = num("16131.25");
    test::waitFor(a.repo->updateVirtualCapital(portfolioId, capital));
    ASSERT_EQ(wallet(), capital);
    QList<PendingSettlement> buys, sales;
    const auto placed = [](QList<PendingSettlement> &into, const Pair &pair) {
        for (const auto &order : {pair.first, pair.second}) {
            if (order)
                into.append(*order);
        }
    };

    // Buys past the balance: two at once from each device, round by round.
    const auto buyPair
        = [&] { return together([&] { return buy(a, "500", "10"); }, [&] { return buy(b, "500", "10"); }); };
    const Pair first = buyPair();
    EXPECT_EQ(first.firstError, QString());
    EXPECT_EQ(first.secondError, QString());
    placed(buys, first);
    const Pair second = buyPair();
    placed(buys, second);
    EXPECT_EQ(QSet<QString>({second.firstError, second.secondError}), QSet<QString>({QString(), balanceRefusal}))
        << "one fits in the 6,043.75 left, the other is refused";
    const Pair third = buyPair();
    EXPECT_EQ(third.firstError, balanceRefusal);
    EXPECT_EQ(third.secondError, balanceRefusal);
    ASSERT_EQ(buys.size(), 3);
    EXPECT_EQ(wallet(), num("1000"));

    // Friday: the three buys settle in two runs at once, each record once.
    clock.setNow(buys.first().settlementDate.addSecs(9 * 3600));
    const auto [settledByA, settledByB] = overlappingRuns();
    EXPECT_LE(settledByA + settledByB, 3) << "no record is settled twice";
    EXPECT_EQ(test::waitFor(a.repo->processMaturedSettlements(portfolioId)), 0) << "nothing is left pending";
    ASSERT_TRUE(holding("NABIL"));
    EXPECT_EQ(holding("NABIL")->value(QStringLiteral("currentUnits")).toDouble(), 30.0) << "credited once each";
    EXPECT_EQ(holding("NABIL")->value(QStringLiteral("investment")).toDouble(), 15000.0);
    EXPECT_EQ(wallet(), num("1000")) << "settling a buy pays nothing more";

    // Sales of the same units from both: never more than the 30 held.
    const auto sellPair = [&](const char *units) {
        return together([&] { return sell(a, "600", units, "500"); }, [&] { return sell(b, "600", units, "500"); });
    };
    const Pair twenties = sellPair("20");
    placed(sales, twenties);
    EXPECT_EQ(QSet<QString>({twenties.firstError, twenties.secondError}),
        QSet<QString>({QString(), QStringLiteral("Insufficient sellable units. Available: 10 units")}));
    const Pair tens = sellPair("10");
    placed(sales, tens);
    EXPECT_EQ(QSet<QString>({tens.firstError, tens.secondError}),
        QSet<QString>({QString(), QStringLiteral("Insufficient sellable units. Available: 0 units")}));
    ASSERT_EQ(sales.size(), 2);
    EXPECT_EQ(test::waitFor(b.repo->getSellableUnits(portfolioId, QStringLiteral("NABIL"))), Decimal());
    EXPECT_EQ(wallet(), num("1000")) << "a sale is credited when it settles";

    // A lost answer: the commit lands, its answer does not; the network layer
    // resends it once and the resend finds the order there.
    ASSERT_TRUE(loseAnswers(1));
    auto lostOnce = buy(a, "90", "5");
    const PendingSettlement resent = test::waitFor(lostOnce);
    buys.append(resent);
    // Both the commit and its resend lose their answers: the store's own
    // retry reads the order back instead of placing it again.
    ASSERT_TRUE(loseAnswers(2));
    auto lostTwice = buy(b, "10", "5");
    const PendingSettlement readBack = test::waitFor(lostTwice);
    buys.append(readBack);
    standin().clearFaults();

    // Sunday: the sales (and the small buys) settle, again in two runs at once.
    clock.setNow(WorkingDayUtils::calculateSettlementDate(clock.now()).addSecs(10 * 3600));
    const auto [salesByA, salesByB] = overlappingRuns();
    EXPECT_LE(salesByA + salesByB, 4);
    EXPECT_EQ(test::waitFor(b.repo->processMaturedSettlements(portfolioId)), 0);

    // wallet = capital - buys' net amounts + settled sales' net amounts, exactly.
    Decimal expected = capital;
    for (const PendingSettlement &order : std::as_const(buys))
        expected -= order.netAmount;
    for (const PendingSettlement &order : std::as_const(sales))
        expected += order.netAmount;
    // 20 at 600 on a cost of 500: 12,000 less 43.20, 1.80, 25 and a tax of
    // 150; 10 of them: the 5,877.50 of the fee rules' example.
    EXPECT_EQ(QSet<QString>({sales.first().netAmount.toString(), sales.last().netAmount.toString()}),
        QSet<QString>({QStringLiteral("11780"), QStringLiteral("5877.5")}));
    EXPECT_EQ(wallet(), expected);

    // Each order exists once: one settlement record and one transaction per
    // placed order, named by its id, all settled.
    QStringList orderIds;
    for (const PendingSettlement &order : buys + sales)
        orderIds.append(order.id);
    QStringList recordIds, transactionIds;
    for (const DocumentSnapshot &record : documents("paper_settlements")) {
        recordIds.append(record.id());
        EXPECT_EQ(record.value(QStringLiteral("status")).toString(), QStringLiteral("settled"))
            << record.id().toStdString();
    }
    for (const DocumentSnapshot &transaction : documents("transactions"))
        transactionIds.append(transaction.id());
    orderIds.sort();
    recordIds.sort();
    transactionIds.sort();
    EXPECT_EQ(recordIds, orderIds);
    EXPECT_EQ(transactionIds, orderIds);
    EXPECT_EQ(QSet<QString>(orderIds.begin(), orderIds.end()).size(), 7);
    ASSERT_TRUE(holding("NABIL")) << "the two small buys";
    EXPECT_EQ(holding("NABIL")->value(QStringLiteral("currentUnits")).toDouble(), 10.0) << "30 sold, 10 bought";
}

TEST_F(PaperTradingIntegrationTest, AnOrdersTimeOnLoopback)
{
    test::waitFor(a.repo->updateVirtualCapital(portfolioId, num("1000000")));
    QList<qint64> micros;
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer timer;
        timer.start();
        auto order = buy(a, "500", "10");
        test::waitFor(order);
        micros.append(timer.nsecsElapsed() / 1000);
    }
    std::sort(micros.begin(), micros.end());
    std::cout << "[ paper order on loopback ] median " << micros.at(micros.size() / 2) / 1000.0 << " ms of "
              << micros.size() << " (" << micros.first() / 1000.0 << " to " << micros.last() / 1000.0 << " ms)"
              << std::endl;
    EXPECT_EQ(wallet(), num("1000000") - num("5043.75") * Decimal::fromInt(9));
}

TEST_F(PaperTradingIntegrationTest, SeededBoard_PlacesCountListedRowsOnly_TheOwnRankCountsEveryRow)
{
    // A new run: the user's own row stands at 0 with no trade, unlisted like
    // the seeded trader who has not traded yet (40,000).
    test::waitFor(a.repo->updateVirtualCapital(portfolioId, num("500000")));
    QList<LeaderboardEntry> rows;
    std::optional<DocumentSnapshot> cursor;
    QList<int> sizes;
    do {
        const LeaderboardPage page = test::waitFor(b.repo->getLeaderboard(cursor));
        rows += page.rows;
        sizes.append(int(rows.size()));
        cursor = page.lastDoc;
        if (!page.hasMore)
            break;
    } while (sizes.size() < 5);
    EXPECT_EQ(sizes, (QList<int> {10, 20, 24})) << "24 seeded traders have traded";
    const QList<int> places = leaderboardPlaces(rows);
    ASSERT_EQ(places.size(), rows.size());
    QMap<QString, int> byName;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        int above = 0;
        for (const LeaderboardEntry &other : std::as_const(rows))
            above += other.totalProfit > rows[i].totalProfit ? 1 : 0;
        EXPECT_EQ(places[i], above + 1) << rows[i].displayName.toStdString();
        byName.insert(rows[i].displayName, places[i]);
    }
    EXPECT_EQ(places.first(), 1);
    EXPECT_EQ(byName.value(QStringLiteral("Sita Karki")), 2);
    EXPECT_EQ(byName.value(QStringLiteral("Bikash Thapa")), 2) << "tied at 1,42,500";
    EXPECT_EQ(byName.value(QStringLiteral("Nisha Gurung")), 4) << "two places after the tie";
    EXPECT_EQ(byName.value(QStringLiteral("Rita Poudel")), 10) << "the unlisted 40,000 is not a place";
    EXPECT_EQ(byName.value(QStringLiteral("Srijana Pandey")), 22);
    // The user's own rank counts every row above, listed or not: the unlisted
    // 40,000 too, so the user at 0 is one behind the listed trader at 0.
    EXPECT_EQ(test::waitFor(a.repo->getCurrentUserRank()), std::optional<int>(23));
}
