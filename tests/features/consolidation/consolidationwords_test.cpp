/*
 * Pins the wording and number formats the consolidation desk shows, and the rule for which table
 * columns fit a width. The functions under test take plain values, rows or queries and return text
 * or small lists, so no notifier, server or event loop is involved. Unknown keys and values off
 * the menu are part of the contract: they must come out readable, not empty.
 */
#include "features/consolidation/consolidationwords.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Text that does not parse gives a row without fields, the same as "{}", so a typo here looks like
// missing data.
ConsolidationRow wordsRow(const char *json)
{
    return ConsolidationRow(QJsonDocument::fromJson(QByteArray(json)).object());
}

TEST(ConsolidationWords, BandsAndTiers)
{
    // A key outside the three bands comes back unchanged as label and word, but has no sentence;
    // consolidationMeaning() relies on that empty sentence.
    struct Band {
        const char *key, *label, *word;
        bool sentence;
    } const bands[] = {
        {"lowerBand", "Near floor", "Floor", true},
        {"midBand", "Centred", "Middle", true},
        {"upperBand", "Near ceiling", "Ceiling", true},
        {"sideways", "sideways", "sideways", false},
    };
    for (const Band &b : bands) {
        EXPECT_EQ(consolidationBandLabel(b.key), QString::fromUtf8(b.label)) << b.key;
        EXPECT_EQ(consolidationBandWord(b.key), QString::fromUtf8(b.word)) << b.key;
        EXPECT_EQ(!consolidationBandSentence(b.key).isEmpty(), b.sentence) << b.key;
    }
    // Both limits belong to the better tier: 80 is still tight and 60 still good, while 79 and 59
    // fall one step lower.
    struct Tier {
        qint64 score;
        CoilTier tier;
        const char *word;
    } const tiers[] = {
        {100, CoilTier::tight, "Tight"},
        {80, CoilTier::tight, "Tight"},
        {79, CoilTier::good, "Good"},
        {60, CoilTier::good, "Good"},
        {59, CoilTier::loose, "Loose"},
        {0, CoilTier::loose, "Loose"},
    };
    for (const Tier &t : tiers) {
        EXPECT_EQ(coilTier(t.score), t.tier) << t.score;
        EXPECT_EQ(coilTierWord(coilTier(t.score)), QString::fromUtf8(t.word)) << t.score;
    }
}

TEST(ConsolidationWords, FilterFacesReadValuesOffTheMenuToo)
{
    // Menu values get a name and others are spelled out: 8.0 reads "Within 8%" and 30 reads "30
    // days". 4.6 still counts as the 5 percent entry. A sort has a short face and a longer label,
    // as "Position" and "Position in box", and a length has a tab form such as 2M for 45 or 12d
    // for 12.
    struct Case {
        QString face, expected;
    } const cases[] = {
        {consolidationTightFace(5.0), "Very tight"},
        {consolidationTightFace(15.0), "Tight"},
        {consolidationTightFace(20.0), "Loose"},
        {consolidationTightFace(30.0), "Very loose"},
        {consolidationTightFace(8.0), "Within 8%"},
        {consolidationTightFace(4.6), "Very tight"},
        {consolidationLengthFace(10), "2 weeks"},
        {consolidationLengthFace(75), "3 months"},
        {consolidationLengthFace(30), "30 days"},
        {consolidationSortFace("indecision"), "Quietest"},
        {consolidationSortFace("position"), "Position"},
        {consolidationSortFace("ltp"), "ltp"},
        {consolidationSortLabel("score"), "Best coils"},
        {consolidationSortLabel("width"), "Tightest range"},
        {consolidationSortLabel("position"), "Position in box"},
        {consolidationLengthTab(45), "2M"},
        {consolidationLengthTab(12), "12d"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.face, c.expected);
}

TEST(ConsolidationWords, OverviewCountsAndTitles)
{
    // The loading flag matters only while there is no count. Once a count is known it decides the
    // title, so a rescan does not blank the heading.
    EXPECT_EQ(consolidationOverviewTitle(true, std::nullopt), u"Finding quiet stocks\u2026");
    EXPECT_EQ(consolidationOverviewTitle(true, 12), u"12 stocks are coiling right now") << "old rows under a rescan";
    EXPECT_EQ(consolidationOverviewTitle(false, 1), u"1 stock is coiling right now");
    EXPECT_EQ(consolidationOverviewTitle(false, 0), u"No quiet stocks right now");
    EXPECT_EQ(consolidationOverviewTitle(false, std::nullopt), u"No quiet stocks right now");
    // The band label is put in lower case to sit inside the sentence, and one stock takes the
    // singular.
    EXPECT_EQ(consolidationDeskTitle(1, "midBand"), u"1 stock coiling centred");
    EXPECT_EQ(consolidationDeskTitle(4, "upperBand"), u"4 stocks coiling near ceiling");
    EXPECT_EQ(consolidationEmptyTitle("midBand"), u"0 stocks centred");
}

TEST(ConsolidationWords, Meaning_BandSentenceThenTheFigures)
{
    // The percentages are rounded to whole numbers: 4.6 gives 5, 3.5 gives 4 and 1.2 gives 1. The
    // leading blank belongs to the figures, because the band sentence is put in front without a
    // separator.
    const QString figures = QStringLiteral(
        " It has held 12 quiet candles inside a 5% range, about 4% from the top and 1% from the bottom.");
    const char *const box = R"("indecisionBars": 12, "widthPct": 4.6, "distanceToBreakoutPct": 3.5,
        "distanceToBreakdownPct": 1.2)";
    EXPECT_EQ(consolidationMeaning(wordsRow(QByteArray("{\"position\": \"lowerBand\", ").append(box).append('}'))),
        consolidationBandSentence("lowerBand") + figures);
    EXPECT_EQ(
        consolidationMeaning(wordsRow(QByteArray("{\"position\": \"sideways\", ").append(box).append('}'))), figures)
        << "an unknown band leaves the figures alone, leading blank included";
}

