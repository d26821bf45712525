/*
 * Gives typed access to the RSI section of a map and exposes it to QML as constant properties. The
 * class adds no data of its own: the getters ask MapView for one key each. Figures that may be
 * absent are std::optional in C++, and the private qml getters turn them into QVariant for the
 * property system.
 */
#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// The RSI read ("rsi", and the live read's "rsi").
class RsiRead : public MapView {
    Q_GADGET
    Q_PROPERTY(QVariant value READ qmlValue CONSTANT)
    Q_PROPERTY(QVariant rsiChange READ qmlRsiChange CONSTANT)
    Q_PROPERTY(QVariant period READ qmlPeriod CONSTANT)
    Q_PROPERTY(QString zoneLabel READ zoneLabel CONSTANT)
    Q_PROPERTY(QString divergence READ divergence CONSTANT)
    Q_PROPERTY(QString divergenceLabel READ divergenceLabel CONSTANT)
    Q_PROPERTY(bool hasDivergence READ hasDivergence CONSTANT)
    Q_PROPERTY(QString interpretation READ interpretation CONSTANT)
public:
    using MapView::MapView;

    std::optional<double> value() const { return number(QStringLiteral("value")); }
    std::optional<double> rsiChange() const { return number(QStringLiteral("rsiChange")); }
    std::optional<qint64> period() const { return whole(QStringLiteral("period")); }
    QString zoneLabel() const { return text(QStringLiteral("zoneLabel")); }
    QString divergence() const { return text(QStringLiteral("divergence")); }
    QString divergenceLabel() const { return text(QStringLiteral("divergenceLabel")); }
    // "none" in any letter case means no divergence.
    bool hasDivergence() const
    {
        // Lowered first, so "None" and "NONE" count as none; an empty text does too, while
        // "bullish" gives true.
        const QString lowered = divergence().toLower();
        return !lowered.isEmpty() && lowered != QLatin1String("none");
    }
    QString interpretation() const { return text(QStringLiteral("interpretation")); }

private:
    // QML reads the three optional figures through these; C++ callers use the typed getters above.
    QVariant qmlValue() const { return variantOf(value()); }
    QVariant qmlRsiChange() const { return variantOf(rsiChange()); }
    QVariant qmlPeriod() const { return variantOf(period()); }
};

} // namespace tessaron
