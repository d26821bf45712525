#pragma once

#include <QString>

#include <exception>
#include <optional>

namespace tessaron {

class HttpError;

enum class AppExceptionKind {
    timeout,
    noInternet,
    server,
    authentication,
    permission,
    notFound,
    rateLimited,
    cancelled,
    unknown
};

QString toString(AppExceptionKind kind); // "AppExceptionKind.timeout", ...

// The one exception type of the network layer: a kind, a fixed sentence that
// may be shown to users and, where known, the HTTP status.
class AppException : public std::exception {
public:
    AppException(AppExceptionKind kind, QString message, std::optional<int> statusCode = std::nullopt);

    AppExceptionKind kind() const { return m_kind; }
    const QString &message() const { return m_message; }
    std::optional<int> statusCode() const { return m_statusCode; }
    const char *what() const noexcept override { return m_what.constData(); }

    bool operator==(const AppException &other) const
    {
        return m_kind == other.m_kind && m_message == other.m_message && m_statusCode == other.m_statusCode;
    }

    static AppException ofKind(AppExceptionKind kind, std::optional<int> statusCode = std::nullopt);
    static AppException fromStatusCode(int status);
    // Any error: an AppException is returned unchanged; a transport failure,
    // socket error or time-out is classified; other text is searched for
    // connectivity and time-out words; anything else is `unknown`.
    static AppException fromError(const std::exception_ptr &error);
    static AppException fromErrorText(const QString &text);
    // A failed HTTP exchange: the AppException it already carries as its
    // cause, else the reply's status, else its transport error type.
    static AppException fromHttpError(const HttpError &error);

private:
    AppExceptionKind m_kind;
    QString m_message;
    std::optional<int> m_statusCode;
    QByteArray m_what;
};

// The sentence users may see for any error.
QString safeErrorMessage(const std::exception_ptr &error);

} // namespace tessaron
