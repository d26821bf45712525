#include "core/base/clock.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/httpfirebasefunctions.h"
#include "features/broker_holdings/brokerholdings.h"

#include "asynctesting.h"
#include "signedintokens.h"
#include "standintest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

#include <gtest/gtest.h>

using namespace tessaron;

// Broker holdings read through the application's repository agree with the
// broker flows that the accumulation lists read for the same stock and period.
namespace {

class BrokerHoldingsIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    BrokerHoldingsIntegrationTest()
    {
        const FirebaseOptions options = FirebaseOptions::fromBuild();
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, standin().clientEnvironment());
        functions = std::make_shared<HttpFirebaseFunctions>(options.projectId, tokens, clock, endpoints.functions);
        repository = std::make_unique<BrokerHoldingRepository>(functions);
    }

    // Each broker's net quantity of the stock over the period, as "/accumulation" has it.
    static QMap<QString, qint64> nets(const QString &symbol, const QString &duration)
    {
        const auto reply = standin().request("GET",
            QStringLiteral("/api/broker-analysis/accumulation?size=500&symbol=%1&duration=%2").arg(symbol, duration));
        EXPECT_EQ(reply.status, 200) << symbol.toStdString();
        QMap<QString, qint64> out;
        // Quantities pass through a double, which is exact for whole numbers up to 2^53.
        for (const QJsonValue &row : reply.json()[u"content"].toArray())
            out.insert(row[u"brokerId"].toString(), qint64(row[u"netQuantity"].toDouble()));
        return out;
    }

    // The clock and tokens are declared ahead of the client that is built with them, so they exist
    // before it and are destroyed after it.
    SystemClock clock;
    std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
    std::shared_ptr<HttpFirebaseFunctions> functions;
    std::unique_ptr<BrokerHoldingRepository> repository;
};

TEST_F(BrokerHoldingsIntegrationTest, AStocksHoldingChangesAreItsAccumulationRowsNetQuantities)
{
    const BrokerHoldingsResult result = test::waitFor(repository->fetchBrokerHoldings(std::nullopt));
    // More than 50 holdings keeps the three picks distinct: with 51 they are at indexes 0, 25 and
    // 50.
    ASSERT_GT(result.holdings.size(), 50);
    const QList<SymbolBrokerHolding> picked {
        result.holdings.first(), result.holdings[result.holdings.size() / 2], result.holdings.last()};
    // Indexed by the period's integer value, so the order here must follow the enum's.
    const char *const durations[] = {"1D", "1W", "1M", "6M"};
    for (const SymbolBrokerHolding &holding : picked) {
        for (BrokerHoldingPeriod period : kBrokerHoldingPeriods) {
            const QString duration = QString::fromLatin1(durations[int(period)]);
            SCOPED_TRACE(holding.symbol.toStdString() + " " + duration.toStdString());
            const QMap<QString, qint64> flows = nets(holding.symbol, duration);
            // Both start at zero, so a stock without net buyers expects 0, just as an empty rising
            // list is read below. Nets of 300, -120 and 0 give a gain of 300 and a loss of -120.
            qint64 largestGain = 0, largestLoss = 0;
            for (qint64 net : flows) {
                largestGain = std::max(largestGain, net);
                largestLoss = std::min(largestLoss, net);
            }
            const QList<BrokerHoldingEntry> &rising = holding.risingList(period);
            const QList<BrokerHoldingEntry> &falling = holding.fallingList(period);
            // The first entry must be the extreme one, which ties the head of the list to the
            // flows.
            EXPECT_EQ(rising.isEmpty() ? 0 : rising.first().value, largestGain);
            EXPECT_EQ(falling.isEmpty() ? 0 : falling.first().value, largestLoss);
            for (const BrokerHoldingEntry &entry : rising) {
                // The fallback of -1 can't equal a rising value, which must be positive, so a
                // broker missing from the flows fails; the falling list uses 1 likewise.
                EXPECT_EQ(flows.value(entry.broker, -1), entry.value) << "broker " << entry.broker.toStdString();
                EXPECT_GT(entry.value, 0);
            }
            for (const BrokerHoldingEntry &entry : falling) {
                EXPECT_EQ(flows.value(entry.broker, 1), entry.value) << "broker " << entry.broker.toStdString();
                EXPECT_LT(entry.value, 0);
            }
        }
    }
}

TEST_F(BrokerHoldingsIntegrationTest, ASectorNarrowsTheHoldings_AnUnknownOneIsTheNotifiersError)
{
    BrokerHoldingsNotifier notifier(*repository);
    // The notifier loads without being asked, so its holdings are read only once that load is
    // over.
    test::waitOrFail([&] { return !notifier.loading(); });
    ASSERT_TRUE(notifier.error().isEmpty()) << notifier.error().toStdString();
    const int all = notifier.holdings()->size();

    test::waitFor(notifier.fetchHoldings(QStringLiteral("trading")));
    EXPECT_TRUE(notifier.error().isEmpty()) << notifier.error().toStdString();
    EXPECT_GT(notifier.holdings()->size(), 0);
    EXPECT_LT(notifier.holdings()->size(), all);

    // The wait ends normally on failure too: the error is read from the notifier, not caught.
    test::waitFor(notifier.fetchHoldings(QStringLiteral("no_such_sector")));
    EXPECT_EQ(notifier.error(), "Exception: Unknown sector \"no_such_sector\"");
    EXPECT_GT(notifier.holdings()->size(), 0) << "the trading holdings stay";
}

} // namespace
