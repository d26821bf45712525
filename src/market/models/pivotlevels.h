#pragma once

#include "market/models/mapview.h"

#include <functional>

namespace tessaron {

// The classic pivot levels ("pivot"): "pp", "r1".."r3", "s1".."s3".
class PivotLevels : public MapView {
    Q_GADGET
    Q_PROPERTY(QJsonObject levels READ levels CONSTANT)
    Q_PROPERTY(QString breakout READ breakout CONSTANT)
    Q_PROPERTY(QString breakdown READ breakdown CONSTANT)
public:
    using MapView::MapView;

    // Level name to price, as sent.
    QJsonObject levels() const;
    std::optional<double> level(const QString &name) const;
    // level() bound to this view, for callers that take a lookup function.
    std::function<std::optional<double>(const QString &)> levelLookup() const
    {
        return [view = *this](const QString &name) { return view.level(name); };
    }
    // Not empty when the price has cleared a pivot resistance.
    QString breakout() const { return text(QStringLiteral("breakout")); }
    // Not empty when the price has lost a pivot support.
    QString breakdown() const { return text(QStringLiteral("breakdown")); }

    Q_INVOKABLE QVariant levelValue(const QString &name) const { return variantOf(level(name)); }
};

} // namespace tessaron
