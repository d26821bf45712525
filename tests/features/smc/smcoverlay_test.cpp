/*
 * Feeds smart-money rows written as JSON to buildSmcOverlay and compares the lines, zones, markers
 * and zigzag it returns. Most rows come from test::smcRow, and each overlay is checked by itself,
 * so the tests share no state. Malformed entries stand between good ones in the same list, which
 * shows in one pass what is drawn, what is skipped and where the limits on count fall.
 */
#include "features/smc/smcoverlay.h"

#include "smctesting.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

QDate day(int d)
{
    return QDate(2026, 3, d);
}

TEST(SmcOverlay, Sweeps_KeepFiveDashedLines_OnlyTheFirstLabelled_AndMarkOnlyDatedOnes)
{
    // Seven entries carry a level, the text "104" among them, yet five lines come out. "noise" and
    // the entry without a level use up no place: taking the first five raw entries would leave
    // four lines.
    const SmcRow row = test::smcRow(SmcConcept::sweep, R"({"sweeps":[
        {"level":101,"kind":"bullish","sweepDate":"2026-03-01"},
        {"level":102,"kind":"bearish","sweepDate":"2026-03-02T10:15:00"},
        {"level":103,"kind":"bullish"},
        {"level":"104","kind":"bearish","sweepDate":"2026-03-04"},
        "noise",
        {"kind":"bullish","sweepDate":"2026-03-09"},
        {"level":105,"kind":"bullish","sweepDate":"2026-03-05"},
        {"level":106,"kind":"bearish","sweepDate":"2026-03-06"},
        {"level":107,"kind":"bearish","sweepDate":"2026-03-07"}]})");
    const SmcChartOverlay overlay = buildSmcOverlay(row);
    ASSERT_EQ(overlay.lines.size(), 5);
    for (const SmcChartLine &line : overlay.lines)
        EXPECT_TRUE(line.dashed);
    // The fields run level, tone, label, dashed, strong.
    EXPECT_EQ(overlay.lines[0], (SmcChartLine {101, SmcTone::gain, "101.0", true, true}));
    EXPECT_EQ(overlay.lines[1], (SmcChartLine {102, SmcTone::loss, {}, true, false}));
    QList<QDate> marked;
    for (const SmcChartMarker &marker : overlay.markers)
        marked << marker.date;
    // Markers are not cut along with the lines: day 6 belongs to level 106, the sixth usable
    // entry. Day 2 comes from a date with a time attached, of which the day alone is kept.
    EXPECT_EQ(marked, (QList<QDate> {day(1), day(2), day(4), day(5), day(6)}))
        << "the undated third sweep has no marker, the seventh is past the cap";
    EXPECT_FALSE(overlay.markers[0].above) << "a bullish sweep stands below its level";
    EXPECT_TRUE(overlay.markers[1].above);
    EXPECT_TRUE(overlay.zones.isEmpty());
    EXPECT_FALSE(overlay.zigzag);
}

TEST(SmcOverlay, FalseBreakouts_AreMarkedOnTheirPierceDay)
{
    // The two dates differ so that a marker taken from sweepDate would land on day 9 and fail.
    const SmcChartOverlay overlay = buildSmcOverlay(test::smcRow(SmcConcept::falseBreakout,
        R"({"traps":[{"level":50,"kind":"bearish","pierceDate":"2026-03-03","sweepDate":"2026-03-09"}]})"));
    ASSERT_EQ(overlay.markers.size(), 1);
    EXPECT_EQ(overlay.markers[0], (SmcChartMarker {day(3), 50, SmcTone::loss, true}));
}

TEST(SmcOverlay, Blocks_KeepEightBands_LabelTheFirstFour_FadeOnlyTrueFlags)
{
    QJsonArray blocks;
    for (int i = 0; i < 10; ++i)
        blocks.append(QJsonObject {{"low", 100 + i}, {"high", 101 + i}, {"kind", i % 2 ? "bearish" : "bullish"}});
    // toObject returns a copy, so the changed block must be written back or the flag would never
    // reach the row.
    QJsonObject mitigated = blocks[0].toObject();
    mitigated.insert("mitigated", true);
    blocks[0] = mitigated;
    QJsonObject textual = blocks[1].toObject();
    textual.insert("mitigated", "true");
    blocks[1] = textual;
    SmcRow row;
    row.kind = SmcConcept::orderBlocks;
    row.raw = QJsonObject {{"orderBlocks", blocks}};
    const SmcChartOverlay overlay = buildSmcOverlay(row);
    ASSERT_EQ(overlay.zones.size(), 8);
    EXPECT_TRUE(overlay.zones[0].faded);
    EXPECT_FALSE(overlay.zones[1].faded) << "the text \"true\" does not count";
    EXPECT_EQ(overlay.zones[0].tone, SmcTone::gain);
    EXPECT_EQ(overlay.zones[1].tone, SmcTone::loss);
    QStringList labels;
    for (const SmcChartZone &zone : overlay.zones)
        labels << zone.label;
    EXPECT_EQ(labels, (QStringList {"bullish", "bearish", "bullish", "bearish", "", "", "", ""}));
    EXPECT_TRUE(overlay.lines.isEmpty() && overlay.markers.isEmpty());
}

