/*
 * Checks what a strong-trend row makes of its JSON: swing labels, run lengths, last prices and the
 * distance to a swing. It also checks how sector counts become a short ranking. The row tests feed
 * raw JSON text through strongRowOf and compare the readings. The ranking test builds its sector
 * lists directly, as it needs no row.
 */
#include "features/strong_trend/strongnotifier.h"
#include "features/strong_trend/strongrows.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Text that does not parse gives an empty object here, so a typo in a raw string shows up as a row
// without keys and not as a parse error.
StrongRow strongRowOf(const char *text)
{
    return StrongRow(QJsonDocument::fromJson(QByteArray(text)).object());
}

// Joined with single spaces so that a whole sequence compares as one string. An empty sequence
// gives an empty string.
QString labelsOf(const QList<StrongSwingLabel> &sequence)
{
    QStringList labels;
    for (const StrongSwingLabel &label : sequence)
        labels << label.label;
    return labels.join(u' ');
}

// The first pivot of a kind is a bare H or L. Later ones are compared with the one before of the
// same kind, in date order. In the first case the highs 100, 110, 105 and the lows 90, 95
// interleave as 100 H, 90 L, 110 HH, 95 HL, 105 LH.
TEST(StrongSwingSequence, LabelsEachPivotAgainstTheLastOfItsKind)
{
    struct Case {
        const char *what;
        const char *row;
        const char *labels;
    } const cases[] = {
        {"highs and lows interleave by date",
            R"({"highRun": [{"date": "2025-03-01", "price": 100}, {"date": "2025-03-03", "price": 110},
                            {"date": "2025-03-05", "price": 105}],
                "lowRun": [{"date": "2025-03-02", "price": 90}, {"date": "2025-03-04", "price": 95}]})",
            "H L HH HL LH"},
        {"equal prices count as higher", R"({"highRun": [{"date": "2025-03-01", "price": 120},
                {"date": "2025-03-08", "price": 120}], "lowRun": [{"date": "2025-03-02", "price": 80},
                {"date": "2025-03-09", "price": 80}]})",
            "H L HH HL"},
        {"a high without a price reads 0", R"({"highRun": [{"date": "2025-03-01", "price": 50},
                {"date": "2025-03-02"}]})",
            "H LH"},
        {"a high and a low on one day: the high first", R"({"lowRun": [{"date": "2025-03-04", "price": 10}],
                "highRun": [{"date": "2025-03-04", "price": 20}]})",
            "H L"},
        {"a down run", R"({"highRun": [{"date": "2025-01-10", "price": 300}, {"date": "2025-02-10", "price": 280}],
                "lowRun": [{"date": "2025-01-20", "price": 250}, {"date": "2025-02-20", "price": 230}]})",
            "H L LH LL"},
        {"sorted by date, not array order", R"({"highRun": [{"date": "2025-03-09", "price": 130},
                {"date": "2025-03-01", "price": 100}]})",
            "H HH"},
        {"date-times and days mix", R"({"highRun": [{"date": "2025-03-03T10:00:00", "price": 10}],
                "lowRun": [{"date": "2025-03-02", "price": 5}, {"date": "2025-03-04", "price": 4}]})",
            "L H LL"},
        {"an unreadable day keeps its place", R"({"highRun": [{"date": "2025-03-09", "price": 1},
                {"date": "soon", "price": 2}, {"date": "2025-03-01", "price": 3}]})",
            "H HH HH"},
        {"runs that are no lists", R"({"highRun": {"date": "2025-03-01"}, "lowRun": "none"})", ""},
    };
    // In the unreadable-day case the prices stay in array order, 1, 2, 3, which gives H HH HH.
    // Moving 1 March to the front would give 3, 1, 2 and so H LH HH.
    for (const Case &c : cases)
        EXPECT_EQ(labelsOf(strongRowOf(c.row).swingSequence()), QString::fromLatin1(c.labels)) << c.what;

    const QList<StrongSwingLabel> sequence = strongRowOf(cases[0].row).swingSequence();
    // Stops the test here on a wrong size, as the lines below index up to 4.
    ASSERT_EQ(sequence.size(), 5);
    EXPECT_EQ(sequence[3], (StrongSwingLabel {"HL", "2025-03-04", 95})) << "each label keeps its pivot's day and price";
    EXPECT_EQ(sequence[4].tone(), StrongSwingTone::fall);
    EXPECT_EQ(sequence[2].tone(), StrongSwingTone::rise);
    EXPECT_EQ(sequence[0].tone(), StrongSwingTone::first);
}

