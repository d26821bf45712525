/*
 * Pins down the table of desktop destinations and the functions that work on a page stack. These
 * take the stack as a list of paths, bottom first, and return a value without touching a router:
 * which destination is lit, whether the chrome shows, and what step opens a section. Expected
 * results stand in tables, so a change to a destination or a route has to be made there as well.
 */
#include "core/ui/lucideglyphs.h"
#include "desktop/shell/desknavigation.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Returns 0 for a name that isn't in the glyph list. No destination expects 0, so an unknown icon
// name fails the comparison.
char32_t codePointOf(const QString &name)
{
    for (const LucideGlyph &g : lucideGlyphs()) {
        if (g.name == name.toStdString())
            return g.codePoint;
    }
    return 0;
}

} // namespace

TEST(DeskNavigation, DestinationsKeepTheirOrderGlyphsGroupsAndShortcuts)
{
    // A digit of 0 stands for no shortcut; 1 to 9 are each used once. The rows follow the order of
    // the destinations, which is checked by position.
    const struct {
        const char *id;
        char32_t glyph;
        bool heavy;
        const char *group;
        int digit;
    } table[] = {
        {"dashboard", 0xE0F5, false, "Market", 1},
        {"workspace", 0xE470, false, "Market", 0},
        {"live", 0xE038, true, "Market", 4},
        {"heatmap", 0xE4FA, true, "Market", 0},
        {"news", 0xE348, false, "Market", 0},
        {"portfolio", 0xE5D5, false, "My trading", 2},
        {"watchlist", 0xE0BA, false, "My trading", 3},
        {"alerts", 0xE42B, true, "My trading", 7},
        {"journal", 0xE05F, false, "My trading", 8},
        {"notes", 0xE596, false, "My trading", 0},
        {"smart_money", 0xE23A, false, "Tools", 5},
        {"scanner", 0xE537, false, "Tools", 6},
        {"trade_lab", 0xE0D5, false, "Tools", 0},
        {"trade_tools", 0xE1BC, false, "Tools", 0},
        {"premium", 0xE10C, false, "Tools", 0},
        {"services", 0xE1C1, false, "Tools", 9},
    };
    const auto all = deskDestinations();
    // Has to hold before the loop, which uses one index for both lists.
    ASSERT_EQ(all.size(), std::size(table));
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(table[i].id);
        EXPECT_EQ(all[i].id, QLatin1String(table[i].id));
        EXPECT_EQ(codePointOf(all[i].icon), table[i].glyph) << all[i].icon.toStdString();
        EXPECT_EQ(all[i].heavyIcon, table[i].heavy);
        EXPECT_EQ(all[i].group, QLatin1String(table[i].group));
        if (table[i].digit) {
            // Compares addresses, not contents: the lookup must return the very entry of the list,
            // and that works only while deskDestinations() gives a view of shared entries rather
            // than a copy.
            EXPECT_EQ(deskDestinationForDigit(table[i].digit), &all[i]);
        }
    }
    // The 0 used in the table for no shortcut must not find one of the destinations that have
    // none.
    EXPECT_EQ(deskDestinationForDigit(0), nullptr);
}

TEST(DeskNavigation, ServicesDestinationsCarryTheirSections)
{
    // These six share the services page and differ by section. The plain "services" entry has
    // none, which is how it stands for the page as a whole.
    const struct {
        const char *id;
        std::optional<ServiceSection> section;
    } table[] = {
        {"smart_money", ServiceSection::premium},
        {"scanner", ServiceSection::stockScanner},
        {"trade_lab", ServiceSection::premiumPlus},
        {"trade_tools", ServiceSection::tradeTools},
        {"premium", ServiceSection::unlockedPremium},
        {"services", std::nullopt},
    };
    for (const auto &row : table) {
        const DeskDestination *d = deskDestination(QString::fromLatin1(row.id));
        // Ends the test on an unknown id, before the pointer is used.
        ASSERT_NE(d, nullptr) << row.id;
        EXPECT_TRUE(d->isServices()) << row.id;
        EXPECT_EQ(d->section, row.section) << row.id;
    }
    EXPECT_FALSE(deskDestination(u"news")->isServices());
}

