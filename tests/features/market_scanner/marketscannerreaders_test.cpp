/*
 * Checks the functions that turn a scanner row or detail, as JSON, into what the cards, tables and
 * ladders show: formatted numbers, labels, metrics, badges, zones, ladders, titles and preview
 * geometry. Most cases put a small JSON text through a reader and compare the whole result, so
 * order and wording count as much as values. The JSON is deliberately uneven, with numbers as
 * strings, keys in either letter case and entries missing or of the wrong type, and the expected
 * values record how each reader copes. Distances need care: some inputs are fractions and others
 * are already percentages.
 */
#include "core/state/gadgetlist.h"
#include "features/market_scanner/marketlevelpainter.h"
#include "features/market_scanner/marketscanitem.h"
#include "features/market_scanner/marketscannerreaders.h"
#include "features/market_scanner/marketscannerwording.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "marketscannertesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace tessaron;
using namespace tessaron::scanrows;
using namespace tessaron::scanwords;

namespace {

// Joins each metric to "label=value", so one list comparison covers the texts, their order and how
// many there are.
QStringList labelsOf(const QList<Metric> &metrics)
{
    QStringList labels;
    for (const Metric &metric : metrics)
        labels << metric.label + QLatin1Char('=') + metric.value;
    return labels;
}

TEST(MarketScanWords, NumberFormats)
{
    // A crore (Cr) is 10,000,000 and a lakh (L) 100,000, so 3,456,000,000 reads as 345.60 Cr. The
    // sign is dropped, as -20,000,000 shows, and large crore counts are grouped the Indian way,
    // 2,00,000.
    const std::pair<double, const char *> money[]
        = {{3456000000, "Rs 345.60 Cr"}, {25000000, "Rs 2.50 Cr"}, {150000, "Rs 1.50 L"}, {-20000000, "Rs 2.00 Cr"},
            {2000000000000, "Rs 2,00,000.00 Cr"}, {99500, "Rs 99.5 K"}, {700, "Rs 700"}};
    for (const auto &[amount, text] : money)
        EXPECT_EQ(compactMoney(amount), QString::fromUtf8(text)) << amount;
    // Quantities use the same steps as money without the "Rs": 12,345,678 is 1.23 Cr, and below a
    // thousand the plain number stays.
    const std::pair<double, const char *> quantities[] = {{12345678, "1.23 Cr"}, {250000, "2.50 L"}, {1500, "1.5 K"},
        {999, "999"}, {700, "700"}, {-250000, "2.50 L"}, {20000000000, "2,000.00 Cr"}};
    for (const auto &[quantity, text] : quantities)
        EXPECT_EQ(compactQty(quantity), QString::fromUtf8(text)) << quantity;
    // Both ends round to 100, so one number is shown and not a range.
    EXPECT_EQ(zoneRange(99.6, 100.4), "100");
    EXPECT_EQ(zoneRange(1234.4, 1250), "1,234–1,250");
    EXPECT_EQ(zoneRange(123456, 123999), "1,23,456–1,23,999");
    // The change is measured from the first argument to the second. Larger moves keep one decimal
    // (+12.0%) and smaller ones two (-5.00%), and a zero change has a plus sign.
    const std::pair<double, const char *> away[] = {{112, "+12.0%"}, {95, "-5.00%"}, {100, "+0.00%"}};
    for (const auto &[level, text] : away)
        EXPECT_EQ(pctAway(100, level), QString::fromUtf8(text)) << level;
    // A price of zero cannot be divided by, so a dash stands in for the percentage.
    EXPECT_EQ(pctAway(0, 10), "—");
    EXPECT_EQ(rupees(1234567.8912), "Rs 12,34,567.89");
    EXPECT_EQ(rupees(250), "Rs 250.00");
    EXPECT_EQ(fractionPct(0.005), "0.5%");
    EXPECT_EQ(fractionPct(0.01), "1%");
    // 0.012 is 1.2%, shown as 1%, while 0.005 above keeps its decimal: only the value below one
    // percent is shown with a fraction here.
    EXPECT_EQ(fractionPct(0.012), "1%");
    // A previous close of zero, or none, gives no change at all and not 0%, so callers must test
    // the result before reading it.
    EXPECT_FALSE(changePct(QJsonObject {{"ltp", 110}, {"prevClose", 0}}));
    EXPECT_FALSE(changePct(QJsonObject {{"ltp", 110}}));
    // Without "ltp" the price comes from "price": (110 - 100) / 100 is 10%.
    EXPECT_DOUBLE_EQ(*changePct(QJsonObject {{"price", 110}, {"prevClose", 100}}), 10);
}

TEST(MarketScanWords, LabelsAndTitleCase)
{
    EXPECT_EQ(titleCase(QStringLiteral("micro_cap")), "Micro Cap");
    EXPECT_EQ(titleCase(QStringLiteral("")), "");
    // A tier without wording of its own falls back to title case, the amber tone and an empty
    // hint, so a new tier from the server still shows.
    EXPECT_EQ(tierLabel(QStringLiteral("micro_cap")), "Micro Cap");
    EXPECT_EQ(tierTone(QStringLiteral("micro_cap")), "amber");
    EXPECT_EQ(tierHint(QStringLiteral("micro_cap")), "");
    EXPECT_EQ(fibModeLabel(QStringLiteral("retracement")), "Pullback");
    EXPECT_EQ(fibModeLabel(QStringLiteral("breakout")), "Breakout");
    // The desk wording differs for the same key: "breakout" is "Breakout" in the plain labels, but
    // on the desk that word belongs to "extension". The two functions cannot be swapped.
    EXPECT_EQ(deskFibModeLabel(QStringLiteral("breakout")), "Pullback, then breakout");
    EXPECT_EQ(deskFibModeLabel(QStringLiteral("extension")), "Breakout");
    EXPECT_EQ(swingSizeLabel(QStringLiteral("min7.5")), "≥7.5%");
    EXPECT_EQ(deskSwingSizeLabel(QStringLiteral("min20")), "20%+");
    // An unknown method is shown as it came.
    EXPECT_EQ(pivotMethodLabel(QStringLiteral("XYZ")), "XYZ");
    EXPECT_EQ(periodWord(QStringLiteral("3M")), "3 months");
    EXPECT_EQ(deskTimeframeLabel(QStringLiteral("3M")), "3 months");
    EXPECT_EQ(deskTimeframeLabel(QStringLiteral("1W")), "Weekly");
    EXPECT_EQ(deskAnchorInline(QStringLiteral("week52High")), "52W high");
    EXPECT_EQ(deskAnchorInline(QStringLiteral("recentSwingLow")), "recent low");
    EXPECT_EQ(anchorLabel(QString()), "Key level");
}

// A row as JSON text and the metrics expected from it, in display order and in the form labelsOf
// gives.
struct MetricsCase {
    const char *name;
    MarketScannerKind kind;
    const char *row;
    QStringList metrics;
};

TEST(MarketScanRows, MetricsFor_EachKindAndShape)
{
    // Pivot distances are fractions (0.0123 is 1.23%); the other kinds send percentages (1.5 is
    // 1.50%). For support and resistance, both zones are listed when present, but Away and Touches
    // follow the row's own side: the resistance row takes 4.00% and 2 from its resistance zone. If
    // that zone is missing they come from the row itself, 1.20% and 3, not from the support zone.
    // An anchored level shows its type in place of distance and touches.
    const MetricsCase cases[] = {
        {"pivot distance is a fraction", MarketScannerKind::pivot,
            R"({"ltp":1234.5,"nearestLevel":"r1","distancePct":0.0123})",
            {"Price=Rs 1,234.50", "Nearest=R1", "Away=1.23%"}},
        {"fibonacci without a swing", MarketScannerKind::fibonacci,
            R"({"ltp":100,"nearestLevelLabel":"61.8%","distancePct":1.5})",
            {"LTP=Rs 100.00", "Near level=61.8%", "Away=1.50%"}},
        {"fibonacci with a swing", MarketScannerKind::fibonacci, R"({"ltp":100,"swingLow":80,"swingHigh":"120"})",
            {"LTP=Rs 100.00", "Near level=", "Away=0.00%", "Fib 0 → 1=Rs 80.00  →  Rs 120.00"}},
        {"support only", MarketScannerKind::supportResistance,
            R"({"ltp":100,"kind":"support","supportZone":{"low":95,"high":98,"touches":4,"distancePct":2.1}})",
            {"LTP=Rs 100.00", "Support=95–98", "Away=2.10%", "Touches=4"}},
        {"both zones, resistance row", MarketScannerKind::supportResistance,
            R"({"ltp":100,"kind":"resistance","supportZone":{"low":95,"high":98,"touches":4,"distancePct":2.1},
                "resistanceZone":{"low":104,"high":106,"touches":2,"distancePct":4}})",
            {"LTP=Rs 100.00", "Support=95–98", "Resistance=104–106", "Away=4.00%", "Touches=2"}},
        {"resistance row without its zone uses the row", MarketScannerKind::supportResistance,
            R"({"ltp":100,"kind":"resistance","distancePct":1.2,"touches":3,
                "supportZone":{"low":95,"high":98,"touches":4,"distancePct":2.1}})",
            {"LTP=Rs 100.00", "Support=95–98", "Away=1.20%", "Touches=3"}},
        {"no zones", MarketScannerKind::supportResistance, R"({"ltp":100,"level":101.5})",
            {"LTP=Rs 100.00", "Level=Rs 101.50", "Away=0.00%", "Touches=0"}},
        {"anchored", MarketScannerKind::supportResistance,
            R"({"ltp":100,"origin":"anchor","anchorType":"week52Low","level":90})",
            {"LTP=Rs 100.00", "Level=Rs 90.00", "Type=52-wk low"}},
        {"capitalisation", MarketScannerKind::capitalization,
            R"({"ltp":500,"marketCap":3456000000,"floatMarketCap":25000000,"listedShares":12345678,"floatedShares":1500})",
            {"LTP=Rs 500.00", "Market cap=Rs 345.60 Cr", "Free float=Rs 2.50 Cr", "Listed shares=1.23 Cr",
                "Floated shares=1.5 K"}},
    };
    for (const MetricsCase &c : cases)
        EXPECT_EQ(labelsOf(metricsFor(c.kind, test::scanRow(c.row))), c.metrics) << c.name;
}

