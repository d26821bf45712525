/*
 * Turns one live read into the live card's map, with small helpers for the bucket words, the RSI
 * tone and the marker position. edgeLive() handles price, RSI, band and pva one after another, and
 * each optional part sets a has... flag. The detail keys of RSI and band exist only when their
 * flag is true, while the pva texts are always set.
 */
#include "features/technical_edge/edgelive.h"

#include "core/base/fixeddecimals.h"
#include "core/time/formatnpr.h"
#include "market/models/liveread.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <algorithm>

namespace tessaron {

QString edgeHumanBucket(const QString &code)
{
    QStringList words;
    // Doubled or trailing underscores leave empty pieces, which are skipped: "strong__up" still
    // gives "Strong Up". The skip also protects the access to the first letter below.
    for (QString word : QString(code).replace(QLatin1Char('_'), QLatin1Char(' ')).split(QLatin1Char(' '))) {
        if (word.isEmpty())
            continue;
        word[0] = word.at(0).toUpper();
        words << word;
    }
    return words.join(QLatin1Char(' '));
}

QString edgeRsiZone(double value)
{
    if (value >= 70)
        return QStringLiteral("loss");
    if (value <= 30)
        return QStringLiteral("gain");
    return QString();
}

double edgeBandPosition(double percentB)
{
    // Clamped before it is shifted, so the result stays within 0..1: a percent-B of 0 lands at
    // about 0.14, 0.5 at 0.5, 1 at about 0.86, and 1.5 is held at 1.
    return (std::clamp(percentB, -0.2, 1.2) + 0.2) / 1.4;
}

QVariantMap edgeLive(const LiveRead &live)
{
    QVariantMap m;
    const bool stale = live.stale();
    m[QStringLiteral("stale")] = stale;
    m[QStringLiteral("title")] = stale ? QStringLiteral("Live session") : QStringLiteral("Live now");
    m[QStringLiteral("timeText")] = live.fetchedAtLabel();
    const auto ltp = live.ltp();
    m[QStringLiteral("priceText")] = ltp ? groupedDecimals(*ltp, 2) : QString();
    // The text drops the sign of a change too small to show; the colour reads the change itself.
    const std::optional<double> change = live.changePct();
    const std::optional<double> shownChange = change ? std::optional<double>(shownDecimals(*change, 2)) : std::nullopt;
    // The plus sign goes by the rounded figure: a change of 0.004 reads "0.00%" and not "+0.00%".
    m[QStringLiteral("changeText")] = !shownChange ? QString()
        : *shownChange > 0 ? QLatin1Char('+') + fixedDecimals(*shownChange, 2) + QLatin1Char('%')
                           : fixedDecimals(*shownChange, 2) + QLatin1Char('%');
    // A missing change takes the gain tone, but its text is empty.
    m[QStringLiteral("changeTone")] = change && *change < 0 ? QStringLiteral("loss") : QStringLiteral("gain");

    const auto rsi = live.rsi();
    // An RSI section without a value counts as no RSI at all.
    const std::optional<double> value = rsi ? rsi->value() : std::nullopt;
    m[QStringLiteral("hasRsi")] = value.has_value();
    if (value) {
        const double shown = *value;
        m[QStringLiteral("rsi")] = shown;
        m[QStringLiteral("rsiText")] = fixedDecimals(shown, 1);
        // The zone reads the unrounded value, so 69.96 shows as "70.0" and still has no zone.
        m[QStringLiteral("rsiZone")] = edgeRsiZone(shown);
        m[QStringLiteral("zoneLabel")] = rsi->zoneLabel();
        m[QStringLiteral("divergenceText")] = rsi->hasDivergence() ? rsi->divergenceLabel() : QString();
    }

    const auto band = live.bollinger();
    const auto percentB = band ? band->percentB() : std::nullopt;
    m[QStringLiteral("hasBand")] = percentB.has_value();
    // percentB can hold a value only when band does, so band needs no check of its own inside.
    if (percentB) {
        m[QStringLiteral("percentB")] = *percentB;
        m[QStringLiteral("bandPos")] = edgeBandPosition(*percentB);
        m[QStringLiteral("squeeze")] = band->squeeze();
    }

    // A pva map that is there but empty still counts as there (and shows nothing).
    const auto pva = live.pva();
    QStringList parts;
    bool hasPva = false;
    bool estimated = false;
    if (pva) {
        const QString bucket = pva->value(QStringLiteral("bucket")).toVariant().toString();
        const QJsonValue ratio = pva->value(QStringLiteral("volumeRatio"));
        // An absent key and a JSON null both count as no ratio. A ratio that is not a number still
        // sets hasPva but adds no words.
        hasPva = !bucket.isEmpty() || !(ratio.isUndefined() || ratio.isNull());
        if (hasPva) {
            if (!bucket.isEmpty())
                parts << edgeHumanBucket(bucket);
            if (ratio.isDouble())
                parts << fixedDecimals(ratio.toDouble(), 1) + QStringLiteral("x its usual volume");
            // Only the key's presence matters here, whatever its value.
            estimated = pva->contains(QStringLiteral("sessionPace"));
        }
    }
    m[QStringLiteral("hasPva")] = hasPva;
    m[QStringLiteral("pvaText")] = parts.join(QStringLiteral(" \u00b7 "));
    m[QStringLiteral("pvaEstimated")] = estimated;

    // A stale read can still be shown, since stale changes only the title and its flag. The pva
    // test asks for a non-empty map and not for hasPva, so a map holding other keys alone is
    // enough.
    m[QStringLiteral("shown")] = live.isLive() && (value || percentB || (pva && !pva->isEmpty()));
    return m;
}

} // namespace tessaron