TEST(DeskNavigation, ActiveDestinationIsTheSectionAboveHome)
{
    // The section matters only when the second entry is "/services", and one without a destination
    // of its own, such as tradingDesk, falls back to "services". An empty id means nothing is lit,
    // as for "/about-us" directly above home. "settings" and "profile" are valid results although
    // they aren't among the sixteen destinations.
    const struct {
        QStringList stack;
        std::optional<ServiceSection> section;
        const char *active;
    } cases[] = {
        {{}, {}, "dashboard"},
        {{"/home"}, {}, "dashboard"},
        {{"/home", "/live-nepse"}, {}, "live"},
        {{"/home", "/live-nepse", "/stock-detail"}, {}, "live"},
        {{"/home", "/floor-sheet"}, {}, "live"},
        // A sector's stocks are a Live Market page of their own; pushed
        // over another section they keep that section lit.
        {{"/home", "/sector-stocks"}, {}, "live"},
        {{"/home", "/market-indices", "/sector-stocks"}, {}, "live"},
        {{"/home", "/market-heatmap", "/sector-stocks"}, {}, "heatmap"},
        {{"/home", "/sectorwise-broker-data", "/sector-stocks"}, {}, ""},
        {{"/home", "/portfolio-v2"}, {}, "portfolio"},
        {{"/home", "/target-alerts"}, {}, "alerts"},
        {{"/home", "/services"}, ServiceSection::unlockedPremium, "premium"},
        {{"/home", "/services"}, ServiceSection::tradeTools, "trade_tools"},
        {{"/home", "/services"}, {}, "services"},
        {{"/home", "/services"}, ServiceSection::tradingDesk, "services"},
        {{"/home", "/notification-settings"}, {}, "settings"},
        {{"/home", "/settings"}, {}, "settings"},
        {{"/home", "/profile"}, {}, "profile"},
        {{"/home", "/about-us"}, {}, ""},
        // Only the second entry counts, whatever is pushed above it.
        {{"/home", "/live-nepse", "/market-heatmap"}, {}, "live"},
        {{"/home", "/watchlist", "/stock-alerts"}, {}, "watchlist"},
        {{"/home", "/services", "/watchlist"}, ServiceSection::tradingDesk, "services"},
        {{"/home", "/news", "/top-gainers"}, {}, "news"},
        {{"/home", "/services", "/rsi-filter"}, ServiceSection::stockScanner, "scanner"},
        {{"/home", "/settings", "/about-us"}, {}, "settings"},
        {{"/home", "/about-us", "/watchlist"}, {}, ""},
        {{"/home", "/live-nepse", "/stock-detail", "/advance-chart"}, {}, "live"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(deskActiveId(c.stack, c.section), QLatin1String(c.active)) << c.stack.join(' ').toStdString();
}

TEST(DeskNavigation, ChromeShowsOnlyAboveAMountedHome)
{
    // Three things are needed together: "/home" at the bottom, a mounted home screen, and no
    // sign-in page above it. Dropping the mounted flag alone hides the chrome, as the third row
    // shows.
    const struct {
        QStringList stack;
        bool mounted;
        bool shows;
    } cases[] = {
        {{"/home"}, true, true},
        {{"/home", "/news"}, true, true},
        {{"/home"}, false, false},
        {{}, true, false},
        {{"/splash"}, true, false},
        {{"/home", "/login"}, true, false},
        {{"/home", "/auth/action"}, true, false},
        {{"/home", "/signup"}, true, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(deskShowsChrome(c.stack, c.mounted), c.shows) << c.stack.join(' ').toStdString();
}

TEST(DeskNavigation, OpeningASectionKeepsOneSectionAboveHome)
{
    // A default step means the stack stays as it is; otherwise the step carries the location to
    // put above home, query included. Going home from "/news" gives true with an empty location:
    // clear the pages and push nothing. A section counts as open only when it is on top, so asking
    // for "/live-nepse" from its detail page gives a step, which takes the detail page away.
    const struct {
        QStringList stack;
        const char *location;
        DeskSectionStep step;
    } cases[] = {
        {{"/home"}, "/live-nepse", {true, "/live-nepse"}},
        {{"/home", "/live-nepse"}, "/live-nepse", {}},
        // The open section keeps its own query.
        {{"/home", "/live-nepse"}, "/live-nepse?sector=Hydro", {}},
        {{"/home", "/live-nepse", "/stock-detail"}, "/news", {true, "/news"}},
        {{"/home", "/live-nepse", "/stock-detail"}, "/live-nepse", {true, "/live-nepse"}},
        {{"/home", "/news"}, "/services?tab=1", {true, "/services?tab=1"}},
        {{"/home"}, "/home", {}},
        {{"/home", "/news"}, "/home", {true, {}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stack.join(' ').toStdString() + " <- " + c.location);
        EXPECT_EQ(deskOpenSectionStep(c.stack, QString::fromLatin1(c.location)), c.step);
    }
}