TEST(MarketScanRows, BadgesAndAccents)
{
    const auto both = test::scanRow(R"({"breakout":true,"breakdown":true})");
    // With both flags set the badge picks the breakout, while the accent below picks the
    // breakdown, so the two can differ on one row.
    EXPECT_EQ(primaryBadge(MarketScannerKind::pivot, both), (Badge {"Breakout", "gain"}));
    EXPECT_EQ(rowAccent(MarketScannerKind::pivot, both), "loss") << "the dot tests breakdown first";
    // The flag has to be a JSON true; the text "true" does not count.
    EXPECT_EQ(primaryBadge(MarketScannerKind::pivot, test::scanRow(R"({"near":"true"})")), std::nullopt);
    EXPECT_EQ(rowSignal(test::scanRow(R"({"near":true})").json), "near");
    EXPECT_EQ(primaryBadge(MarketScannerKind::capitalization, test::scanRow("{}")), (Badge {"", "amber"}))
        << "a capitalisation card always has a badge";
    EXPECT_EQ(primaryBadge(MarketScannerKind::fibonacci, test::scanRow(R"({"trend":"flat"})")), std::nullopt);
    // Here "both" reads as resistance: the badge does not need the kind to say so outright.
    EXPECT_EQ(primaryBadge(MarketScannerKind::supportResistance, test::scanRow(R"({"kind":"both"})")),
        (Badge {"Resistance", "loss"}));
    // The third figure of the header depends on the kind: side and touches for support and
    // resistance, "3T" being 3 touches, and the size for capitalisation.
    EXPECT_EQ(headerThirdStat(MarketScannerKind::supportResistance, test::scanRow(R"({"kind":"support","touches":3})")),
        (BigStat {"SUPPORT", "3T", "gain"}));
    EXPECT_EQ(headerThirdStat(MarketScannerKind::capitalization, test::scanRow(R"({"tier":"mid"})")),
        (BigStat {"SIZE", "Medium", "info"}));
}

