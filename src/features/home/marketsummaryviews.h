#pragma once

#include "features/home/marketbreadth.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
Q_MOC_INCLUDE("market/notifiers/stocknotifier.h")

namespace tessaron {

class StockNotifier;

// The home breadth cards' five counts over the stock list. While the list has
// not arrived they are all 0 and `waiting` is set; a failed list sets `failed`.
// QML: MarketBreadthCounts { stocks: stockWatch.value }.
class MarketBreadthCounts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StockNotifier *stocks READ stocks WRITE setStocks NOTIFY stocksChanged)
    Q_PROPERTY(int advanced READ advanced NOTIFY countsChanged)
    Q_PROPERTY(int declined READ declined NOTIFY countsChanged)
    Q_PROPERTY(int unchanged READ unchanged NOTIFY countsChanged)
    Q_PROPERTY(int positiveCircuit READ positiveCircuit NOTIFY countsChanged)
    Q_PROPERTY(int negativeCircuit READ negativeCircuit NOTIFY countsChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY countsChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY countsChanged)
public:
    explicit MarketBreadthCounts(QObject *parent = nullptr);
    ~MarketBreadthCounts() override;

    StockNotifier *stocks() const;
    void setStocks(StockNotifier *stocks);
    int advanced() const { return m_breadth.advanced; }
    int declined() const { return m_breadth.declined; }
    int unchanged() const { return m_breadth.unchanged; }
    int positiveCircuit() const { return m_breadth.positiveCircuit; }
    int negativeCircuit() const { return m_breadth.negativeCircuit; }
    bool waiting() const { return m_waiting; }
    bool failed() const { return m_failed; }

Q_SIGNALS:
    void stocksChanged();
    void countsChanged();

private:
    void recount();

    QPointer<StockNotifier> m_stocks;
    QMetaObject::Connection m_follow;
    MarketBreadth m_breadth;
    bool m_waiting = true;
    bool m_failed = false;
};

// The texts of the home "Market Summary" block.
class HomeSummaryFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static HomeSummaryFormat *create(QQmlEngine *, QJSEngine *) { return new HomeSummaryFormat; }

    // "Rs 234.57 Cr"
    Q_INVOKABLE static QString turnover(double rupees) { return homesummary::formatTurnover(rupees); }
    // "1,23,45,678"
    Q_INVOKABLE static QString number(qint64 value) { return homesummary::formatNumber(value); }
};

} // namespace tessaron
