/*
 * Turns whatever a request can throw into one AppException with a kind, a sentence for the user
 * and perhaps a status. fromError sorts by exception type and hands HTTP failures to
 * fromHttpError, which may send an underlying cause back to fromError; plain text ends in
 * fromErrorText. The classifying paths build their result through ofKind, so sentence and status
 * come from the two tables at the top, while an AppException found on the way is returned as it
 * is.
 */
#include "core/errors/appexception.h"

#include "core/errors/httperror.h"
#include "core/errors/socketerror.h"
#include "core/errors/timeouterror.h"

#include <QStringList>

#include <algorithm>

namespace tessaron {

namespace {

// server and unknown share the general sentence after the switch. A new kind without a case here
// would get it as well.
QString sentenceOf(AppExceptionKind kind)
{
    switch (kind) {
    case AppExceptionKind::timeout: return QStringLiteral("The request timed out. Please try again.");
    case AppExceptionKind::noInternet:
        return QStringLiteral("No internet connection. Please check your connection and try again.");
    case AppExceptionKind::authentication: return QStringLiteral("Authentication error. Please sign in again.");
    case AppExceptionKind::permission: return QStringLiteral("You do not have permission to access this feature.");
    case AppExceptionKind::notFound: return QStringLiteral("The requested data was not found.");
    case AppExceptionKind::rateLimited: return QStringLiteral("Too many requests. Please wait a moment and try again.");
    case AppExceptionKind::cancelled: return QStringLiteral("The request was cancelled. Please try again.");
    case AppExceptionKind::server:
    case AppExceptionKind::unknown: break;
    }
    return QStringLiteral("Something went wrong. Please try again later.");
}

// The status a kind always carries, if any; server and unknown carry the one given.
std::optional<int> statusOf(AppExceptionKind kind, std::optional<int> given)
{
    // The given status is ignored for kinds with a fixed one: notFound with 500 still carries 404,
    // and timeout with 408 carries none.
    switch (kind) {
    case AppExceptionKind::authentication: return 401;
    case AppExceptionKind::permission: return 403;
    case AppExceptionKind::notFound: return 404;
    case AppExceptionKind::rateLimited: return 429;
    case AppExceptionKind::server:
    case AppExceptionKind::unknown: return given;
    case AppExceptionKind::timeout:
    case AppExceptionKind::noInternet:
    case AppExceptionKind::cancelled: break;
    }
    return std::nullopt;
}

std::optional<AppException> carriedAppException(const std::exception_ptr &cause)
{
    if (!cause)
        return std::nullopt;
    try {
        std::rethrow_exception(cause);
    } catch (const AppException &e) {
        return e;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

QString toString(AppExceptionKind kind)
{
    switch (kind) {
    case AppExceptionKind::timeout: return QStringLiteral("AppExceptionKind.timeout");
    case AppExceptionKind::noInternet: return QStringLiteral("AppExceptionKind.noInternet");
    case AppExceptionKind::server: return QStringLiteral("AppExceptionKind.server");
    case AppExceptionKind::authentication: return QStringLiteral("AppExceptionKind.authentication");
    case AppExceptionKind::permission: return QStringLiteral("AppExceptionKind.permission");
    case AppExceptionKind::notFound: return QStringLiteral("AppExceptionKind.notFound");
    case AppExceptionKind::rateLimited: return QStringLiteral("AppExceptionKind.rateLimited");
    case AppExceptionKind::cancelled: return QStringLiteral("AppExceptionKind.cancelled");
    case AppExceptionKind::unknown: return QStringLiteral("AppExceptionKind.unknown");
    }
    return QStringLiteral("AppExceptionKind.unknown");
}

// m_what is encoded from m_message, not from the parameter, which has been moved from by then.
// This relies on m_message being declared before m_what, because members are initialised in
// declaration order.
AppException::AppException(AppExceptionKind kind, QString message, std::optional<int> statusCode)
    : m_kind(kind), m_message(std::move(message)), m_statusCode(statusCode), m_what(m_message.toUtf8())
{
}

AppException AppException::ofKind(AppExceptionKind kind, std::optional<int> statusCode)
{
    return AppException(kind, sentenceOf(kind), statusOf(kind, statusCode));
}

AppException AppException::fromStatusCode(int status)
{
    switch (status) {
    case 401: return ofKind(AppExceptionKind::authentication);
    case 403: return ofKind(AppExceptionKind::permission);
    case 404: return ofKind(AppExceptionKind::notFound);
    case 429: return ofKind(AppExceptionKind::rateLimited);
    default: break;
    }
    // The status survives in both cases: 418 becomes unknown with 418, 503 becomes server with
    // 503.
    return ofKind(status < 500 ? AppExceptionKind::unknown : AppExceptionKind::server, status);
}

AppException AppException::fromHttpError(const HttpError &error)
{
    if (auto carried = carriedAppException(error.cause()))
        return *carried;
    // The reply's status outranks the transport type and any other cause: 404 with a SocketError
    // as its cause gives notFound.
    if (const auto status = error.responseStatus())
        return fromStatusCode(*status);
    switch (error.type()) {
    case HttpErrorType::connectionTimeout:
    case HttpErrorType::sendTimeout:
    case HttpErrorType::receiveTimeout: return ofKind(AppExceptionKind::timeout);
    case HttpErrorType::badCertificate: return ofKind(AppExceptionKind::server);
    // No status is known at this point, so 500 is supplied and the result is server with status
    // 500; badCertificate gives server without a status.
    case HttpErrorType::badResponse: return fromStatusCode(500);
    case HttpErrorType::cancel: return ofKind(AppExceptionKind::cancelled);
    case HttpErrorType::connectionError: return ofKind(AppExceptionKind::noInternet);
    case HttpErrorType::unknown: break;
    }
    // An unknown type is judged by its cause, which may be a further HttpError and come back here;
    // without a cause the message text decides.
    return error.cause() ? fromError(error.cause()) : fromErrorText(error.message());
}

AppException AppException::fromError(const std::exception_ptr &error)
{
    if (!error)
        return fromErrorText({});
    try {
        // The four specific types derive from std::exception, so their handlers must stay above
        // the general one, or they would be classified by their text alone.
        std::rethrow_exception(error);
    } catch (const AppException &e) {
        return e;
    } catch (const HttpError &e) {
        return fromHttpError(e);
    } catch (const SocketError &) {
        return ofKind(AppExceptionKind::noInternet);
    } catch (const TimeoutError &) {
        return ofKind(AppExceptionKind::timeout);
    } catch (const std::exception &e) {
        return fromErrorText(QString::fromUtf8(e.what()));
    } catch (...) {
        return fromErrorText({});
    }
}

AppException AppException::fromErrorText(const QString &text)
{
    static const QStringList connectivity {
        QStringLiteral("failed host lookup"),
        QStringLiteral("network is unreachable"),
        QStringLiteral("connection failed"),
        QStringLiteral("connection errored"),
        QStringLiteral("socketexception"),
    };
    static const QStringList timeouts {QStringLiteral("timed out"), QStringLiteral("timeout")};

    // The words in both lists must be lower case, since they are sought in lowered text.
    // "SocketException: Connection timed out" matches both lists and gives noInternet.
    const QString lower = text.toLower();
    const auto containsAny = [&](const QStringList &words) {
        return std::any_of(words.begin(), words.end(), [&](const QString &w) { return lower.contains(w); });
    };
    // Connectivity words win over time-out words.
    if (containsAny(connectivity))
        return ofKind(AppExceptionKind::noInternet);
    if (containsAny(timeouts))
        return ofKind(AppExceptionKind::timeout);
    return ofKind(AppExceptionKind::unknown);
}

// A null pointer gives the general sentence. The what() text of a foreign exception is only
// searched for words and not returned, but the message of an AppException comes back as it was
// built.
QString safeErrorMessage(const std::exception_ptr &error)
{
    return AppException::fromError(error).message();
}

} // namespace tessaron
