#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace tessaron {

// A failure of an account operation, with a sentence users may read and,
// where known, a machine code ("not-signed-in", ...).
class AuthException : public std::exception {
public:
    explicit AuthException(QString message, QString code = {})
        : m_message(std::move(message)), m_code(std::move(code)), m_what(toString().toUtf8())
    {
    }

    const QString &message() const { return m_message; }
    const QString &code() const { return m_code; }
    // "AuthException: <message> (code: <code>)", the code "null" when there is none.
    QString toString() const
    {
        return QStringLiteral("AuthException: ") + m_message + QStringLiteral(" (code: ")
            + (m_code.isEmpty() ? QStringLiteral("null") : m_code) + QLatin1Char(')');
    }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QString m_code;
    QByteArray m_what;
};

// A failure of the user store; its text form is "Exception: <message>".
class UserStoreError : public std::exception {
public:
    explicit UserStoreError(QString message)
        : m_message(std::move(message)), m_what((QStringLiteral("Exception: ") + m_message).toUtf8())
    {
    }
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

} // namespace tessaron
