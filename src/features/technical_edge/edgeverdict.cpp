/*
 * Puts a technical summary's figures into the verdict card's words, and its score and weights into
 * dial and bar sizes. Every function is independent and stateless, working from its arguments
 * alone. The text helpers fall back to neutral wording for values they don't recognise, while the
 * range and swing lines return none when a figure is absent.
 */
#include "features/technical_edge/edgeverdict.h"

#include "core/base/fixeddecimals.h"
#include "market/models/technicalsummary.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

QString edgeVerdictSentence(const QString &bias, qint64 contributingCount)
{
    // Checked before the bias, so a bias with nothing behind it is never reported as a lean.
    if (contributingCount == 0)
        return QStringLiteral("No indicator is giving a clear reading right now.");
    const QString lean = bias == QLatin1String("bullish") ? QStringLiteral("lean up")
        : bias == QLatin1String("bearish")                ? QStringLiteral("lean down")
                                                          : QStringLiteral("are split");
    return QStringLiteral("Most indicators ") + lean
        + QStringLiteral(" on the daily chart. This is a summary of the signals below, not advice.");
}

QString edgeConfidenceLine(qint64 n)
{
    // The tests run upward: 1 or 2 signals read as weak, 3 or 4 get the plain line, and 5 or more
    // count as broad agreement.
    if (n == 0)
        return QStringLiteral("No signals contributed");
    if (n <= 2)
        return QStringLiteral("Only ") + QString::number(n) + QStringLiteral(" signals agreed. Treat as a weak read.");
    if (n <= 4)
        return QStringLiteral("Built from ") + QString::number(n) + QStringLiteral(" signals");
    return QStringLiteral("Built from ") + QString::number(n) + QStringLiteral(" signals. Broad agreement.");
}

QString edgeBiasTone(const QString &bias)
{
    if (bias == QLatin1String("bullish") || bias == QLatin1String("bearish"))
        return bias;
    return QStringLiteral("mixed");
}

QString edgeBiasWord(const QString &biasLabel)
{
    return biasLabel.isEmpty() ? QStringLiteral("Balanced") : biasLabel;
}

double edgeDialSweep(qint64 score)
{
    // A score of 60 gives 162 degrees; 130 is held at 100 and fills all 270.
    return double(std::clamp<qint64>(score, 0, 100)) / 100.0 * 270.0;
}

EdgeTug edgeTug(double bullWeight, double bearWeight)
{
    const double total = bullWeight + bearWeight;
    // Weights of 3 and 1 give a share of 0.75, so 750 against 250.
    const double share = total > 0 ? bullWeight / total : 0.5;
    EdgeTug tug;
    // std::lround rounds halves away from zero.
    if (share > 0)
        tug.bull = std::max(1L, std::lround(share * 1000));
    if (share < 1)
        tug.bear = std::max(1L, std::lround((1 - share) * 1000));
    return tug;
}

std::optional<QString> edgeRangeText(const TechnicalSummary &summary)
{
    const auto position = summary.weekPosition();
    if (!position)
        return std::nullopt;
    // The position can exist without a percentage, so each is checked separately.
    const std::optional<double> percent = position->percentOfRange();
    if (!percent)
        return std::nullopt;
    return fixedDecimals(*percent, 0) + QStringLiteral("% of the way up");
}

std::optional<QString> edgeSwingText(const TechnicalSummary &summary)
{
    const auto atr = summary.atr();
    if (!atr || !atr->atrPct())
        return std::nullopt;
    return QStringLiteral("Typical daily swing is about ") + fixedDecimals(*atr->atrPct(), 1) + QStringLiteral("% (")
        + atr->volatility() + QStringLiteral(" volatility)");
}

} // namespace tessaron
