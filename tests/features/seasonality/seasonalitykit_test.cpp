/*
 * Pins the wording, rounding and tones used to present seasonality figures. The functions under
 * test are free ones: each takes numbers, a grade, a text or a parsed month and returns text, a
 * tone name, a count, an intensity or a flag. Many cases sit right at a boundary, since that is
 * where a changed comparison or rounding would show.
 */
#include "features/seasonality/seasonalitykit.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

SeasonalMonth kitMonth(const char *text)
{
    return SeasonalMonth(QJsonDocument::fromJson(QByteArray(text)).object());
}

TEST(SeasonalityKit, Percentages_RoundHalvesAwayAndKeepANegativeZero)
{
    // Halves go away from zero, so 0.25 gives 0.3 and -0.25 gives -0.3. The minus outlives the
    // rounding: -0.04 becomes -0.0%, while an exact 0 has neither sign. A missing value is two
    // hyphens, not a zero.
    const struct {
        std::optional<double> value;
        QString signedText, plain0, plain1;
    } cases[] = {
        {std::nullopt, "--", "--", "--"},
        {2.345, "+2.3%", "2%", "2.3%"},
        {0, "0.0%", "0%", "0.0%"},
        {-0.04, "-0.0%", "-0%", "-0.0%"},
        {12, "+12.0%", "12%", "12.0%"},
        {0.25, "+0.3%", "0%", "0.3%"},
        {-0.25, "-0.3%", "-0%", "-0.3%"},
        {73.6, "+73.6%", "74%", "73.6%"},
        {-5, "-5.0%", "-5%", "-5.0%"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value ? *c.value : -999);
        EXPECT_EQ(seasonPctSigned(c.value), c.signedText);
        EXPECT_EQ(seasonPctPlain(c.value), c.plain0);
        EXPECT_EQ(seasonPctPlain(c.value, 1), c.plain1);
    }
}

TEST(SeasonalityKit, Tones_OfMovesAndGrades)
{
    EXPECT_EQ(seasonPctTone(0.01), "gain");
    EXPECT_EQ(seasonPctTone(-0.01), "loss");
    EXPECT_EQ(seasonPctTone(0.0), "tertiary");
    EXPECT_EQ(seasonPctTone(std::nullopt), "tertiary");
    EXPECT_EQ(seasonReliabilityTone(SeasonalReliability::strong), "brand");
    EXPECT_EQ(seasonReliabilityTone(SeasonalReliability::moderate), "amber");
    EXPECT_EQ(seasonReliabilityTone(SeasonalReliability::weak), "tertiary");
    EXPECT_EQ(seasonBadgeLabel(SeasonalReliability::insufficient, 3), QString::fromUtf8("Not enough data · 3y"));
    EXPECT_EQ(seasonBadgeLabel(SeasonalReliability::moderate, 11), QString::fromUtf8("Moderate · 11y"));
}

