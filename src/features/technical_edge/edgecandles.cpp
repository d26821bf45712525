/*
 * Turns capitalisation, last-candle and candlestick-pattern data into finished sentences, tone
 * names and sizes for QML. The free functions apply the thresholds and choose the words on C++
 * types; the EdgeCandles methods unwrap QVariants, call them and pack the results into maps. When
 * the input has the wrong type or lacks a needed figure, strip() and diagram() return a map with
 * nothing but shown = false, so QML must test that key before reading others. EdgeCandles keeps no
 * state between calls.
 */
#include "features/technical_edge/edgecandles.h"

#include "core/base/decimal.h"
#include "core/time/figureformat.h"
#include "features/seasonality/seasonalitykit.h"
#include "market/models/candlestickhit.h"
#include "market/models/capitalization.h"
#include "market/models/lastcandle.h"
#include "market/utils/jsonreaders.h"

#include <QJSEngine>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

QString wholeText(double value)
{
    return QString::number(value, 'f', 0);
}

// Compares in lower case; a missing or unknown bias gets the muted tone.
QString biasTone(const QJsonObject &hit)
{
    const QString bias = asString(hit.value(QStringLiteral("bias"))).toLower();
    if (bias == QLatin1String("bullish"))
        return QStringLiteral("gain");
    if (bias == QLatin1String("bearish"))
        return QStringLiteral("loss");
    return QStringLiteral("muted");
}

} // namespace

