#pragma once

#include "core/network/rest/restproviders.h"
#include "features/scanner_kit/serverscan.h"
#include "features/strategy_lab/strategylabmodels.h"

#include <qcorotask.h>

namespace tessaron {

// Every failure of a lab request, with the sentence the pages show.
class StrategiesException : public ScanException {
public:
    using ScanException::ScanException;
};

// The lab's one door to the server: the breadth, the alpha plan and each strategy's result.
class StrategiesRepository {
public:
    explicit StrategiesRepository(RestClient &client) : m_client(&client) { }
    virtual ~StrategiesRepository() = default;

    // Throw StrategiesException. A failed breadth read is a failure, never a
    // weak market at 0 %: the plan shows without it and says so.
    virtual QCoro::Task<BreadthResponse> fetchBreadth();
    virtual QCoro::Task<AlphaResponse> fetchAlpha();
    virtual QCoro::Task<StrategyResult> fetchStrategy(StrategyKind kind);

    static const ScanEndpoint &endpoint();

protected:
    StrategiesRepository() = default; // a test's fake

private:
    QCoro::Task<QJsonValue> get(QString path);

    RestClient *m_client = nullptr;
};

inline const auto strategiesRepositoryProvider = construct<StrategiesRepository>(
    "strategiesRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
