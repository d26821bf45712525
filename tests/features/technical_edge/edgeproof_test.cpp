/*
 * Checks which price levels edgeProofLevels picks from a StockSignals document, and how EdgeKit
 * shortens their prices for the chips. The first test flattens the levels into one string, so a
 * single comparison covers their number, order, label, price and tone. The second goes through
 * EdgeKit with the document wrapped in a QVariant.
 */
#include "features/technical_edge/edgekit.h"
#include "features/technical_edge/edgeproof.h"
#include "market/models/stocksignals.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

QString levelsOf(const char *json)
{
    QStringList out;
    // QString::number keeps six significant digits by default, so case prices should stay short
    // enough to print exactly.
    for (const EdgeProofLevel &level :
        edgeProofLevels(StockSignals::fromJson(QJsonDocument::fromJson(QByteArray(json)).object())))
        out << level.label + QLatin1Char('@') + QString::number(level.price) + QLatin1Char(':') + level.tone;
    return out.join(QLatin1Char(' '));
}

TEST(EdgeProof, Levels)
{
    // A resistance with a negative distance is passed over, and the first fibonacci level with the
    // nearest label wins. For the broken level, a zero price falls through to the next source:
    // projected 0 gives way to the range edge 410. A usable breakout level beats a swing, so 300
    // wins over 320. If the first breakout level is 0, the later 290 is not tried and the swing's
    // 310 is used.
    const std::pair<const char *, const char *> cases[] = {
        {R"({"symbol":"X"})", ""},
        {R"({"sr":{"ladder":[{"kind":"resistance","price":540,"distancePct":4},{"kind":"resistance","price":530,"distancePct":-4}]}})",
            "R@540:loss"},
        {R"({"sr":{"ladder":[{"kind":"support","price":480,"distancePct":-1},{"kind":"resistance","price":530,"distancePct":2}]},
            "fibonacci":{"nearestLevelLabel":"61.8%","levels":[{"label":"50%","price":500},{"label":"61.8%","price":490},
            {"label":"61.8%","price":1}]}})",
            "R@530:loss S@480:brand Fib 61.8%@490:brand"},
        {R"({"dow":{"trendline":[{"kind":"breaksResistance","projected":0}],"range":[{"kind":"breakoutZone","brokenEdge":410}]}})",
            "Broke@410:amber"},
        {R"({"dow":{"swing":[{"kind":"brokeSwingHigh","level":320}],"level":[{"kind":"nearSupport","level":1},
            {"kind":"breakout","level":300}]}})",
            "Broke@300:amber"},
        {R"({"dow":{"level":[{"kind":"breakout","level":0},{"kind":"breakout","level":290}],
            "swing":[{"kind":"brokeSwingLow","level":310}]}})",
            "Broke@310:amber"},
    };
    for (const auto &[json, levels] : cases)
        EXPECT_EQ(levelsOf(json), QString::fromUtf8(levels)) << json;
}

// The chips read the scanners' short chart price: a lakh in the shared units.
TEST(EdgeProof, ChipPrices)
{
    const EdgeKit &kit = *EdgeKit::create(nullptr, nullptr);
    const std::pair<double, const char *> cases[]
        = {{99.94, "99.9"}, {512.4, "512"}, {1234.4, "1,234"}, {123456, "1.23 L"}};
    for (const auto &[value, text] : cases)
        EXPECT_EQ(kit.shortPrice(value), QLatin1String(text)) << value;
    const QVariantList levels = kit.proofLevels(QVariant::fromValue(StockSignals::fromJson(
        QJsonDocument::fromJson(R"({"dow":{"level":[{"kind":"breakout","level":250400}]}})").object())));
    // Stops the test here if the list is empty, since first() needs an element.
    ASSERT_EQ(levels.size(), 1);
    EXPECT_EQ(levels.first().toMap().value("short").toString(), u"2.50 L");
}

} // namespace
