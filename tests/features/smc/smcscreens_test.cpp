/*
 * Checks the values that smcscreens prepares for the views: the figures on a tile, the sections of
 * the detail page, and the options and states of the filters. The results are loosely typed lists
 * and maps, so screensFigures and screensLevels flatten them into short texts that can be compared
 * whole, with a readable difference on failure. Rows are built from JSON by smcRow, and no test
 * depends on another.
 */
#include "features/smc/smcscreens.h"

#include "smctesting.h"

#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

using namespace tessaron;
using test::smcRow;

namespace {

// label=value[tone] for each figure, joined by " | ".
QString screensFigures(const QVariantList &stats)
{
    // A figure without a tone gets no brackets, so the expected text also proves that no tone was
    // set: "Distance=0.0%" differs from "Distance=+1.2%[gain]".
    QStringList parts;
    for (const QVariant &stat : stats) {
        const QVariantMap map = stat.toMap();
        QString part = map.value("label").toString() + "=" + map.value("value").toString();
        if (!map.value("tone").toString().isEmpty())
            part += "[" + map.value("tone").toString() + "]";
        parts.append(part);
    }
    return parts.join(" | ");
}

TEST(SmcScreensTile, ShowsTheNearestItemsFigures_ForEachConcept)
{
    struct Case {
        const char *name;
        SmcConcept kind;
        const char *json;
        // For order blocks this picks the side to read: "bearish" shows the block from 1512.4 to
        // 1530 although a bullish one is present. For pools the distance outweighs it: under
        // "buy", the sell-side pool 1.0% away beats the buy-side one at 3.0%.
        QString bucket;
        QString figures;
    };
    const Case cases[] = {
        {"structure, no bars since", SmcConcept::structure, R"({"brokenLevel": 1520.6, "distancePct": 2.36})", "BOS",
            "Broken level=1,520.60 | Distance=+2.4%[gain] | Bars since=—"},
        {"pools tied: the buy side", SmcConcept::liquidity,
            R"({"nearestBuy": {"level": 530, "distancePct": 1.2, "touches": 3},
                "nearestSell": {"level": 500, "distancePct": -1.2, "touches": 2}})",
            "buy", "Nearest pool=530.00 | Distance=+1.2%[gain] | Touches=3"},
        {"the nearer sell-side pool", SmcConcept::liquidity,
            R"({"nearestBuy": {"level": 530, "distancePct": 3.0, "touches": 3},
                "nearestSell": {"level": 500, "distancePct": -1.0, "touches": 2}})",
            "buy", "Nearest pool=500.00 | Distance=\u22121.0%[loss] | Touches=2"},
        {"pools without distances: the buy side unless empty", SmcConcept::liquidity,
            R"({"nearestSell": {"level": 480, "touches": 4}})", "", "Nearest pool=480.00 | Distance=0.0% | Touches=4"},
        {"a bearish block reads the bearish side", SmcConcept::orderBlocks,
            R"({"nearestBullish": {"low": 480, "high": 490, "distancePct": -2, "impulsePct": 4.4},
                "nearestBearish": {"low": 1512.4, "high": 1530, "distancePct": 1.5, "impulsePct": 6.6}})",
            "bearish", "Zone=1,512.40\u20131,530.00 | Distance=+1.5%[gain] | Impulse=7%"},
        {"a gap's fill", SmcConcept::fvg,
            R"({"nearestUnfilledBelow": {"low": 512.4, "high": 530, "distancePct": -0.8, "fillPct": 37.6}})", "bullish",
            "Gap=512.40\u2013530.00 | Distance=\u22120.8%[loss] | Fill=38%"},
        {"supply without its nearest map: the first zone", SmcConcept::zones,
            R"({"zones": ["not a map", {"low": 600, "high": 610, "distancePct": 4, "pattern": "DBD"}]})", "supply",
            "Zone=600.00\u2013610.00 | Distance=+4.0%[gain] | Pattern=DBD"},
        {"no zones at all", SmcConcept::zones, R"({})", "supply", "Zone=—\u2013— | Distance=0.0% | Pattern=—"},
        {"a false breakout's pierce", SmcConcept::falseBreakout,
            R"({"latest": {"level": 245.5, "piercePct": 0.5, "barsAgo": 2}})", "bullish",
            "Level=245.50 | Pierce=0.50% | Bars ago=2"},
        {"a sweep's wick", SmcConcept::sweep, R"({"latest": {"level": 245.5, "wickFrac": 0.634}})", "bearish",
            "Level=245.50 | Wick=63% | Bars ago=—"},
    };
    for (const Case &c : cases) {
        const SmcRow row = smcRow(c.kind, c.json, c.bucket);
        EXPECT_EQ(screensFigures(smcscreens::tileStats(row)), c.figures) << c.name;
    }
}