TEST(SeasonalityKit, PlainText_TurnsDashesIntoCommasAndHyphens)
{
    // A dash between spaces joins clauses and becomes a comma; one between digits marks a range
    // and becomes a hyphen. Doubled commas and runs of spaces shrink to one, and outer spaces go.
    const struct {
        QString in, out;
    } cases[] = {
        {QString::fromUtf8("Banks rose — then fell – then rose"), "Banks rose, then fell, then rose"},
        {QString::fromUtf8("BS 2070–2075"), "BS 2070-2075"},
        {"one,  , two", "one, two"},
        {"  a   b  ", "a b"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plainSeasonText(c.in), c.out) << c.in.toStdString();
}

TEST(SeasonalityKit, UpYears_AndTheSheetsReading)
{
    // The count is years times hit rate, halves up and at most the years: 8 at 56.25% is 4.5, so
    // 5; 8 at 120% would be 9.6 and stops at 8.
    const struct {
        qint64 years;
        std::optional<double> hit;
        qint64 ups;
    } cases[] = {{8, 62.5, 5}, {8, 56.25, 5}, {8, 120, 8}, {0, 50, 0}, {10, std::nullopt, 0}, {10, 65, 7}};
    for (const auto &c : cases)
        EXPECT_EQ(seasonUpYears(c.years, c.hit), c.ups) << c.years << " at " << c.hit.value_or(-1);

    EXPECT_EQ(seasonReading(kitMonth(R"({"years":10,"hitRatePct":65,"reliability":"weak"})")),
        "Of the last 10 years, this month finished higher in 7 of them. That is close to what a coin flip would give "
        "over so few years, so do not trade on it.");
    EXPECT_EQ(seasonReading(kitMonth(R"({"years":12,"hitRatePct":75,"reliability":"moderate"})")),
        "Of the last 12 years, this month finished higher in 9 of them. The result holds up better than most, but 12 "
        "years is still a small sample.");
    EXPECT_TRUE(seasonReading(kitMonth("{}")).startsWith("Of the last 0 years, this month finished higher in 0 of"));
}

TEST(SeasonalityKit, SwingWords_CompareTheSpreadWithTheHeadline)
{
    // The sign of the headline does not matter: 3.0 against -2.0 is 1.5 times and still
    // comparable, 3.1 is 1.55 times and much larger. A zero or missing headline allows no ratio
    // and gets the strongest words.
    const struct {
        const char *json;
        const char *words;
    } cases[] = {
        {R"({"avgPct":0,"stdevPct":1.2})", "far larger than"},
        {R"({"avgPct":-2.0,"stdevPct":3.0})", "comparable to"},
        {R"({"avgPct":-2.0,"stdevPct":3.1})", "much larger than"},
        {R"({"stdevPct":3.1})", "far larger than"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(seasonSwingWords(kitMonth(c.json)), c.words) << c.json;
}

TEST(SeasonalityKit, Heat_IntensityAndTheWhiteTextLine)
{
    EXPECT_EQ(seasonHeatIntensity(-4.5, 4.5), 1.0);
    EXPECT_EQ(seasonHeatIntensity(std::nullopt, 4.5), 0.0);
    EXPECT_EQ(seasonHeatIntensity(9, 4.5), 1.0);
    EXPECT_FALSE(seasonHeatTextWhite(0.45, 1.0)) << "exactly 0.45 of the scale keeps the secondary colour";
    EXPECT_TRUE(seasonHeatTextWhite(0.4501, 1.0));
    // 2.7 of 6.0 is 0.45 again, so the line goes by the share of the scale, not by the move
    // itself.
    EXPECT_FALSE(seasonHeatTextWhite(2.7, 6.0));
    EXPECT_TRUE(seasonHeatTextWhite(-4.5, 4.5));
}

// The wheel, the bars and both heatmaps label months with one rule: twelve
// months, twelve labels, whichever spelling the server sends.
TEST(SeasonalityKit, ShortMonth_NoTwoMonthsReadAlike)
{
    // The first three letters do for every month but two: Ashadh and Ashwin would both be Ash, so
    // they become Asa and Asw.
    const QStringList year {"Baisakh", "Jestha", "Ashadh", "Shrawan", "Bhadra", "Ashwin", "Kartik", "Mangsir", "Poush",
        "Magh", "Falgun", "Chaitra"};
    QStringList labels;
    for (const QString &name : year)
        labels.append(seasonShortMonth(name));
    EXPECT_EQ(
        labels, QStringList({"Bai", "Jes", "Asa", "Shr", "Bha", "Asw", "Kar", "Man", "Pou", "Mag", "Fal", "Cha"}));

    // Other spellings of those two reach the same labels whatever their capitals, where plain
    // cutting would give Aso for Asoj. A name of three letters or fewer stays whole.
    const struct {
        QString name, label;
    } spellings[] = {{"Asar", "Asa"}, {"ASAD", "Asa"}, {"ashadh", "Asa"}, {"Asoj", "Asw"}, {"Aswin", "Asw"},
        {"ASHWIN", "Asw"}, {"Pus", "Pus"}, {"Ma", "Ma"}, {"", ""}};
    for (const auto &c : spellings)
        EXPECT_EQ(seasonShortMonth(c.name), c.label) << c.name.toStdString();
}

} // namespace
