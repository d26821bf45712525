/*
 * Checks the desk heatmap at three levels: the pure function deskheatmap::view, which turns
 * stocks, scope, sector and selection into one value; DeskMarketHeatmapModel, which keeps those
 * choices between calls and signals changes; and MarketHeatmap::build, fed with non-finite
 * figures. The tests start from the six stocks of deskMarket. Filters are given as sector labels,
 * not raw names: stocks of "Commercial Banks" are found under "Banks", those of "Hydro Power"
 * under "Hydropower".
 */
#include "features/market_heatmap/deskmarketheatmap.h"
#include "heatmaptesting.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

using namespace tessaron;
using test::traded;

namespace {

// Banks hold the three largest stocks, hydropower the next, finance the last.
QList<StockModel> deskMarket()
{
    // The tests below rely on the order of turnover, the sector totals (2.4e9, 1.1e9 and 1e6) and
    // the counts per sector (3, 2 and 1), so a changed figure here moves their expected lists,
    // titles and breadths. The changes hold two rises, two falls, an exact 0 and a 0.001 that
    // rounds to 0.00.
    return {traded(QStringLiteral("NABIL"), QStringLiteral("Commercial Banks"), 9e8, 1.2),
        traded(QStringLiteral("NICA"), QStringLiteral("Commercial Banks"), 8e8, -0.4),
        traded(QStringLiteral("SBL"), QStringLiteral("Commercial Banks"), 7e8, 0),
        traded(QStringLiteral("HDL"), QStringLiteral("Hydro Power"), 6e8, 2.5),
        traded(QStringLiteral("UPPER"), QStringLiteral("Hydro Power"), 5e8, -1),
        traded(QStringLiteral("GFCL"), QStringLiteral("Finance"), 1e6, 0.001)};
}

// Flattens the groups without sorting, so comparing the result checks the order of the sectors and
// of the tiles inside each sector at once.
QStringList deskSymbols(const QList<HeatmapGroup> &groups)
{
    QStringList out;
    for (const HeatmapGroup &group : groups) {
        for (const HeatmapTile &tile : group.tiles)
            out.append(tile.symbol);
    }
    return out;
}

} // namespace

TEST(DeskMarketHeatmap, QuickViewFrom1490)
{
    // The limit is inclusive and works on fractions: 1489.9 must not be rounded up to 1490.
    for (const auto &[width, on] : QList<std::pair<double, bool>> {
             {1179, false}, {1180, false}, {1489, false}, {1489.9, false}, {1490, true}, {2400, true}})
        EXPECT_EQ(deskheatmap::quickViewOn(width), on) << width;
}

// The filter, the selection and the scope together: a filter the scope does
// not hold is ignored (and comes back with a wider scope); a selection off
// the visible tiles falls back to the first tile with the quick view, else
// to none.
TEST(DeskMarketHeatmap, ScopeSectorAndSelectionMakeTheView)
{
    struct Case {
        const char *name;
        HeatmapScope scope;
        QString sector;
        QString selected;
        bool quickView;
        QString effective;
        QStringList visible;
        QString current;
        QString title;
    };
    // The expected tiles run sector by sector, largest sector first, then by turnover. In this
    // market that equals plain turnover order, since banks hold ranks 1 to 3 and hydropower 4 and
    // 5. The top 10 scope cuts nothing from six stocks.
    const QList<Case> cases {
        {"all sectors, nothing chosen", HeatmapScope::all, "", "", false, "",
            {"NABIL", "NICA", "SBL", "HDL", "UPPER", "GFCL"}, "", "6 stocks"},
        {"quick view: the largest tile is current", HeatmapScope::all, "", "", true, "",
            {"NABIL", "NICA", "SBL", "HDL", "UPPER", "GFCL"}, "NABIL", "6 stocks"},
        {"one sector", HeatmapScope::all, "Hydropower", "", true, "Hydropower", {"HDL", "UPPER"}, "HDL", "2 stocks"},
        {"a selection in the sector", HeatmapScope::all, "Hydropower", "UPPER", false, "Hydropower", {"HDL", "UPPER"},
            "UPPER", "2 stocks"},
        {"a selection outside the sector, no quick view", HeatmapScope::all, "Hydropower", "NABIL", false, "Hydropower",
            {"HDL", "UPPER"}, "", "2 stocks"},
        {"top 10 without the finance stock? it is the 6th: kept", HeatmapScope::top10, "Finance", "", false, "Finance",
            {"GFCL"}, "", "1 stock"},
        {"an unknown sector shows all", HeatmapScope::top10, "Trading", "", false, "",
            {"NABIL", "NICA", "SBL", "HDL", "UPPER", "GFCL"}, "", "6 stocks"},
    };
    for (const Case &c : cases) {
        const deskheatmap::View view
            = deskheatmap::view({deskMarket(), false, c.scope, c.sector, c.selected, c.quickView});
        EXPECT_EQ(view.effectiveSector, c.effective) << c.name;
        EXPECT_EQ(deskSymbols(view.visible), c.visible) << c.name;
        // Count and title follow the filter, not the whole market: Hydropower gives 2 and "2
        // stocks", Finance gives 1 and the singular.
        EXPECT_EQ(view.tileCount, c.visible.size()) << c.name;
        EXPECT_EQ(view.current, c.current) << c.name;
        EXPECT_EQ(view.title, c.title) << c.name;
    }
}