// price (label) used distance, one line per item.
QStringList screensLevels(const QVariantMap &section)
{
    QStringList lines;
    for (const QVariant &item : section.value("items").toList()) {
        const QVariantMap map = item.toMap();
        QString line = map.value("price").toString();
        // hasLabel is read apart from the label itself, so an item that reserves a label line
        // without text prints "()" and can be told from one that has no such line.
        if (map.value("hasLabel").toBool())
            line += " (" + map.value("label").toString() + ")";
        if (map.value("spent").toBool())
            line += " used";
        line += " " + map.value("distance").toString() + (map.value("above").toBool() ? " above" : " below");
        lines.append(line);
    }
    return lines;
}

TEST(SmcScreensDetail, Levels_NearestSixFirst_WithTheirLabelsAndUse)
{
    // The distances without their signs are 9, 1, 8, 7, 2, 6, 5, 3 and 4. Sorted and cut to six
    // they leave 1 to 6, so the blocks at 7, 8 and 9 are dropped. The sign only decides the words
    // above and below.
    const SmcRow blocks = smcRow(SmcConcept::orderBlocks, R"({"orderBlocks": [
        {"low": 100, "high": 110, "distancePct": 9}, {"low": 100, "high": 110, "distancePct": -1},
        {"low": 100, "high": 110, "distancePct": 8}, {"low": 100, "high": 110, "distancePct": -7},
        {"low": 100, "high": 110, "distancePct": 2, "mitigated": true},
        {"low": 100, "high": 110, "distancePct": -6, "mitigated": "true"},
        {"low": 100, "high": 110, "distancePct": 5}, {"low": 100, "high": 110, "distancePct": -3},
        {"low": 100, "high": 110, "distancePct": 4}]})");
    const QVariantMap section = smcscreens::detailSection(blocks);
    EXPECT_EQ(section.value("kind"), "levels");
    EXPECT_EQ(section.value("title"), "ORDER BLOCKS");
    EXPECT_EQ(screensLevels(section),
        (QStringList {"100.00 \u2013 110.00 \u22121.0% below", "100.00 \u2013 110.00 used +2.0% above",
            "100.00 \u2013 110.00 \u22123.0% below", "100.00 \u2013 110.00 +4.0% above",
            "100.00 \u2013 110.00 +5.0% above", "100.00 \u2013 110.00 \u22126.0% below"}))
        << "a mitigated flag given as text does not count";

    // Equal edges collapse into one price, 500.00, in place of a range.
    const SmcRow zones = smcRow(SmcConcept::zones, R"({"zones": [
        {"low": 500, "high": 500, "distancePct": -1, "pattern": "", "kind": "demand", "tested": true},
        {"low": 520, "high": 530, "distancePct": 2}]})");
    EXPECT_EQ(screensLevels(smcscreens::detailSection(zones)),
        (QStringList {"500.00 (demand) used \u22121.0% below", "520.00 \u2013 530.00 +2.0% above"}));

    // Swept pools count as used, and here the text "false" is understood, unlike the text flag of
    // a block. The side outranks the sign of the distance: the buy-side pool at 480 is 3% below
    // yet is marked above. Without a side, the pool at 505 goes by its distance.
    const SmcRow pools = smcRow(SmcConcept::liquidity, R"({"pools": [
        {"level": 530, "distancePct": 1.5, "side": "buy", "touches": 3, "unswept": true},
        {"level": 505, "distancePct": -0.5, "unswept": false},
        {"level": 480, "distancePct": -3, "side": "buy", "unswept": "false"}]})");
    EXPECT_EQ(screensLevels(smcscreens::detailSection(pools)),
        (QStringList {"505.00 () used \u22120.5% below", "530.00 (buy \u00b7 3 touches) +1.5% above",
            "480.00 (buy) used \u22123.0% above"}))
        << "a pool keeps its label line when empty, and a buy-side pool sits above";
}

