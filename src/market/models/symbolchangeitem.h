#pragma once

#include <QMetaType>
#include <QString>

namespace tessaron {

// One row of the home screen's gainers and losers slider, ready to show.
struct SymbolChangeItem {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString change MEMBER change)
    Q_PROPERTY(QString changePercent MEMBER changePercent)
    Q_PROPERTY(QString ltp MEMBER ltp)
    Q_PROPERTY(bool isPositive MEMBER isPositive)

public:
    QString symbol;
    QString change;
    QString changePercent;
    QString ltp;
    bool isPositive = true;

    bool operator==(const SymbolChangeItem &) const = default;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::SymbolChangeItem)
