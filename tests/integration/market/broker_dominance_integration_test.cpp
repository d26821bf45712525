#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/broker_dominance/brokerdominancerepository.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QString>

#include <algorithm>

#include <gtest/gtest.h>

using namespace tessaron;

// The server's dominance rows against the ones the device builds for one
// stock from its broker flow: both must read the same lists the same way.
namespace {

class ClosedMarketDominanceTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    ClosedMarketDominanceTest()
    {
        // Comes before any read of the repository, so whatever the container builds for it gets
        // the in-memory store.
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    BrokerDominanceRepository &dominance() { return *container.read(brokerDominanceRepositoryProvider); }

    ProviderContainer container;
};

TEST_F(ClosedMarketDominanceTest, AStocksServerRow_EqualsTheRowBuiltFromItsBrokerFlow)
{
    struct Case {
        BrokerDominanceGroup group;
        AccDistTimeframe timeframe;
        DominanceRatioThreshold threshold;
    };
    for (const Case c : {Case {BrokerDominanceGroup::top5, AccDistTimeframe::oneWeek, DominanceRatioThreshold::x1_5},
             Case {BrokerDominanceGroup::top10, AccDistTimeframe::oneMonth, DominanceRatioThreshold::x1_5}}) {
        const auto server
            = test::waitFor(dominance().fetch(c.group, c.threshold, std::nullopt, std::nullopt, c.timeframe));
        ASSERT_FALSE(server.rows.isEmpty()) << "the seeded market has dominated stocks";
        // Names come from the server's rows, so the device's flow needs none.
        for (qsizetype i = 0; i < std::min<qsizetype>(server.rows.size(), 3); ++i) {
            // A copy, because the fields the device cannot know are blanked below before the
            // comparison.
            BrokerDominanceRow expected = server.rows[i];
            SCOPED_TRACE(expected.symbol.toStdString());
            const auto flow = test::waitFor(dominance().fetchStockFlow({}, expected.symbol.toLower(), c.timeframe));
            EXPECT_EQ(flow.dateRange, server.dateRange);
            const auto built
                = BrokerDominanceRow::fromBrokerFlow(flow.accumulation, c.group, flow.distribution, expected.symbol);
            // fromBrokerFlow is not given the threshold, so that the server kept to it is checked
            // on its own row.
            EXPECT_GE(expected.ratio(), brokerdominance::number(c.threshold));
            expected.sector.clear();
            for (auto *list : {&expected.topBuyers, &expected.topSellers}) {
                for (auto &contributor : *list)
                    contributor.brokerName.clear();
            }
            EXPECT_EQ(built, expected);
        }
    }
}

TEST_F(ClosedMarketDominanceTest, ABadParameter_IsTheRejectionSentence)
{
    const auto reply = standin().request("GET", QStringLiteral("/api/broker-dominance?duration=1D&group=7"));
    EXPECT_EQ(reply.status, 400);
    QString sentence;
    // Without a BrokerDominanceException the sentence stays empty and the comparison below fails.
    try {
        test::waitFor(dominance().fetch(BrokerDominanceGroup::top5, DominanceRatioThreshold::x2,
            QStringLiteral("no-such-sector"), std::nullopt, AccDistTimeframe::oneDay));
    } catch (const BrokerDominanceException &e) {
        sentence = e.message();
    }
    EXPECT_EQ(sentence, "Request rejected: unknown sector.");
}

} // namespace
