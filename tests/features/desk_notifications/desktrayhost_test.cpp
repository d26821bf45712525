/*
 * Runs DeskTrayHostState over a provider container whose feeds, watchlist and icon are fakes, and
 * reads the outcome as menu labels. A test signs a user in or out or invalidates a provider, and
 * the host is expected to follow with a new menu. Loading is asynchronous, so the tests wait for a
 * telling label before they compare the rest. The fixture's constructor puts the overrides and the
 * first feed data in place before mount creates the host.
 */
#include "../home/livemarkettesting.h"
#include "asynctesting.h"
#include "core/di/providerwatch.h"
#include "features/auth/authproviders.h"
#include "features/desk_notifications/desktrayhoststate.h"
#include "features/watchlist/watchlistproviders.h"
#include "logcapture.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Keeps just the latest menu, because these tests ask what is shown now and not how often it was
// sent.
class BoardTray final : public TrayIcon {
public:
    bool setIcon(const QString &) override { return true; }
    void setToolTip(const QString &) override { }
    void setMenu(const QList<TrayMenuItem> &items) override { menu = items; }
    void popUpMenu() override { }
    void setListener(Listener l) override { listener = std::move(l); }

    QStringList labels() const
    {
        QStringList out;
        for (const TrayMenuItem &item : menu)
            out.append(item.kind == TrayMenuItem::Kind::Separator ? QStringLiteral("---") : item.label);
        return out;
    }

    QList<TrayMenuItem> menu;
    Listener listener;
};

// One watchlist of three stocks, NABIL traded live, HIDCL not in the stock list.
class TrayWatchlist final : public WatchlistRepository {
public:
    QCoro::Task<QList<Watchlist>> getWatchlists() override
    {
        Watchlist banks;
        banks.id = QStringLiteral("w1");
        banks.name = QStringLiteral("Banks");
        co_return QList<Watchlist> {banks};
    }
    // NABIL at position 2 is returned before HIDCL at position 1, so the menu has to sort them.
    // NABIL has no change percent of its own here, so the +1.04% expected later can come only from
    // the live trade.
    QCoro::Task<QList<WatchlistItem>> getWatchlistItems(QString id) override
    {
        WatchlistItem nabil = WatchlistItem::of(id, QStringLiteral("NABIL"), QStringLiteral("Nabil Bank"));
        nabil.position = 2;
        nabil.lastTradedPrice = 500;
        WatchlistItem hidcl = WatchlistItem::of(id, QStringLiteral("HIDCL"), QStringLiteral("HIDCL"));
        hidcl.position = 1;
        hidcl.lastTradedPrice = 210;
        hidcl.changePercent = -2;
        co_return QList<WatchlistItem> {nabil, hidcl};
    }
};

UserModel asha()
{
    UserModel user;
    user.uid = QStringLiteral("u1");
    user.email = QStringLiteral("asha@example.com");
    user.fullName = QStringLiteral("Asha");
    return user;
}

// The tray host as the shell places it: over the application's providers, the
// market feeds and the watchlist faked, the icon recorded.
class TrayHost : public ::testing::Test {
protected:
    TrayHost()
    {
        // The tray member's initialiser has run before this body starts, so the container receives
        // a real object and shares it with the fixture.
        market.container.overrideWithValue<TrayIcon>(deskTrayIconProvider, tray);
        market.container.overrideWithValue<WatchlistRepository>(
            watchlistRepositoryProvider, std::make_shared<TrayWatchlist>());
        ProviderWatchBase::setContainer(engine, &market.container);
        market.summaries->deliver(test::summaryWith(QStringLiteral("closed"), std::nullopt));
        // A rise of 12.5 on 1200 is 1.04%, the figure the tests wait for.
        market.repository->answers.push_back(
            QList<StockModel> {test::MarketPageFixture::stock(QStringLiteral("NABIL"), 1212.5, 1200, 12.5)});
    }

