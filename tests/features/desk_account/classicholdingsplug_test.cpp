#include "features/desk_account/deskaccountproviders.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

class CountingClassicStore final : public ClassicHoldingsSource {
public:
    QCoro::Task<QStringList> portfolioIds() override
    {
        ++lists;
        co_return QStringList {QStringLiteral("main")};
    }
    QCoro::Task<int> syncHoldingsFromTransactions(QString) override { co_return 0; }
    QCoro::Task<> refreshClassicHoldings() override { co_return; }
    int lists = 0;
};

// The account window's switch to classic rebuilds every time, even after
// the home card's rebuild has already run once.
TEST(AccountFlows, ClassicSwitchRunsTheForcedClassicRebuild)
{
    auto store = std::make_shared<CountingClassicStore>();
    ProviderContainer container;
    container.overrideWithValue<ClassicHoldingsSource>(classicHoldingsSourceProvider, store);
    auto flows = container.read(deskAccountFlowsProvider);
    ASSERT_TRUE(flows->classicHoldingsSync());
    auto first = flows->classicHoldingsSync()();
    auto second = flows->classicHoldingsSync()();
    EXPECT_EQ(store->lists, 2);
    EXPECT_TRUE(container.read(classicHoldingsSyncProvider)->synced());
}

} // namespace
} // namespace tessaron