// A row and its zone in words; nullopt means that no zone is shown.
struct ZoneCase {
    const char *row;
    std::optional<QString> worded;
};

TEST(MarketScanRows, PivotZone_WordsTheServersZone_OrDerivesItFromTheLevels)
{
    // An empty zone is worked out from the price and the levels: 105 lies between PP at 100 and R1
    // at 110. Beyond the outermost level it becomes "Above" or "Below", as 120 is above R1. Levels
    // sent as strings count, as do keys in upper case. A "near" zone has no wording here, and a
    // price of zero gives no zone.
    const ZoneCase cases[] = {
        {R"({"zone":"between_s1_pp"})", QStringLiteral("Between S1 and PP")},
        {R"({"zone":"above_r3"})", QStringLiteral("Above R3")},
        {R"({"zone":"near_r1"})", std::nullopt},
        {R"({"zone":"unknown","ltp":105})", std::nullopt},
        {R"({"zone":"","ltp":105,"levels":{"pp":100,"r1":110}})", QStringLiteral("Between PP and R1")},
        {R"({"ltp":120,"levels":{"pp":100,"r1":110,"s1":"90"}})", QStringLiteral("Above R1")},
        {R"({"ltp":80,"levels":{"pp":100,"r1":110,"s1":"90"}})", QStringLiteral("Below S1")},
        {R"({"ltp":0,"levels":{"pp":100}})", std::nullopt},
        {R"({"ltp":95,"levels":{"PP":100,"S1":90,"x":-3}})", QStringLiteral("Between S1 and PP")},
    };
    for (const ZoneCase &c : cases)
        EXPECT_EQ(pivotZone(test::scanRow(c.row)), c.worded) << c.row;
}

