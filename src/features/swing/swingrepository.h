#pragma once

#include "core/errors/appexception.h"
#include "core/network/rest/restproviders.h"
#include "features/swing/swingmodels.h"
#include "features/swing/swingscan.h"

#include <QJsonValue>
#include <QString>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// A failed swing read; the message is the sentence shown to users.
class SwingException : public AppException {
public:
    explicit SwingException(QString message, std::optional<int> statusCode = std::nullopt)
        : AppException(AppExceptionKind::unknown, std::move(message), statusCode)
    {
    }
};

// The sentence for a failed reply's body and status, or none: fixed
// sentences for 404, 401 and 400, else the server's own text when it reads
// as a sentence, and a general one for a machine code (which is logged).
std::optional<QString> swingMessageFromBody(const QJsonValue &body, std::optional<int> status);

// The swing tool's reads of the REST API. Every failure is a SwingException
// carrying its sentence; calls are virtual so that tests hold their replies.
class SwingRepository {
public:
    explicit SwingRepository(RestClient &client) : m_client(&client) { }
    virtual ~SwingRepository() = default;

    virtual QCoro::Task<SwingDiscovery> fetchDiscovery();
    virtual QCoro::Task<SwingScanResult> scan(SwingQuery query);
    // The symbol travels as one path segment, however it is spelled.
    virtual QCoro::Task<SwingAnalysis> fetchSymbol(QString symbol, int maxBarsSince, double thresholdPct);

protected:
    SwingRepository() = default; // a test's fake

private:
    QCoro::Task<QJsonValue> get(QString path, QList<QPair<QString, QString>> query = {});

    RestClient *m_client = nullptr;
};

inline const auto swingRepositoryProvider
    = construct<SwingRepository>("swingRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
