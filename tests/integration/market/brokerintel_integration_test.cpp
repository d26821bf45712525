#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/broker_intel/brokerintelrepository.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

using namespace tessaron;

// The broker-intelligence lists read through the application's repository:
// an accumulator's units and its stock's volume are the day's floor sheet,
// and the stand-in's faults come back as one retry or one sentence.
namespace {

class ClosedMarketBrokerIntelTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    ClosedMarketBrokerIntelTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    BrokerIntelApiRepository &intel() { return *container.read(brokerIntelApiRepositoryProvider); }

    // Only the reply's summary is used, so a page of one row is enough. A bad status is reported
    // without stopping the test, and a missing total reads as 0.
    static qint64 floorQuantity(const QString &query)
    {
        const auto reply = standin().request("GET", QStringLiteral("/api/floor-sheet?size=1&") + query);
        EXPECT_EQ(reply.status, 200) << query.toStdString();
        return qint64(reply.json()[u"summary"][u"totalQuantity"].toDouble());
    }

    ProviderContainer container;
};

TEST_F(ClosedMarketBrokerIntelTest, Accumulators_AreTheDaysFloorSheetShares)
{
    const auto read = test::waitFor(intel().fetchAggressiveAccumulators(std::nullopt, AccDistTimeframe::oneDay));
    ASSERT_FALSE(read.rows.isEmpty());
    ASSERT_TRUE(read.dateRange.has_value());
    // The text after the separator is the range's last day; without a separator this would be an
    // empty string.
    const QString day = read.dateRange->section(QStringLiteral(" to "), 1);
    for (qsizetype i = 0; i < std::min<qsizetype>(read.rows.size(), 6); ++i) {
        const auto &row = read.rows[i];
        const QString stock = QStringLiteral("date=%1&symbol=%2").arg(day, row.symbol);
        EXPECT_EQ(row.brokerBuyQty, floorQuantity(stock + QStringLiteral("&buyerMemberId=") + row.brokerId))
            << row.symbol.toStdString();
        EXPECT_EQ(row.totalVolume, floorQuantity(stock)) << row.symbol.toStdString();
        EXPECT_GE(row.pctShare, 5.0);
        // The tier is derived again from the raw quantities: 600 bought of 4000 traded is 15.0
        // percent. The factor 100.0 keeps the division in floating point.
        EXPECT_EQ(
            brokerintel::accumulatorTierFromWire(std::nullopt, 100.0 * row.brokerBuyQty / row.totalVolume), row.tier);
        EXPECT_FALSE(row.brokerName.isEmpty());
    }
}

TEST_F(ClosedMarketBrokerIntelTest, RateLimit_IsRetriedOnce_AndUnavailableIsItsSentence)
{
    ASSERT_TRUE(standin().failRequests(QStringLiteral("/api/broker-intel/"), 429, 1));
    const auto pairs = test::waitFor(intel().fetchMatchingPairs(std::nullopt, 0));
    EXPECT_FALSE(pairs.isEmpty()) << "the retry's answer";

    ASSERT_TRUE(standin().failRequests(QStringLiteral("/api/broker-intel/"), 503, 1));
    QString sentence;
    // If nothing is thrown the sentence stays empty and the comparison below fails; an exception
    // of another type leaves the test body and fails it too.
    try {
        test::waitFor(intel().fetchAggressiveHolding(HoldingSort::accUnits, HoldingThreshold::fiveLakh));
    } catch (const BrokerIntelException &e) {
        sentence = e.message();
    }
    EXPECT_EQ(sentence, QStringLiteral("Broker intelligence data is being prepared. Please try again shortly."));
}

} // namespace
