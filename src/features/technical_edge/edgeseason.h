#pragma once

#include <QVariantMap>

namespace tessaron {

class SeasonalityBrief;

// The seasonality brief card's words: shown, dateText, headline,
// headlineTone (the seasonality kit's tone names), headlineWord, monthLine,
// hitText, grade, years, oddYear, note, bestText ("" without a best month
// other than this one), substituted, sector, why.
QVariantMap edgeSeasonality(const SeasonalityBrief &brief);

} // namespace tessaron
