/*
 * Sorts Qt's network errors into the failure types HttpError uses and tells which of them mean
 * that a server answered with an error status. The two functions keep separate lists that have to
 * agree: the errors that count as a status here are also mapped to badResponse.
 */
#include "core/errors/networkerrortype.h"

namespace tessaron {

HttpErrorType networkErrorType(QNetworkReply::NetworkError error)
{
    using E = QNetworkReply;
    switch (error) {
    // The error does not tell which phase ran out of time, so both time-outs become
    // connectionTimeout; sendTimeout and receiveTimeout are never returned here.
    case E::TimeoutError:
    case E::ProxyTimeoutError: return HttpErrorType::connectionTimeout;
    case E::ConnectionRefusedError:
    case E::RemoteHostClosedError:
    case E::HostNotFoundError:
    case E::TemporaryNetworkFailureError:
    case E::NetworkSessionFailedError:
    case E::BackgroundRequestNotAllowedError:
    case E::UnknownNetworkError:
    case E::ProxyConnectionRefusedError:
    case E::ProxyConnectionClosedError:
    case E::ProxyNotFoundError: return HttpErrorType::connectionError;
    case E::SslHandshakeFailedError: return HttpErrorType::badCertificate;
    case E::OperationCanceledError: return HttpErrorType::cancel;
    // ProtocolFailure means a reply that could not be understood, so it is a bad response but is
    // left out of isHttpStatusError, which wants a complete reply.
    case E::ProtocolFailure:
    case E::ContentAccessDenied:
    case E::ContentOperationNotPermittedError:
    case E::ContentNotFoundError:
    case E::AuthenticationRequiredError:
    case E::ContentConflictError:
    case E::ContentGoneError:
    case E::UnknownContentError:
    case E::ProtocolInvalidOperationError:
    case E::InternalServerError:
    case E::OperationNotImplementedError:
    case E::ServiceUnavailableError:
    case E::UnknownServerError: return HttpErrorType::badResponse;
    // NoError names no failure and gives unknown, so the result means something only for a reply
    // that failed.
    case E::NoError:
    case E::TooManyRedirectsError:
    case E::InsecureRedirectError:
    case E::ProxyAuthenticationRequiredError:
    case E::UnknownProxyError:
    case E::ContentReSendError:
    case E::ProtocolUnknownError: return HttpErrorType::unknown;
    }
    return HttpErrorType::unknown;
}

bool isHttpStatusError(QNetworkReply::NetworkError error)
{
    using E = QNetworkReply;
    switch (error) {
    case E::ContentAccessDenied:
    case E::ContentOperationNotPermittedError:
    case E::ContentNotFoundError:
    case E::AuthenticationRequiredError:
    case E::ContentConflictError:
    case E::ContentGoneError:
    case E::UnknownContentError:
    case E::ProtocolInvalidOperationError:
    case E::InternalServerError:
    case E::OperationNotImplementedError:
    case E::ServiceUnavailableError:
    case E::UnknownServerError: return true;
    default: return false;
    }
}

} // namespace tessaron