QString edgeMoney(double rupees)
{
    const std::optional<Decimal> exact = Decimal::fromDouble(rupees);
    // The limit is tested on the rounded size without its sign, so the choice agrees with what is
    // written: 99,999.4 rounds to 99,999 and stays whole, while 99,999.6 rounds to 100,000 and
    // takes the short form. A value with no Decimal goes to the short form as well.
    if (exact && (exact->isNegative() ? -*exact : *exact).rounded(0) < Decimal::fromInt(100'000))
        return FigureFormat::amount(*exact, 0);
    return FigureFormat::rupees(rupees, 1);
}

std::optional<double> capMarketCap(const Capitalization &cap)
{
    return asDouble(cap.map().value(QStringLiteral("marketCap")));
}

std::optional<double> capFloatPct(const Capitalization &cap)
{
    const auto listed = asDouble(cap.map().value(QStringLiteral("listedShares")));
    const auto floated = asDouble(cap.map().value(QStringLiteral("floatedShares")));
    if (!listed || !floated || *listed <= 0 || *floated <= 0)
        return std::nullopt;
    // Listed shares are above zero here, so the division is defined: 250,000 floated of 1,000,000
    // listed gives 25. More floated than listed is treated as unusable and not cut to 100.
    const double pct = *floated / *listed * 100;
    if (pct <= 0 || pct > 100)
        return std::nullopt;
    return pct;
}

QString capTierLabel(const Capitalization &cap)
{
    const QString tier = asString(cap.map().value(QStringLiteral("tier"))).trimmed();
    const QString key = tier.toLower();
    if (key == QLatin1String("high"))
        return QStringLiteral("Large company");
    if (key == QLatin1String("mid"))
        return QStringLiteral("Mid sized company");
    if (key == QLatin1String("low"))
        return QStringLiteral("Small company");
    // An unknown tier is shown in its own spelling, trimmed.
    return tier;
}

std::optional<EdgeCapStrip> edgeCapStrip(const Capitalization &cap)
{
    const auto marketCap = capMarketCap(cap);
    if (!marketCap)
        return std::nullopt;
    // The empty float text and the false flag stand when no usable percentage follows.
    EdgeCapStrip strip {capTierLabel(cap), edgeMoney(*marketCap), {}, false};
    if (const auto pct = capFloatPct(cap)) {
        // 24.6 becomes "25" and is not called thin, while 24.4 becomes "24" and is, so the
        // sentence agrees with the number inside it.
        const QString p = wholeText(*pct);
        // The threshold is on the figure as shown.
        strip.thinFloat = p.toDouble() < 25;
        strip.floatText = strip.thinFloat ? QStringLiteral("Only ") + p
                + QStringLiteral("% of shares trade freely, so price can move fast on small buying.")
                                          : p + QStringLiteral("% of shares trade freely.");
    }
    return strip;
}

// The order of the tests decides. Body 10, upper 50, lower 40 reads as an even bar because the
// body is tested first; body 20, upper 50, lower 30 reads as sellers stepping in. A missing
// percentage counts as 0, so an empty candle would read as even; diagram() rules that out before
// it calls.
QString edgeShapeReading(const LastCandle &candle)
{
    const double body = candle.bodyPct().value_or(0);
    const double upper = candle.upperWickPct().value_or(0);
    const double lower = candle.lowerWickPct().value_or(0);
    if (body < 15)
        return QStringLiteral("Opened and closed at almost the same price. Buyers and sellers ended even.");
    if (upper > 45)
        return QStringLiteral("Price pushed up then gave most of it back. Sellers stepped in near the high.");
    if (lower > 45)
        return QStringLiteral("Price dropped then recovered most of it. Buyers stepped in near the low.");
    // Any direction other than "bullish", an empty one included, gets the down sentence.
    if (candle.direction().toLower() == QLatin1String("bullish"))
        return QStringLiteral("A solid up bar with little push back.");
    return QStringLiteral("A solid down bar with little push back.");
}

EdgeCandleBox edgeCandleBox(double body, double upper, double lower, double height)
{
    // The parts are scaled by their own sum, so they need not add up to 100. With body 60, upper
    // 30, lower 10 and height 200, the body starts at 60 and is 120 high. The lower bound of 1
    // prevents a division by zero: all zeros give a top of 0 and the minimum body of 2.
    const double total = std::clamp(body + upper + lower, 1.0, 1000.0);
    return {upper / total * height, std::max(2.0, body / total * height)};
}

std::optional<int> edgeHitScore(const CandlestickHit &hit)
{
    // A strength of 0 is a value, so confidence is read only when strength is missing or not a
    // number.
    auto score = asDouble(hit.map().value(QStringLiteral("strength")));
    if (!score)
        score = hit.confidence();
    if (!score)
        return std::nullopt;
    // 0.72 becomes 72 and 72 stays 72; exactly 1 counts as a fraction and becomes 100.
    return static_cast<int>(std::lround(*score <= 1 ? *score * 100 : *score));
}

EdgeCandles *EdgeCandles::create(QQmlEngine *, QJSEngine *)
{
    static EdgeCandles candles;
    // The object is static, so the QML engine must not take ownership and delete it.
    QJSEngine::setObjectOwnership(&candles, QJSEngine::CppOwnership);
    return &candles;
}

QVariantMap EdgeCandles::strip(const QVariant &capitalization) const
{
    const auto strip = capitalization.canConvert<Capitalization>()
        ? edgeCapStrip(capitalization.value<Capitalization>())
        : std::nullopt;
    if (!strip)
        return {{QStringLiteral("shown"), false}};
    return {{QStringLiteral("shown"), true}, {QStringLiteral("tier"), strip->tier},
        {QStringLiteral("money"), strip->money}, {QStringLiteral("floatText"), strip->floatText},
        {QStringLiteral("thinFloat"), strip->thinFloat}};
}

QVariantMap EdgeCandles::diagram(const QVariant &lastCandle) const
{
    if (!lastCandle.canConvert<LastCandle>())
        return {{QStringLiteral("shown"), false}};
    const auto candle = lastCandle.value<LastCandle>();
    const auto body = candle.bodyPct(), upper = candle.upperWickPct(), lower = candle.lowerWickPct();
    // All three percentages are required, since the drawing and the sentence both use them.
    if (!body || !upper || !lower)
        return {{QStringLiteral("shown"), false}};
    const auto chip = [](const QString &text, const char *tone) {
        return QVariantMap {{QStringLiteral("text"), text}, {QStringLiteral("tone"), QLatin1String(tone)}};
    };
    // The body chip is always there, a wick's only above 5. That test is on the unrounded figure:
    // 5.0 gives no chip, 5.3 gives "Top wick 5%".
    QVariantList chips {chip(QStringLiteral("Body ") + wholeText(*body) + QLatin1Char('%'), "candle")};
    if (*upper > 5)
        chips << chip(QStringLiteral("Top wick ") + wholeText(*upper) + QLatin1Char('%'), "muted");
    if (*lower > 5)
        chips << chip(QStringLiteral("Low wick ") + wholeText(*lower) + QLatin1Char('%'), "muted");
    return {{QStringLiteral("shown"), true}, {QStringLiteral("bullish"), candle.isBullish()},
        {QStringLiteral("body"), *body}, {QStringLiteral("upper"), *upper}, {QStringLiteral("lower"), *lower},
        {QStringLiteral("sentence"), edgeShapeReading(candle)}, {QStringLiteral("chips"), chips}};
}

QVariantMap EdgeCandles::box(double body, double upper, double lower, double height) const
{
    const EdgeCandleBox b = edgeCandleBox(body, upper, lower, height);
    return {{QStringLiteral("bodyTop"), b.bodyTop}, {QStringLiteral("bodyHeight"), b.bodyHeight}};
}

QVariantList EdgeCandles::hits(const QVariantList &candlestick) const
{
    QVariantList rows;
    for (const QVariant &item : candlestick) {
        // Counts the rows made and not the items seen, so an entry skipped below does not use up a
        // place.
        if (rows.size() == 6)
            break;
        if (!item.canConvert<CandlestickHit>())
            continue;
        const auto hit = item.value<CandlestickHit>();
        const auto score = edgeHitScore(hit);
        // The score travels as text so that a missing one stays distinct from a real 0.
        rows << QVariantMap {{QStringLiteral("label"), hit.patternLabel()}, {QStringLiteral("date"), hit.shortDate()},
            {QStringLiteral("text"), plainSeasonText(asString(hit.map().value(QStringLiteral("interpretation"))))},
            {QStringLiteral("tone"), biasTone(hit.map())},
            {QStringLiteral("score"), score ? QString::number(*score) : QString()}};
    }
    return rows;
}

} // namespace tessaron

#include "moc_edgecandles.cpp"
