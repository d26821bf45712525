/*
 * Holds three row types for QML lists that differ only in the field of their measure: trades,
 * volume or turnover. The figures are texts, so sorting or adding them up as numbers has to happen
 * before a row is built.
 */
#pragma once

#include <QMetaType>
#include <QString>

namespace tessaron {

// Display rows of the leader lists (columns Symbol, the measure, CH%, LTP);
// built only through TurnoverVolumeUtils. `isPositive` is true when the
// change is zero or more.
struct TradedItem {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString trades MEMBER trades)
    Q_PROPERTY(QString change MEMBER change)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(bool isPositive MEMBER isPositive)

public:
    // The public label above is needed because Q_GADGET leaves the access private, even in a
    // struct.
    QString symbol;
    QString trades;
    QString change;
    QString price;
    // Kept as its own field so that a view need not parse the sign back out of the change text.
    bool isPositive = true;
    // Compares the display texts, so two rows whose figures were formatted alike are equal.
    bool operator==(const TradedItem &) const = default;
};

struct VolumeItem {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString volume MEMBER volume)
    Q_PROPERTY(QString change MEMBER change)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(bool isPositive MEMBER isPositive)

public:
    QString symbol;
    QString volume;
    QString change;
    QString price;
    bool isPositive = true;
    bool operator==(const VolumeItem &) const = default;
};

struct TurnoverItem {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString turnover MEMBER turnover)
    Q_PROPERTY(QString change MEMBER change)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(bool isPositive MEMBER isPositive)

public:
    QString symbol;
    QString turnover;
    QString change;
    QString price;
    bool isPositive = true;
    bool operator==(const TurnoverItem &) const = default;
};

} // namespace tessaron

// These stand at global scope with full names, as the macro requires, and let a QVariant carry the
// rows.
Q_DECLARE_METATYPE(tessaron::TradedItem)
Q_DECLARE_METATYPE(tessaron::VolumeItem)
Q_DECLARE_METATYPE(tessaron::TurnoverItem)
