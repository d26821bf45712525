#include "standin/core/remoteconfigroutes.h"

#include "standin/core/server.h"
#include "standin/core/standinlogging.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace tessaron::standin {

void registerRemoteConfigRoutes(Server &server, const QString &valuesFile)
{
    server.addRoute(QStringLiteral("POST"), QStringLiteral("/v1/projects/{project}/namespaces/firebase:fetch"),
        [valuesFile](const Request &) {
            QJsonObject values;
            QFile file(valuesFile);
            if (file.exists()) {
                if (!file.open(QIODevice::ReadOnly))
                    return Response::error(
                        500, QStringLiteral("Cannot read the values file"), QStringLiteral("INTERNAL"));
                const QByteArray text = file.readAll();
                QJsonParseError error;
                const QJsonDocument document = QJsonDocument::fromJson(text, &error);
                if (!text.trimmed().isEmpty() && (error.error != QJsonParseError::NoError || !document.isObject())) {
                    qCWarning(lcStandin).noquote() << valuesFile << "is not a JSON object";
                    return Response::error(
                        500, QStringLiteral("The values file is not a JSON object"), QStringLiteral("INTERNAL"));
                }
                values = document.object();
            }
            if (values.isEmpty())
                return Response::json(QJsonObject {{QStringLiteral("state"), QStringLiteral("NO_TEMPLATE")}});
            QJsonObject entries;
            for (auto it = values.begin(); it != values.end(); ++it) {
                // Every value travels as text; other JSON is sent in its compact form.
                const QJsonValue value = it.value();
                QString text = value.toString();
                if (!value.isString()) {
                    const QByteArray wrapped = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
                    text = QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
                }
                entries.insert(it.key(), text);
            }
            return Response::json(QJsonObject {
                {QStringLiteral("entries"), entries}, {QStringLiteral("state"), QStringLiteral("UPDATE")}});
        });
}

} // namespace tessaron::standin
