#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <exception>

namespace tessaron {

// A stored value of the wrong type: names the field, the type wanted and the
// type found.
class ConversionError : public std::exception {
public:
    ConversionError(QString field, QString expected, const QVariant &found);

    const QString &field() const { return m_field; }
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_what.constData(); }

    // "text", "number", "boolean", "list", "map", "timestamp", ...
    static QString describeType(const QVariant &value);

private:
    QString m_field;
    QString m_message;
    QByteArray m_what;
};

} // namespace tessaron
