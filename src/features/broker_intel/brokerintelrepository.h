/*
 * Declares the repository, its page limit and the provider that builds it. The public fetches
 * share three private steps, which keep no state between calls: paginated and dateRange shape a
 * request, and getPageData sends it. The client and clock are held by pointer and used again after
 * suspensions, so both, and the repository itself, must outlive every unfinished task.
 */
#pragma once

#include "core/di/clockprovider.h"
#include "core/network/rest/restproviders.h"
#include "features/broker_intel/brokerintelmodels.h"
#include "market/models/accdisttimeframe.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class RestClient;

// The reads of "/api/broker-intel/": whole result sets page by page, one
// back-off on 429, every failure a BrokerIntelException with its sentence.
// Calls are virtual so that tests hold their replies.
class BrokerIntelApiRepository {
public:
    using Query = QList<QPair<QString, QString>>;

    BrokerIntelApiRepository(RestClient &client, Clock &clock) : m_client(&client), m_clock(&clock) { }
    virtual ~BrokerIntelApiRepository() = default;

    virtual QCoro::Task<BrokerIntelRows<AggressiveAccumulator>> fetchAggressiveAccumulators(
        std::optional<QString> sector, AccDistTimeframe timeframe);
    virtual QCoro::Task<std::optional<QString>> fetchAggressiveAccumulatorsDateRange(
        std::optional<QString> sector, AccDistTimeframe timeframe);
    virtual QCoro::Task<BrokerIntelRows<DistributionLeader>> fetchDistributionLeaders(
        std::optional<QString> sector, AccDistTimeframe timeframe);
    virtual QCoro::Task<std::optional<QString>> fetchDistributionLeadersDateRange(
        std::optional<QString> sector, AccDistTimeframe timeframe);
    virtual QCoro::Task<QList<AggressiveHolding>> fetchAggressiveHolding(HoldingSort sort, HoldingThreshold threshold);
    virtual QCoro::Task<QList<MatchingPair>> fetchMatchingPairs(std::optional<QString> sector, qint64 threshold);

    // Bounds both the page number and the count of page requests in one paginated read.
    static constexpr int maxPages = 50;
    static QString preparingMessage();

protected:
    // Leaves both pointers null, so a fake must override each fetch that is called on it.
    BrokerIntelApiRepository() = default; // a test's fake

private:
    template <typename Row> QCoro::Task<BrokerIntelRows<Row>> paginated(QString path, Query base, int pageSize);
    QCoro::Task<QJsonObject> getPageData(QString path, Query query);
    QCoro::Task<std::optional<QString>> dateRange(Query base, QString path);

    RestClient *m_client = nullptr;
    Clock *m_clock = nullptr;
};

// Being inline, this is one object across all sources that include the header.
inline const auto brokerIntelApiRepositoryProvider = construct<BrokerIntelApiRepository>(
    "brokerIntelApiRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider, clockProvider);

} // namespace tessaron
