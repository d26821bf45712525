#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

namespace tessaron {

// How an HTTP exchange failed, as far as the transport can tell.
enum class HttpErrorType {
    connectionTimeout,
    sendTimeout,
    receiveTimeout,
    badCertificate,
    badResponse, // a reply without a usable status
    cancel,
    connectionError,
    unknown,
};

QString toString(HttpErrorType type); // "HttpErrorType.connectionTimeout", ...

// A failed HTTP exchange: its transport error type, the status of the reply
// if one came, a message and the underlying cause. HTTP clients throw
// subclasses of this; AppException::fromError understands it.
class HttpError : public std::exception {
public:
    HttpError(HttpErrorType type, QString message, std::optional<int> responseStatus = std::nullopt,
        std::exception_ptr cause = nullptr);

    HttpErrorType type() const { return m_type; }
    const QString &message() const { return m_message; }
    // The status of the reply, when the exchange has one.
    std::optional<int> responseStatus() const { return m_responseStatus; }
    const std::exception_ptr &cause() const { return m_cause; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    HttpErrorType m_type;
    QString m_message;
    std::optional<int> m_responseStatus;
    std::exception_ptr m_cause;
    QByteArray m_what;
};

} // namespace tessaron
