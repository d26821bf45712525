#pragma once

#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/network/rest/restclient.h"
#include "market/models/accdistentry.h"
#include "market/models/accdisttimeframe.h"
#include "market/models/brokeranalysisresponse.h"
#include "market/models/brokerhouse.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class BrokerHousesByIdNotifier;

// Top buy, holding and sell lists of one broker or one stock, from the
// broker-analysis endpoints. Never throws: failures are failure responses.
class BrokerAnalysisRepository {
public:
    static constexpr int BrokerListSize = 10;
    static constexpr int StockListSize = 20;

    // The broker houses name the brokers of stock lists and of a broker
    // without a name; they are fetched when first needed (and may fail:
    // names then stay unknown).
    BrokerAnalysisRepository(
        std::shared_ptr<RestClient> client, Lazy<BrokerHousesByIdNotifier> brokerHouses, Clock &clock);
    virtual ~BrokerAnalysisRepository();

    // Virtual so that tests can answer them when they choose.
    virtual QCoro::Task<BrokerAnalysisResponse> fetchBrokerAnalysis(
        QString brokerId, QString brokerName, AccDistTimeframe timeframe);
    virtual QCoro::Task<BrokerAnalysisResponse> fetchStockBrokerAnalysis(QString symbol, AccDistTimeframe timeframe);

    // The last "yyyy-MM-dd" of a date-range text, as Nepal midnight.
    static std::optional<QDateTime> parseDateRangeEnd(const QString &dateRange);
    // Fills in missing broker names from the houses (rows whose id is not a
    // member number, or an unknown one, keep theirs).
    static QList<AccDistEntry> joinBrokerNames(QList<AccDistEntry> rows, const QHash<qint64, BrokerHouse> &houses);

    struct Page {
        QList<AccDistEntry> rows;
        std::optional<QDateTime> date;
    };
    // Rows and data date of a reply. Throws the AppException of its status
    // for a reply other than a 200 with an object body, TooManyRowsError for
    // a list past maxReplyRows().
    static Page readPage(const RestResponse &response);

private:
    QCoro::Task<BrokerAnalysisResponse> brokerAnalysis(
        QString brokerId, QString brokerName, AccDistTimeframe timeframe);
    QCoro::Task<BrokerAnalysisResponse> stockAnalysis(QString symbol, AccDistTimeframe timeframe);
    QCoro::Task<Page> fetchPage(QString path, RestQuery query);
    QCoro::Task<QString> resolveBrokerName(QString brokerId, QString brokerName);
    QDateTime nowInNepal() const;

    std::shared_ptr<RestClient> m_client;
    Lazy<BrokerHousesByIdNotifier> m_brokerHouses;
    Clock &m_clock;
};

} // namespace tessaron
