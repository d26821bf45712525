#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class GadgetListModel;

// QML face of the dominance wording and of the sheet's live figures:
//   BrokerDominanceWords.price(12345.678) -> "12,345.68"
//   BrokerDominanceWords.quote(stocks.value.stocks, "nabil") -> {ltp, changePercent} or {}
//   BrokerDominanceWords.closes(candles.value.series) -> [closes in day order]
class BrokerDominanceWords : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    Q_INVOKABLE static QString price(double value);
    Q_INVOKABLE static QString signedPct(double value);
    // The first stock of the list whose symbol matches ignoring case, with a
    // price above 0; {} otherwise.
    Q_INVOKABLE static QVariantMap quote(tessaron::GadgetListModel *stocks, const QString &symbol);
    // The closes of an OhlcSeries, bars without one skipped.
    Q_INVOKABLE static QVariantList closes(const QVariant &series);
    // The entrance of the sheet's item `index` at time t (0..1): its opacity
    // (and 1 − it, times 14, its drop).
    Q_INVOKABLE static double stagger(int index, double t);
};

} // namespace tessaron
