/*
 * Names the transport error types and builds the exception that carries one, together with the
 * reply's status and the cause.
 */
#include "core/errors/httperror.h"

namespace tessaron {

QString toString(HttpErrorType type)
{
    switch (type) {
    case HttpErrorType::connectionTimeout: return QStringLiteral("HttpErrorType.connectionTimeout");
    case HttpErrorType::sendTimeout: return QStringLiteral("HttpErrorType.sendTimeout");
    case HttpErrorType::receiveTimeout: return QStringLiteral("HttpErrorType.receiveTimeout");
    case HttpErrorType::badCertificate: return QStringLiteral("HttpErrorType.badCertificate");
    case HttpErrorType::badResponse: return QStringLiteral("HttpErrorType.badResponse");
    case HttpErrorType::cancel: return QStringLiteral("HttpErrorType.cancel");
    case HttpErrorType::connectionError: return QStringLiteral("HttpErrorType.connectionError");
    case HttpErrorType::unknown: return QStringLiteral("HttpErrorType.unknown");
    }
    // Reached only for a value outside the enum, since each enumerator returns above.
    return QStringLiteral("HttpErrorType.unknown");
}

// m_what is encoded from m_message because the parameter has been moved from, so it must stay
// declared after m_message in the class. what() points into these bytes, so its result lasts no
// longer than the exception.
HttpError::HttpError(HttpErrorType type, QString message, std::optional<int> responseStatus, std::exception_ptr cause)
    : m_type(type),
      m_message(std::move(message)),
      m_responseStatus(responseStatus),
      m_cause(std::move(cause)),
      m_what(m_message.toUtf8())
{
}

} // namespace tessaron
