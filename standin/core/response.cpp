#include "standin/core/response.h"

#include <QJsonDocument>

namespace tessaron::standin {

Response Response::json(int status, const QJsonObject &body)
{
    return Response {status, {{"Content-Type", "application/json; charset=utf-8"}},
        QJsonDocument(body).toJson(QJsonDocument::Compact)};
}

Response Response::json(int status, const QJsonArray &body)
{
    return Response {status, {{"Content-Type", "application/json; charset=utf-8"}},
        QJsonDocument(body).toJson(QJsonDocument::Compact)};
}

Response Response::text(int status, const QByteArray &body, const QByteArray &contentType)
{
    return Response {status, {{"Content-Type", contentType}}, body};
}

Response Response::empty(int status)
{
    return Response {status, {}, {}};
}

Response Response::error(int status, const QString &message, const QString &statusText)
{
    QJsonObject error {{QStringLiteral("code"), status}, {QStringLiteral("message"), message}};
    if (!statusText.isEmpty())
        error.insert(QStringLiteral("status"), statusText);
    return json(status, QJsonObject {{QStringLiteral("error"), error}});
}

Response &Response::withHeader(const QByteArray &name, const QByteArray &value)
{
    headers.append({name, value});
    return *this;
}

QByteArray Response::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QString statusTextForHttp(int status)
{
    switch (status) {
    case 400: return QStringLiteral("INVALID_ARGUMENT");
    case 401: return QStringLiteral("UNAUTHENTICATED");
    case 403: return QStringLiteral("PERMISSION_DENIED");
    case 404: return QStringLiteral("NOT_FOUND");
    case 409: return QStringLiteral("ABORTED");
    case 412: return QStringLiteral("FAILED_PRECONDITION");
    case 429: return QStringLiteral("RESOURCE_EXHAUSTED");
    case 499: return QStringLiteral("CANCELLED");
    case 501: return QStringLiteral("UNIMPLEMENTED");
    case 503: return QStringLiteral("UNAVAILABLE");
    case 504: return QStringLiteral("DEADLINE_EXCEEDED");
    default: return status >= 500 ? QStringLiteral("INTERNAL") : QStringLiteral("UNKNOWN");
    }
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 412: return "Precondition Failed";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

} // namespace tessaron::standin
