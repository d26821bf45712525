/*
 * Renders an error payload as debug text, as a JSON object and as JSON text, and hashes it over
 * the same four fields that its equality compares. Both JSON forms take the status and details
 * through the same helpers, so an absent value is null in each.
 */
#include "core/errors/apierror.h"

#include "core/errors/displaytext.h"

#include <QJsonDocument>

namespace tessaron {

namespace {

QJsonValue statusValue(const std::optional<int> &status)
{
    // Null, not undefined: inserting an undefined value into a QJsonObject would leave the key
    // out.
    return status ? QJsonValue(*status) : QJsonValue(QJsonValue::Null);
}

QJsonValue detailsValue(const std::optional<QJsonObject> &details)
{
    return details ? QJsonValue(*details) : QJsonValue(QJsonValue::Null);
}

// One JSON value as compact text (QJsonDocument holds only objects and arrays).
QByteArray jsonText(const QJsonValue &value)
{
    // Null becomes "[null]", and cutting one byte off each end leaves "null".
    const QByteArray wrapped = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace

QString ApiError::toString() const
{
    return QStringLiteral("ApiError(code: ") + code + QStringLiteral(", message: ") + message
        + QStringLiteral(", statusCode: ") + displayText(statusCode) + QStringLiteral(", details: ")
        + displayText(details) + QLatin1Char(')');
}

QJsonObject ApiError::toJson() const
{
    return QJsonObject {
        {QStringLiteral("code"), code},
        {QStringLiteral("message"), message},
        {QStringLiteral("statusCode"), statusValue(statusCode)},
        {QStringLiteral("details"), detailsValue(details)},
    };
}

QByteArray ApiError::toJsonText() const
{
    return "{\"code\":" + jsonText(code) + ",\"message\":" + jsonText(message) + ",\"statusCode\":"
        + jsonText(statusValue(statusCode)) + ",\"details\":" + jsonText(detailsValue(details)) + '}';
}

size_t qHash(const ApiError &error, size_t seed)
{
    // The has_value() flags go into the hash too, so an absent status and a status of 0 give it
    // different input.
    return qHashMulti(seed, error.code, error.message, error.statusCode.has_value(), error.statusCode.value_or(0),
        error.details.has_value(), error.details.value_or(QJsonObject {}));
}

} // namespace tessaron