TEST(SmcOverlay, Bands_LabelByPatternThenKindThenType_AndNeedBothEdges)
{
    // The first band is named by its pattern although it has a type too, and that type still gives
    // its tone. The third entry is dropped, so zones[2] below is the fourth; with no word for its
    // direction it takes the loss tone.
    const SmcChartOverlay zones = buildSmcOverlay(test::smcRow(SmcConcept::zones, R"({"zones":[
        {"low":1,"high":2,"type":"demand","pattern":"rally-base-rally","tested":true},
        {"low":3,"high":4,"type":"supply","kind":""},
        {"low":5,"type":"demand"},
        {"low":6,"high":7}]})"));
    ASSERT_EQ(zones.zones.size(), 3) << "a band without its high is skipped";
    EXPECT_EQ(zones.zones[0], (SmcChartZone {1, 2, SmcTone::gain, "rally-base-rally", true}));
    EXPECT_EQ(zones.zones[1], (SmcChartZone {3, 4, SmcTone::loss, "supply", false}));
    EXPECT_EQ(zones.zones[2].label, "") << "nothing to name it by";
    EXPECT_EQ(zones.zones[2].tone, SmcTone::loss);

    // An edge given as text still counts. For a gap the flag that fades is filled, as tested is
    // for a zone and mitigated for a block.
    const SmcChartOverlay gaps = buildSmcOverlay(
        test::smcRow(SmcConcept::fvg, R"({"fvgs":[{"low":"10","high":12,"kind":"bullish","filled":true}]})"));
    ASSERT_EQ(gaps.zones.size(), 1);
    EXPECT_TRUE(gaps.zones[0].faded);
}

TEST(SmcOverlay, Pools_UnsweptAreSolidAndStrong_TheFirstThreeLabelled)
{
    // Decimals are chosen from the level before rounding: 999.96 is below 1000, keeps one decimal
    // and so reads 1,000.0, while 1000 has none and 1520.6 becomes 1,521. The side is matched
    // without its surrounding blanks.
    const SmcChartOverlay overlay = buildSmcOverlay(test::smcRow(SmcConcept::liquidity, R"({"pools":[
        {"level":999.96,"side":"buy","unswept":"true"},
        {"level":1000,"side":"sell","unswept":false},
        {"level":1520.6,"side":" buy ","unswept":true},
        {"level":512.34,"side":"sell"},
        {"side":"sell"}]})"));
    ASSERT_EQ(overlay.lines.size(), 4);
    EXPECT_EQ(overlay.lines[0], (SmcChartLine {999.96, SmcTone::gain, "1,000.0", false, true}))
        << "the text \"true\" counts for a pool; below 1000 one decimal, grouped as every figure";
    EXPECT_EQ(overlay.lines[1], (SmcChartLine {1000, SmcTone::loss, "1,000", true, false}));
    EXPECT_EQ(overlay.lines[2].label, "1,521");
    EXPECT_EQ(overlay.lines[2].tone, SmcTone::gain);
    EXPECT_EQ(overlay.lines[3].label, "") << "only three pools carry a tag";
}

TEST(SmcOverlay, Structure_DrawsTheStaircaseAndTheBrokenLevelInTheEventsColour)
{
    // The swing with an unreadable date drops out and the staircase joins day 1 straight to day 4.
    const SmcChartOverlay choch = buildSmcOverlay(test::smcRow(SmcConcept::structure, R"({"event":"CHoCH",
        "brokenLevel":512.34,"brokenLevelDate":"2026-03-04",
        "swings":[{"date":"2026-03-01","price":500},{"date":"bad","price":510},{"date":"2026-03-04","price":512.34}]})"));
    // The zigzag can be absent, so the test must stop here before the lines below read through it.
    ASSERT_TRUE(choch.zigzag);
    EXPECT_EQ(choch.zigzag->tone, SmcTone::brand);
    EXPECT_EQ(choch.zigzag->points, (QList<QPair<QDate, double>> {{day(1), 500}, {day(4), 512.34}}));
    ASSERT_EQ(choch.lines.size(), 1);
    EXPECT_EQ(choch.lines[0], (SmcChartLine {512.34, SmcTone::loss, "CHoCH  512.3", true, true}));
    ASSERT_EQ(choch.markers.size(), 1);
    EXPECT_TRUE(choch.markers[0].above) << "a change of character marks its level from above";

    // The line needs no swings and no date, so it is drawn even when the staircase and the marker
    // are not.
    const SmcChartOverlay bos = buildSmcOverlay(test::smcRow(
        SmcConcept::structure, R"({"event":"BOS","brokenLevel":80,"swings":[{"date":"2026-03-01","price":70}]})"));
    EXPECT_FALSE(bos.zigzag) << "one swing is no staircase";
    ASSERT_EQ(bos.lines.size(), 1);
    EXPECT_EQ(bos.lines[0].tone, SmcTone::gain);
    EXPECT_TRUE(bos.markers.isEmpty()) << "no broken level's day: no marker";

    const SmcChartOverlay range
        = buildSmcOverlay(test::smcRow(SmcConcept::structure, R"({"event":"rangeBreak","brokenLevel":80})"));
    EXPECT_EQ(range.lines[0].tone, SmcTone::loss);
}

TEST(SmcOverlay, ListsThatAreNotLists_DrawNothing)
{
    for (const SmcConcept kind : smcConcepts()) {
        // Each list key holds a value of the wrong type, and "[]" is a string rather than an
        // array. The bucket is passed in so that none is inferred from the row.
        const SmcChartOverlay overlay = buildSmcOverlay(test::smcRow(kind,
            R"({"swings":{},"pools":"x","orderBlocks":3,"fvgs":null,"zones":{},"traps":true,"sweeps":"[]"})",
            QStringLiteral("BOS")));
        EXPECT_EQ(overlay, SmcChartOverlay()) << smcConceptName(kind).toStdString();
    }
}

} // namespace
