#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <memory>
#include <optional>

class QTemporaryFile;

namespace tessaron::standin {

// Name/value pairs of a query string or a form body, fully decoded ('+' is a
// blank), in their order; a name may repeat.
using FormItems = QList<QPair<QString, QString>>;
FormItems parseFormEncoded(const QByteArray &text);

// One HTTP request as a route handler sees it.
struct Request {
    QString method; // upper case
    QByteArray rawPath; // as sent, still percent-encoded, without the query
    QString path; // percent-decoded rawPath
    FormItems query;
    QMap<QByteArray, QByteArray> headers; // lower-case names; repeats joined with ", "
    QByteArray body;
    // The body of an upload route instead: a temporary file, open at its
    // start, removed with the last copy of the request unless moved away.
    std::shared_ptr<QTemporaryFile> bodyFile;
    QString bearerToken; // from "Authorization: Bearer ..."; empty when absent
    QHostAddress peer;

    // Filled by the route match: "{name}" segments and the rest after a
    // trailing "*" (decoded, and raw), empty when the pattern has none.
    QHash<QString, QString> params;
    QString rest;
    QByteArray rawRest;

    QString queryValue(const QString &name, const QString &fallback = {}) const;
    QStringList queryValues(const QString &name) const;
    bool hasQuery(const QString &name) const;
    QByteArray header(const QByteArray &lowerCaseName) const { return headers.value(lowerCaseName); }
    QString param(const QString &name) const { return params.value(name); }

    // The body as a JSON object; none when it is not one (an empty body reads
    // as an empty object).
    std::optional<QJsonObject> jsonObject() const;
    // The body as a form (application/x-www-form-urlencoded).
    FormItems form() const { return parseFormEncoded(body); }
};

// The first value of name in items, or fallback.
QString formValue(const FormItems &items, const QString &name, const QString &fallback = {});

} // namespace tessaron::standin
