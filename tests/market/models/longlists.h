#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessaron::test {

// A reply body {<rest>, "<key>": [row, row, ...]} with `rows` copies of
// `row`: lists at and past the row limit, built as text so that the
// oversized ones cost what the reply costs.
inline QByteArray bodyWithList(QByteArrayView key, qsizetype rows, QByteArrayView row = "{}", QByteArrayView rest = {})
{
    QByteArray body;
    body.reserve((row.size() + 1) * rows + rest.size() + key.size() + 8);
    body += '{';
    if (!rest.isEmpty()) {
        body += rest;
        body += ',';
    }
    body += '"' + key.toByteArray() + "\":[";
    for (qsizetype i = 0; i < rows; ++i) {
        if (i > 0)
            body += ',';
        body += row;
    }
    body += "]}";
    return body;
}

inline QJsonObject objectWithList(
    QByteArrayView key, qsizetype rows, QByteArrayView row = "{}", QByteArrayView rest = {})
{
    return QJsonDocument::fromJson(bodyWithList(key, rows, row, rest)).object();
}

} // namespace tessaron::test
