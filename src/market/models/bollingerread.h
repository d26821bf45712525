#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// The Bollinger band read ("bollinger", and the live read's "bollinger").
class BollingerRead : public MapView {
    Q_GADGET
    Q_PROPERTY(QVariant upper READ qmlUpper CONSTANT)
    Q_PROPERTY(QVariant lower READ qmlLower CONSTANT)
    Q_PROPERTY(QVariant percentB READ qmlPercentB CONSTANT)
    Q_PROPERTY(QVariant period READ qmlPeriod CONSTANT)
    Q_PROPERTY(bool squeeze READ squeeze CONSTANT)
    Q_PROPERTY(bool breakoutUp READ breakoutUp CONSTANT)
    Q_PROPERTY(bool breakoutDown READ breakoutDown CONSTANT)
    Q_PROPERTY(QString date READ date CONSTANT)
    Q_PROPERTY(QString interpretation READ interpretation CONSTANT)
public:
    using MapView::MapView;

    std::optional<double> upper() const { return number(QStringLiteral("upper")); }
    std::optional<double> lower() const { return number(QStringLiteral("lower")); }
    std::optional<double> percentB() const { return number(QStringLiteral("percentB")); }
    std::optional<qint64> period() const { return whole(QStringLiteral("period")); }
    bool squeeze() const { return flag(QStringLiteral("squeeze")); }
    bool breakoutUp() const { return flag(QStringLiteral("breakoutUp")); }
    bool breakoutDown() const { return flag(QStringLiteral("breakoutDown")); }
    QString date() const { return text(QStringLiteral("date")); }
    QString interpretation() const { return text(QStringLiteral("interpretation")); }

private:
    QVariant qmlUpper() const { return variantOf(upper()); }
    QVariant qmlLower() const { return variantOf(lower()); }
    QVariant qmlPercentB() const { return variantOf(percentB()); }
    QVariant qmlPeriod() const { return variantOf(period()); }
};

} // namespace tessaron
