/*
 * Gives typed access to the fields of one candle through MapView's lookup by key. The getters read
 * their key when called, and the numbers come back as optionals, so a real 0 stays distinct from
 * no value. QML cannot read a std::optional, so private getters wrap the same results in variants
 * for the properties.
 */
#pragma once

#include "market/models/mapview.h"

#include <QStringList>

namespace tessaron {

// The last daily candle ("lastCandle").
class LastCandle : public MapView {
    // A gadget has no change signals, so a newer candle has to reach QML as a new value rather
    // than as an update of this one.
    Q_GADGET
    Q_PROPERTY(QVariant open READ qmlOpen CONSTANT)
    Q_PROPERTY(QVariant high READ qmlHigh CONSTANT)
    Q_PROPERTY(QVariant low READ qmlLow CONSTANT)
    Q_PROPERTY(QVariant close READ qmlClose CONSTANT)
    Q_PROPERTY(QVariant changePct READ qmlChangePct CONSTANT)
    Q_PROPERTY(QString direction READ direction CONSTANT)
    Q_PROPERTY(bool isBullish READ isBullish CONSTANT)
    Q_PROPERTY(QVariant bodyPct READ qmlBodyPct CONSTANT)
    Q_PROPERTY(QVariant upperWickPct READ qmlUpperWickPct CONSTANT)
    Q_PROPERTY(QVariant lowerWickPct READ qmlLowerWickPct CONSTANT)
    Q_PROPERTY(QStringList patterns READ patterns CONSTANT)
public:
    using MapView::MapView;

    std::optional<double> open() const { return number(QStringLiteral("open")); }
    std::optional<double> high() const { return number(QStringLiteral("high")); }
    std::optional<double> low() const { return number(QStringLiteral("low")); }
    std::optional<double> close() const { return number(QStringLiteral("close")); }
    std::optional<double> changePct() const { return number(QStringLiteral("changePct")); }
    QString direction() const { return text(QStringLiteral("direction")); }
    // Letter case does not matter, so "Bullish" matches too. False does not mean bearish: a
    // missing or unknown direction also gives false.
    bool isBullish() const { return direction().toLower() == QLatin1String("bullish"); }
    std::optional<double> bodyPct() const { return number(QStringLiteral("bodyPct")); }
    std::optional<double> upperWickPct() const { return number(QStringLiteral("upperWickPct")); }
    std::optional<double> lowerWickPct() const { return number(QStringLiteral("lowerWickPct")); }
    // The text items of "patterns", as sent (not trimmed).
    QStringList patterns() const;

private:
    // These wrappers hold no rule of their own; a change in how a field is read belongs in the
    // public getter, so that C++ and QML see the same value.
    QVariant qmlOpen() const { return variantOf(open()); }
    QVariant qmlHigh() const { return variantOf(high()); }
    QVariant qmlLow() const { return variantOf(low()); }
    QVariant qmlClose() const { return variantOf(close()); }
    QVariant qmlChangePct() const { return variantOf(changePct()); }
    QVariant qmlBodyPct() const { return variantOf(bodyPct()); }
    QVariant qmlUpperWickPct() const { return variantOf(upperWickPct()); }
    QVariant qmlLowerWickPct() const { return variantOf(lowerWickPct()); }
};

} // namespace tessaron