TEST(MarketScanRows, PivotLadder_NearestNextLevelsAndMarker)
{
    // The upper-case "R3" is there to be left out. That sets this ladder apart from pivotLevelMap,
    // which takes either letter case.
    const QJsonObject data
        = QJsonDocument::fromJson(R"({"levels":{"r2":120,"r1":110,"pp":100,"s1":90,"s2":80,"R3":130}})").object();
    const PivotLadder ladder = pivotLadder(data, 104);
    QStringList labels;
    for (const PivotLevel &level : ladder.levels)
        labels << level.label;
    EXPECT_EQ(labels, (QStringList {"R2", "R1", "PP", "S1", "S2"})) << "keys are looked up in lower case";
    // Index 2 is PP: 104 is 4 away from it and 6 away from R1.
    EXPECT_EQ(ladder.nearest, 2);
    ASSERT_TRUE(ladder.nextResistance && ladder.nextSupport);
    EXPECT_EQ(ladder.nextResistance->label, "R1");
    EXPECT_EQ(ladder.nextSupport->label, "PP");
    ASSERT_TRUE(ladder.marker);
    // The marker is the price's place measured down from the top level: (120 - 104) / (120 - 80) =
    // 0.4.
    EXPECT_DOUBLE_EQ(*ladder.marker, 0.4);
    EXPECT_EQ(pctAway(104, 110), "+5.77%");
    EXPECT_EQ(pctAway(104, 80), "-23.1%");

    const PivotLadder onLevel = pivotLadder(data, 100);
    // At a price of 100 PP is the nearest level, but the next resistance and support must lie
    // strictly above and below the price.
    EXPECT_EQ(onLevel.nearest, 2);
    EXPECT_EQ(onLevel.nextResistance->label, "R1");
    EXPECT_EQ(onLevel.nextSupport->label, "S1") << "a level at the price is neither";
    // 105 is 5 away from both R1 and PP.
    EXPECT_EQ(pivotLadder(data, 105).nearest, 1) << "a tie goes to the upper level";
    // Without a price nothing is nearest, so the index is -1; check it before using it on the
    // list.
    const PivotLadder noPrice = pivotLadder(data, 0);
    EXPECT_EQ(noPrice.nearest, -1);
    EXPECT_FALSE(noPrice.marker);
}

TEST(MarketScanRows, SupportResistanceLadder_FromTheDetailOrTheRow)
{
    // Four entries give three rows. The bare string is skipped, while an object with missing or
    // unreadable fields stays and counts 0 touches. Distances here are fractions, so 0.0125 is
    // 1.25%.
    const auto rows = supportResistanceLadder(QJsonDocument::fromJson(R"({"ladder":[
        {"kind":"support","price":95,"touches":1,"distancePct":0.0125},
        {"kind":"resistance","price":"110","origin":"anchor","anchorType":"week52High","distancePct":0},
        "junk",{"kind":"support","touches":"x"}]})")
                                                  .object());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).caption, "1 touch");
    EXPECT_EQ(rows.at(0).distance, "1.25%");
    EXPECT_EQ(rows.at(0).badge, "S");
    // An anchored level is captioned with its anchor, not with its touches.
    EXPECT_EQ(rows.at(1).caption, "52-wk high");
    EXPECT_EQ(rows.at(1).distance, "0.00%");
    EXPECT_EQ(rows.at(1).tone, "loss");
    EXPECT_EQ(rows.at(2).caption, "0 touches");
    // Without a ladder the object itself becomes the only row.
    const auto single = supportResistanceLadder(QJsonObject {{"kind", "support"}, {"level", 97}, {"touches", 3}});
    ASSERT_EQ(single.size(), 1);
    EXPECT_DOUBLE_EQ(single.at(0).price, 97) << "the row's own level";
}

TEST(MarketScanRows, FibLinesAndCapDetail)
{
    // The price arrives as a string and is still read as a number, and the bare 3 is dropped
    // because it is not an object. The nearest line is found by comparing labels, not prices.
    const auto lines = fibLevelLines(QJsonDocument::fromJson(
        R"({"nearestLevelLabel":"61.8%","levels":[{"label":"61.8%","price":"101.5"},{"price":9},3]})")
                                         .object());
    EXPECT_EQ(lines, (QList<FibLevelLine> {{"61.8%", 101.5, true}, {"", 9, false}}));
    EXPECT_TRUE(fibLevelLines(QJsonObject {{"levels", QJsonArray {QJsonObject {}}}}).at(0).isNearest)
        << "an empty label matches a missing nearest label";

    // 50,000 of 1,000,000 shares is 5%. The weights are parts of a thousand, 50 and 950, and the
    // held shares are the remaining 950,000.
    const CapDetail small = capDetail(QJsonObject {{"listedShares", 1000000}, {"floatedShares", 50000}});
    EXPECT_EQ(small.floatShare, "5.0%");
    EXPECT_EQ(small.floatWeight, 50);
    EXPECT_EQ(small.heldWeight, 950);
    EXPECT_DOUBLE_EQ(small.held, 950000);
    // With no listed shares the division is avoided, and the held count stops at 0 where 0 - 50
    // would be negative.
    const CapDetail none = capDetail(QJsonObject {{"listedShares", 0}, {"floatedShares", 50}});
    EXPECT_EQ(none.floatShare, "0.0%");
    EXPECT_EQ(none.floatWeight, 1) << "the float keeps a sliver";
    EXPECT_DOUBLE_EQ(none.held, 0);
    // A full float drops the decimal that 5.0% and 0.0% keep.
    EXPECT_EQ(capDetail(QJsonObject {{"listedShares", 10}, {"floatedShares", 10}}).floatShare, "100%");
    // The scale is logarithmic: 25,000,000,000 is 250 times 100,000,000, and its place is log 250
    // over log 1000.
    EXPECT_DOUBLE_EQ(sizeScalePlace(25000000000), std::log(250) / std::log(1000));
    EXPECT_DOUBLE_EQ(sizeScalePlace(500000000), std::log(5) / std::log(1000));
}

