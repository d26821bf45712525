#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace tessaron {

using RestHeaders = QList<QPair<QByteArray, QByteArray>>;
using RestQuery = QList<QPair<QString, QString>>;

// The value of a header by case-insensitive name; empty when absent.
QByteArray headerValue(const RestHeaders &headers, const QByteArray &name);

// Outside text (a symbol, a broker id) as one path segment: everything but
// unreserved characters is percent-encoded, so "/", "?" and "#" cannot reach
// another resource. An empty text, "." and ".." name no resource and throw
// std::invalid_argument.
QString restPathSegment(const QString &text);

// One request to the REST API: a path below the client's base address, its
// query, an optional JSON body, headers on top of the client's defaults and
// per-request extra data for interceptors.
struct RestRequest {
    QByteArray method = "GET";
    QString path;
    RestQuery query;
    std::optional<QJsonValue> body;
    RestHeaders headers;
    QVariantMap extra;
    // Off for callers that read an accepted reply's raw body themselves:
    // `data` then stays null and the body is not parsed twice.
    bool decodeJson = true;
    // Reads a successful (2xx) JSON reply's body in place of the general decode (a
    // list's rows straight from the text, without a JSON document) and says
    // whether it did; `data` then stays null. Run on the decoding worker for
    // large bodies. When it did not, the body is decoded as usual, so text
    // that is not JSON fails as it always did.
    std::function<bool(QByteArrayView body)> readBody = nullptr;

    QByteArray header(const QByteArray &name) const { return headerValue(headers, name); }
    // Replaces any header of that name.
    void setHeader(const QByteArray &name, const QByteArray &value);
    // "GET /api/stocks" (without the query, which may hold anything).
    QString describe() const;
};

} // namespace tessaron
