#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

namespace tessaron::standin {

// A complete HTTP answer. Content-Length and Connection are added when sent.
struct Response {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    static Response json(int status, const QJsonObject &body);
    static Response json(int status, const QJsonArray &body);
    static Response json(const QJsonObject &body) { return json(200, body); }
    static Response text(
        int status, const QByteArray &body, const QByteArray &contentType = "text/plain; charset=utf-8");
    static Response empty(int status = 204);
    // {"error":{"code":status,"message":message,"status":statusText}}; the
    // status text is left out when empty.
    static Response error(int status, const QString &message, const QString &statusText = {});

    Response &withHeader(const QByteArray &name, const QByteArray &value);
    QByteArray header(const QByteArray &name) const;
};

// The canonical status text of an HTTP status ("NOT_FOUND" for 404, ...).
QString statusTextForHttp(int status);
// The reason phrase of the status line ("Not Found").
QByteArray reasonPhrase(int status);

} // namespace tessaron::standin
