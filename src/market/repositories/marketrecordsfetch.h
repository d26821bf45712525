#pragma once

#include "core/network/rest/restclient.h"
#include "market/models/replyrows.h"

#include <QJsonObject>
#include <QString>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

// The reply body when the status is 200 and the body is a JSON object.
inline std::optional<QJsonObject> objectBody(const RestResponse &response)
{
    if (response.statusCode != 200 || !response.data.isObject())
        return std::nullopt;
    return response.data.toObject();
}

// The object body of a reply the client handed back. The client passes on
// the statuses below 500 other than 401 and 403: any of them but a 200 with
// an object body is a failed read, never an empty answer. It is logged as a
// warning, `logLine` with the status for its "%1", and thrown as the
// AppException of its status.
QJsonObject requireObjectBody(const RestResponse &response, const QString &logLine);

// GET through the REST client. A failed call (transport, 401/403, 5xx) is
// logged at error level as `logMessage` and rethrown as its AppException;
// replies the client hands back are returned as they are.
QCoro::Task<RestResponse> getLoggingFailure(
    std::shared_ptr<RestClient> client, QString path, RestQuery query, QString logMessage);
QCoro::Task<RestResponse> sendLoggingFailure(
    std::shared_ptr<RestClient> client, RestRequest request, QString logMessage);

// Logs a refused list at error level as `logMessage`.
void logRefusal(const QString &logMessage, const TooManyRowsError &error);

// What `read()` reads from a reply; a list past maxReplyRows() that it refuses
// (TooManyRowsError) is logged as `logMessage` and rethrown.
template <typename Read> auto readLoggingRefusal(const QString &logMessage, Read &&read) -> decltype(read())
{
    try {
        return read();
    } catch (const TooManyRowsError &error) {
        logRefusal(logMessage, error);
        throw;
    }
}

} // namespace tessaron
