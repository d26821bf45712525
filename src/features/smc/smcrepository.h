#pragma once

#include "core/network/rest/restproviders.h"
#include "core/network/rest/restresponse.h"
#include "features/smc/smcmodels.h"

#include <QJsonValue>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// The one client of the seven concept scans. Every failure of a request
// comes back as an SmcException carrying the sentence to show; it keeps no
// state.
class SmcRepository {
public:
    explicit SmcRepository(RestClient &client) : m_client(&client) { }
    virtual ~SmcRepository() = default;

    // Virtual so that tests hold their replies.
    virtual QCoro::Task<SmcDiscovery> fetchDiscovery(SmcConcept kind);
    virtual QCoro::Task<SmcResponse> scan(SmcConcept kind, SmcQuery query);

    // An error body's "message" (else "error") when it is non-blank text, or
    // a non-blank text body, as a sentence; none otherwise.
    static std::optional<QString> messageFromBody(const QJsonValue &body);
    // The backend's codes (trimmed) as sentences; any other text as it came.
    static QString friendlyMessage(const QString &code);

protected:
    SmcRepository() = default; // a test's fake

private:
    QCoro::Task<RestResponse> get(SmcConcept kind, QString path, QList<QPair<QString, QString>> query);

    RestClient *m_client = nullptr;
};

inline const auto smcRepositoryProvider
    = construct<SmcRepository>("smcRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
