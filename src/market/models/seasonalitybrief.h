/*
 * Reads a sector's seasonality brief out of a map and exposes it to QML. Texts and the flag come
 * straight from their keys, while the two months and today's entry are nested sections wrapped in
 * view types of their own. The class holds no state beyond that of MapView.
 */
#pragma once

#include "market/models/bstoday.h"
#include "market/models/mapview.h"
#include "market/models/seasonalmonth.h"

namespace tessaron {

// The seasonality brief for the security's sector ("seasonality").
class SeasonalityBrief : public MapView {
    Q_GADGET
    Q_PROPERTY(QString sector READ sector CONSTANT)
    Q_PROPERTY(QString why READ why CONSTANT)
    Q_PROPERTY(bool substituted READ substituted CONSTANT)
    Q_PROPERTY(QVariant currentMonth READ qmlCurrentMonth CONSTANT)
    Q_PROPERTY(QVariant bestMonth READ qmlBestMonth CONSTANT)
    Q_PROPERTY(QVariant today READ qmlToday CONSTANT)
public:
    using MapView::MapView;

    QString sector() const { return text(QStringLiteral("sector")); }
    QString why() const { return text(QStringLiteral("why")); }
    bool substituted() const { return flag(QStringLiteral("substituted")); }
    // This section and the two below are optional, so callers must test them before use.
    std::optional<SeasonalMonth> currentMonth() const { return section<SeasonalMonth>(QStringLiteral("currentMonth")); }
    std::optional<SeasonalMonth> bestMonth() const { return section<SeasonalMonth>(QStringLiteral("bestMonth")); }
    std::optional<BsToday> today() const { return section<BsToday>(QStringLiteral("today")); }

private:
    // Wraps the optional view in a QVariant, the type the property declares.
    QVariant qmlCurrentMonth() const { return variantOf(currentMonth()); }
    QVariant qmlBestMonth() const { return variantOf(bestMonth()); }
    QVariant qmlToday() const { return variantOf(today()); }
};

} // namespace tessaron