TEST(MarketScanRows, DeskPivotSignalAndAway)
{
    // The breakout field may name the level or just be true. A name is put in lower case; a bare
    // true leaves the level empty.
    EXPECT_EQ(deskPivotSignal(test::scanRow(R"({"breakout":"R2"})")), (PivotSignal {"breakout", "r2"}));
    EXPECT_EQ(deskPivotSignal(test::scanRow(R"({"breakout":true})")), (PivotSignal {"breakout", ""}));
    // An empty string and false both count as no signal, so the row falls through to "near", which
    // takes its level from nearestLevel.
    EXPECT_EQ(deskPivotSignal(test::scanRow(R"({"breakout":"","breakdown":false,"near":true,"nearestLevel":"PP"})")),
        (PivotSignal {"near", "pp"}));
    EXPECT_EQ(deskPivotSignal(test::scanRow(R"({"near":"yes"})")), std::nullopt);
    // The distance is a percentage of the price: (105 - 100) / 100 is 5. "R1" finds the key "r1"
    // because letter case is ignored.
    EXPECT_DOUBLE_EQ(*deskPivotAway(test::scanRow(R"({"ltp":100,"nearestLevel":"R1","levels":{"r1":105}})")), 5);
    EXPECT_FALSE(deskPivotAway(test::scanRow(R"({"ltp":0,"nearestLevel":"r1","levels":{"r1":105}})")));
}

// A row's level price and distance, as the level map reads the levels: any
// letter case, positive prices only, the later of two spellings of a level.
TEST(MarketScanRows, PivotLevelPrice_ReadsTheLevelsAsTheLevelMap)
{
    struct Case {
        const char *levels;
        const char *key;
        std::optional<double> price;
    };
    // A level that is not positive is dropped before the later spelling wins, so "pp": 0 leaves
    // the 100 of "PP" in place, while "pp": 102 replaces it.
    const Case cases[] = {
        {R"({"r1":105,"pp":100})", "r1", 105},
        {R"({"R1":105})", "r1", 105},
        {R"({"PP":100,"pp":102})", "pp", 102},
        {R"({"PP":100,"pp":0})", "pp", 100},
        {R"({"s1":-4,"pp":100})", "s1", std::nullopt},
        {R"({"pp":100})", "r1", std::nullopt},
        {R"("not levels")", "pp", std::nullopt},
    };
    for (const Case &c : cases) {
        // Both parts are put in by one arg call. The levels go in without quotes, so the last case
        // gives a string where an object belongs.
        const MarketScannerRow row = test::scanRow(
            QStringLiteral(R"({"ltp":50,"nearestLevel":"%1","levels":%2})").arg(c.key, c.levels).toUtf8().constData());
        const OrderedMembers levels = row.json.members(QLatin1String("levels"));
        EXPECT_EQ(pivotLevelPrice(levels, QString::fromLatin1(c.key)), c.price) << c.levels;
        std::optional<double> mapped;
        for (const auto &[name, price] : pivotLevelMap(levels)) {
            // The loop does not stop at a match, so a key listed twice would count with its later
            // price, the same rule the reader must follow.
            if (name == QLatin1String(c.key))
                mapped = price;
        }
        EXPECT_EQ(mapped, c.price) << c.levels << ": the level map reads the same";
        const MarketScanItem item = MarketScanItem::fromRow(MarketScannerKind::pivot, row, QDateTime());
        // A level without a price must give an invalid QVariant and not 0, which would look like a
        // real price.
        EXPECT_EQ(item.levelPrice, c.price ? QVariant(*c.price) : QVariant()) << c.levels;
        // The distance is a percentage of the row's price of 50 and has no sign: for 105 it is 55
        // / 50 * 100 = 110.
        EXPECT_EQ(item.pivotAway, c.price ? QVariant(std::abs(*c.price - 50) / 50 * 100) : QVariant()) << c.levels;
    }
}

