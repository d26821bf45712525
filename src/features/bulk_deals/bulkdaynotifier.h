#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "market/repositories/marketrecordsproviders.h"

#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaron {

class BulkDay;
class BulkTransactionsRepository;
struct BulkTransactionModel;

// One deal as its card shows it; `index` is its place in the server's order.
struct BulkDealRow {
    Q_GADGET
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(double rate MEMBER rate)
    Q_PROPERTY(double quantity MEMBER quantity)
    Q_PROPERTY(QString time MEMBER time)
    // Milliseconds since the epoch; null without a time, so it sorts last.
    Q_PROPERTY(QVariant tradedAt MEMBER tradedAt)
    Q_PROPERTY(QString buyerId MEMBER buyerId)
    Q_PROPERTY(QString buyerName MEMBER buyerName)
    Q_PROPERTY(QString sellerId MEMBER sellerId)
    Q_PROPERTY(QString sellerName MEMBER sellerName)
    // The deal's own identity, stable over reloads of the same day.
    Q_PROPERTY(QString key MEMBER key)
public:
    int index = 0;
    QString symbol;
    QString companyName;
    double amount = 0;
    double rate = 0;
    double quantity = 0;
    QString time; // "1:05 PM" in Nepal time, "-" without one
    QVariant tradedAt;
    QString buyerId;
    QString buyerName;
    QString sellerId;
    QString sellerName;
    QString key;

    static BulkDealRow of(const BulkTransactionModel &deal, int index);
    bool operator==(const BulkDealRow &) const = default;
};

struct BulkStockRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)
    Q_PROPERTY(double totalQuantity MEMBER totalQuantity)
    Q_PROPERTY(int dealCount MEMBER dealCount)
    Q_PROPERTY(double lowRate MEMBER lowRate)
    Q_PROPERTY(double highRate MEMBER highRate)
    Q_PROPERTY(QString topBuyerId MEMBER topBuyerId)
    Q_PROPERTY(QString topSellerId MEMBER topSellerId)
public:
    QString symbol;
    QString companyName;
    double totalAmount = 0;
    double totalQuantity = 0;
    int dealCount = 0;
    double lowRate = 0; // infinite when no deal had a rate
    double highRate = 0;
    QString topBuyerId; // empty without a top buyer
    QString topSellerId;

    bool operator==(const BulkStockRow &) const = default;
};

struct BulkBrokerRow {
    Q_GADGET
    Q_PROPERTY(QString brokerId MEMBER brokerId)
    Q_PROPERTY(QString brokerName MEMBER brokerName)
    Q_PROPERTY(double boughtAmount MEMBER boughtAmount)
    Q_PROPERTY(double soldAmount MEMBER soldAmount)
    Q_PROPERTY(int dealCount MEMBER dealCount)
    Q_PROPERTY(int stocks MEMBER stocks)
    Q_PROPERTY(QString verdict MEMBER verdict)
    Q_PROPERTY(QString verdictTone MEMBER verdictTone)
public:
    QString brokerId;
    QString brokerName;
    double boughtAmount = 0;
    double soldAmount = 0;
    int dealCount = 0; // bought plus sold
    int stocks = 0;
    QString verdict;
    QString verdictTone; // "good", "bad", "neutral"

    bool operator==(const BulkBrokerRow &) const = default;
};

// The latest day of bulk deals, read whole (at most 10 pages of 200) and
// summed once per load. A failed page fails the load: no partial day. The
// last load started wins.
class BulkDayNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from BulkDayWatch")
    Q_PROPERTY(bool hasDay READ hasDay NOTIFY stateChanged)
    // totalAmount, totalQuantity, dealCount, stockCount, medianAmount,
    // biggestSymbol and biggestAmount (with hasBiggest), topSymbol and
    // topAmount (with hasTop), datePill ("" unless the day is a date).
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY stateChanged)
    Q_PROPERTY(tessaron::GadgetListModel *deals READ dealsModel CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *dealsBiggestFirst READ biggestFirstModel CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *stocks READ stocksModel CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *brokers READ brokersModel CONSTANT)
    // Bumped when today's prices change, so that hints bind to it.
    Q_PROPERTY(int pricesRevision READ pricesRevision NOTIFY pricesChanged)
