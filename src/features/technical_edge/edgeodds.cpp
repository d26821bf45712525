/*
 * Turns a candle prediction into the odds card's words and figures in one pass, from the headline
 * chance through its range, base rate and trust to the comparison with a normal day. The optional
 * figures are read once and decide which lines get text. Only p, h and rangeText can be missing
 * from the map; the other keys are always set, also when the prediction is marked insufficient.
 */
#include "features/technical_edge/edgeodds.h"

#include "core/base/fixeddecimals.h"
#include "core/time/figureformat.h"
#include "market/models/candlepredict.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

QVariantMap edgeOdds(const CandlePredict &odds)
{
    QVariantMap m;
    m[QStringLiteral("insufficient")] = odds.insufficient();
    const std::optional<double> p = odds.headlineProbPct();
    const std::optional<double> h = odds.ciHalfWidthPct();
    const bool up = odds.isUp();
    const bool closeCall = odds.ciCrossesCoinFlip();
    const QString pText = p ? fixedDecimals(*p, 0) : QStringLiteral("--");
    m[QStringLiteral("closeCall")] = closeCall;
    // A close call outranks the direction, so the tone is muted even when the headline leans up or
    // down.
    m[QStringLiteral("tone")] = closeCall ? QStringLiteral("muted")
        : up                              ? QStringLiteral("gain")
                                          : QStringLiteral("loss");
    m[QStringLiteral("headline")] = p ? pText + QLatin1Char('%') : pText;
    m[QStringLiteral("caption")] = up ? QStringLiteral("chance it closes up") : QStringLiteral("chance it closes down");
    m[QStringLiteral("closeSentence")] = QStringLiteral("The estimate is ") + pText + QStringLiteral("% ")
        + (up ? QStringLiteral("up") : QStringLiteral("down"))
        + QStringLiteral(", but the margin of error is wide enough to include a coin flip.");
    m[QStringLiteral("hasInterval")] = p && h;
    // The range is cut to 0..100 because it is a probability: 96 with a half width of 7 reads "89%
    // to 100%". p and h themselves go out uncut.
    if (p && h) {
        m[QStringLiteral("p")] = *p;
        m[QStringLiteral("h")] = *h;
        m[QStringLiteral("rangeText")] = QStringLiteral("Range ") + fixedDecimals(std::clamp(*p - *h, 0.0, 100.0), 0)
            + QStringLiteral("% to ") + fixedDecimals(std::clamp(*p + *h, 0.0, 100.0), 0) + QLatin1Char('%');
    }
    m[QStringLiteral("fromText")]
        = QStringLiteral("from ") + FigureFormat::whole(double(odds.sampleSize())) + QStringLiteral(" similar days");
    const std::optional<double> base = odds.baseRatePct();
    // The tick appears only when the base rate is clearly away from an even chance: 51.5 gives
    // none, 52 gives one. A missing base rate falls back to 50 below and has no tick.
    m[QStringLiteral("baseTick")] = base && std::abs(*base - 50) > 1.5;
    m[QStringLiteral("base")] = base.value_or(50);
    const auto setup = odds.setup();
    m[QStringLiteral("setupText")]
        = setup && !setup->phrase().isEmpty() ? QStringLiteral("After today: ") + setup->phrase() : QString();
    // Lower-cased for the comparison only; trustText shows the word as it came. Any other word, or
    // none, is muted.
    const QString trust = odds.trust().toLower();
    m[QStringLiteral("trustTone")] = trust == QLatin1String("high") ? QStringLiteral("brand")
        : trust == QLatin1String("medium")                          ? QStringLiteral("amber")
                                                                    : QStringLiteral("muted");
    // A known sample count takes the place of the trust word, while the tone still follows that
    // word.
    m[QStringLiteral("trustText")] = odds.sampleSize() > 0
        ? FigureFormat::whole(double(odds.sampleSize())) + QStringLiteral(" samples")
        : odds.trust();
    const std::optional<double> edge = odds.edgePct();
    // The line compares with a normal day, so it needs the base rate as well, though only the edge
    // is printed.
    if (edge && base) {
        // Less than 3 points either way counts as no difference, and exactly 3 already counts as
        // one. The text drops the sign because the word carries it: -4.2 reads "4.2 points worse".
        if (std::abs(*edge) >= 3) {
            m[QStringLiteral("edgeTone")] = *edge > 0 ? QStringLiteral("gain") : QStringLiteral("loss");
            m[QStringLiteral("edgeText")] = QStringLiteral("This setup is ") + fixedDecimals(std::abs(*edge), 1)
                + QStringLiteral(" points ") + (*edge > 0 ? QStringLiteral("better") : QStringLiteral("worse"))
                + QStringLiteral(" than a normal day.");
        } else {
            m[QStringLiteral("edgeTone")] = QStringLiteral("muted");
            m[QStringLiteral("edgeText")]
                = QStringLiteral("This setup behaves about the same as any normal day for this stock.");
        }
    } else {
        m[QStringLiteral("edgeTone")] = QString();
        m[QStringLiteral("edgeText")] = QString();
    }
    const QString source = odds.source();
    // The note appears only for a source other than the stock itself; an empty source is treated
    // like "stock".
    m[QStringLiteral("sourceText")] = source.isEmpty() || source == QLatin1String("stock")
        ? QString()
        : QStringLiteral("Based on ") + source + QStringLiteral(" history, not this stock alone.");
    return m;
}

} // namespace tessaron
