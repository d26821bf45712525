#pragma once

#include "core/errors/httperror.h"

#include <QNetworkReply>

namespace tessaron {

// The one mapping from Qt's network errors to HTTP failure types: refused,
// unreachable and dropped connections are connection errors, TLS failures
// bad certificates, an aborted reply a cancellation.
HttpErrorType networkErrorType(QNetworkReply::NetworkError error);

// True for the errors Qt reports for a complete reply with an error status
// (404, 500, ...), as opposed to a failed transport.
bool isHttpStatusError(QNetworkReply::NetworkError error);

} // namespace tessaron
