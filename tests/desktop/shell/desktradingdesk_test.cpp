/*
 * Checks the Trading Desk part of the sidebar, from the list of tools to what is drawn.
 * deskTradingDeskEntries turns the desk's fixed and pinned tools into entries, linking those that
 * stand for a destination. deskActiveId decides from the page stack which entry is lit, and
 * deskTradingDeskMenu builds the menu of one entry. DeskTradingDeskEntries does the same for QML
 * and follows its desk through itemsChanged.
 */
#include "desktop/shell/desknavigation.h"
#include "desktop/shell/desksidebar.h"
#include "desktop/shell/desktradingdesk.h"
#include "desktop/shell/desktradingdeskentries.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Sets only the title and the icon, so an svg or destination seen later on an entry must come from
// the mapping and not from the tool.
DeskTool iconTool(const char *title, const char *icon = "wrench")
{
    DeskTool t;
    t.title = QString::fromLatin1(title);
    t.icon = QString::fromLatin1(icon);
    return t;
}

QStringList titles(const QList<DeskTradingDeskEntry> &entries)
{
    QStringList list;
    for (const DeskTradingDeskEntry &e : entries)
        list.append(e.title);
    return list;
}

// Writes a divider as "-", so the tests can check its place among the actions.
QStringList actions(const QList<DeskSidebarMenuEntry> &menu)
{
    QStringList list;
    for (const DeskSidebarMenuEntry &e : menu)
        list.append(e.isDivider() ? QStringLiteral("-") : e.action);
    return list;
}

} // namespace

TEST(DeskTradingDesk, WithoutPinsTheDeskHoldsTheFourFixedToolsAsTheirDestinations)
{
    const DeskTradingDeskList desk;
    const QList<DeskTradingDeskEntry> entries = deskTradingDeskEntries(desk.items());
    EXPECT_EQ(titles(entries), QStringList({"Portfolio", "Watchlist", "Trade Notes", "Stock Alerts"}));

    // One row per fixed tool, in desk order. The icons and svg files have to be those of the
    // destination, and "notes" and "alerts" have no svg, which must stay empty.
    const struct {
        const char *id;
        const char *icon;
        bool heavy;
        const char *svg;
    } expected[] = {
        {"portfolio", "briefcase-business", false, "assets/images/icons/portofolio.svg"},
        {"watchlist", "eye", false, "assets/images/icons/watchlist.svg"},
        {"notes", "notebook-pen", false, ""},
        {"alerts", "bell-dot", true, ""},
    };
    // Stops here on a wrong size, because the loop below reads indexes 0 to 3.
    ASSERT_EQ(entries.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(entries[i].title.toStdString());
        EXPECT_EQ(entries[i].destinationId, QLatin1String(expected[i].id));
        EXPECT_EQ(entries[i].icon, QLatin1String(expected[i].icon));
        EXPECT_EQ(entries[i].heavyIcon, expected[i].heavy);
        EXPECT_EQ(entries[i].svg, QLatin1String(expected[i].svg));
        EXPECT_TRUE(entries[i].fixed);
    }
}

TEST(DeskTradingDesk, TitleMapNamesOnlyTheFiveToolsThatStandForDestinations)
{
    // The match is on the exact tool title. "Stock Alerts" leads to "alerts", but the label
    // "Alerts" and the lower-case "stock alerts" lead nowhere, and an unmapped or empty title
    // gives an empty id.
    const struct {
        const char *title;
        const char *id;
    } table[] = {
        {"Portfolio", "portfolio"},
        {"Watchlist", "watchlist"},
        {"Trade Notes", "notes"},
        {"Stock Alerts", "alerts"},
        {"Smart Trade Journal", "journal"},
        {"Alerts", ""}, // a destination's label is not a tool title
        {"Trade Journal", ""},
        {"stock alerts", ""}, // titles compare exactly
        {"Floorsheet Analyzer", ""},
        {"", ""},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.title);
        EXPECT_EQ(deskTradingDeskDestinationId(QString::fromUtf8(row.title)), QLatin1String(row.id));
    }
}

