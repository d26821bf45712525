/*
 * Reads one month's seasonality figures from a map, for C++ through typed getters and for QML
 * through constant properties. Percentages and pValue are optional, so an absent figure stays
 * distinct from a real 0, whereas counts, flags and texts have plain types. On top of the raw
 * figures the class picks one headline move, mean or median, by the divergence flag. It adds no
 * data members of its own.
 */
#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// One Bikram Sambat month of a seasonality report or of a stock's
// seasonality section: its yearly moves in percent points.
class SeasonalMonth : public MapView {
    Q_GADGET
    Q_PROPERTY(qint64 bsMonth READ bsMonth CONSTANT)
    Q_PROPERTY(QString monthName READ monthName CONSTANT)
    Q_PROPERTY(QString monthNameNe READ monthNameNe CONSTANT)
    Q_PROPERTY(QVariant avgPct READ qmlAvgPct CONSTANT)
    Q_PROPERTY(QVariant medianPct READ qmlMedianPct CONSTANT)
    Q_PROPERTY(QVariant hitRatePct READ qmlHitRatePct CONSTANT)
    Q_PROPERTY(QVariant bestPct READ qmlBestPct CONSTANT)
    Q_PROPERTY(QVariant worstPct READ qmlWorstPct CONSTANT)
    Q_PROPERTY(QVariant stdevPct READ qmlStdevPct CONSTANT)
    Q_PROPERTY(QVariant pValue READ qmlPValue CONSTANT)
    Q_PROPERTY(bool significant READ significant CONSTANT)
    Q_PROPERTY(QString reliabilityRaw READ reliabilityRaw CONSTANT)
    Q_PROPERTY(bool medianDivergence READ medianDivergence CONSTANT)
    Q_PROPERTY(qint64 years READ years CONSTANT)
    Q_PROPERTY(QVariant headlinePct READ qmlHeadlinePct CONSTANT)
    Q_PROPERTY(bool headlineIsMedian READ headlineIsMedian CONSTANT)
public:
    using MapView::MapView;

    // Falls back to 0, so a caller cannot tell a missing month number from a stored 0; `years`
    // below works the same way.
    qint64 bsMonth() const { return wholeOr(QStringLiteral("bsMonth"), 0); }
    QString monthName() const { return text(QStringLiteral("monthName")); }
    QString monthNameNe() const { return text(QStringLiteral("monthNameNe")); }
    std::optional<double> avgPct() const { return number(QStringLiteral("avgPct")); }
    std::optional<double> medianPct() const { return number(QStringLiteral("medianPct")); }
    std::optional<double> hitRatePct() const { return number(QStringLiteral("hitRatePct")); }
    std::optional<double> bestPct() const { return number(QStringLiteral("bestPct")); }
    std::optional<double> worstPct() const { return number(QStringLiteral("worstPct")); }
    std::optional<double> stdevPct() const { return number(QStringLiteral("stdevPct")); }
    std::optional<double> pValue() const { return number(QStringLiteral("pValue")); }
    bool significant() const { return flag(QStringLiteral("significant")); }
    // The key is "reliability", without the suffix; the text is passed on uninterpreted.
    QString reliabilityRaw() const { return text(QStringLiteral("reliability")); }
    // One unusual year pulls the mean: the median is the fairer headline.
    bool medianDivergence() const { return flag(QStringLiteral("medianDivergence")); }
    qint64 years() const { return wholeOr(QStringLiteral("years"), 0); }
    // The median when the divergence flag is set (none without a median), else the mean.
    std::optional<double> headlinePct() const { return medianDivergence() ? medianPct() : avgPct(); }
    // Both conditions matter. Flag set, mean 4 and median 1.5 give a headline of 1.5 and true
    // here; with the flag but no median the headline is empty, not the mean, and this is false.
    bool headlineIsMedian() const { return medianDivergence() && medianPct().has_value(); }

private:
    // Bridges for the properties above, which are QVariant because the C++ getters return
    // optionals.
    QVariant qmlAvgPct() const { return variantOf(avgPct()); }
    QVariant qmlMedianPct() const { return variantOf(medianPct()); }
    QVariant qmlHitRatePct() const { return variantOf(hitRatePct()); }
    QVariant qmlBestPct() const { return variantOf(bestPct()); }
    QVariant qmlWorstPct() const { return variantOf(worstPct()); }
    QVariant qmlStdevPct() const { return variantOf(stdevPct()); }
    QVariant qmlPValue() const { return variantOf(pValue()); }
    QVariant qmlHeadlinePct() const { return variantOf(headlinePct()); }
};

} // namespace tessaron
