/*
 * Checks the texts and proportions that the candle section derives from market data: money, the
 * capitalization strip, the sentence on a candle's shape, its diagram, and the rows for pattern
 * hits. JSON literals pass through objectOf into the market models, and the models go to the
 * function under test, so the models' own reading of odd input is covered too. The free functions
 * are called directly, while diagram and hits are called on an EdgeCandles object with QVariant
 * arguments and return maps or lists. Tables carry the edge values, and failures in them print the
 * input, which tells which row broke. The tests share no state and can run in any order.
 */
#include "features/technical_edge/edgecandles.h"
#include "market/models/candlestickhit.h"
#include "market/models/capitalization.h"
#include "market/models/lastcandle.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Malformed text gives an empty object rather than an error, so a typing slip in a literal shows
// up as missing fields in the result.
QJsonObject objectOf(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// The application's one money style: units stop at crore; below a lakh the
// whole rupees.
TEST(EdgeCandles, MoneyInTheSharedUnits)
{
    // The unit is chosen after rounding to whole rupees: 99999 stays "Rs 99,999", but 99999.6
    // rounds to 100000 and moves up to "Rs 1.0 L". A crore is 1e7, so 2.46e10 gives 2460 crore,
    // written with a thousands comma because there is no larger unit.
    const std::pair<double, const char *> cases[] = {
        {1e9, "Rs 100.0 Cr"},
        {2.46e10, "Rs 2,460.0 Cr"},
        {1e7, "Rs 1.0 Cr"},
        {250000, "Rs 2.5 L"},
        {100000, "Rs 1.0 L"},
        {99999, "Rs 99,999"},
        {99999.6, "Rs 1.0 L"},
        {1000, "Rs 1,000"},
        {512, "Rs 512"},
        {0, "Rs 0"},
    };
    for (const auto &[rupees, text] : cases)
        EXPECT_EQ(edgeMoney(rupees), QLatin1String(text)) << rupees;
}

TEST(EdgeCandles, CapitalizationStrip)
{
    struct Case {
        const char *json;
        bool shown;
        const char *tier;
        const char *money;
        const char *floatText;
        bool thin;
    };
    // The tier is trimmed and its case ignored, so "HIGH " is a large company, while an unknown
    // word such as "micro" is shown as sent. A market cap may arrive as text, but one that is
    // missing or not a number hides the whole strip. The float sentence needs a listed count above
    // zero and no more floated than listed shares: 101 of 100 leaves it empty and the strip still
    // shows.
    const Case cases[] = {
        {R"({"marketCap":1e9,"tier":"HIGH ","listedShares":1000000,"floatedShares":240000})", true, "Large company",
            "Rs 100.0 Cr", "Only 24% of shares trade freely, so price can move fast on small buying.", true},
        {R"({"marketCap":"250000","tier":"mid","listedShares":1000000,"floatedShares":250000})", true,
            "Mid sized company", "Rs 2.5 L", "25% of shares trade freely.", false},
        // Thin under 25 % as shown: 24.6 shows as 25, 24.4 as 24.
        {R"({"marketCap":5,"tier":"low","listedShares":1000,"floatedShares":246})", true, "Small company", "Rs 5",
            "25% of shares trade freely.", false},
        {R"({"marketCap":5,"tier":"low","listedShares":1000,"floatedShares":244})", true, "Small company", "Rs 5",
            "Only 24% of shares trade freely, so price can move fast on small buying.", true},
        {R"({"marketCap":0,"tier":"micro","listedShares":100,"floatedShares":100})", true, "micro", "Rs 0",
            "100% of shares trade freely.", false},
        {R"({"marketCap":1,"listedShares":100,"floatedShares":101})", true, "", "Rs 1", "", false},
        {R"({"marketCap":1,"listedShares":0,"floatedShares":10})", true, "", "Rs 1", "", false},
        {R"({"marketCap":1,"floatedShares":10})", true, "", "Rs 1", "", false},
        {R"({"marketCap":"lots","tier":"high"})", false, "", "", "", false},
        {R"({"tier":"high"})", false, "", "", "", false},
    };
    for (const Case &c : cases) {
        const auto strip = edgeCapStrip(Capitalization(objectOf(c.json)));
        // ASSERT rather than EXPECT, because a strip that is wrongly present or absent ends the
        // test here. After it, an empty strip can only be an expected one.
        ASSERT_EQ(strip.has_value(), c.shown) << c.json;
        // For a hidden strip the other expected columns are placeholders and are not compared.
        if (!strip)
            continue;
        EXPECT_EQ(*strip,
            (EdgeCapStrip {
                QString::fromUtf8(c.tier), QString::fromUtf8(c.money), QString::fromUtf8(c.floatText), c.thin}))
            << c.json;
    }
}

TEST(EdgeCandles, ShapeReadingFirstRuleWins)
{
    // The body is tested first, then the upper wick, then the lower, and direction only when none
    // of them applies. Body 10 with an upper wick of 60 therefore reads as even, and an upper wick
    // of 46 beats a lower one of 60. A body of 14.6 counts as small and 15 does not; an upper wick
    // of 45.4 counts as long and 45 does not. Direction is matched without regard to case.
    const std::pair<const char *, const char *> cases[] = {
        {R"({"bodyPct":10,"upperWickPct":60,"lowerWickPct":30})",
            "Opened and closed at almost the same price. Buyers and sellers ended even."},
        {R"({"bodyPct":20,"upperWickPct":46,"lowerWickPct":60})",
            "Price pushed up then gave most of it back. Sellers stepped in near the high."},
        {R"({"bodyPct":20,"upperWickPct":10,"lowerWickPct":70})",
            "Price dropped then recovered most of it. Buyers stepped in near the low."},
        {R"({"bodyPct":20,"upperWickPct":45,"lowerWickPct":35,"direction":"Bullish"})",
            "A solid up bar with little push back."},
        {R"({"bodyPct":20,"upperWickPct":45,"lowerWickPct":35,"direction":"bearish"})",
            "A solid down bar with little push back."},
        // The rules read the shares as sent, not the whole percents of the chips.
        {R"({"bodyPct":14.6,"upperWickPct":60,"lowerWickPct":25.4})",
            "Opened and closed at almost the same price. Buyers and sellers ended even."},
        {R"({"bodyPct":15,"upperWickPct":45.4,"lowerWickPct":39.6,"direction":"bullish"})",
            "Price pushed up then gave most of it back. Sellers stepped in near the high."},
        {R"({"bodyPct":20,"upperWickPct":34.6,"lowerWickPct":45.4})",
            "Price dropped then recovered most of it. Buyers stepped in near the low."},
        // Missing shares read as 0, so the body rule applies.
        {R"({"direction":"bullish"})", "Opened and closed at almost the same price. Buyers and sellers ended even."},
    };
    for (const auto &[json, sentence] : cases)
        EXPECT_EQ(edgeShapeReading(LastCandle(objectOf(json))), QLatin1String(sentence)) << json;
}

TEST(EdgeCandles, DiagramChipsAndAbsence)
{
    struct Case {
        const char *json;
        QStringList chips;
    };
    // The body chip is there whenever all three shares are, even at 0, but a wick needs more than
    // 5 to get one: 5 gives none and 6 does. Unlike the shape sentence, which reads a missing
    // share as 0, the diagram is dropped altogether when the lower wick is missing.
    const Case cases[] = {
        {R"({"bodyPct":20,"upperWickPct":5,"lowerWickPct":6})", {"Body 20%", "Low wick 6%"}},
        {R"({"bodyPct":60.4,"upperWickPct":6,"lowerWickPct":5})", {"Body 60%", "Top wick 6%"}},
        {R"({"bodyPct":0,"upperWickPct":0,"lowerWickPct":0})", {"Body 0%"}},
        {R"({"bodyPct":20,"upperWickPct":5})", {}},
        // A wick over 5 % gets its chip though it is drawn as 5 %.
        {R"({"bodyPct":20,"upperWickPct":5.4,"lowerWickPct":5})", {"Body 20%", "Top wick 5%"}},
    };
    for (const Case &c : cases) {
        const QVariantMap diagram
            = EdgeCandles::create(nullptr, nullptr)->diagram(QVariant::fromValue(LastCandle(objectOf(c.json))));
        // The expected flag can be taken from the chip list because a diagram that is shown has at
        // least its body chip.
        EXPECT_EQ(diagram.value(QStringLiteral("shown")).toBool(), !c.chips.isEmpty()) << c.json;
        QStringList chips;
        for (const QVariant &chip : diagram.value(QStringLiteral("chips")).toList())
            chips << chip.toMap().value(QStringLiteral("text")).toString();
        EXPECT_EQ(chips, c.chips) << c.json;
    }
    // An invalid QVariant stands for no candle. A missing key also reads as false, so an empty map
    // passes here as well.
    EXPECT_FALSE(EdgeCandles::create(nullptr, nullptr)->diagram(QVariant()).value(QStringLiteral("shown")).toBool());
}

TEST(EdgeCandles, CandleBoxProportions)
{
    struct Case {
        double body, upper, lower, height;
        EdgeCandleBox box;
    };
    // Shares are scaled by their sum: with 50, 25 and 25 on a height of 80, the box starts at 25 /
    // 100 * 80 = 20 and is 50 / 100 * 80 = 40 high. A body is at least 2 high, even when all
    // shares are 0. In the last row the shares add up to 1500 but are measured against 1000, so
    // 500 gives 50.
    const Case cases[] = {
        {50, 25, 25, 80, {20, 40}},
        {0, 0, 0, 78, {0, 2}},
        {1, 50, 49, 100, {50, 2}},
        {500, 500, 500, 100, {500.0 / 1000 * 100, 50}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(edgeCandleBox(c.body, c.upper, c.lower, c.height), c.box) << c.body << " " << c.upper;
}

TEST(EdgeCandles, HitScoreAndRows)
{
    // Strength wins over confidence and is a fraction: 0.82 gives 82. Confidence comes in either
    // scale, so 1 is taken as a fraction and gives 100, while 7.5 is already a percent and rounds
    // to 8. With neither there is no score, which is not the same as 0.
    const std::pair<const char *, std::optional<int>> scores[] = {
        {R"({"strength":0.82})", 82},
        {R"({"strength":0.82,"confidence":40})", 82},
        {R"({"confidence":7.5})", 8},
        {R"({"confidence":1})", 100},
        {R"({"strength":"0.5"})", 50},
        {R"({})", std::nullopt},
    };
    for (const auto &[json, score] : scores)
        EXPECT_EQ(edgeHitScore(CandlestickHit(objectOf(json))), score) << json;

    QVariantList hits;
    for (int i = 0; i < 8; ++i)
        hits << QVariant::fromValue(CandlestickHit(
            objectOf(i == 0  ? R"({"pattern":"bullish_engulfing","date":"2025-03-05","bias":"BULLISH","strength":0.7,
                "interpretation":"Buyers took over \u2014 watch the high"})"
                    : i == 1 ? R"({"pattern":"shooting_star","bias":"bearish"})"
                             : R"({"pattern":"doji","bias":"x"})")));
    const QVariantList rows = EdgeCandles::create(nullptr, nullptr)->hits(hits);
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(rows.size(), 6);
    const QVariantMap first = rows[0].toMap();
    EXPECT_EQ(first.value(QStringLiteral("date")).toString(), QStringLiteral("5 Mar"));
    EXPECT_EQ(first.value(QStringLiteral("tone")).toString(), QStringLiteral("gain"));
    EXPECT_EQ(first.value(QStringLiteral("score")).toString(), QStringLiteral("70"));
    EXPECT_EQ(first.value(QStringLiteral("text")).toString(), QStringLiteral("Buyers took over, watch the high"));
    EXPECT_EQ(rows[1].toMap().value(QStringLiteral("tone")).toString(), QStringLiteral("loss"));
    // The second hit has neither strength nor confidence, so its score is an empty text, not "0".
    EXPECT_EQ(rows[1].toMap().value(QStringLiteral("score")).toString(), QString());
    EXPECT_EQ(rows[2].toMap().value(QStringLiteral("tone")).toString(), QStringLiteral("muted"));
}

} // namespace
