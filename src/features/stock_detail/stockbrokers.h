#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The figures of one stock's broker lists and of their small bar chart.
namespace stockbrokers {

// The one compact style: 1000000 -> "10.00 L", 1000 -> "1.0 K", 999 -> "999".
QString formatQty(qint64 quantity);
// Rupees in the same style: "13,429.60 Cr", "1.00 L", "1.0 K", "999".
QString formatAmount(double amount);
// "1,23,456.00"
QString decimal(double value);
// A broker's share with one decimal, a minus but no plus: "12.3%", "-4.5%".
QString totalPercent(double value);
// The broker number's digits; the whole text when it has none.
QString barLabel(const QString &sector);
// The bars' scale: the largest value and a tenth, 1 when nothing is above 0.
double chartTop(const QList<double> &values);
// A touched bar's value truncated, compact: "999", "1.2 K", "12.30 L".
QString barValue(double value);
// The label under (and the tooltip of) bar i: empty past the labels.
QString labelAt(const QStringList &labels, int index);

} // namespace stockbrokers

class StockBrokersKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static QString qty(double quantity) { return stockbrokers::formatQty(qint64(quantity)); }
    Q_INVOKABLE static QString amount(double value) { return stockbrokers::formatAmount(value); }
    Q_INVOKABLE static QString decimal(double value) { return stockbrokers::decimal(value); }
    Q_INVOKABLE static QString totalPercent(double value) { return stockbrokers::totalPercent(value); }
    Q_INVOKABLE static QString barLabel(const QString &sector) { return stockbrokers::barLabel(sector); }
    Q_INVOKABLE static double chartTop(const QList<double> &values) { return stockbrokers::chartTop(values); }
    Q_INVOKABLE static QString barValue(double value) { return stockbrokers::barValue(value); }
    Q_INVOKABLE static QString labelAt(const QStringList &labels, int index)
    {
        return stockbrokers::labelAt(labels, index);
    }
    // The date range of a stock's loaded broker flow, or empty.
    Q_INVOKABLE static QString flowDateRange(QObject *flow);
};

} // namespace tessaron
