#pragma once

#include "market/models/mapview.h"
#include "market/utils/jsonreaders.h"

#include <functional>

namespace tessaron {

// The classic pivot levels ("pivot"): "pp", "r1".."r3", "s1".."s3".
class PivotLevels : public MapView {
    Q_GADGET
    Q_PROPERTY(QJsonObject levels READ levels CONSTANT)
    Q_PROPERTY(QString breakout READ breakout CONSTANT)
    Q_PROPERTY(QString breakdown READ breakdown CONSTANT)
public:
    PivotLevels() = default;
    // The levels in the map's own order, which is sorted.
    explicit PivotLevels(QJsonObject map);
    // `levels`: the members of the map's "levels" in the reply's order.
    PivotLevels(QJsonObject map, OrderedMembers levels) : MapView(std::move(map)), m_levels(std::move(levels)) { }

    // Level name to price, as sent.
    QJsonObject levels() const;
    // The same in the reply's order.
    const OrderedMembers &orderedLevels() const { return m_levels; }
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

private:
    OrderedMembers m_levels;
};

} // namespace tessaron
