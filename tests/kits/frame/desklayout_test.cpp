/*
 * Checks when a page counts as desktop and how wide its frame may be, first through plain
 * functions fed from small tables, then through live items in a QQuickWindow. The item tests take
 * the attached layout object of an item, change the window width, a DeskScope or the item's
 * parent, and read the same object again. A scope above the item decides before the window width
 * does, and an item taken out of its window keeps its last answer. The signal counts matter as
 * much as the values, since a needless signal would make pages lay themselves out again.
 */
#include "kits/frame/deskframepaths.h"
#include "kits/frame/deskscope.h"
#include "kits/frame/desktoplayout.h"

#include "core/routers/approutes.h"
#include "core/ui/designscale.h"

#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tessaron;

namespace {

TEST(DeskFramePaths, FullWidthIsAnExactMatchOfThePathPattern)
{
    // Paths are compared whole and with their case. "/notes" and "/notes/edit" both match because
    // both are listed, while "/notes/" and "/note" match neither entry.
    const std::pair<const char *, bool> cases[] {
        {"/home", true},
        {"/live-nepse", true},
        {"/stock-detail", true},
        {"/notes", true},
        {"/notes/edit", true},
        {"/swing-trades/detail", true},
        {"/workspace", true},
        {"/seasonality", true},
        {"/notes/", false}, // no prefix matching either way
        {"/note", false},
        {"/portfolio", false}, // only the current portfolio style fills the area
        {"/about-us", false},
        {"/splash", false},
        {"/auth/action", false},
        {"/HOME", false},
        {"", false},
    };
    for (const auto &[path, full] : cases)
        EXPECT_EQ(isDeskFullWidthPath(QString::fromLatin1(path)), full) << path;
}

TEST(DeskFramePaths, FullWidthPathsAreDistinctRoutesOfTheDesktopTable)
{
    const RouteTable table = desktopRouteTable();
    QSet<QString> seen;
    for (std::string_view listed : DeskFullWidthPaths) {
        // A string_view need not end in a null character, so its length is passed along with the
        // pointer.
        const QString path = QString::fromLatin1(listed.data(), qsizetype(listed.size()));
        EXPECT_FALSE(seen.contains(path)) << "listed twice: " << listed;
        seen.insert(path);
        EXPECT_NE(table.find(path), nullptr) << "no such route: " << listed;
    }
    // The set keeps different paths only, so this is the number of distinct entries. Adding a
    // route to DeskFullWidthPaths or taking one out means changing this number too.
    EXPECT_EQ(seen.size(), 84);
}

TEST(DeskFramePaths, ColumnWidthPerPath)
{
    // The narrow width is an exact match as well: "/auth/action" gets 520, and one trailing slash
    // sends it back to the general 960.
    const std::pair<const char *, double> cases[] {
        {"/splash", 520},
        {"/auth/action", 520},
        {"/auth/action/", 960},
        {"/portfolio", 960},
        {"/about-us", 960},
        {"/feedback", 960},
    };
    for (const auto &[path, width] : cases)
        EXPECT_EQ(deskFrameMaxWidth(QString::fromLatin1(path)), width) << path;
}

TEST(DeskLayoutSwitch, DesktopFromExactly960Wide)
{
    // A NaN width has to count as not desktop. A test written as width >= 960 gives that, because
    // comparisons with NaN are false, while !(width < 960) would turn it into desktop.
    const std::pair<double, bool> cases[] {
        {959.5, false},
        {959, false},
        {960, true},
        {1400, true},
        {0, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto &[width, desktop] : cases)
        EXPECT_EQ(desktopLayoutActiveFor(QSizeF(width, 800)), desktop) << width;
}

TEST(DeskScope, SizeClassesAndWhenDependantsAreTold)
{
    // The limits belong to the upper class and nothing is rounded: 1279.9 is still Medium, 1280 is
    // Expanded, and 1680 is the first Large width.
    EXPECT_EQ(deskSizeFor(1279.9), DeskSize::Medium);
    EXPECT_EQ(deskSizeFor(1280), DeskSize::Expanded);
    EXPECT_EQ(deskSizeFor(1679), DeskSize::Expanded);
    EXPECT_EQ(deskSizeFor(1680), DeskSize::Large);

    // The first four fields are the arguments of DeskScope::notifies in their order, the state
    // before and then after the change.
    struct Case {
        bool wasActive;
        double oldWidth;
        bool active;
        double width;
        bool notifies;
    };
    // While the scope stays active only a change of class counts: 1300 to 1500 stays Expanded,
    // 1279 to 1280 goes from Medium to Expanded. While it stays inactive its width interests
    // nobody.
    const Case cases[] {
        {true, 1300, true, 1500, false}, // same class
        {true, 1279, true, 1280, true},
        {true, 1679, true, 1680, true},
        {true, 1700, true, 1000, true},
        {true, 1300, false, 1300, true}, // toggling active always tells
        {false, 1300, true, 1300, true},
        {false, 900, false, 950, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DeskScope::notifies(c.wasActive, c.oldWidth, c.active, c.width), c.notifies)
            << c.wasActive << " " << c.oldWidth << " -> " << c.active << " " << c.width;
    }
}

class DesktopLayoutTest : public ::testing::Test {
protected:
    // What QML's DesktopLayout gives the item (QML keeps one per item).
    DesktopLayoutAttached *layoutOf(QQuickItem *item) { return DesktopLayout::qmlAttachedProperties(item); }

    // The window is not shown; the tests only resize it. It outlives the items, which are locals
    // of the test bodies, so they leave the window's item tree before it goes.
    QQuickWindow window;
};

TEST_F(DesktopLayoutTest, WithoutAScopeTheWindowWidthDecides)
{
    window.resize(959, 700);
    QQuickItem page(window.contentItem());
    DesktopLayoutAttached *layout = layoutOf(&page);
    EXPECT_FALSE(layout->isActive());

    window.resize(960, 700);
    EXPECT_TRUE(layout->isActive());
    window.resize(1700, 700);
    EXPECT_EQ(layout->sizeClass(), int(DeskSize::Large));
}

TEST_F(DesktopLayoutTest, AScopeOverridesTheWindowForItsSubtree)
{
    window.resize(1400, 800);
    DeskScope scope(window.contentItem());
    scope.setAvailableWidth(1400);
    // The locals are destroyed in reverse order, inner before pane before scope. A parent declared
    // after its child would try to delete an object on the stack.
    QQuickItem pane(&scope);
    QQuickItem inner(&pane);
    DesktopLayoutAttached *layout = layoutOf(&inner);
    EXPECT_FALSE(layout->isActive()) << "an inactive scope in a wide window";

    QSignalSpy changed(layout, &DesktopLayoutAttached::changed);
    scope.setActive(true);
    EXPECT_TRUE(layout->isActive());
    EXPECT_EQ(changed.count(), 1);

    // A narrow pane below an active scope still shows desktop pages.
    scope.setAvailableWidth(700);
    EXPECT_TRUE(layout->isActive());
    // 700 is below 1280, so the class drops to Medium, but the 960 limit of the window rule is not
    // applied to a scope's width.
    EXPECT_EQ(layout->sizeClass(), int(DeskSize::Medium));

    scope.setAvailableWidth(1300);
    // Going from 700 to 1300 changed the class and signalled, so the count starts afresh before
    // the step that must stay silent.
    changed.clear();
    scope.setAvailableWidth(1500);
    EXPECT_EQ(changed.count(), 0) << "a width change within a class tells nobody";
    scope.setAvailableWidth(1680);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(DesktopLayoutTest, AnItemBuiltBeforeItIsPlacedFindsItsScopeOnceMoved)
{
    window.resize(800, 600);
    DeskScope scope(window.contentItem());
    scope.setActive(true);
    QQuickItem page;
    QQuickItem deep(&page);
    DesktopLayoutAttached *layout = layoutOf(&deep);
    EXPECT_FALSE(layout->isActive()) << "nowhere yet";

    // Only the parent of page changes. The layout object belongs to deep, one level further down,
    // so it has to notice the move of an ancestor.
    page.setParentItem(&scope);
    EXPECT_TRUE(layout->isActive());
    page.setParentItem(window.contentItem());
    EXPECT_FALSE(layout->isActive()) << "out of the scope, the 800-wide window decides";
}

// A page leaving the stack is taken out of its window before it is deleted:
// were it told "not desktop" then, it would build its phone layout on its way out.
TEST_F(DesktopLayoutTest, AnItemTakenOutOfEveryWindowKeepsItsAnswer)
{
    window.resize(1400, 800);
    DeskScope scope(window.contentItem());
    scope.setActive(true);
    QQuickItem framed(&scope);
    QQuickItem bare(window.contentItem());
    // One page gets its answer from the scope and the other from the window width, and both ways
    // must survive the removal.
    for (QQuickItem *page : {&framed, &bare}) {
        SCOPED_TRACE(page == &framed ? "below a scope" : "in the window");
        QQuickItem deep(page);
        DesktopLayoutAttached *layout = layoutOf(&deep);
        ASSERT_TRUE(layout->isActive());
        const int size = layout->sizeClass();
        QSignalSpy changed(layout, &DesktopLayoutAttached::changed);

        page->setParentItem(nullptr);
        EXPECT_TRUE(layout->isActive());
        EXPECT_EQ(layout->sizeClass(), size);
        EXPECT_EQ(changed.count(), 0);

        // Placed again, it follows where it is.
        window.resize(800, 600);
        // The page goes straight into the window this time, also the one that was below the scope,
        // so the active scope no longer has a say.
        page->setParentItem(window.contentItem());
        EXPECT_FALSE(layout->isActive()) << "the 800-wide window decides";
        // The next round asserts an active layout at its start and needs the wide window back.
        window.resize(1400, 800);
    }
}

TEST_F(DesktopLayoutTest, AScopeAsksAboutItselfAboveIt)
{
    // A workspace pane's scope takes its active flag from the scope above it.
    window.resize(1400, 800);
    DeskScope outer(window.contentItem());
    DeskScope pane(&outer);
    // The pane's own active flag is not set here, so a true answer can only come from outer. If a
    // scope counted itself, a flag bound to this answer would depend on itself.
    DesktopLayoutAttached *layout = layoutOf(&pane);
    outer.setActive(true);
    EXPECT_TRUE(layout->isActive());
    outer.setActive(false);
    EXPECT_FALSE(layout->isActive());
}

} // namespace
