#pragma once

#include "features/bulk_deals/bulkanalytics.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class StockNotifier;
class SymbolBulkTransactionsNotifier;
struct StockModel;

// The wording of one stock's bulk deals view.
namespace stockbulk {

// The ltp of the listed stock of that symbol, in any letter case.
std::optional<double> todaysPrice(const QList<StockModel> &stocks, const QString &symbol);
// "#58 bought in 3 of 4 deals" when one broker is on the buying (selling)
// side of more than half the loaded deals; nothing with fewer than two.
std::optional<QString> dominanceHint(
    const QList<BulkTransactionModel> &deals, const QString &topBuyerId, const QString &topSellerId);
// "Jan 5" of the Nepal day, or empty.
QString headlineDate(const std::optional<QDateTime> &tradedTime);
// "1:05 PM" on Nepal's clock, or "-".
QString dealTime(const std::optional<QDateTime> &tradedTime);
// "Buyer #58", or "Buyer" without a number.
QString sideTitle(const QString &label, const QString &brokerId);
// The shortened name, else "Broker 58", else the hour the names are published.
QString sideName(const QString &brokerId, const QString &brokerName);
// "57 DEALS", "1 DEAL"
QString countLabel(qint64 count);
// "Rs 1,234.50" of amount over quantity, "Rs 0.00" without a quantity.
QString averageRate(double amount, qint64 quantity);

} // namespace stockbulk

// Everything the bulk deals view of one stock draws, rebuilt whenever its
// notifier, the stock list or the order changes. It owns no market data.
class StockBulkDealsBoard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY changed)
    Q_PROPERTY(QObject *notifier READ notifier WRITE setNotifier NOTIFY changed)
    Q_PROPERTY(QObject *stocks READ stocks WRITE setStocks NOTIFY changed)
    Q_PROPERTY(bool biggestFirst READ biggestFirst WRITE setBiggestFirst NOTIFY changed)
    Q_PROPERTY(qint64 dealCount READ dealCount NOTIFY changed)
    Q_PROPERTY(QString countLabel READ countLabel NOTIFY changed)
    Q_PROPERTY(QString orderLabel READ orderLabel NOTIFY changed)
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY changed)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
public:
    explicit StockBulkDealsBoard(QObject *parent = nullptr);

    const QString &symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    QObject *notifier() const;
    void setNotifier(QObject *notifier);
    QObject *stocks() const;
    void setStocks(QObject *stocks);
    bool biggestFirst() const { return m_biggestFirst; }
    void setBiggestFirst(bool on);

    // For tests and the QML binding alike: what the notifier holds.
    void setDeals(QList<BulkTransactionModel> deals, qint64 serverTotal, bool hasMore);
    void setTodaysPrice(std::optional<double> price);

    qint64 dealCount() const;
    QString countLabel() const { return stockbulk::countLabel(dealCount()); }
    QString orderLabel() const;
    const QVariantMap &summary() const { return m_summary; }
    const QVariantList &cards() const { return m_cards; }

signals:
    void changed();

private:
    void pull();
    void rebuild();

    QString m_symbol;
    QPointer<SymbolBulkTransactionsNotifier> m_notifier;
    QPointer<StockNotifier> m_stocks;
    QMetaObject::Connection m_notifierConnection;
    QMetaObject::Connection m_stocksConnection;
    bool m_biggestFirst = false;
    QList<BulkTransactionModel> m_deals;
    qint64 m_serverTotal = 0;
    bool m_hasMore = false;
    std::optional<double> m_price;
    QVariantMap m_summary;
    QVariantList m_cards;
};

} // namespace tessaron