TEST(StrongRow, RunReadings)
{
    // The trend picks the counters: an up row reads the rising ones, so fallingHighs 9 must not
    // show. Numbers sent as text, such as "2" and "90.5", still count.
    const StrongRow up = strongRowOf(R"({"trend": "strongUptrend", "risingHighs": 3, "risingLows": "2",
        "fallingHighs": 9, "highRun": [{"date": "2025-03-09", "price": 130}, {"date": "2025-03-01", "price": 100}],
        "lowRun": [{"date": "2025-03-02", "price": "90.5"}], "distanceToLastLowPct": -0.37})");
    EXPECT_TRUE(up.isUp());
    EXPECT_EQ(up.highRunLength(), 3);
    EXPECT_EQ(up.lowRunLength(), 2);
    // Three rises link four highs, so the count is the run length plus one.
    EXPECT_EQ(up.highCount(), 4);
    EXPECT_EQ(up.lastHighPrice(), 100) << "the last pivot of the array, not the latest day";
    EXPECT_EQ(up.lastLowPrice(), 90.5);
    EXPECT_EQ(up.distanceToLastHighPct(), std::nullopt);

    // Without a trend the row takes the falling side, so risingHighs 7 is ignored.
    const StrongRow bare = strongRowOf(R"({"fallingHighs": 4, "fallingLows": 1, "risingHighs": 7})");
    EXPECT_FALSE(bare.isUp()) << "no trend is not up";
    EXPECT_EQ(bare.highRunLength(), 4) << "the falling counters";
    EXPECT_EQ(bare.lowRunLength(), 1);
    EXPECT_TRUE(bare.highRun().isEmpty());
    EXPECT_EQ(bare.lastHighPrice(), std::nullopt);
    EXPECT_EQ(bare.lastLowPrice(), std::nullopt);
    EXPECT_EQ(bare.lastHighValue(), QVariant()) << "QML reads none as undefined";
    // A missing price or move reads as 0, while a missing last price or distance stays empty. A
    // caller cannot tell a missing ltp from a real 0.
    EXPECT_EQ(bare.ltp(), 0);
    EXPECT_EQ(bare.highRunMovePct(), 0);
}

TEST(StrongRow, ProximityDistance_BelongsToItsSwing)
{
    // The two distances differ in sign and size, so a kind matched to the wrong swing fails. The
    // sign is kept.
    const StrongRow row = strongRowOf(R"({"distanceToLastHighPct": 1.5, "distanceToLastLowPct": -0.37})");
    struct Case {
        std::optional<QString> kind;
        std::optional<double> distance;
    } const cases[] = {
        {"nearHH", 1.5},
        {"nearLH", 1.5},
        {"nearHL", -0.37},
        {"nearLL", -0.37},
        {"nearTop", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(strongProximityDistance(row, c.kind), c.distance) << c.kind.value_or("none").toStdString();
    // A known kind still has no distance when the row carries none.
    EXPECT_EQ(strongProximityDistance(strongRowOf("{}"), QStringLiteral("nearHH")), std::nullopt);
}

TEST(StrongSectorRanking, SixLargestNonEmptySectorsMatchedToTheDiscovery)
{
    // The third sector's slug equals a reply name while its display name does not, so it can match
    // by slug alone.
    const QList<ScanSector> sectors {{"hydro", "Hydropower"}, {"banks", "Commercial Banks"}, {"Finance", "Fin"}};
    // Ranked by the sum of both counts: Hydropower 5, Commercial Banks and Finance 2, then Hotels,
    // A, B and C with 1. C is seventh and falls off, and Empty with 0 is dropped.
    const QList<SectorMomentum> bySector {{"Hotels", 1, 0}, {"Hydropower", 2, 3}, {"Empty", 0, 0},
        {"Commercial Banks", 0, 2}, {"Finance", 1, 1}, {"A", 1, 0}, {"B", 0, 1}, {"C", 1, 0}};
    const QList<StrongSectorRank> ranking = strongSectorRanking(bySector, sectors);
    QStringList names;
    for (const StrongSectorRank &rank : ranking)
        names << rank.counts.sector;
    EXPECT_EQ(names, (QStringList {"Hydropower", "Commercial Banks", "Finance", "Hotels", "A", "B"}))
        << "largest first, ties in reply order, empty ones never, six at most";
    EXPECT_EQ(ranking[0].slug, QStringLiteral("hydro")) << "by display name";
    EXPECT_EQ(ranking[2].slug, QStringLiteral("Finance")) << "by slug";
    EXPECT_EQ(ranking[3].slug, std::nullopt) << "no such sector: not choosable";
}

} // namespace
