/*
 * Drives a desk store over an in-memory secure store and checks the signals, the item order and
 * the saved values after pins are toggled.
 */
#include "core/storage/inmemorysecurestore.h"
#include "desktop/shell/desktradingdesk.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

QStringList titles(const QList<DeskTool> &tools)
{
    QStringList list;
    for (const DeskTool &tool : tools)
        list << tool.title;
    return list;
}

} // namespace

TEST(DeskTradingDeskStore, ShowsTheHubsDesk_AndTellsWhatAPinDid)
{
    InMemorySecureStore store;
    auto notifier = std::make_shared<TradingDeskNotifier>(store);
    DeskTradingDeskStore desk(notifier);
    // Both spies are attached before init(), so the count of one after the News pin also shows
    // that init() itself emitted no itemsChanged.
    QSignalSpy changed(&desk, &DeskTradingDesk::itemsChanged);
    QSignalSpy told(&desk, &DeskTradingDesk::told);
    desk.init();
    EXPECT_EQ(titles(desk.items()), (QStringList {"Portfolio", "Watchlist", "Trade Notes", "Stock Alerts"}));

    desk.togglePin(QStringLiteral("News"));
    EXPECT_EQ(titles(desk.items()).last(), "News");
    EXPECT_EQ(changed.size(), 1);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.at(0).at(0).toString(), "News pinned to your desk");
    EXPECT_FALSE(told.at(0).at(1).toBool());
    EXPECT_TRUE(store.values().value("customTradingDeskItems").contains("News"));

    // Watchlist was on the desk before anything was pinned, so the message count must stay at the
    // one from News.
    desk.togglePin(QStringLiteral("Watchlist"));
    EXPECT_EQ(told.size(), 1) << "a fixed tool says nothing";
}
