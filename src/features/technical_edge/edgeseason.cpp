/*
 * Turns a seasonality brief into the flat map of ready-made words that a card can show without
 * deciding anything itself. The current month drives the result: without one the map holds nothing
 * but a false "shown", otherwise the headline, hit rate, caution note and best-month line are
 * filled in one pass from that month and the brief. No state is kept between calls.
 */
#include "features/technical_edge/edgeseason.h"

#include "features/seasonality/seasonalitykit.h"
#include "features/seasonality/seasonalitymodels.h"
#include "market/models/seasonalitybrief.h"

namespace tessaron {

namespace {

// A missing rate reads as "0%", the same as a real zero.
QString wholePct(std::optional<double> value)
{
    return seasonFixed(value.value_or(0), 0) + QLatin1Char('%');
}

} // namespace

QVariantMap edgeSeasonality(const SeasonalityBrief &brief)
{
    QVariantMap m;
    const std::optional<SeasonalMonth> month = brief.currentMonth();
    m[QStringLiteral("shown")] = month.has_value();
    // Readers must check "shown" first, since no other key exists on this path.
    if (!month)
        return m;
    const auto today = brief.today();
    m[QStringLiteral("dateText")] = today
        ? today->monthName() + QLatin1Char(' ') + (today->bsYear() ? QString::number(*today->bsYear()) : QString())
        : QString();
    m[QStringLiteral("headline")] = seasonPctSigned(month->headlinePct());
    m[QStringLiteral("headlineTone")] = seasonPctTone(month->headlinePct());
    m[QStringLiteral("headlineWord")]
        = month->headlineIsMedian() ? QStringLiteral("median") : QStringLiteral("average");
    m[QStringLiteral("monthLine")] = QStringLiteral("in ") + month->monthName() + QStringLiteral(", over ")
        + QString::number(month->years()) + QStringLiteral(" years");
    m[QStringLiteral("hitText")] = wholePct(month->hitRatePct());
    m[QStringLiteral("grade")] = month->reliabilityRaw();
    m[QStringLiteral("years")] = month->years();
    m[QStringLiteral("oddYear")] = month->medianDivergence();
    // The raw grade goes out unchanged above; the parsed one only picks the note, which stays
    // empty for grades other than weak and insufficient.
    const SeasonalReliability grade = parseSeasonalReliability(month->reliabilityRaw());
    m[QStringLiteral("note")] = grade == SeasonalReliability::weak
        ? QStringLiteral("Could easily be chance. Treat as background, not a signal.")
        : grade == SeasonalReliability::insufficient ? QStringLiteral("Too few years to say anything useful.")
                                                     : QString();
    // Months are compared by number, so when the current month is itself the best one the line is
    // empty instead of repeating it.
    const std::optional<SeasonalMonth> best = brief.bestMonth();
    m[QStringLiteral("bestText")] = best && best->bsMonth() != month->bsMonth()
        ? QStringLiteral("Best month is ") + best->monthName() + QStringLiteral(", up ") + wholePct(best->hitRatePct())
            + QStringLiteral(" of ") + QString::number(best->years()) + QStringLiteral(" years")
        : QString();
    m[QStringLiteral("substituted")] = brief.substituted();
    m[QStringLiteral("sector")] = brief.sector();
    m[QStringLiteral("why")] = brief.why();
    return m;
}

} // namespace tessaron