TEST(SmcScreensDetail, EventsInReplyOrder_AndEmptyListsSaySo)
{
    // Events are not sorted by distance or age. The second trap has only a kind and a level, which
    // shows the fallbacks: the pierce becomes 0.00%, while reclaim and age become dashes.
    const SmcRow traps = smcRow(SmcConcept::falseBreakout, R"({"traps": [
        {"kind": "bullish", "level": 245.5, "piercePct": 0.5, "reclaimBars": 2, "barsAgo": 4},
        {"kind": "bearish", "level": 1300}]})");
    const QVariantList items = smcscreens::detailSection(traps).value("items").toList();
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0].toMap().value("bullish").toBool());
    EXPECT_EQ(screensFigures(items[0].toMap().value("stats").toList()),
        "LEVEL=245.50[gain] | PIERCE=0.50% | RECLAIM=2 bar | AGO=4");
    EXPECT_EQ(screensFigures(items[1].toMap().value("stats").toList()),
        "LEVEL=1,300.00[loss] | PIERCE=0.00% | RECLAIM=— bar | AGO=—");

    // A sweep has the wick where a false breakout has the reclaim; the other three figures are the
    // same.
    const SmcRow sweeps
        = smcRow(SmcConcept::sweep, R"({"sweeps": [{"kind": "bullish", "level": 90, "wickFrac": 0.634}]})");
    EXPECT_EQ(
        screensFigures(smcscreens::detailSection(sweeps).value("items").toList()[0].toMap().value("stats").toList()),
        "LEVEL=90.00[gain] | PIERCE=0.00% | WICK=63% | AGO=—");

    // Three ways to end up with no items: a value that is not a list, a list whose entries are not
    // maps, and a missing key. Each must give the message with the concept's own heading instead
    // of a blank section.
    const struct {
        SmcConcept kind;
        const char *json;
        QString message;
    } empties[] = {
        {SmcConcept::orderBlocks, R"({"orderBlocks": "none"})", "No ORDER BLOCKS found for this stock."},
        {SmcConcept::zones, R"({"zones": [1, 2]})", "No SUPPLY & DEMAND ZONES found for this stock."},
        {SmcConcept::sweep, R"({})", "No SWEEPS found for this stock."},
    };
    for (const auto &empty : empties) {
        const QVariantMap section = smcscreens::detailSection(smcRow(empty.kind, empty.json));
        EXPECT_TRUE(section.value("items").toList().isEmpty()) << empty.message.toStdString();
        EXPECT_EQ(section.value("emptyMessage").toString(), empty.message);
    }
}

TEST(SmcScreensDetail, Structure_TrendTitleCased_AndTheLastSwings)
{
    // The swing tones are fixed, gain for the high and loss for the low, and do not follow the
    // trend, which is down here.
    const QVariantMap down = smcscreens::detailSection(smcRow(SmcConcept::structure,
        R"({"event": "CHoCH", "trend": "down", "brokenLevel": 512.34, "barsSinceBreak": 3,
            "lastSwingHigh": 530, "lastSwingLow": 498.5})"));
    EXPECT_EQ(down.value("kind"), "structure");
    EXPECT_EQ(screensFigures(down.value("facts").toList()), "TREND=Down | BROKEN LEVEL=512.34 | BARS SINCE=3");
    EXPECT_EQ(
        screensFigures(down.value("swings").toList()), "LAST SWING HIGH=530.00[gain] | LAST SWING LOW=498.50[loss]");

    // An empty record still yields all three facts, so the layout keeps its places and only the
    // values turn into dashes.
    const QVariantMap bare = smcscreens::detailSection(smcRow(SmcConcept::structure, R"({})"));
    EXPECT_EQ(screensFigures(bare.value("facts").toList()), "TREND=— | BROKEN LEVEL=— | BARS SINCE=—");
}

