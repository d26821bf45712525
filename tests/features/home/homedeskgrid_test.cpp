/*
 * Checks the home desk's layout as plain numbers, without building any QML. A content width picks
 * an arrangement, the arrangement gives rows of cells with spans, and homeCellBoxes turns one
 * row's spans into pairs of x and width. homePlacedCells joins these steps for the whole grid, so
 * its test rebuilds the expected places from the other functions. The last test stands apart and
 * covers which news addresses open the reader.
 */
#include "features/home/homedeskgrid.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tessaron;

TEST(HomeDeskGridTest, ArrangementByContentWidth)
{
    struct Case {
        double width;
        HomeArrangement arrangement;
    };
    // Each bound belongs to the larger arrangement: 1600 is already wide and 1599.9 still medium.
    // NaN compares false with any number, yet it must still give an arrangement, the narrow one.
    const QList<Case> cases {{1600, HomeArrangement::wide}, {1599.9, HomeArrangement::medium},
        {1100, HomeArrangement::medium}, {1099.9, HomeArrangement::narrow}, {0, HomeArrangement::narrow},
        {std::numeric_limits<double>::quiet_NaN(), HomeArrangement::narrow}};
    for (const Case &c : cases)
        EXPECT_EQ(homeArrangement(c.width), c.arrangement) << c.width;
}

// Which panels fill a row alone: the chart, heatmap and news when narrow,
// only the news when medium, none when wide. Every row's spans make 12.
TEST(HomeDeskGridTest, RowsSpanTwelveColumnsAndLonePanels)
{
    struct Case {
        HomeArrangement arrangement;
        const char *alone;
        int rows;
    };
    const QList<Case> cases {{HomeArrangement::wide, "", 4}, {HomeArrangement::medium, "news", 5},
        {HomeArrangement::narrow, "index heatmap news", 7}};
    for (const Case &c : cases) {
        const QList<HomeRow> rows = homeGrid(c.arrangement);
        EXPECT_EQ(rows.size(), c.rows);
        QStringList alone;
        QStringList panels;
        for (const HomeRow &row : rows) {
            int spans = 0;
            for (const HomeCell &cell : row.cells) {
                spans += cell.span;
                panels.append(cell.panel);
            }
            EXPECT_EQ(spans, 12) << int(c.arrangement);
            if (row.cells.size() == 1)
                alone.append(row.cells.at(0).panel);
        }
        // The names are joined in row order, unsorted, so this also fixes that index comes above
        // heatmap and heatmap above news when narrow.
        EXPECT_EQ(alone.join(u' ').toStdString(), c.alone);
        // Panel order differs between arrangements, so sort before comparing. One string of eleven
        // names then catches a lost panel as well as one placed twice.
        panels.sort();
        EXPECT_EQ(panels.join(u' ').toStdString(),
            "active gainers heatmap index losers news portfolio pulse sectors supplyDemand watchlist")
            << int(c.arrangement);
    }
    EXPECT_EQ(homeGrid(HomeArrangement::wide).at(2).cells.at(2).limit, 80);
    EXPECT_EQ(homeGrid(HomeArrangement::medium).at(3).cells.at(0).limit, 60);
    EXPECT_EQ(homeGrid(HomeArrangement::medium).at(4).cells.at(0).columns, 3);
}

