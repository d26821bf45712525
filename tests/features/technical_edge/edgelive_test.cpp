/*
 * Turns small JSON snippets into a LiveRead, passes it to edgeLive and checks the map of display
 * texts and flags that comes back. Most tests loop over a table of cases and print the failing
 * input, so a new rule usually means a new row. The band position and the bucket wording are plain
 * functions and are called directly. The tests share no state and can run in any order.
 */
#include "features/technical_edge/edgelive.h"
#include "market/models/liveread.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Malformed JSON parses to an empty object without an error, so a typo in a case quietly tests an
// empty read.
QVariantMap liveCardOf(const char *json)
{
    return edgeLive(LiveRead(QJsonDocument::fromJson(QByteArray(json)).object()));
}

// A missing key also reads as empty text, so an expected "" does not prove that the entry exists.
QString liveText(const QVariantMap &live, const char *key)
{
    return live.value(QLatin1String(key)).toString();
}

TEST(EdgeLive, ShownOnlyWhenLiveWithSomethingToRead)
{
    struct Case {
        const char *json;
        bool shown;
    };
    // Being live is not enough: a numeric figure has to be there too. A zone label, the squeeze
    // flag, an empty pva or a pva that is a plain string do not count. A percentB of 0 does, so
    // the check must be for presence, not for a non-zero value.
    const Case cases[] = {
        {R"({"isLive":false,"rsi":{"value":55}})", false},
        {R"({"isLive":true})", false},
        {R"({"isLive":true,"rsi":{"zoneLabel":"Neutral"},"bollinger":{"squeeze":true},"pva":{}})", false},
        {R"({"isLive":true,"pva":"strong_up"})", false},
        {R"({"isLive":true,"rsi":{"value":55}})", true},
        {R"({"isLive":true,"bollinger":{"percentB":0}})", true},
        {R"({"isLive":true,"pva":{"sessionPace":1.1}})", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(liveCardOf(c.json).value(QStringLiteral("shown")).toBool(), c.shown) << c.json;
}

TEST(EdgeLive, HeadWords)
{
    struct Case {
        const char *json;
        const char *title;
        const char *price;
        const char *change;
        const char *tone;
    };
    // Digits group the Indian way, so 123456.5 reads 1,23,456.50. A missing or non-numeric price
    // leaves its text empty, and a missing change leaves no text but keeps the gain tone. Zero
    // carries no plus sign.
    const Case cases[] = {
        {R"({"stale":true,"ltp":512,"changePct":1.5})", "Live session", "512.00", "+1.50%", "gain"},
        {R"({"ltp":1234.567,"changePct":0})", "Live now", "1,234.57", "0.00%", "gain"},
        {R"({"ltp":123456.5})", "Live now", "1,23,456.50", "", "gain"},
        {R"({"stale":false,"changePct":-1.5})", "Live now", "", "-1.50%", "loss"},
        // A fall too small to show is written 0.00% but still takes the loss colour.
        {R"({"changePct":-0.004})", "Live now", "", "0.00%", "loss"},
        {R"({"ltp":"n/a"})", "Live now", "", "", "gain"},
    };
    for (const Case &c : cases) {
        const QVariantMap live = liveCardOf(c.json);
        EXPECT_EQ(liveText(live, "title"), QLatin1String(c.title)) << c.json;
        EXPECT_EQ(liveText(live, "priceText"), QLatin1String(c.price)) << c.json;
        EXPECT_EQ(liveText(live, "changeText"), QLatin1String(c.change)) << c.json;
        EXPECT_EQ(liveText(live, "changeTone"), QLatin1String(c.tone)) << c.json;
    }
}

TEST(EdgeLive, RsiZonesAtTheirEdges)
{
    struct Case {
        const char *json;
        const char *valueText;
        const char *zone;
        const char *divergence;
    };
    // Both limits belong to their zones: exactly 70 is loss and exactly 30 is gain, with an empty
    // zone between. A divergence of "None" drops its label even though the JSON sends one.
    const Case cases[] = {
        {R"({"rsi":{"value":70,"zoneLabel":"Overbought"}})", "70.0", "loss", ""},
        // The zone reads the value itself, not its one decimal.
        {R"({"rsi":{"value":69.96}})", "70.0", "", ""},
        {R"({"rsi":{"value":30}})", "30.0", "gain", ""},
        {R"({"rsi":{"value":30.04}})", "30.0", "", ""},
        {R"({"rsi":{"value":50,"divergence":"bearish","divergenceLabel":"Bearish divergence"}})", "50.0", "",
            "Bearish divergence"},
        {R"({"rsi":{"value":50,"divergence":"None","divergenceLabel":"No divergence"}})", "50.0", "", ""},
    };
    for (const Case &c : cases) {
        const QVariantMap live = liveCardOf(c.json);
        EXPECT_TRUE(live.value(QStringLiteral("hasRsi")).toBool()) << c.json;
        EXPECT_EQ(liveText(live, "rsiText"), QLatin1String(c.valueText)) << c.json;
        EXPECT_EQ(liveText(live, "rsiZone"), QLatin1String(c.zone)) << c.json;
        EXPECT_EQ(liveText(live, "divergenceText"), QLatin1String(c.divergence)) << c.json;
    }
    // A zone label without a value does not count as an RSI reading.
    EXPECT_FALSE(liveCardOf(R"({"rsi":{"zoneLabel":"Neutral"}})").value(QStringLiteral("hasRsi")).toBool());
}

TEST(EdgeLive, BandPositionClampsToTheStrip)
{
    const struct {
        double percentB;
        // The strip covers percentB from -0.2 to 1.2, so the position is (percentB + 0.2) / 1.4
        // held within 0 and 1. For 0 that gives 0.2 / 1.4 = 1/7, and for 1 it gives 1.2 / 1.4 =
        // 6/7.
        double position;
    } cases[] = {{0.5, 0.5}, {0, 1.0 / 7}, {1, 6.0 / 7}, {-1, 0}, {2, 1}, {-0.2, 0}, {1.2, 1}};
    for (const auto &c : cases)
        EXPECT_NEAR(edgeBandPosition(c.percentB), c.position, 1e-9) << c.percentB;
}

TEST(EdgeLive, PriceVolumeLine)
{
    struct Case {
        const char *json;
        bool shown;
        const char *text;
        bool estimated;
    };
    // Bucket and ratio are joined by a dot when both are there, and either one stands alone
    // without it. A sessionPace by itself gives no line, although it is enough to show the card.
    // An explicit null sessionPace marks the line as estimated, while an absent key does not, so
    // the two must stay distinguishable.
    const Case cases[] = {
        {R"({"pva":{"bucket":"strong_up","volumeRatio":2.34}})", true, "Strong Up \u00b7 2.3x its usual volume", false},
        {R"({"pva":{"bucket":"strong_up","volumeRatio":2.34,"sessionPace":null}})", true,
            "Strong Up \u00b7 2.3x its usual volume", true},
        {R"({"pva":{"volumeRatio":0.8}})", true, "0.8x its usual volume", false},
        {R"({"pva":{"bucket":"weak_down","volumeRatio":"high"}})", true, "Weak Down", false},
        {R"({"pva":{"bucket":"bullishConfirmed"}})", true, "BullishConfirmed", false},
        {R"({"pva":{"sessionPace":1.2}})", false, "", false},
        {R"({"pva":{}})", false, "", false},
    };
    for (const Case &c : cases) {
        const QVariantMap live = liveCardOf(c.json);
        EXPECT_EQ(live.value(QStringLiteral("hasPva")).toBool(), c.shown) << c.json;
        // The middle dot takes two bytes in UTF-8, which a Latin-1 reading would turn into two
        // characters.
        EXPECT_EQ(liveText(live, "pvaText"), QString::fromUtf8(c.text)) << c.json;
        EXPECT_EQ(live.value(QStringLiteral("pvaEstimated")).toBool(), c.estimated) << c.json;
    }
}

TEST(EdgeLive, HumanBucket)
{
    const struct {
        const char *code;
        // Underscores and spaces both split words, and empty pieces vanish, so "__a__b_" becomes
        // "A B". Just the first letter of a word is raised; capitals inside it stay.
        const char *words;
    } cases[] = {{"strong_up", "Strong Up"}, {"__a__b_", "A B"}, {"bullishConfirmed", "BullishConfirmed"},
        {"x  y", "X Y"}, {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(edgeHumanBucket(QLatin1String(c.code)), QLatin1String(c.words)) << c.code;
}

} // namespace