TEST(SmcScreensFilters, SectorPills_KeepAnUnlistedChoice_AndNameBySlug)
{
    const QVariantList sectors {QVariantMap {{"slug", "banks"}, {"displayName", "Commercial Banks"}},
        QVariantMap {{"slug", "hydro"}, {"displayName", ""}}};
    // A null choice stands for all sectors. It is also the first option in the list, which is why
    // the slugs are compared from index 1 on.
    const QVariantList none = smcscreens::sectorOptions(sectors, QVariant());
    ASSERT_EQ(none.size(), 3);
    EXPECT_TRUE(none[0].isNull());
    EXPECT_EQ(none.mid(1), (QVariantList {"banks", "hydro"}));
    EXPECT_EQ(
        smcscreens::sectorOptions(sectors, QVariant("finance")).mid(1), (QVariantList {"banks", "hydro", "finance"}))
        << "a chosen slug the discovery does not list still shows";
    // With no discovery at all, the null option is still there to be chosen.
    EXPECT_EQ(smcscreens::sectorOptions({}, QVariant()).size(), 1);

    EXPECT_EQ(smcscreens::sectorLabel(sectors, QVariant()), "All sectors");
    EXPECT_EQ(smcscreens::sectorLabel(sectors, QVariant("banks")), "Commercial Banks");
    EXPECT_EQ(smcscreens::sectorLabel(sectors, QVariant("hydro")), "hydro");
    // A slug without an entry in the discovery has no display name to look up, so it is shown as
    // it stands.
    EXPECT_EQ(smcscreens::sectorLabel(sectors, QVariant("finance")), "finance");
}

TEST(SmcScreensFilters, BiasSegmentsFollowTheDiscovery_AndASecondTapClears)
{
    // Reduces the segments to their labels, which are enough to check which ones appear and in
    // what order.
    const auto labels = [](const QStringList &biases) {
        QStringList out;
        for (const QVariant &segment : smcscreens::biasSegments(biases))
            out.append(segment.toMap().value("label").toString());
        return out;
    };
    EXPECT_EQ(labels({"bullish"}), (QStringList {"Both", "Bullish"}));
    // The order on screen is fixed and does not follow the discovery: bearish is sent first but
    // comes last. A bias the screen does not know, such as "up", gets no segment.
    EXPECT_EQ(labels({"bearish", "bullish", "up"}), (QStringList {"Both", "Bullish", "Bearish"}));
    EXPECT_EQ(labels({}), (QStringList {"Both"}));

    // The arguments are the current choice, then the tapped one. A different bias replaces the
    // current one, and the same bias clears it to null.
    EXPECT_EQ(smcscreens::biasAfterTap(QVariant(), QVariant("bullish")), QVariant("bullish"));
    EXPECT_EQ(smcscreens::biasAfterTap(QVariant("bearish"), QVariant("bullish")), QVariant("bullish"));
    EXPECT_TRUE(smcscreens::biasAfterTap(QVariant("bullish"), QVariant("bullish")).isNull());
    // A null from QML arrives as a QVariant holding nullptr, not as an empty QVariant, so this
    // form has to clear the choice too.
    EXPECT_TRUE(smcscreens::biasAfterTap(QVariant("bullish"), QVariant::fromValue(nullptr)).isNull());
}

TEST(SmcScreensFilters, ToolbarStandsOut_ForADescendingOrderOrFreshOnly)
{
    // Ascending order without the fresh filter is the resting state; one departure from it is
    // enough to make the toolbar active.
    EXPECT_FALSE(smcscreens::toolbarActive("asc", false));
    EXPECT_TRUE(smcscreens::toolbarActive("desc", false));
    EXPECT_TRUE(smcscreens::toolbarActive("asc", true));
}

} // namespace
