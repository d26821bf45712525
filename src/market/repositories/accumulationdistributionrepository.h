#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/restclient.h"
#include "market/models/accdistresponse.h"
#include "market/models/accdisttimeframe.h"
#include "market/models/topbrokersresponse.h"

#include <QDate>
#include <QList>

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Firestore;

// Optional narrowing of an accumulation or distribution list; empty texts
// are not sent.
struct AccDistFilter {
    QString sector;
    std::optional<qint64> minAccQty;
    std::optional<qint64> maxAccQty;
};

// Throws a failed load's sentence as an AppException, for a caller that
// would otherwise take its missing rows for an empty list.
void throwIfFailed(const AccDistResponse &response);

// Accumulation and distribution figures, paged through the REST API (100
// rows a page), the top brokers by amount, and a fallback list from the
// document store. Nothing here throws: every failure is a failure response
// with its user sentence. The document store is made when the fallback list
// is first asked for, so a run without one still serves the REST lists.
class AccumulationDistributionRepository {
public:
    static constexpr int PageSize = 100;

    AccumulationDistributionRepository(std::shared_ptr<RestClient> client, Lazy<Firestore> firestore);
    virtual ~AccumulationDistributionRepository();

    // The lists are virtual so that tests can answer them when they choose.
    virtual QCoro::Task<AccDistResponse> fetchAccumulators(AccDistTimeframe timeframe, AccDistFilter filter = {},
        int page = 1, int pageSize = PageSize, QList<AccDistEntry> existingEntries = {});
    virtual QCoro::Task<AccDistResponse> fetchDistributors(
        AccDistTimeframe timeframe, AccDistFilter filter = {}, int page = 1, QList<AccDistEntry> existingEntries = {});
    virtual QCoro::Task<AccDistResponse> fetchBySymbol(
        AccDistTimeframe timeframe, QString symbol, AccDistFilter filter = {});
    virtual QCoro::Task<AccDistResponse> fetchByDate(QDate date, AccDistTimeframe timeframe, int page,
        QString symbol = {}, AccDistFilter filter = {}, QList<AccDistEntry> existingEntries = {});
    // The document-store list ordered by accumulated amount, 100 at a time.
    virtual QCoro::Task<AccDistResponse> fetchAll(
        AccDistTimeframe timeframe, std::optional<QString> cursor = {}, QList<AccDistEntry> existingEntries = {});
    virtual QCoro::Task<TopBrokersResponse> fetchTopBrokers(int limit, AccDistTimeframe timeframe);

    // Throws TooManyRowsError for a list past maxReplyRows().
    static AccDistResponse parseBrokerAnalysisResponse(
        const QJsonObject &body, const QList<AccDistEntry> &existingEntries, AccDistTimeframe timeframe);

private:
    struct ListRequest {
        QString path;
        AccDistTimeframe timeframe = AccDistTimeframe::oneDay;
        int page = 1;
        int pageSize = PageSize;
        AccDistFilter filter;
        QString symbol;
        std::optional<QDate> date; // start and end of a single day
        QList<AccDistEntry> existingEntries;
    };
    struct TopBrokerSide {
        QList<TopBrokerEntry> entries;
        std::optional<QString> dateRange;
    };

    QCoro::Task<AccDistResponse> fetchList(ListRequest request);
    QCoro::Task<TopBrokerSide> fetchTopBrokerSide(QString duration, QString side, int limit);

    std::shared_ptr<RestClient> m_client;
    Lazy<Firestore> m_firestore;
};

} // namespace tessaron
