#pragma once

#include <QVariantMap>

namespace tessaron {

class CandlePredict;

// The next-session odds card's words and figures: insufficient, tone
// ("gain", "loss", "muted"), closeCall, headline, caption, closeSentence,
// hasInterval, p, h, base, baseTick, rangeText, fromText, setupText,
// trustTone ("brand", "amber", "muted"), trustText, edgeTone ("gain",
// "loss", "muted", "" without an edge line), edgeText, sourceText.
QVariantMap edgeOdds(const CandlePredict &odds);

} // namespace tessaron
