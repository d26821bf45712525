#pragma once

#include "core/network/rest/restrequest.h"

#include <QByteArray>
#include <QJsonValue>

namespace tessaron {

// A reply of the REST API: status, headers, the raw body and its decoded
// JSON (null for an empty body, a string for a body that is not JSON).
struct RestResponse {
    int statusCode = 0;
    RestHeaders headers;
    QByteArray body;
    QJsonValue data;

    QByteArray header(const QByteArray &name) const { return headerValue(headers, name); }
};

} // namespace tessaron
