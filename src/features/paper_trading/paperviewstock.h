#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class MarketDepthNotifier;
class StockNotifier;
struct StockModel;
Q_MOC_INCLUDE("market/notifiers/stocknotifier.h")
Q_MOC_INCLUDE("features/stock_detail/marketdepth.h")

// The live quote of the stock an order is about: the stock list's entry with
// the symbol, else the stock as it was picked (also while the list loads or
// failed). Also the trade sheet's search over the list.
//   PaperLiveStock { stocks: stockWatch.value; picked: page.selectedStock }
class PaperViewStock : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PaperLiveStock)
    Q_PROPERTY(tessaron::StockNotifier *stocks READ stocks WRITE setStocks NOTIFY stocksChanged)
    // The stock as picked (a StockModel), or null.
    Q_PROPERTY(QVariant picked READ picked WRITE setPicked NOTIFY pickedChanged)
    // The symbol to look up when there is no picked stock (a holding's).
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY pickedChanged)
    // The list is in its success state.
    Q_PROPERTY(bool listReady READ listReady NOTIFY changed)
    // The shown stock (a StockModel): live when listed, else as picked;
    // undefined without one. QML tests it itself: a flag beside it could be
    // read already changed while it is not.
    Q_PROPERTY(QVariant stock READ stock NOTIFY changed)
    // The live stock was found in the list.
    Q_PROPERTY(bool listed READ listed NOTIFY changed)
    // The listed last price, else -1 (the caller's own fallback applies).
    Q_PROPERTY(double listedLtp READ listedLtp NOTIFY changed)
    // The shown stock's 120-day average and trade count: a number or null.
    Q_PROPERTY(QVariant avg120Day READ avg120Day NOTIFY changed)
    Q_PROPERTY(QVariant totalTrades READ totalTrades NOTIFY changed)
public:
    explicit PaperViewStock(QObject *parent = nullptr);
    ~PaperViewStock() override;

    StockNotifier *stocks() const { return m_stocks; }
    void setStocks(StockNotifier *stocks);
    QVariant picked() const;
    void setPicked(const QVariant &picked);
    const QString &symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    bool listReady() const;
    QVariant stock() const;
    bool listed() const;
    double listedLtp() const;
    QVariant avg120Day() const;
    QVariant totalTrades() const;

    // The stocks whose upper-cased symbol or company name holds the query
    // (upper-cased, not trimmed), in list order, at most `limit`; none while
    // the list is not ready or the query is empty.
    Q_INVOKABLE QVariantList search(const QString &query, int limit = 5) const;

Q_SIGNALS:
    void stocksChanged();
    void pickedChanged();
    void changed();

private:
    const StockModel *shown() const;
    const StockModel *listedStock() const;
    QString lookupSymbol() const;

    QPointer<StockNotifier> m_stocks;
    QMetaObject::Connection m_connection;
    QVariant m_picked;
    QString m_symbol;
};

// The trading tab's five rows of the book: the i-th buy and sell levels side
// by side, prices with one decimal, counts and quantities plain; a side
// without an i-th level gives empty texts.
class PaperViewDepth : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PaperDepth)
    QML_SINGLETON
public:
    using QObject::QObject;

    // Maps of buyOrders, buyQuantity, buyPrice, sellPrice, sellQuantity,
    // sellOrders; always five.
    Q_INVOKABLE QVariantList rows(tessaron::MarketDepthNotifier *depth) const;
};

} // namespace tessaron