TEST(DeskTradingDesk, PinnedToolsFollowTheFixedOnesAndOnlyMappedOnesBecomeDestinations)
{
    const DeskTradingDeskList desk({iconTool("Smart Trade Journal", "book"), iconTool("Floorsheet Analyzer", "table")});
    const QList<DeskTradingDeskEntry> entries = deskTradingDeskEntries(desk.items());
    ASSERT_EQ(entries.size(), 6);

    // The four fixed tools take 0 to 3, so the pins start at 4 in the order they were given.
    const DeskTradingDeskEntry &journal = entries[4];
    EXPECT_EQ(journal.title, "Smart Trade Journal"); // the tool's title, not the destination's label
    EXPECT_EQ(journal.destinationId, "journal");
    // The tool was pinned with the icon "book" and no svg. The file comes from the journal
    // destination, which shows that being mapped changes the picture but not the title.
    EXPECT_EQ(journal.svg, "assets/images/icons/smart_trade_journel.svg");
    EXPECT_FALSE(journal.fixed);

    const DeskTradingDeskEntry &analyzer = entries[5];
    // Without a destination the entry keeps the tool's own icon and has an empty id, which is how
    // the two kinds are told apart.
    EXPECT_TRUE(analyzer.destinationId.isEmpty());
    EXPECT_EQ(analyzer.icon, "table");
    EXPECT_TRUE(analyzer.svg.isEmpty());
    EXPECT_FALSE(analyzer.fixed);
}

TEST(DeskTradingDesk, TheEntryMarkedActiveFollowsTheStack)
{
    const DeskTradingDeskList desk({iconTool("Smart Trade Journal"), iconTool("Floorsheet Analyzer")});
    const QList<DeskTradingDeskEntry> entries = deskTradingDeskEntries(desk.items());
    // Goes the full way from a stack to the active id to the entries, and collects every match, so
    // a second lit entry would show up in the list.
    const auto activeTitles = [&](const QStringList &stack) {
        const QString id = deskActiveId(stack, std::nullopt);
        QStringList active;
        for (const DeskTradingDeskEntry &e : entries) {
            if (e.isActive(id))
                active.append(e.title);
        }
        return active;
    };

    // Several paths can light one entry: "/stock-alerts", "/target-alerts" and "/alerts" all lead
    // to "Stock Alerts". A detail page above keeps it lit. Where the stack belongs to something
    // not on the desk the list is empty, and the unmapped Floorsheet Analyzer must not match by
    // its empty id.
    const struct {
        QStringList stack;
        QStringList active;
    } table[] = {
        {{"/home", "/stock-alerts"}, {"Stock Alerts"}},
        {{"/home", "/target-alerts"}, {"Stock Alerts"}},
        {{"/home", "/alerts", "/stock-detail"}, {"Stock Alerts"}},
        {{"/home", "/portfolio-v2"}, {"Portfolio"}},
        {{"/home", "/trading-journal"}, {"Smart Trade Journal"}},
        {{"/home", "/notes"}, {"Trade Notes"}},
        {{"/home"}, {}}, // the dashboard is not on the desk
        {{"/home", "/services"}, {}}, // a tool is never marked
        {{"/home", "/profile"}, {}},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.stack.join(u' ').toStdString());
        EXPECT_EQ(activeTitles(row.stack), row.active);
    }
}

// A section lights its own entry and no other (not a second one in another
// group), and keeps it lit under the pages pushed above it.
TEST(DeskTradingDesk, TheSectionShownLightsExactlyItsOwnEntry)
{
    // The journal is pinned so that its destination has an entry that can light up; it is not
    // among the fixed tools. The second pin has no destination and must stay dark throughout.
    const DeskTradingDeskList desk({iconTool("Smart Trade Journal"), iconTool("Floorsheet Analyzer")});
    const QList<DeskTradingDeskEntry> entries = deskTradingDeskEntries(desk.items());
    // The market and tools groups together with the desk entries make up all the places checked
    // for a light.
    QStringList sidebarIds;
    for (const QVariant &item : DeskSidebarModel::group("Market") + DeskSidebarModel::group("Tools"))
        sidebarIds.append(item.toMap().value("id").toString());
    // Collects from both places without stopping at the first hit. A destination listed twice
    // would return its id twice and fail the comparison with a single id.
    const auto lit = [&](const QStringList &stack) {
        const QString id = deskActiveId(stack, std::nullopt);
        QStringList on;
        for (const QString &sidebarId : sidebarIds) {
            if (sidebarId == id)
                on.append(sidebarId);
        }
        for (const DeskTradingDeskEntry &e : entries) {
            if (e.isActive(id))
                on.append(e.destinationId);
        }
        return on;
    };

    for (const DeskDestination &d : deskDestinations()) {
        if (d.isServices())
            continue; // the tools page's entries follow its section
        for (const QString &route : d.routes) {
            // Each route is tried alone, below a detail page and below two pages that are sections
            // themselves. The last two are the hard cases: the upper page has its own entry but
            // must not take the light.
            for (const QStringList &above : {QStringList {}, QStringList {"/stock-detail"}, QStringList {"/live-nepse"},
                     QStringList {"/watchlist"}}) {
                const QStringList stack = QStringList {"/home", route} + above;
                EXPECT_EQ(lit(stack), QStringList {d.id}) << stack.join(u' ').toStdString();
            }
        }
    }
    // The lowest section above home wins. Heatmap stays lit under the alerts page, and in the next
    // line the live market stays lit although the heatmap lies above it.
    EXPECT_EQ(lit({"/home", "/market-heatmap", "/target-alerts"}), QStringList {"heatmap"});
    EXPECT_EQ(lit({"/home", "/live-nepse", "/market-heatmap", "/stock-detail"}), QStringList {"live"});
}

