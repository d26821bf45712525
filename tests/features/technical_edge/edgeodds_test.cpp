/*
 * Parses JSON into a CandlePredict, runs edgeOdds on it and compares the resulting map of texts,
 * tones and flags with tables of expected values. One table covers the probability with its margin
 * of error, the other the comparison with a normal day, the trust label and the source. Single
 * checks at the end cover an empty setup and the insufficient flag.
 */
#include "features/technical_edge/edgeodds.h"
#include "market/models/candlepredict.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

QVariantMap oddsOf(const char *json)
{
    return edgeOdds(CandlePredict(QJsonDocument::fromJson(QByteArray(json)).object()));
}

QString field(const QVariantMap &odds, const char *key)
{
    return odds.value(QLatin1String(key)).toString();
}

TEST(EdgeOdds, HeadlineAndInterval)
{
    struct Case {
        const char *json;
        const char *tone;
        const char *headline;
        const char *range;
        const char *closeSentence;
    };
    // The range is the probability plus and minus the half width, capped at 100: 96 and 8 give 88
    // to 104, shown as 88% to 100%. A range that reaches 50 is a close call and turns the tone
    // muted, as 58 - 8 = 50 does, while 64 - 6 = 58 stays clear. Direction ignores letter case.
    // With no figures the headline is "--", there is no range, and the result still counts as a
    // close call.
    const Case cases[] = {
        {R"({"headlineProbPct":62,"ciHalfWidthPct":8,"headlineDirection":"up"})", "gain", "62%", "Range 54% to 70%",
            ""},
        {R"({"headlineProbPct":58,"ciHalfWidthPct":8,"headlineDirection":"up"})", "muted", "58%", "Range 50% to 66%",
            "The estimate is 58% up, but the margin of error is wide enough to include a coin flip."},
        {R"({"headlineProbPct":64,"ciHalfWidthPct":6,"headlineDirection":"DOWN"})", "loss", "64%", "Range 58% to 70%",
            ""},
        {R"({"headlineProbPct":96,"ciHalfWidthPct":8,"headlineDirection":"UP"})", "gain", "96%", "Range 88% to 100%",
            ""},
        {R"({"headlineDirection":""})", "muted", "--", "",
            "The estimate is --% down, but the margin of error is wide enough to include a coin flip."},
    };
    for (const Case &c : cases) {
        const QVariantMap odds = oddsOf(c.json);
        EXPECT_EQ(field(odds, "tone"), QLatin1String(c.tone)) << c.json;
        EXPECT_EQ(field(odds, "headline"), QLatin1String(c.headline)) << c.json;
        EXPECT_EQ(field(odds, "rangeText"), QLatin1String(c.range)) << c.json;
        // An empty expected sentence stands for "not a close call"; the text is then left
        // unchecked and the flag below carries the test.
        if (*c.closeSentence) {
            EXPECT_EQ(field(odds, "closeSentence"), QLatin1String(c.closeSentence)) << c.json;
        }
        EXPECT_EQ(odds.value(QStringLiteral("closeCall")).toBool(), *c.closeSentence != 0) << c.json;
    }
}

TEST(EdgeOdds, BaseRateEdgeTrustAndSource)
{
    struct Case {
        const char *json;
        bool tick;
        const char *edgeTone;
        const char *edge;
        const char *trustTone;
        const char *trust;
        const char *source;
    };
    // The base tick needs more than 1.5 points between the base rate and 50: 51.5 gets none, 51.6
    // and 48 do. An edge counts from exactly 3.0 points either way. A positive sample size
    // replaces the trust word, while 0 or a missing one falls back to it. The source "stock" adds
    // no sentence. Without a base rate the edge stays blank, even at 5 points.
    const Case cases[] = {
        {R"({"baseRatePct":51.5,"edgePct":3.0,"trust":"High","sampleSize":140,"source":"stock"})", false, "gain",
            "This setup is 3.0 points better than a normal day.", "brand", "140 samples", ""},
        {R"({"baseRatePct":51.6,"edgePct":-3.0,"trust":"medium","source":"Hydro Power"})", true, "loss",
            "This setup is 3.0 points worse than a normal day.", "amber", "medium",
            "Based on Hydro Power history, not this stock alone."},
        {R"({"baseRatePct":48,"edgePct":2.9,"trust":"low","sampleSize":0})", true, "muted",
            "This setup behaves about the same as any normal day for this stock.", "muted", "low", ""},
        // Both limits read the figures themselves, not their rounded hundredths.
        {R"({"baseRatePct":51.504,"edgePct":2.996,"trust":"low"})", true, "muted",
            "This setup behaves about the same as any normal day for this stock.", "muted", "low", ""},
        {R"({"edgePct":5})", false, "", "", "muted", "", ""},
    };
    for (const Case &c : cases) {
        const QVariantMap odds = oddsOf(c.json);
        EXPECT_EQ(odds.value(QStringLiteral("baseTick")).toBool(), c.tick) << c.json;
        EXPECT_EQ(field(odds, "edgeTone"), QLatin1String(c.edgeTone)) << c.json;
        EXPECT_EQ(field(odds, "edgeText"), QLatin1String(c.edge)) << c.json;
        EXPECT_EQ(field(odds, "trustTone"), QLatin1String(c.trustTone)) << c.json;
        EXPECT_EQ(field(odds, "trustText"), QLatin1String(c.trust)) << c.json;
        EXPECT_EQ(field(odds, "sourceText"), QLatin1String(c.source)) << c.json;
    }
    EXPECT_EQ(field(oddsOf(R"({"setup":{}})"), "setupText"), QString());
    // The insufficient flag comes through even when a probability is present.
    EXPECT_TRUE(oddsOf(R"({"insufficient":true,"headlineProbPct":70})").value(QStringLiteral("insufficient")).toBool());
}

} // namespace