// Rows read from the reply's text keep its order of levels: the later of two
// spellings counts, and levels of equal price stay in that order.
TEST(MarketScanRows, PivotLevels_FollowTheReplysOrder)
{
    struct Case {
        const char *row;
        const char *map;
        std::optional<double> pp;
        const char *zone;
    };
    // In the second case "PP" comes later and replaces 102 with 100, so 50 is below it. In the
    // third both levels equal the price, and r1, first in the reply, is taken as the upper one. In
    // the last "90" counts as a number and "x" does not, so 100 lies between s1 and r2.
    const Case cases[] = {
        {R"({"ltp":105,"levels":{"r1":110,"pp":100,"s1":90}})", "r1,pp,s1", 100, "between_pp_r1"},
        {R"({"ltp":50,"levels":{"pp":102,"PP":100}})", "pp", 100, "below_pp"},
        {R"({"ltp":100,"levels":{"r1":100,"pp":100}})", "r1,pp", 100, "between_pp_r1"},
        {R"({"ltp":100,"levels":{"s1":"90","pp":"x","r2":120}})", "s1,r2", std::nullopt, "between_s1_r2"},
    };
    for (const Case &c : cases) {
        // The reply is read from its bytes, because a QJsonObject sorts its keys and would lose
        // the order being checked.
        const auto read = MarketScannerResponse::read(QByteArray(R"({"results":[)") + c.row + "]}");
        // The results are used right below, so a reply that fails to read must end the test here.
        ASSERT_TRUE(read && read->results.size() == 1) << c.row;
        const MarketScannerRow &row = read->results.first();
        QStringList keys;
        for (const auto &[key, price] : pivotLevelMap(row.json.members(QLatin1String("levels"))))
            keys << key;
        EXPECT_EQ(keys.join(u','), QLatin1String(c.map)) << c.row;
        EXPECT_EQ(pivotLevelPrice(row.json.members(QLatin1String("levels")), QStringLiteral("pp")), c.pp) << c.row;
        EXPECT_EQ(pivotZoneKey(row), QLatin1String(c.zone)) << c.row;
    }
}

// The cards read an item's metrics as a role of the rows: a list of
// {label, value}, those of the item's kind.
TEST(MarketScanRows, ItemMetrics_AsTheRowsHandThem)
{
    const MarketScannerRow row = test::scanRow(R"({"symbol":"ABC","ltp":50,"nearestLevel":"pp","distancePct":0.0125,
        "levels":{"pp":52}})");
    // Rows are identified by their symbol, so a later row with the same symbol updates the first
    // one in place.
    GadgetList<MarketScanItem> rows(&MarketScanItem::symbol);
    rows.setRows({MarketScanItem::fromRow(MarketScannerKind::pivot, row, QDateTime())});
    // roleNames maps numbers to names, so the role is looked up backwards by its name and no
    // number is fixed here.
    const int role = rows.roleNames().key("metrics");
    const QVariantList metrics = rows.data(rows.index(0), role).toList();
    const QList<Metric> expected = metricsFor(MarketScannerKind::pivot, row);
    ASSERT_EQ(metrics.size(), expected.size());
    // The fixed count keeps two empty lists from passing as equal.
    ASSERT_EQ(metrics.size(), 3);
    for (qsizetype i = 0; i < metrics.size(); ++i) {
        const QVariantMap metric = metrics[i].toMap();
        EXPECT_EQ(metric.value("label").toString(), expected[i].label);
        EXPECT_EQ(metric.value("value").toString(), expected[i].value);
    }

    // Keeps the roles of each dataChanged, since views refresh only the roles that are named.
    QList<QList<int>> changes;
    QObject::connect(&rows, &QAbstractItemModel::dataChanged,
        [&](const QModelIndex &, const QModelIndex &, const QList<int> &roles) { changes.append(roles); });
    // Only the last price differs, 51 for 50. The metrics are derived from the row, so their role
    // must be announced as well.
    rows.setRows({MarketScanItem::fromRow(MarketScannerKind::pivot,
        test::scanRow(R"({"symbol":"ABC","ltp":51,"nearestLevel":"pp","distancePct":0.0125,"levels":{"pp":52}})"),
        QDateTime())});
    ASSERT_EQ(changes.size(), 1);
    EXPECT_TRUE(changes.first().contains(role)) << "a changed row's metrics change with it";
}

TEST(MarketScanRows, DeskSrNear_PicksTheSideAndZone)
{
    // Builds a row with the zones asked for and returns the chosen side followed by the low end of
    // its zone, or "-" when there is none.
    const auto near = [&](const QString &kind, bool withSupport, bool withResistance) {
        QString json = QStringLiteral(R"({"kind":"%1")").arg(kind);
        if (withSupport)
            json += QStringLiteral(R"(,"supportZone":{"low":95,"high":98,"distancePct":2})");
        if (withResistance)
            json += QStringLiteral(R"(,"resistanceZone":{"low":104,"high":106,"distancePct":2})");
        const SrNear found = deskSrNear(MarketScannerRow(QJsonDocument::fromJson((json + "}").toUtf8()).object()));
        return QString(found.support ? "support" : "resistance")
            + (found.zone ? QString::number(found.zone->low) : "-");
    };
    // The row says support but has only a resistance zone: the zone that exists outweighs the
    // stated side.
    EXPECT_EQ(near("support", false, true), "resistance104");
    EXPECT_EQ(near("resistance", true, false), "support95");
    EXPECT_EQ(near("resistance", false, false), "resistance-");
    EXPECT_EQ(near("both", true, true), "support95") << "support on equal distances";
    EXPECT_EQ(near("both", false, true), "resistance104");
    // With no zone to decide between them, "both" ends up as resistance.
    EXPECT_EQ(near("both", false, false), "resistance-");
}

