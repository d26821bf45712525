#pragma once

#include "core/network/rest/restclient.h"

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

// GET through the REST client. A failed call (transport, 401/403, 5xx) is
// logged at error level as `logMessage` and rethrown as its AppException;
// replies the client hands back are returned as they are.
QCoro::Task<RestResponse> getLoggingFailure(
    std::shared_ptr<RestClient> client, QString path, RestQuery query, QString logMessage);
QCoro::Task<RestResponse> sendLoggingFailure(
    std::shared_ptr<RestClient> client, RestRequest request, QString logMessage);

} // namespace tessaron
