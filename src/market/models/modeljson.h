#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// Strict field readers shared by the market records: a value of the wrong
// JSON kind fails the read with a JsonReadError naming the key; a missing or
// null key gives the field's default.
namespace tessaron::modeljson {

QString requireText(const QJsonObject &json, const QString &key);
QString readText(const QJsonObject &json, const QString &key);
std::optional<QString> readOptionalText(const QJsonObject &json, const QString &key);
double readDouble(const QJsonObject &json, const QString &key);
std::optional<double> readOptionalDouble(const QJsonObject &json, const QString &key);
// Any JSON number; a real number is truncated toward zero.
qint64 readInt(const QJsonObject &json, const QString &key);
std::optional<qint64> readOptionalInt(const QJsonObject &json, const QString &key);
bool readBool(const QJsonObject &json, const QString &key);
// Date texts: text unchanged, a timestamp object ({"seconds", "nanoseconds"})
// as local ISO-8601 without a zone, anything else in its plain text form.
QString readDateText(const QJsonObject &json, const QString &key);
// A list of objects; missing or null gives an empty array.
QJsonArray readObjectList(const QJsonObject &json, const QString &key);

QJsonValue toJson(const std::optional<QString> &value);
QJsonValue toJson(const std::optional<double> &value);
QJsonValue toJson(const std::optional<qint64> &value);

// Text forms for log lines.
QString describe(double value);
QString describe(qint64 value);
QString describe(bool value);
QString describe(const QString &value);
template <typename T> QString describe(const std::optional<T> &value)
{
    return value ? describe(*value) : QStringLiteral("null");
}

// Hash of a double consistent with ==: 0.0 and -0.0 hash alike.
size_t hashDouble(double value, size_t seed);
template <typename T> size_t hashOptional(const std::optional<T> &value, size_t seed)
{
    if (!value)
        return ::qHash(0x9e3779b9u, seed);
    if constexpr (std::is_same_v<T, double>)
        return hashDouble(*value, seed ^ 1u);
    else
        return ::qHash(*value, seed ^ 1u);
}

} // namespace tessaron::modeljson
