#pragma once

#include "core/network/rest/restproviders.h"
#include "core/network/rest/restresponse.h"
#include "features/fundamental_scanner/fundamentalmodels.h"

#include <QList>
#include <QPair>
#include <QString>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// The fundamental scanner's reads of the REST API. Every failure is a
// FundamentalScannerException carrying its sentence; calls are virtual so
// that tests hold their replies.
class FundamentalScannerRepository {
public:
    explicit FundamentalScannerRepository(RestClient &client) : m_client(&client) { }
    virtual ~FundamentalScannerRepository() = default;

    virtual QCoro::Task<FundamentalDiscovery> fetchDiscovery();
    virtual QCoro::Task<FundamentalScanResponse> scan(FundamentalDiscovery discovery, FundamentalScanQuery query);
    // The symbol travels as one path segment, however it is spelled.
    virtual QCoro::Task<FundamentalStock> fetchSymbol(QString symbol);

protected:
    FundamentalScannerRepository() = default; // a test's fake

private:
    QCoro::Task<QJsonObject> getObject(QString path, QList<QPair<QString, QString>> query, QString notAnObject);

    RestClient *m_client = nullptr;
};

inline const auto fundamentalScannerRepositoryProvider = construct<FundamentalScannerRepository>(
    "fundamentalScannerRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
