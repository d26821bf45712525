#pragma once

#include <QString>

#include <exception>

namespace tessaron::standin {

// An account API refusal: HTTP 400 (unless stated) with the message code
// ("EMAIL_EXISTS", "WEAK_PASSWORD : ...") in the error body.
class AuthError : public std::exception {
public:
    explicit AuthError(QString message, int status = 400) : m_message(std::move(message)), m_status(status) { }

    const QString &message() const { return m_message; }
    int status() const { return m_status; }
    const char *what() const noexcept override { return "account API refusal"; }

private:
    QString m_message;
    int m_status;
};

} // namespace tessaron::standin
