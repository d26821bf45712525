#pragma once

#include "features/strategy_lab/strategylabmodels.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

struct RowDetail {
    QString label;
    QString value;
    bool operator==(const RowDetail &) const = default;
};

// Every number the server sent for a row, as the stock sheet lists them:
// two-decimal percentages, whatever the kind, plus the trend pullback's exit rule.
QList<RowDetail> strategyRowDetails(StrategyKind kind, const StrategyRow &row);
// What the card and the sheet show of a row beside its presentation:
// {priceText, changeText, details: [{label, value}]}.
QVariantMap strategyRowSheetMap(StrategyKind kind, const StrategyRow &row);

namespace strategyformat {
// "+1.50%", "-1.50%": the day's change with two decimals.
QString dayChange(double changePct);
} // namespace strategyformat

// The lab's kinds for QML: StrategyLabKit.kinds() in tab order, each
// {key, shortName, title, description, icon, restsInWeakMarket, flagship}.
class StrategyLabKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList kinds READ kinds CONSTANT)
    Q_PROPERTY(QString longestDescription READ longestDescription CONSTANT)
public:
    static StrategyLabKit *create(QQmlEngine *, QJSEngine *) { return new StrategyLabKit; }
    static QVariantList kinds();
    static QString longestDescription() { return strategyLongestDescription(); }
    // The kind a link's key names (alpha when none).
    Q_INVOKABLE static QVariantMap kind(const QString &key);
};

} // namespace tessaron
