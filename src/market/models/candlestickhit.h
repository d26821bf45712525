#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// One recent candlestick pattern hit; screens read "bias", "interpretation",
// "strength" and "close" from the map.
class CandlestickHit : public MapView {
    Q_GADGET
    Q_PROPERTY(QString date READ date CONSTANT)
    Q_PROPERTY(QString pattern READ pattern CONSTANT)
    Q_PROPERTY(QString patternLabel READ patternLabel CONSTANT)
    Q_PROPERTY(QVariant confidence READ qmlConfidence CONSTANT)
    Q_PROPERTY(QString shortDate READ shortDate CONSTANT)
public:
    using MapView::MapView;

    // A calendar date, year-month-day.
    QString date() const { return text(QStringLiteral("date")); }
    // A machine name such as "bullish_engulfing".
    QString pattern() const { return text(QStringLiteral("pattern")); }
    // "label", else "patternLabel", else the pattern name as words.
    QString patternLabel() const;
    std::optional<double> confidence() const { return number(QStringLiteral("confidence")); }
    // "5 Mar" for 2025-03-05; any other text unchanged.
    QString shortDate() const;

private:
    QVariant qmlConfidence() const { return variantOf(confidence()); }
};

} // namespace tessaron
