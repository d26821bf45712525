#include "standin/core/apiroutes.h"

#include "standin/core/server.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tessaron::standin {

namespace {

QByteArray jsonText(const QJsonValue &value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    if (value.isUndefined())
        return "null";
    const QByteArray wrapped = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace

void registerApiRoute(Server &server, const QString &method, const QString &path, ApiHandler handler)
{
    QString pattern = path;
    if (!pattern.startsWith(QLatin1String("/api/")))
        pattern = QStringLiteral("/api/") + (pattern.startsWith(QLatin1Char('/')) ? pattern.mid(1) : pattern);
    server.addRoute(method, pattern, [handler = std::move(handler)](const Request &request) {
        try {
            return Response::text(200, jsonText(handler(request)), "application/json; charset=utf-8");
        } catch (const ApiError &error) {
            return Response::error(error.status(), error.message());
        }
    });
}

} // namespace tessaron::standin