TEST(MarketScanRows, DeskLadder_SortsByPrice_AndPlacesTheLastPrice)
{
    // The levels are out of price order on purpose, and each distancePct disagrees with the
    // distance from the price of 100 used below.
    const QJsonObject detail = QJsonDocument::fromJson(R"({"ladder":[
        {"kind":"resistance","price":110,"distancePct":0.01,"touches":3},
        {"kind":"support","price":95,"distancePct":0.02,"origin":"anchor","anchorType":"week52Low"},
        {"kind":"resistance","price":120,"distancePct":0.03,"touches":1}]})")
                                   .object();
    const QList<DeskLevel> levels = deskSrLevels(detail);
    QStringList labels;
    for (const DeskLevel &level : levels)
        labels << level.label + QLatin1Char(':') + level.note;
    // Resistances and supports are numbered separately, in the order they arrive: 110 is R1 and
    // 120 is R2 although a support stands between them.
    EXPECT_EQ(labels, (QStringList {"R1:3 touches", "S1:52W low", "R2:1 touch"}));

    const auto ladder = deskLadderRows(levels, 100, QStringLiteral("R1"));
    QStringList order;
    for (const DeskLadderRow &row : ladder)
        order << row.label + (row.marked ? QStringLiteral("*") : QString());
    // Sorted from the highest price down, with the last price of 100 set between R1 at 110 and S1
    // at 95.
    EXPECT_EQ(order, (QStringList {"R2", "R1*", "LTP", "S1"}));
    // On the marked level "Nearest" takes the place of "3 touches".
    EXPECT_EQ(ladder.at(1).note, "Nearest");
    // Worked out from the prices, (120 - 100) / 100, and not from the 0.03 in the reply.
    EXPECT_EQ(ladder.at(0).distance, "+20.00%");
    const auto above = deskLadderRows({{"R1", 110, "loss", {}}}, 100, {});
    EXPECT_EQ(above.last().label, "LTP") << "every level above: the price comes last";
    // Without a price there is no LTP row, and the distances stay empty.
    const auto noPrice = deskLadderRows(levels, 0, {});
    EXPECT_EQ(noPrice.size(), 3);
    EXPECT_EQ(noPrice.at(0).distance, "");
}

TEST(MarketScanRows, DeskTitlesSummariesAndEmptyActions)
{
    // One query is reused for several kinds. Fields set for an earlier title stay set, and each
    // title reads only those of its own kind.
    MarketScannerQuery query;
    EXPECT_EQ(deskTitle(MarketScannerKind::supportResistance, query, 0), "0 stocks near support or resistance");
    query.type = QStringLiteral("support");
    EXPECT_EQ(deskTitle(MarketScannerKind::supportResistance, query, 1), "1 stock near support");
    query.levels = {0.618};
    EXPECT_EQ(deskTitle(MarketScannerKind::fibonacci, query, 3), "3 stocks at 0.618");
    // The tiers are given as mid, high, but the title names them from large to small.
    query.tiers = {QStringLiteral("mid"), QStringLiteral("high")};
    EXPECT_EQ(deskTitle(MarketScannerKind::capitalization, query, 12), "12 large and medium companies");
    query.tiers = {QStringLiteral("low")};
    EXPECT_EQ(deskTitle(MarketScannerKind::capitalization, query, 1), "1 small company");
    // All three tiers together restrict nothing, so the title names no size.
    query.tiers = {QStringLiteral("low"), QStringLiteral("mid"), QStringLiteral("high")};
    EXPECT_EQ(deskTitle(MarketScannerKind::capitalization, query, 1), "1 company");
    query.signal = QStringLiteral("breakout");
    EXPECT_EQ(deskTitle(MarketScannerKind::pivot, query, 1), "1 breakout");
    query.signal = QStringLiteral("near");
    EXPECT_EQ(deskTitle(MarketScannerKind::pivot, query, 4), "4 stocks near a level");

    MarketScannerQuery fib;
    fib.swingSize = QStringLiteral("min20");
    EXPECT_EQ(deskDetail(MarketScannerKind::fibonacci, fib), "3 months · 20%+ move · ±0.5%");
    EXPECT_EQ(deskDetail(MarketScannerKind::pivot, {}), "Standard · ±1%");
    EXPECT_EQ(deskDetail(MarketScannerKind::supportResistance, {}), "2+ touches · strength 3+");
    EXPECT_EQ(deskDetail(MarketScannerKind::capitalization, {}), std::nullopt);

    MarketScannerQuery band;
    // An untouched band is offered a wider one. Once it already runs from 0 to 8 that would change
    // nothing, so the action becomes a reset.
    EXPECT_EQ(deskEmptyAction(MarketScannerKind::supportResistance, band), (EmptyAction {"Up to 8%", "wideBand"}));
    band.nearMinPct = 0;
    band.nearMaxPct = 8;
    EXPECT_EQ(deskEmptyAction(MarketScannerKind::supportResistance, band).command, "reset");
    MarketScannerQuery pivot;
    pivot.signal = QStringLiteral("near");
    // With a single level chosen, going back to all levels is offered first.
    pivot.pivotLevel = QStringLiteral("r1");
    EXPECT_EQ(deskEmptyAction(MarketScannerKind::pivot, pivot).label, "All levels");
    EXPECT_EQ(deskEmptyAction(MarketScannerKind::fibonacci, fib).label, "Any move");

    MarketScannerQuery tuned;
    // Differs from the default only by a rounding-sized amount and must not count, which leaves
    // the lookback and the swing size: 2.
    tuned.tolerance = 0.0050000001;
    tuned.lookback = QStringLiteral("6M");
    tuned.swingSize = QStringLiteral("min20");
    EXPECT_EQ(fineTuneCount(MarketScannerKind::fibonacci, tuned, {}), 2);
    tuned.minTouches = 3;
    // The changed Fibonacci fields are still set but do not count for this kind; only the touches
    // do.
    EXPECT_EQ(fineTuneCount(MarketScannerKind::supportResistance, tuned, {}), 1);
}

