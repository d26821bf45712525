#include "../../market/portfolio_state/classicstatetesting.h"
#include "features/portfolio_switch/portfolioswitchproviders.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using test::holding;
using test::portfolio;

// The style switch's rebuild goes through the classic store by default:
// every real portfolio, then the classic holdings read again. The paper one is
// left to paper trading's settlements, whose rules a rebuild does not know.
TEST(StoreClassicHoldings, TheDefaultRebuildSyncsEveryRealPortfolioThenReloadsTheClassicHoldings)
{
    test::ClassicStateFixture fixture;
    auto &store = *fixture.store;
    auto holdings = fixture.container.subscribe(portfolioProvider);
    auto selection = fixture.container.subscribe(selectedPortfolioIdProvider);
    store.portfolios.answer(0, QList<Portfolio> {portfolio("p1"), portfolio("paper", PortfolioType::Paper)});
    QCoreApplication::processEvents();
    store.items.answer(0, QList<PortfolioItem> {holding("NABIL", "10", "1100", "11000")});

    auto sync = fixture.container.read(classicHoldingsSyncProvider);
    bool done = false;
    auto run = [&]() -> QCoro::Task<> {
        co_await sync->run(true);
        done = true;
    }();
    store.portfolios.answer(
        store.portfolios.last(), QList<Portfolio> {portfolio("p1"), portfolio("paper", PortfolioType::Paper)});
    store.syncs.answer(0, 1);
    EXPECT_EQ(store.syncedIds, (QStringList {"p1"}));
    EXPECT_TRUE(done);
    ASSERT_EQ(store.items.count(), 2) << "one holding changed: the classic holdings are read again";
    store.items.answer(1, QList<PortfolioItem> {holding("NABIL", "20", "1100", "22000")});
    EXPECT_EQ(holdings->items()->first().currentUnits, test::dec("20"));
}

} // namespace
} // namespace tessaron
