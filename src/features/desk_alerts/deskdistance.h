#pragma once

#include "core/base/decimal.h"

#include <QString>
#include <QtCore/qobjectdefs.h>

#include <optional>

namespace tessaron {

// How far the last traded price is from an alert level, in percent of the
// price. Decided on exact figures: the "near" band and the decimals shown
// follow the percent as computed, not a rounded double.
struct DeskDistance {
    Q_GADGET
    Q_PROPERTY(bool known READ known)
    Q_PROPERTY(double percent READ percentNumber)
    Q_PROPERTY(bool reached MEMBER reached)
    Q_PROPERTY(bool above MEMBER above)
    Q_PROPERTY(bool near READ near)
    Q_PROPERTY(QString percentText READ percentText)
public:
    // None when there is no usable price; 0 when reached.
    std::optional<Decimal> percent;
    bool reached = false;
    // The level lies over the price (a target); also set when unknown.
    bool above = true;

    // A level the price has to rise to, and one it has to fall to. No price,
    // or one of 0 or less, cannot be measured from.
    static DeskDistance toAbove(std::optional<Decimal> price, Decimal level);
    static DeskDistance toBelow(std::optional<Decimal> price, Decimal level);
    static DeskDistance unknown() { return {}; }
    static DeskDistance reachedAbove() { return {Decimal(), true, true}; }
    static DeskDistance reachedBelow() { return {Decimal(), true, false}; }

    bool known() const { return percent.has_value(); }
    double percentNumber() const { return percent ? percent->toDouble() : 0.0; }
    // Less than 2 % to go.
    bool near() const;
    // Unsigned, one decimal below 10 % and none from 10 %: "4.8%", "12%".
    QString percentText() const;
    // The table's sort key: -1 when reached, else the percent; none unknown.
    std::optional<double> sortKey() const;

    bool operator==(const DeskDistance &) const = default;
};

// A percent as the alert pages show one left to go: one decimal below 10,
// none from 10 up, no sign.
QString deskToGoPercent(Decimal percent);

} // namespace tessaron
