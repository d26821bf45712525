#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace tessaron {

// A failure of the desktop Google sign-in flow, as a platform error: a code
// ("sign_in_failed", "sign_in_timeout", "network_error", or the provider's
// own such as "invalid_client" or "redirect_uri_mismatch"), a message and
// optional details. Its text form is "[google_sign_in/code] message".
class GoogleSignInException : public std::exception {
public:
    GoogleSignInException(QString code, QString message, QString details = {});

    const QString &code() const { return m_code; }
    const QString &message() const { return m_message; }
    const QString &details() const { return m_details; }
    QString toString() const;
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_code;
    QString m_message;
    QString m_details;
    QByteArray m_what;
};

} // namespace tessaron
