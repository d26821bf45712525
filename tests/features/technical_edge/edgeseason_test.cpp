/*
 * Builds a SeasonalityBrief from JSON and checks the map that edgeSeasonality makes of it. The
 * tests follow the card from whether it shows at all, through the choice between average and
 * median as headline, to the date, hit rate, caution note and best month. Missing fields get as
 * much attention as present ones, because several still produce visible text.
 */
#include "features/technical_edge/edgeseason.h"
#include "market/models/seasonalitybrief.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

QVariantMap briefOf(const char *json)
{
    return edgeSeasonality(SeasonalityBrief(QJsonDocument::fromJson(QByteArray(json)).object()));
}

QString briefText(const QVariantMap &brief, const char *key)
{
    return brief.value(QLatin1String(key)).toString();
}

TEST(EdgeSeasonality, NoCurrentMonthShowsNothing)
{
    // A best month alone cannot carry the card, and a currentMonth that is a plain string counts
    // as missing.
    EXPECT_FALSE(briefOf(R"({"bestMonth":{"bsMonth":3,"monthName":"Asar","hitRatePct":80,"years":10}})")
                     .value(QStringLiteral("shown"))
                     .toBool());
    EXPECT_FALSE(briefOf(R"({"currentMonth":"Baisakh"})").value(QStringLiteral("shown")).toBool());
}

TEST(EdgeSeasonality, HeadlineAndItsWord)
{
    struct Case {
        const char *month;
        const char *headline;
        const char *tone;
        const char *word;
        bool oddYear;
    };
    // The medianDivergence flag picks the figure, not the presence of a median: 3.2 stays the
    // headline beside a median of 1 when the flag is false. The word says "median" just when the
    // median is really there, so a flagged but missing one shows "--" with the word "average".
    // Figures round to one decimal, -2.46 to -2.5%.
    const Case cases[] = {
        {R"({"avgPct":2.46,"medianPct":1.04,"medianDivergence":true})", "+1.0%", "gain", "median", true},
        // The odd year makes the median the headline, even when it is missing.
        {R"({"avgPct":-2.46,"medianDivergence":true})", "--", "tertiary", "average", true},
        {R"({"avgPct":-2.46})", "-2.5%", "loss", "average", false},
        {R"({"avgPct":3.2,"medianPct":1,"medianDivergence":false})", "+3.2%", "gain", "average", false},
        {R"({})", "--", "tertiary", "average", false},
    };
    for (const Case &c : cases) {
        // The case holds the month object alone; this wraps it in the outer object, and the last
        // brace closes that.
        const QByteArray json = QByteArray(R"({"currentMonth":)") + c.month + '}';
        const QVariantMap brief = briefOf(json.constData());
        EXPECT_TRUE(brief.value(QStringLiteral("shown")).toBool()) << c.month;
        EXPECT_EQ(briefText(brief, "headline"), QLatin1String(c.headline)) << c.month;
        EXPECT_EQ(briefText(brief, "headlineTone"), QLatin1String(c.tone)) << c.month;
        EXPECT_EQ(briefText(brief, "headlineWord"), QLatin1String(c.word)) << c.month;
        EXPECT_EQ(brief.value(QStringLiteral("oddYear")).toBool(), c.oddYear) << c.month;
    }
}

TEST(EdgeSeasonality, LinesNoteAndBestMonth)
{
    struct Case {
        const char *json;
        const char *date;
        const char *monthLine;
        const char *hit;
        const char *note;
        const char *best;
    };
    // Missing values are not smoothed over: without a month name the line reads "in , over 3
    // years", without a year the date keeps its trailing space, and without a hit rate the text is
    // 0%. A rate of 66.5 rounds up to 67%. The insufficient and weak grades bring a note, and
    // "Weak" shows that letter case does not matter; moderate and strong bring none. The second
    // case, where the best month is the current one, expects no best line.
    const Case cases[] = {
        {R"({"currentMonth":{"bsMonth":1,"monthName":"Baisakh","years":12,"hitRatePct":66.5,"reliability":"moderate"},
            "bestMonth":{"bsMonth":4,"monthName":"Shrawan","hitRatePct":75,"years":12},
            "today":{"bsYear":2082,"monthName":"Baisakh"}})",
            "Baisakh 2082", "in Baisakh, over 12 years", "67%", "", "Best month is Shrawan, up 75% of 12 years"},
        {R"({"currentMonth":{"bsMonth":4,"years":3,"reliability":"insufficient"},
            "bestMonth":{"bsMonth":4,"monthName":"Shrawan","hitRatePct":75,"years":3},"today":{"monthName":"Shrawan"}})",
            "Shrawan ", "in , over 3 years", "0%", "Too few years to say anything useful.", ""},
        {R"({"currentMonth":{"bsMonth":2,"monthName":"Jestha","years":8,"reliability":"Weak"},
            "bestMonth":{"bsMonth":9,"monthName":"Poush","years":8}})",
            "", "in Jestha, over 8 years", "0%", "Could easily be chance. Treat as background, not a signal.",
            "Best month is Poush, up 0% of 8 years"},
        {R"({"currentMonth":{"bsMonth":2,"years":15,"reliability":"strong"}})", "", "in , over 15 years", "0%", "", ""},
    };
    for (const Case &c : cases) {
        const QVariantMap brief = briefOf(c.json);
        EXPECT_EQ(briefText(brief, "dateText"), QLatin1String(c.date)) << c.json;
        EXPECT_EQ(briefText(brief, "monthLine"), QLatin1String(c.monthLine)) << c.json;
        EXPECT_EQ(briefText(brief, "hitText"), QLatin1String(c.hit)) << c.json;
        EXPECT_EQ(briefText(brief, "note"), QLatin1String(c.note)) << c.json;
        EXPECT_EQ(briefText(brief, "bestText"), QLatin1String(c.best)) << c.json;
    }
}

} // namespace