TEST(HomeDeskGridTest, CellsOnTwelveColumnsWithTheLastTakingTheRest)
{
    // 1392 wide (1440 less the margins): a column is (1392 - 176) / 12.
    const double column = (1392.0 - 176) / 12;
    const auto boxes = homeCellBoxes(1392, homeGrid(HomeArrangement::medium).at(2).cells); // 5, 4, 3
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_DOUBLE_EQ(boxes.at(0).first, 0);
    // A cell also covers the gaps inside its span: five columns and four gaps make about 570.67,
    // so the next cell starts at about 586.67.
    EXPECT_DOUBLE_EQ(boxes.at(0).second, column * 5 + 4 * 16);
    EXPECT_DOUBLE_EQ(boxes.at(1).first, boxes.at(0).second + 16);
    EXPECT_DOUBLE_EQ(boxes.at(1).second, column * 4 + 3 * 16);
    EXPECT_DOUBLE_EQ(boxes.at(2).first + boxes.at(2).second, 1392);
    const auto alone = homeCellBoxes(1000, homeGrid(HomeArrangement::narrow).at(0).cells);
    EXPECT_EQ(alone, (QList<std::pair<double, double>> {{0, 1000}}));
    // Taking the rest of an infinite width can end in infinity minus infinity, which is NaN. NaN
    // >= 0 is false, so this check fails on NaN as well as on a negative width.
    for (const auto &box :
        homeCellBoxes(std::numeric_limits<double>::infinity(), homeGrid(HomeArrangement::wide).at(1).cells))
        EXPECT_GE(box.second, 0);
}

// Every width gives the same panels in the same order, placed where the
// arrangement's rows put them: a cell never changes panel, so no width
// change builds a panel anew.
TEST(HomeDeskGridTest, PlacedCellsKeepOnePanelPerCellInEveryArrangement)
{
    // One wide, one medium and two narrow widths, with zero as the empty page.
    for (const double width : {1700.0, 1392.0, 952.0, 0.0}) {
        const QList<HomePlacedCell> placed = homePlacedCells(width);
        QStringList panels;
        for (const HomePlacedCell &cell : placed)
            panels.append(cell.cell.panel);
        EXPECT_EQ(panels, homePanelOrder()) << width;

        const QList<HomeRow> rows = homeGrid(homeArrangement(width));
        double y = 0;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            // The expected boxes come from homeCellBoxes itself, so this loop proves agreement
            // between the functions; the test above checks the numbers.
            const auto boxes = homeCellBoxes(width, rows.at(r).cells);
            for (qsizetype i = 0; i < rows.at(r).cells.size(); ++i) {
                const HomeCell &cell = rows.at(r).cells.at(i);
                // The placed list follows homePanelOrder(), not the rows, so a panel's index in
                // that order finds its cell.
                const HomePlacedCell &at = placed.at(homePanelOrder().indexOf(cell.panel));
                EXPECT_EQ(at.row, r) << cell.panel.toStdString() << " at " << width;
                EXPECT_DOUBLE_EQ(at.x, boxes.at(i).first) << cell.panel.toStdString();
                EXPECT_DOUBLE_EQ(at.width, boxes.at(i).second) << cell.panel.toStdString();
                EXPECT_DOUBLE_EQ(at.y, y) << cell.panel.toStdString();
                EXPECT_DOUBLE_EQ(at.height, rows.at(r).height) << cell.panel.toStdString();
                EXPECT_EQ(at.cell.limit, cell.limit) << cell.panel.toStdString();
                EXPECT_EQ(at.cell.columns, cell.columns) << cell.panel.toStdString();
            }
            y += rows.at(r).height + 16;
        }
        // The loop adds a gap after the last row too, and the grid's height leaves that one out.
        EXPECT_DOUBLE_EQ(homeGridHeight(width), y - 16) << width;
    }
    // Wide: four rows of 440, 472, 472 and 344 with three gaps.
    EXPECT_DOUBLE_EQ(homeGridHeight(1700), 440 + 472 + 472 + 344 + 3 * 16);
}

TEST(HomeDeskGridTest, OnlyWebAddressesOpenTheReader)
{
    struct Case {
        const char *url;
        bool reader;
    };
    const QList<Case> cases {
        {"https://example.com/story/1", true},
        {"  http://example.com/a?b=c  ", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"mailto:desk@example.com", false},
        {"/news/12", false},
        {"https://", false},
        {"", false},
        {"   ", false},
        {"ftp://example.com/x", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(homeNewsOpensReader(QString::fromLatin1(c.url)), c.reader) << c.url;
}
