#pragma once

#include "core/di/providercontainer.h"
#include "market/models/brokermodel.h"
#include "market/models/stockmodel.h"
#include "market/repositories/pricehistoryresult.h"

#include <QList>
#include <QString>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Firestore;
class MarketIndexListStream;
class StockListStream;

// The market reads every screen uses (served by the REST repository) and the
// admin-edited broker list "my_brokers" in Firestore. Broker operations pass
// Firestore failures to the caller.
class StockRepository {
public:
    // Firestore is made at the first broker operation, so market reads never need it.
    explicit StockRepository(Lazy<Firestore> firestore);
    virtual ~StockRepository();
    StockRepository(const StockRepository &) = delete;
    StockRepository &operator=(const StockRepository &) = delete;

    // The whole list once; throws an AppException when the list could not be loaded.
    virtual QCoro::Task<QList<StockModel>> fetchAllStocks() = 0;
    virtual QCoro::Task<std::optional<StockModel>> getStockBySymbol(QString symbol) = 0;
    // Live lists; owned by the repository. listen() on them starts the feed.
    virtual StockListStream *getAllStocksStream() = 0;
    virtual MarketIndexListStream *getMarketIndicesStream() = 0;
    virtual MarketIndexListStream *getSectorsStream() = 0;
    // One page of daily price history, 30 rows: one security's, or every
    // security's without a symbol; `cursor` is the page number (1 without
    // one). Failures are raised (a FetchStatusError for an unusable reply,
    // the call's AppException for a failed call), so lists can tell a failed
    // page from the last one.
    virtual QCoro::Task<PriceHistoryResult> fetchPriceHistory(
        std::optional<QString> symbol = std::nullopt, std::optional<int> cursor = std::nullopt)
        = 0;

    // A new "my_brokers" document at the end of the list.
    QCoro::Task<> addBroker(BrokerModel broker);
    // The entry's contact fields; nothing without an id.
    QCoro::Task<> updateBroker(BrokerModel broker);
    QCoro::Task<> deleteBroker(QString id);
    // Every entry with an id gets its list position as "order", in one batch.
    QCoro::Task<> reorderBrokers(QList<BrokerModel> brokers);

    static constexpr auto BrokersCollection = "my_brokers";

protected:
    // A repository of the market reads only (fakes): broker operations fail.
    StockRepository();

private:
    // Throws a FirestoreException when there is no Firestore to use.
    Firestore &firestore() const;

    std::optional<Lazy<Firestore>> m_firestore;
};

} // namespace tessaron
