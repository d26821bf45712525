/*
 * Checks how the desk's tool picker sorts the service catalogue into categories, sizes its tile
 * grid and groups search results. The expected values come partly from literals and partly from
 * ServicesData, so the grouped views are compared with the flat lists they are built from. The
 * tests share no state.
 */
#include "features/services/desktoolcatalog.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace tessaron;

namespace {

// Order and duplicates are kept, so the result can show both a wrong order and a title listed
// twice.
QStringList titlesOf(const QList<ServiceItem> &items)
{
    QStringList titles;
    for (const ServiceItem &item : items)
        titles << item.title;
    return titles;
}

} // namespace

TEST(DeskToolCategories, NineCategoriesAndTheFeaturedFallback)
{
    const QList<DeskToolCategory> &table = deskToolCategories();
    ASSERT_EQ(table.size(), 9);
    EXPECT_EQ(table.first().title, QStringLiteral("Your Trading Desk"));
    EXPECT_EQ(table.last().title, QStringLiteral("Learn & Grow"));
    EXPECT_EQ(deskCategoryFor(ServiceSection::featured).title, QStringLiteral("More Tools"));
    EXPECT_EQ(deskCategoryFor(ServiceSection::premiumPlus).title, QStringLiteral("Trade Lab"));

    // One tool instead of the usual four, so a result equal to this list can't have come from
    // ServicesData::tradingDesk().
    const QList<ServiceItem> desk {ServicesData::tradingDesk().first()};
    EXPECT_EQ(deskCategoryItems(ServiceSection::tradingDesk, desk), desk) << "the desk tools handed in, nothing else";
    EXPECT_EQ(deskCategoryItems(ServiceSection::tradeTools, desk), ServicesData::tradeTools());
}

TEST(DeskToolGrid, ColumnsAndTileSizeFollowThePaneWidth)
{
    // With 12 between tiles, width is columns * tile + (columns - 1) * 12. Pane 800 leaves 744
    // after 56 of margin, and 6 * 114 + 5 * 12 = 744. At 1000 the tile stops at 120, so the grid
    // takes 912 of 944. Panes 0 and 200 both give the smallest grid, 2 * 86.4 + 12 = 184.8.
    const struct {
        double pane;
        int columns;
        double tile, width;
    } cases[] = {{200, 2, 86.4, 184.8}, {800, 6, 114, 744}, {1000, 7, 120, 912}, {1244, 10, 108, 1188},
        {1364, 10, 120, 1308}, {2000, 10, 120, 1308}, {0, 2, 86.4, 184.8}};
    for (const auto &c : cases) {
        const DeskToolGrid grid = deskToolGrid(c.pane);
        EXPECT_EQ(grid.columns, c.columns) << c.pane;
        EXPECT_NEAR(grid.tile, c.tile, 1e-9) << c.pane;
        EXPECT_NEAR(grid.width, c.width, 1e-9) << c.pane;
    }
}

TEST(DeskToolSearchGroups, GroupByTheToolsOwnSection_FeaturedLast)
{
    const auto groups = deskToolSearchGroups(QStringLiteral("Tradable Stocks"));
    ASSERT_FALSE(groups.isEmpty());
    EXPECT_EQ(groups.last().first.title, QStringLiteral("More Tools"))
        << "a featured-only tool is found under More Tools";
    EXPECT_TRUE(deskToolSearchGroups(QStringLiteral("zzzz-no-tool")).isEmpty());

    // Every result once, and the groups in the categories' order.
    const auto all = deskToolSearchGroups(QStringLiteral("a"));
    qsizetype shown = 0;
    qsizetype previous = -1;
    for (const auto &[category, items] : all) {
        // Table positions run from 0 to 8. A section the table doesn't hold keeps 9 and so has to
        // come last.
        qsizetype order = deskToolCategories().size(); // the featured group
        for (qsizetype i = 0; i < deskToolCategories().size(); ++i) {
            if (deskToolCategories().at(i).section == category.section)
                order = i;
        }
        // Strictly greater, so a category that came up twice would fail as well as one out of
        // order.
        EXPECT_GT(order, previous) << category.title.toStdString();
        previous = order;
        shown += items.size();
    }
    EXPECT_EQ(shown, ServicesData::searchServices(QStringLiteral("a")).size());
}

TEST(DeskToolPickGroups, PinnableToolsByCategory_WithoutTheDesk_CaseFreeSearch)
{
    const auto groups = deskToolPickGroups(QString());
    for (const auto &[category, items] : groups) {
        EXPECT_NE(category.section, ServiceSection::tradingDesk);
        const QStringList titles = titlesOf(items);
        EXPECT_EQ(QSet<QString>(titles.cbegin(), titles.cend()).size(), titles.size()) << "first per title in a group";
        for (const ServiceItem &item : items)
            EXPECT_FALSE(ServicesData::tradingDesk().contains(item)) << item.title.toStdString();
    }
    // Blanks around the text and its case make no difference here, while
    // ServicesData::searchServices takes a blank as typed.
    const auto upper = deskToolPickGroups(QStringLiteral("  RSI "));
    const auto lower = deskToolPickGroups(QStringLiteral("rsi"));
    ASSERT_FALSE(lower.isEmpty());
    ASSERT_EQ(upper.size(), lower.size());
    for (qsizetype i = 0; i < lower.size(); ++i)
        EXPECT_EQ(titlesOf(upper.at(i).second), titlesOf(lower.at(i).second));
    EXPECT_TRUE(deskToolPickGroups(QStringLiteral("xyz")).isEmpty());
}