TEST(ConsolidationWords, DeskSummary_NamesTheSectorShort)
{
    const QList<ScanSector> sectors {{"banks", "Commercial Banks"}, {"hydro", "Hydro Power"}};
    // "Commercial Banks" is shortened to "Banks", and a slug missing from the sector list is shown
    // as it stands. Windows of 10, 20 and 75 read 2W, 1M and 3M, while 30 has no such name and
    // reads 30d.
    struct Case {
        std::optional<QString> sector;
        qint64 window;
        double width;
        const char *summary;
    } const cases[] = {
        {std::nullopt, 20, 5.0, "1M box within 5%"},
        {std::nullopt, 30, 5.0, "30d box within 5%"},
        {QStringLiteral("banks"), 10, 15.0, "Banks, 2W box within 15%"},
        {QStringLiteral("gone"), 75, 30.0, "gone, 3M box within 30%"},
    };
    for (const Case &c : cases) {
        ConsolidationQuery query = ConsolidationQuery::builtIn();
        query.filters.sector = c.sector;
        query.window = c.window;
        query.maxWidthPct = c.width;
        EXPECT_EQ(consolidationSummary(query, sectors), QString::fromUtf8(c.summary));
    }
    // The lookup accepts the display name or the slug. No match gives nullopt instead of an empty
    // slug, so callers can tell that there is nothing to filter by.
    EXPECT_EQ(consolidationSlugOf(sectors, "Hydro Power"), QStringLiteral("hydro"));
    EXPECT_EQ(consolidationSlugOf(sectors, "banks"), QStringLiteral("banks")) << "a slug names its sector too";
    EXPECT_EQ(consolidationSlugOf(sectors, "Finance"), std::nullopt);
}

TEST(ConsolidationWords, DeskColumns_DropTheHighestPriorityFirst)
{
    // Fixed widths add to 964; the stock column wants 190 and the table 26 more.
    struct Case {
        // 964 + 190 + 26 is 1180, so all eleven columns just fit there and one pixel less drops
        // "since". At 1000 "box" goes while "quietDays" to its right stays: columns leave by
        // priority, not from the right, and the rest keep their order.
        double width;
        QStringList ids;
    } const cases[] = {
        {1180,
            {"stock", "ltp", "change", "coil", "inBox", "toCeiling", "toFloor", "range", "box", "quietDays", "since"}},
        {1179, {"stock", "ltp", "change", "coil", "inBox", "toCeiling", "toFloor", "range", "box", "quietDays"}},
        {1000, {"stock", "ltp", "change", "coil", "inBox", "toCeiling", "toFloor", "range", "quietDays"}},
        {700, {"stock", "ltp", "change", "coil", "inBox", "toCeiling"}},
        {300, {"stock", "ltp", "coil"}},
    };
    for (const Case &c : cases) {
        QStringList ids;
        for (const ConsolidationColumn &column : consolidationFittedColumns(c.width))
            ids << column.id;
        EXPECT_EQ(ids, c.ids) << c.width;
    }
}

TEST(ConsolidationWords, InspectorFacts)
{
    // The current time is passed in, so the result does not depend on the day the test runs.
    const QDateTime now(QDate(2025, 6, 1), QTime(12, 0));
    const QList<ConsolidationFact> full
        = consolidationFacts(wordsRow(R"({"score": 84, "widthPct": 4.25, "indecisionBars": 12, "indecisionRatio": 0.6,
            "distanceToBreakoutPct": 3.46, "distanceToBreakdownPct": 1.04, "fromDate": "2025-03-05"})"),
            now);
    // Figures keep one decimal, so 4.25 shows as 4.3 and 3.46 as 3.5. Both distances arrive as
    // positive numbers; the floor gets its minus sign here, turning 1.04 into -1.0%. The third
    // member names the tone of the value and is empty for plain ones.
    EXPECT_EQ(full,
        (QList<ConsolidationFact> {{"Score", "84", "tier"}, {"Range", "4.3%", ""}, {"Quiet days", "12  60%", ""},
            {"To ceiling", "+3.5%", "gain"}, {"To floor", "-1.0%", "loss"}, {"Since", "Mar 5", ""}}));
    const QList<ConsolidationFact> bare = consolidationFacts(wordsRow("{}"), now);
    // Has to stop the test on a mismatch, because the lines below index into the list.
    ASSERT_EQ(bare.size(), 5) << "no first day, no Since";
    EXPECT_EQ(bare[3].value, u"+0.0%") << "a missing distance reads 0, not a dash";
    EXPECT_EQ(bare[2].value, u"0  0%");
}

} // namespace