TEST(MarketLevelPainting, PreviewGeometry)
{
    // With a height of 96 the step is (96 - 12) / 6 = 14, so the breakout marker ends at 6 + 8.4 =
    // 14.4 and the breakdown marker mirrors it at 81.6.
    const double h = 96;
    const double step = (h - 12) / 6;
    EXPECT_DOUBLE_EQ(levelpaint::pivotMarkerY(h, QStringLiteral("breakout"), 1), 6 + 0.6 * step);
    EXPECT_DOUBLE_EQ(levelpaint::pivotMarkerY(h, QStringLiteral("breakdown"), 1), h - 6 - 0.6 * step);
    EXPECT_DOUBLE_EQ(levelpaint::pivotMarkerY(h, QString(), 0.5), h / 2) << "no signal stays on PP";
    // A level is strongest at the marker, 0.85, and fades to 0.18 at the far end of the picture.
    EXPECT_DOUBLE_EQ(levelpaint::pivotLevelStrength(6, 6, h), 0.85);
    EXPECT_DOUBLE_EQ(levelpaint::pivotLevelStrength(6, h - 6, h), 0.18);
    EXPECT_DOUBLE_EQ(levelpaint::srBandFraction(0.01), 0.08);
    EXPECT_DOUBLE_EQ(levelpaint::srBandFraction(0.005), 0.06);
    // The band does not grow in step with its input: ten times 0.01 gives only five times 0.08.
    EXPECT_DOUBLE_EQ(levelpaint::srBandFraction(0.1), 0.4);
    EXPECT_DOUBLE_EQ(levelpaint::fibLineY(1.0, 1.0, h, 1), h - 8);
    // Avoids a division by zero; the line lands at 8 + 0.5 * 80 = 48.
    EXPECT_DOUBLE_EQ(levelpaint::fibLineY(0.5, 0, h, 1), 8 + 0.5 * (h - 16)) << "a largest ratio of 0 reads as 1";

    // The unknown tier and the second "high" are left out, so the counts add up to 10. Of the
    // width of 108, 100 is shared out, which gives the first tier 2 / 10 of it, or 20. The empty
    // tier keeps its place with no width and adds no gap, so the third starts at 20 + 4 = 24.
    const auto segments = levelpaint::tierSegments(
        {{"high", 2}, {"mid", 0}, {"low", 8}, {"other", 50}, {"high", 2}}, {QStringLiteral("low")}, 108, 1);
    ASSERT_EQ(segments.size(), 3);
    EXPECT_DOUBLE_EQ(segments.at(0).width, 20);
    EXPECT_DOUBLE_EQ(segments.at(1).width, 0);
    EXPECT_DOUBLE_EQ(segments.at(2).x, 24);
    EXPECT_TRUE(segments.at(2).highlighted);
    // With no known tier there is nothing to share out, so the list is empty.
    EXPECT_TRUE(levelpaint::tierSegments({{"other", 3}}, {}, 100, 1).isEmpty());
}

} // namespace