public:
    static constexpr int pageSize = 200;
    static constexpr int maxPages = 10;

    explicit BulkDayNotifier(BulkTransactionsRepository &repository, QObject *parent = nullptr);
    ~BulkDayNotifier() override;

    bool hasDay() const { return m_day != nullptr; }
    const BulkDay *day() const { return m_day.get(); }
    QVariantMap summary() const;
    GadgetList<BulkDealRow> *deals() { return &m_deals; }
    GadgetList<BulkStockRow> *stocks() { return &m_stocks; }
    GadgetList<BulkBrokerRow> *brokers() { return &m_brokers; }
    GadgetListModel *dealsModel() { return &m_deals; }
    GadgetListModel *biggestFirstModel() { return &m_biggestFirst; }
    GadgetListModel *stocksModel() { return &m_stocks; }
    GadgetListModel *brokersModel() { return &m_brokers; }
    bool isEmpty() const override { return m_deals.size() == 0; }
    int pricesRevision() const { return m_pricesRevision; }

    // Today's last traded price per symbol (a map of symbol to number).
    Q_INVOKABLE void setPrices(const QVariantMap &prices);
    // 0 when the stock has no price.
    Q_INVOKABLE double priceOf(const QString &symbol) const { return m_prices.value(symbol, 0); }
    // The hints of the deal at `index` in the server's order, as {text, tone}
    // with tone "good", "bad", "info" or "neutral".
    Q_INVOKABLE QVariantList hints(int index) const;
    // The desktop's tags of the deal at `index`, as {text, tone} with tone
    // "blue" or "secondary"; the long form for its inspector.
    Q_INVOKABLE QVariantList flags(int index, bool longForm = false) const;

Q_SIGNALS:
    void pricesChanged();

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<std::shared_ptr<BulkDay>> fetchDay();
    void show(std::shared_ptr<BulkDay> day);

    BulkTransactionsRepository &m_repository;
    std::shared_ptr<BulkDay> m_day;
    QHash<QString, double> m_prices;
    int m_pricesRevision = 0;
    GadgetList<BulkDealRow> m_deals {&BulkDealRow::index};
    GadgetList<BulkDealRow> m_biggestFirst {&BulkDealRow::index};
    GadgetList<BulkStockRow> m_stocks {&BulkStockRow::symbol};
    GadgetList<BulkBrokerRow> m_brokers {&BulkBrokerRow::brokerId};
    LatestCall m_call;
};

// Read while a bulk page watches it; every visit loads the day again.
inline const auto bulkDayProvider
    = construct<BulkDayNotifier>("bulkDayProvider", ProviderLifetime::AutoDispose, bulkTransactionsRepositoryProvider);

// QML: BulkDayWatch { id: day } gives day.value, the notifier.
class BulkDayWatch : public ProviderWatchOf<BulkDayNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::BulkDayNotifier *value READ value NOTIFY valueChanged)
public:
    explicit BulkDayWatch(QObject *parent = nullptr) : ProviderWatchOf(bulkDayProvider, parent) { }
};

// The cards' formatters for QML.
class BulkDealsKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Part of a whole: "37%", "Under 1%", "0%".
    Q_INVOKABLE static QString pctOf(double part, double whole);
    Q_INVOKABLE static QString deskPctOf(double part, double whole);
    // "Rs 1,234.50"
    Q_INVOKABLE static QString rate(double value);
    // "12,345"
    Q_INVOKABLE static QString grouped(double value);
    // "2026-05-12" -> "May 12"; "" unless the text is a date.
    Q_INVOKABLE static QString dayPill(const QString &date);
    // The stock card's price chip for its average rate, as {text, tone}
    // (tone "good", "bad" or "neutral"); empty without a price.
    Q_INVOKABLE static QVariantMap averageGap(double averageRate, double todaysPrice);
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::BulkDealRow)
Q_DECLARE_METATYPE(tessaron::BulkStockRow)
Q_DECLARE_METATYPE(tessaron::BulkBrokerRow)
