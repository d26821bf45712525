#include "features/market_tools/stockalertactions.h"
#include "features/watchlist/watchlistnotifiers.h"
#include "features/watchlist/watchlistrepository.h"

#include "asynctesting.h"
#include "destroyedinplace.h"
#include "heldcalls.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The lists and the stock's joining held; alert switches recorded.
class HeldAlertLists : public WatchlistRepository {
public:
    QCoro::Task<QList<Watchlist>> getWatchlists() override { return lists.call(); }
    QCoro::Task<QList<WatchlistItem>> getStockAlerts() override { co_return QList<WatchlistItem> {}; }
    QCoro::Task<WatchlistItem> addWatchlistItem(WatchlistItem item) override
    {
        writes.append("add " + item.watchlistId + " " + item.symbol);
        return adds.call();
    }
    QCoro::Task<> updateAlertSettings(
        QString id, QString symbol, bool enabled, AlertType, std::optional<Decimal>) override
    {
        writes.append("alert " + id + " " + symbol + (enabled ? " on" : " off"));
        co_return;
    }

    test::HeldCalls<QList<Watchlist>> lists;
    test::HeldCalls<WatchlistItem> adds;
    QStringList writes;
};

Watchlist defaultList()
{
    Watchlist list;
    list.id = QStringLiteral("w1");
    list.name = QStringLiteral("Mine");
    list.isDefault = true;
    return list;
}

// The add sheet closed mid-way: the page's action object goes with it, and
// nothing more is asked through what it left behind.
TEST(StockAlertActions, ASheetClosedMidAdd_TakesNoFurtherStep)
{
    const struct {
        const char *closedWhile;
        bool listsAnswered;
        QStringList writes;
    } cases[] = {
        {"reading the lists", false, {}},
        {"adding the stock", true, {"add w1 NABIL"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.closedWhile);
        HeldAlertLists repository;
        AlertNotifier alerts(repository);
        test::DestroyedInPlace<StockAlertActions> actions(repository, alerts);
        auto adding = actions->addAlertTask(
            QStringLiteral("NABIL"), QStringLiteral("Nabil"), AlertType::priceAbove, Decimal::fromInt(500));
        if (c.listsAnswered)
            repository.lists.answer(0, {defaultList()});
        actions.destroy();
        if (c.listsAnswered)
            repository.adds.answer(0, WatchlistItem::of(QStringLiteral("w1"), QStringLiteral("NABIL"), {}));
        else
            repository.lists.answer(0, {defaultList()});
        test::waitFor(std::move(adding));
        EXPECT_EQ(repository.writes, c.writes);
        EXPECT_TRUE(actions.untouched());
    }
}

// The same through the page's own providers: its watch lets go, the
// container drops the action object and its alert list, and the add that
// was waiting on the lists takes no further step.
TEST(StockAlertActions, ThePageLeftMidAdd_ItsProvidersDropIt_AndNothingMoreIsAsked)
{
    ProviderContainer container;
    auto repository = std::make_shared<HeldAlertLists>();
    container.overrideWithValue<WatchlistRepository>(watchlistRepositoryProvider, repository);
    auto page = container.subscribe(stockAlertActionsProvider);
    const QPointer<StockAlertActions> actions(page.get());
    auto adding = page->addAlertTask(
        QStringLiteral("NABIL"), QStringLiteral("Nabil"), AlertType::priceAbove, Decimal::fromInt(500));
    page.reset();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(actions) << "leaving the page drops its action object";
    repository->lists.answer(0, {defaultList()});
    test::waitFor(std::move(adding));
    EXPECT_TRUE(repository->writes.isEmpty());
}

// Left open, the add goes through: the stock joins the default list with its
// alert on.
TEST(StockAlertActions, AddJoinsTheDefaultListWithTheAlertOn)
{
    HeldAlertLists repository;
    AlertNotifier alerts(repository);
    StockAlertActions actions(repository, alerts);
    auto adding = actions.addAlertTask(
        QStringLiteral("NABIL"), QStringLiteral("Nabil"), AlertType::priceAbove, Decimal::fromInt(500));
    repository.lists.answer(0, {defaultList()});
    repository.adds.answer(0, WatchlistItem::of(QStringLiteral("w1"), QStringLiteral("NABIL"), {}));
    test::waitFor(std::move(adding));
    EXPECT_EQ(repository.writes, (QStringList {"add w1 NABIL", "alert w1 NABIL on"}));
}

} // namespace
