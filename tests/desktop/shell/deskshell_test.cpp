/*
 * Checks the layout decisions of the desktop frame: when the sidebar is collapsed, when the
 * desktop layout applies and which label names the current section. The free functions are tested
 * with plain values. DeskShell adds the one piece of state, the user's sidebar choice, which
 * toggleSidebar sets and sidebarCollapsed reads back.
 */
#include "desktop/shell/deskshell.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;

TEST(DeskShell, TheSidebarCollapsesBelow1280UntilTheUserChooses)
{
    // Without a choice the width decides, and it is compared as a real number: 1279.5 still counts
    // as below 1280, so rounding it first would break this.
    EXPECT_TRUE(deskSidebarCollapsed(std::nullopt, 1279));
    EXPECT_TRUE(deskSidebarCollapsed(std::nullopt, 1279.5));
    EXPECT_FALSE(deskSidebarCollapsed(std::nullopt, 1280));
    EXPECT_FALSE(deskSidebarCollapsed(std::nullopt, 1920));
    // A comparison with NaN is false, so a plain "width < 1280" would leave the sidebar expanded
    // here. The condition has to be phrased so that NaN ends up on the narrow side.
    EXPECT_TRUE(deskSidebarCollapsed(std::nullopt, std::nan(""))) << "an unknown width is narrow";
    EXPECT_TRUE(deskSidebarCollapsed(true, 2560));
    EXPECT_FALSE(deskSidebarCollapsed(false, 960));
}

TEST(DeskShell, AToggleMakesTheChoiceExplicitForEveryWidth)
{
    DeskShell shell;
    QSignalSpy changes(&shell, &DeskShell::sidebarChoiceChanged);
    // A null variant means the user has not chosen yet, which is different from a stored false.
    EXPECT_TRUE(shell.sidebarChoice().isNull());
    EXPECT_FALSE(shell.sidebarCollapsed(1400));

    // The toggle needs the width because, with no choice stored, it has to flip what is on screen.
    // At 1400 the sidebar is expanded, so the stored choice becomes true.
    shell.toggleSidebar(1400);
    EXPECT_EQ(shell.sidebarChoice(), QVariant(true));
    EXPECT_TRUE(shell.sidebarCollapsed(1400));
    EXPECT_TRUE(shell.sidebarCollapsed(1920)) << "growing the window keeps it collapsed";

    shell.toggleSidebar(1920);
    EXPECT_FALSE(shell.sidebarCollapsed(1000)) << "expanded now, even narrow";

    // On a narrow window the first toggle expands what the width collapsed.
    DeskShell narrow;
    narrow.toggleSidebar(1100);
    EXPECT_FALSE(narrow.sidebarCollapsed(1100));
    // The spy watches only the first shell, so its two toggles count and the one on the narrow
    // shell does not.
    EXPECT_EQ(changes.count(), 2);
}

TEST(DeskShell, TheDesktopLayoutStartsAt960)
{
    DeskShell shell;
    EXPECT_TRUE(shell.desktopFor(960));
    EXPECT_FALSE(shell.desktopFor(959.5));
    // An unknown width falls to the non-desktop side, which a plain ">= 960" gives by itself.
    EXPECT_FALSE(shell.desktopFor(std::nan("")));
}

TEST(DeskShell, SectionLabels)
{
    using S = ServiceSection;
    const QStringList home {"/home"};
    const auto above = [](const char *path) { return QStringList {"/home", QString::fromLatin1(path)}; };
    // The label follows the active id before the page on top: a stock opened from the live market
    // still reads "Live Market". With no active id the top path decides, as for "/notifications",
    // and a path without a label, or an empty stack, gives an empty string. On the services page
    // the section picks the label.
    const struct {
        QStringList stack;
        const char *activeId;
        std::optional<ServiceSection> section;
        const char *label;
    } table[] = {
        {home, "dashboard", {}, "Dashboard"},
        {above("/live-nepse"), "live", {}, "Live Market"},
        {{"/home", "/live-nepse", "/stock-detail"}, "live", {}, "Live Market"},
        {above("/services"), "services", S::tradingDesk, "Your Trading Desk"},
        {above("/services"), "services", S::liveMarketData, "Live Market Data"},
        {above("/services"), "services", S::information, "Information"},
        {above("/services"), "services", S::learnAndGrow, "Learn & Grow"},
        {above("/services"), "services", {}, "All Tools"},
        {above("/services"), "premium", S::unlockedPremium, "Unlocked Premium"},
        {above("/settings"), "settings", {}, "Settings"},
        {above("/notification-settings"), "settings", {}, "Settings"},
        {above("/profile"), "profile", {}, "Profile"},
        {above("/notifications"), "", {}, "Notifications"},
        {above("/stock-detail"), "", {}, "Stock"},
        {above("/search"), "", {}, "Search"},
        {above("/about-us"), "", {}, ""},
        {{}, "", {}, ""},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.stack.join(u' ').toStdString() + " " + row.activeId);
        EXPECT_EQ(
            deskSectionLabel(row.stack, QString::fromLatin1(row.activeId), row.section), QString::fromUtf8(row.label));
    }
}
