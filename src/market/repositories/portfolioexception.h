#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace tessaron {

// A refusal or failure of the portfolio store, with a sentence users may
// read ("User not logged in", "Failed to add transaction: ..."). Its text
// form is "Exception: " and the message, as screens show it.
class PortfolioException : public std::exception {
public:
    explicit PortfolioException(QString message)
        : m_message(std::move(message)), m_what((QStringLiteral("Exception: ") + m_message).toUtf8())
    {
    }

    const QString &message() const { return m_message; }
    QString toString() const { return QString::fromUtf8(m_what); }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

} // namespace tessaron
