#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/sectorwise_brokers/sectorwisebrokers.h"
#include "features/top_brokers/topbrokers.h"
#include "market/notifiers/brokeranalysisproviders.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

// The top brokers, sector-wise and one-stock broker pages' state over the
// stand-in's seeded market, through the application's repositories.
namespace {

class BrokerPagesIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    BrokerPagesIntegrationTest()
    {
        // Done in the constructor, so the in-memory store is in place before a test body reads its
        // first provider.
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    // Keeps the ids in the server's order, which lets the caller compare order as well as
    // membership. A reply without a content array gives an empty list.
    static QStringList serverBrokers(const QString &query)
    {
        const auto reply = standin().request("GET", QStringLiteral("/api/broker-analysis/top-brokers?") + query);
        EXPECT_EQ(reply.status, 200);
        QStringList ids;
        for (const QJsonValue &row : reply.json().value(QStringLiteral("content")).toArray())
            ids << row[u"brokerId"].toString();
        return ids;
    }

    ProviderContainer container;
};

} // namespace

TEST_F(BrokerPagesIntegrationTest, TopBrokersPageThroughTheServersLongerLists)
{
    TopBrokersPageState page(container);
    ASSERT_TRUE(test::waitUntil([&] { return page.answered(); }, std::chrono::seconds(10)));
    ASSERT_TRUE(page.success()) << page.message().toStdString();
    ASSERT_EQ(page.loaded(), 20) << "the market has more than 20 brokers a side";
    EXPECT_FALSE(page.dateRange().isEmpty());
    for (int i = 0; i < 4; ++i)
        page.viewMore();
    // Checked before waiting: the limit has to change within the calls to viewMore, not when the
    // longer answer arrives.
    ASSERT_EQ(page.limit(), 40);
    ASSERT_TRUE(test::waitUntil([&] { return page.answered(); }, std::chrono::seconds(10)));
    EXPECT_EQ(page.buyers()->rowCount(), 25);

    QStringList shown;
    // The cast is unchecked, so the row type named here must be the one the page's list was built
    // with.
    for (const auto &row : static_cast<GadgetList<TopBrokerRow> *>(page.allSellers())->rows())
        shown << row.brokerId;
    EXPECT_EQ(shown, serverBrokers(QStringLiteral("duration=1D&side=sell&limit=40")));
}

TEST_F(BrokerPagesIntegrationTest, SectorwiseRowsOfOneSectorAreItsNetBuyersNamedByTheirHouses)
{
    // The notifier is built directly instead of being read from a provider. It is a local of the
    // test, so it is destroyed before the container it uses.
    SectorwiseBrokerDataNotifier page(container.read(accumulationDistributionRepositoryProvider),
        Lazy<BrokerHousesByIdNotifier>(container, brokerHousesByIdProvider));
    page.pickSector(QStringLiteral("hydro_power"), QStringLiteral("Hydro Power"));
    ASSERT_TRUE(test::waitUntil([&] { return !page.loading(); }, std::chrono::seconds(10)));
    // Without this check an empty list would let the loops below pass without testing a row.
    ASSERT_GT(page.filteredCount(), 0);
    EXPECT_GT(page.distributorCount(), 0);
    for (const AccDistEntry &entry : page.entries())
        EXPECT_FALSE(entry.brokerName.isEmpty()) << entry.brokerId.toStdString();
    for (const auto &row : page.allRows()->rows())
        EXPECT_TRUE(row.symbol.endsWith(QStringLiteral("HP"))) << row.symbol.toStdString();
}

TEST_F(BrokerPagesIntegrationTest, TheDefaultStockBBCHasBrokersOnEachList)
{
    auto analysis = container.subscribe(stockBrokerAnalysisProvider(QStringLiteral("BBC")));
    // Waits for rows as well as for the end of loading. A load that ends with no buy rows runs
    // into the ten-second limit, and the failure then prints the notifier's error.
    ASSERT_TRUE(test::waitUntil(
        [&] { return !analysis->loading() && analysis->state().topBuyStocks.size() > 0; }, std::chrono::seconds(10)))
        << analysis->error().toStdString();
    EXPECT_TRUE(analysis->error().isEmpty());
    EXPECT_FALSE(analysis->state().topSellStocks.isEmpty());
    for (const BrokerStockEntry &entry : analysis->state().topBuyStocks)
        EXPECT_FALSE(entry.sector.isEmpty()) << "each row names its broker number";
}