TEST(DeskMarketHeatmap, NarrowScopeIgnoresTheFilterUntilItHoldsTheSector)
{
    QList<StockModel> stocks = deskMarket();
    // Ten stocks from 2e8 down to 2e8 - 9 all outrank GFCL with its 1e6. The ten largest are then
    // the five big stocks and M0 to M4.
    for (int i = 0; i < 10; ++i)
        stocks.append(traded(QStringLiteral("M%1").arg(i), QStringLiteral("Microfinance"), 2e8 - i, 0.5));
    DeskMarketHeatmapModel model;
    model.show(stocks, false);
    model.setSector(QStringLiteral("Finance"));
    EXPECT_EQ(model.effectiveSector(), QStringLiteral("Finance"));
    model.setScopeIndex(int(HeatmapScope::top10));
    // sector() keeps what was chosen, effectiveSector() is what the current scope can honour.
    // Overwriting the first with the second would lose the filter when the scope widens again.
    EXPECT_EQ(model.effectiveSector(), QString()) << "no finance stock among the ten largest";
    EXPECT_EQ(model.tileCount(), 10);
    EXPECT_EQ(model.sector(), QStringLiteral("Finance")) << "the choice stays";
    model.setScopeIndex(int(HeatmapScope::all));
    EXPECT_EQ(model.effectiveSector(), QStringLiteral("Finance"));
    EXPECT_EQ(model.title(), QStringLiteral("1 stock"));
}

TEST(DeskMarketHeatmap, LoadingFailureAndNoTrades)
{
    struct Case {
        const char *name;
        std::optional<QList<StockModel>> stocks;
        bool failed;
        bool loading, showsFailure, hasGroups;
        QString title;
    };
    QList<StockModel> quiet = deskMarket();
    // Zero turnover takes a stock off the map, so this list of six builds no group, yet it counts
    // as loaded: neither loading nor failed.
    for (StockModel &stock : quiet)
        stock.totalTradeValue = 0;
    const QList<Case> cases {
        {"before the first list", std::nullopt, false, true, false, false, "Stocks"},
        {"failed without a list", std::nullopt, true, false, true, false, "0 stocks"},
        {"a market without trades", quiet, false, false, false, false, "0 stocks"},
        {"a list", deskMarket(), false, false, false, true, "6 stocks"},
    };
    for (const Case &c : cases) {
        DeskMarketHeatmapModel model;
        model.show(c.stocks, c.failed);
        EXPECT_EQ(model.loading(), c.loading) << c.name;
        EXPECT_EQ(model.failed(), c.showsFailure) << c.name;
        EXPECT_EQ(model.hasGroups(), c.hasGroups) << c.name;
        EXPECT_EQ(model.title(), c.title) << c.name;
        EXPECT_EQ(model.hasBreadth(), c.hasGroups) << c.name;
        if (!c.hasGroups) {
            EXPECT_EQ(model.turnoverText(), QStringLiteral("-")) << c.name;
            EXPECT_TRUE(model.sectorOptions().isEmpty()) << c.name;
        }
    }
}