    // Does by hand what the QML engine does for a declared object: the context comes first, then
    // completion. In the other order the host would complete with no context to reach the engine
    // through. The tests hold the host in a local variable, so it is gone before the fixture's
    // engine and container.
    std::unique_ptr<DeskTrayHostState> mount()
    {
        auto host = std::make_unique<DeskTrayHostState>();
        QQmlEngine::setContextForObject(host.get(), engine.rootContext());
        host->componentComplete();
        return host;
    }

    std::shared_ptr<UserNotifier> user() { return market.container.read(userProvider); }
    bool showsWatchlist() const { return tray->labels().contains(QStringLiteral("Watchlist")); }

    test::LogCapture log;
    test::MarketPageFixture market;
    std::shared_ptr<BoardTray> tray = std::make_shared<BoardTray>();
    QQmlEngine engine;
};

} // namespace

TEST_F(TrayHost, SignedInShowsTheWatchlistAtLivePrices_SignedOutTheMenuStillWorks)
{
    auto host = mount();
    QSignalSpy stocks(host.get(), &DeskTrayHostState::openStockRequested);
    QSignalSpy focuses(host.get(), &DeskTrayHostState::focusWindowRequested);
    ASSERT_TRUE(tray->listener.menuItemClicked);
    // Compared without waiting, since the market summary was already delivered in the constructor.
    EXPECT_EQ(tray->labels(),
        (QStringList {QStringLiteral("Market closed"), QStringLiteral("---"), QStringLiteral("Open Tessaron")}));

    user()->setUser(asha());
    // This label needs both the watchlist items and the live stock list, so its arrival marks the
    // end of loading.
    test::waitOrFail([&] { return tray->labels().contains(QStringLiteral("NABIL   1,212.50   +1.04%")); });
    // Skips the status row and takes the next four. HIDCL has no live stock and keeps the list's
    // 210.00 and -2.00%.
    EXPECT_EQ(tray->labels().mid(1, 4),
        (QStringList {QStringLiteral("---"), QStringLiteral("Watchlist"), QStringLiteral("HIDCL   210.00   -2.00%"),
            QStringLiteral("NABIL   1,212.50   +1.04%")}))
        << "lowest position first; a live trade wins over the list's own price";

    tray->listener.menuItemClicked(QStringLiteral("stock:NABIL"));
    EXPECT_EQ(focuses.count(), 1);
    EXPECT_EQ(stocks.count(), 0) << "before home is mounted the window is only focused";
    host->setHomeMounted(true);
    tray->listener.menuItemClicked(QStringLiteral("stock:NABIL"));
    // Asserted, because at(0) in the next check needs a recorded signal.
    ASSERT_EQ(stocks.count(), 1);
    EXPECT_EQ(stocks.at(0).at(0).toString(), QStringLiteral("NABIL"));

    // Signing out clears the user, then drops the account's lists.
    user()->clearUser();
    market.container.invalidate(watchlistsProvider);
    host->setHomeMounted(false);
    // Checked at once and not waited for, so the rows must be gone by the time the sign-out calls
    // return.
    EXPECT_FALSE(showsWatchlist());
    ASSERT_TRUE(tray->listener.menuItemClicked) << "the icon keeps answering";
    tray->listener.menuItemClicked(QStringLiteral("open"));
    // One focus from the click before home was mounted, one from the click after it, and this one.
    EXPECT_EQ(focuses.count(), 3);

    user()->setUser(asha());
    test::waitOrFail([&] { return showsWatchlist(); });
}

TEST_F(TrayHost, ARefreshedStockListIsFollowed)
{
    auto host = mount();
    user()->setUser(asha());
    // Waiting here makes sure the first answer has been used before the second is queued.
    test::waitOrFail([&] { return tray->labels().contains(QStringLiteral("NABIL   1,212.50   +1.04%")); });

    // Queued ahead of the invalidation, so the new fetch finds its answer ready. A rise of 100 on
    // 1200 gives 8.33%.
    market.repository->answers.push_back(
        QList<StockModel> {test::MarketPageFixture::stock(QStringLiteral("NABIL"), 1300, 1200, 100)});
    market.container.invalidate(stockProvider);
    test::waitOrFail([&] { return tray->labels().contains(QStringLiteral("NABIL   1,300.00   +8.33%")); });
}