TEST(DeskTradingDesk, MenuOffersRemovalOnlyForPinnedTools)
{
    DeskTradingDeskList desk({iconTool("Floorsheet Analyzer")});
    const QList<DeskTradingDeskEntry> entries = deskTradingDeskEntries(desk.items());

    // Entry 0 is a fixed tool and entry 4 the first pin. Only the pin gets "remove", placed before
    // the divider.
    EXPECT_EQ(actions(deskTradingDeskMenu(entries[0])), QStringList({"open", "-", "edit"}));
    const QList<DeskSidebarMenuEntry> pinned = deskTradingDeskMenu(entries[4]);
    EXPECT_EQ(actions(pinned), QStringList({"open", "remove", "-", "edit"}));
    EXPECT_EQ(pinned[0].label, "Open");
    EXPECT_EQ(pinned[0].icon, "arrow-up-right");
    EXPECT_EQ(pinned[1].label, "Remove from desk");
    EXPECT_EQ(pinned[1].icon, "pin-off");
    // Only the removal is marked as destructive, so the menu can set it apart from opening.
    EXPECT_TRUE(pinned[1].destructive);
    EXPECT_FALSE(pinned[0].destructive);
    EXPECT_EQ(pinned[3].label, "Edit Trading Desk");
    EXPECT_EQ(pinned[3].icon, "settings-2");
}

TEST(DeskTradingDesk, UnpinningRemovesAPinnedToolAndLeavesTheFixedOnes)
{
    DeskTradingDeskList desk({iconTool("Floorsheet Analyzer"), iconTool("Smart Trade Journal")});
    QSignalSpy changed(&desk, &DeskTradingDesk::itemsChanged);

    // A fixed tool and an unknown title both leave the desk as it is: no signal and still six
    // items, four fixed and two pinned. An unknown title is not added as a new pin.
    desk.togglePin(QStringLiteral("Portfolio"));
    desk.togglePin(QStringLiteral("Not On The Desk"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(desk.items().size(), 6);

    desk.togglePin(QStringLiteral("Floorsheet Analyzer"));
    EXPECT_EQ(changed.count(), 1);
    // The remaining pin moves up behind the fixed tools and the order is otherwise kept.
    EXPECT_EQ(titles(deskTradingDeskEntries(desk.items())),
        QStringList({"Portfolio", "Watchlist", "Trade Notes", "Stock Alerts", "Smart Trade Journal"}));
}

TEST(DeskTradingDeskEntries, FollowsTheDeskAndGivesEachEntryItsMenu)
{
    // The desk is declared first, so it is destroyed last and outlives the entries object that was
    // given its address.
    DeskTradingDeskList desk;
    DeskTradingDeskEntries entries;
    QSignalSpy changed(&entries, &DeskTradingDeskEntries::entriesChanged);
    // Setting the desk is itself a change and signals once. The count of 2 further down is this
    // one plus the new pin.
    entries.setDesk(&desk);
    ASSERT_EQ(entries.entries().size(), 4);
    const QVariantMap portfolio = entries.entries().at(0).toMap();
    EXPECT_EQ(portfolio.value("destinationId"), "portfolio");
    EXPECT_EQ(portfolio.value("image"), "/qt/qml/Tessaron/Shell/assets/images/icons/portofolio.svg");
    // Trade Notes has no svg, so the image must be empty; a folder prefix with no file name would
    // be a broken image.
    EXPECT_EQ(entries.entries().at(2).toMap().value("image"), "");

    desk.setPinned({iconTool("Floorsheet Analyzer")});
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(entries.entries().size(), 5);
    // The menu is looked up by title. A pin has open, remove, divider and edit, which makes four;
    // a fixed tool lacks the removal and has three; an unknown title gives an empty menu.
    EXPECT_EQ(entries.menu(QStringLiteral("Floorsheet Analyzer")).size(), 4);
    EXPECT_EQ(entries.menu(QStringLiteral("Watchlist")).size(), 3);
    EXPECT_TRUE(entries.menu(QStringLiteral("Unknown")).isEmpty());

    // The same items again change nothing.
    desk.setPinned({iconTool("Floorsheet Analyzer")});
    EXPECT_EQ(changed.count(), 2);
}