// The side pane's counts add up to "All sectors"; the breadth follows the
// filter; a header click toggles between one sector and all.
TEST(DeskMarketHeatmap, SectorOptionsBreadthAndHeaderToggle)
{
    DeskMarketHeatmapModel model;
    model.show(deskMarket(), false);
    const QVariantList options = model.sectorOptions();
    ASSERT_EQ(options.size(), 4);
    EXPECT_EQ(options.at(0).toMap().value("label").toString(), QStringLiteral("All sectors"));
    EXPECT_EQ(options.at(0).toMap().value("value").toString(), QString());
    int sum = 0;
    QStringList labels;
    // Entry 0 is the "All sectors" row, so the sum starts at 1: 3 + 2 + 1 must give its count of
    // 6.
    for (qsizetype i = 1; i < options.size(); ++i) {
        sum += options.at(i).toMap().value("count").toInt();
        labels.append(options.at(i).toMap().value("label").toString());
    }
    EXPECT_EQ(sum, options.at(0).toMap().value("count").toInt());
    EXPECT_EQ(labels, (QStringList {"Banks", "Hydropower", "Finance"}));
    EXPECT_EQ(std::make_tuple(model.up(), model.down(), model.flat()), std::make_tuple(2, 2, 2))
        << "0.001 % is flat at two decimals";

    // The spy starts after show, so it counts the three toggles alone: Banks on, Banks off,
    // Hydropower on.
    QSignalSpy groups(&model, &DeskMarketHeatmapModel::groupsChanged);
    model.toggleSector(QStringLiteral("Banks"));
    EXPECT_EQ(model.effectiveSector(), QStringLiteral("Banks"));
    EXPECT_EQ(std::make_tuple(model.up(), model.down(), model.flat()), std::make_tuple(1, 1, 1));
    EXPECT_EQ(model.sectorOptions().size(), 4) << "the options still list every sector";
    model.toggleSector(QStringLiteral("Banks"));
    EXPECT_EQ(model.effectiveSector(), QString());
    model.toggleSector(QStringLiteral("Hydropower"));
    EXPECT_EQ(model.effectiveSector(), QStringLiteral("Hydropower"));
    EXPECT_EQ(groups.count(), 3);
    model.setSelected(QStringLiteral("HDL"));
    EXPECT_EQ(groups.count(), 3) << "a selection leaves the treemap's groups alone";

    EXPECT_EQ(model.quote(QStringLiteral("HDL")).value("name").toString(), QStringLiteral("HDL Limited"));
    EXPECT_TRUE(model.quote(QStringLiteral("NONE")).isEmpty());
}

// One infinite turnover took every block's area away; such stocks, and those
// without a finite turnover, stay out of the map.
TEST(DeskMarketHeatmap, NonFiniteTurnoverStaysOffTheMap)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QList<StockModel> stocks = deskMarket();
    stocks.append(traded(QStringLiteral("BIG"), QStringLiteral("Finance"), inf));
    stocks.append(traded(QStringLiteral("ODD"), QStringLiteral("Finance"), nan));
    stocks.append(traded(QStringLiteral("WHAT"), QStringLiteral("Finance"), 3e6, nan));
    // Turnover and change are judged apart: BIG and ODD have no finite turnover and so no area,
    // while WHAT has 3e6 and lacks just a change, so it keeps its tile.
    const QList<HeatmapGroup> groups = MarketHeatmap::build(stocks);
    const QStringList shown = deskSymbols(groups);
    EXPECT_FALSE(shown.contains(QStringLiteral("BIG")));
    EXPECT_FALSE(shown.contains(QStringLiteral("ODD")));
    EXPECT_TRUE(shown.contains(QStringLiteral("WHAT"))) << "a missing change is drawn flat";
    // Blocks are sized by their share of the total, and an infinite total would make those shares
    // 0 or NaN. Here 2.4e9 and 1.1e9 are left, so the first block has a width.
    const QList<QRectF> blocks = squarify({groups.at(0).turnover(), groups.at(1).turnover()}, QRectF(0, 0, 800, 400));
    EXPECT_GT(blocks.at(0).width(), 0);
    EXPECT_EQ(HeatmapColors::forPercent(nan), QColor::fromRgba(HeatmapColors::grey));
}
