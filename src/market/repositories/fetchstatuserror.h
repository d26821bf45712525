#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace tessaron {

// A reply that came back but cannot be used (a status other than 200, or a
// body that is not an object). Its text form is "Exception: " + message.
class FetchStatusError : public std::exception {
public:
    explicit FetchStatusError(QString message)
        : m_message(std::move(message)), m_what((QStringLiteral("Exception: ") + m_message).toUtf8())
    {
    }
    FetchStatusError(const QString &prefix, int status) : FetchStatusError(prefix + QString::number(status)) { }

    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

} // namespace tessaron
