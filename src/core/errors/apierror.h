#pragma once

#include <QHashFunctions>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace tessaron {

// The error payload of a failed load: a machine code, the sentence to show
// and, where known, the HTTP status and further details.
struct ApiError {
    QString code;
    QString message;
    std::optional<int> statusCode;
    std::optional<QJsonObject> details;

    bool operator==(const ApiError &) const = default;

    // "ApiError(code: …, message: …, statusCode: …, details: …)", absent values as "null".
    QString toString() const;
    // The keys "code", "message", "statusCode", "details"; absent values are JSON null.
    QJsonObject toJson() const;
    // Compact JSON text with the keys in that order (a QJsonObject sorts its keys).
    QByteArray toJsonText() const;
};

size_t qHash(const ApiError &error, size_t seed = 0);

} // namespace tessaron
