#pragma once

#include "asynctesting.h"
#include "core/base/clock.h"
#include "core/network/rest/nouseridtokensource.h"
#include "core/network/rest/tessaronapiclient.h"
#include "scriptedhttpserver.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <functional>
#include <memory>

namespace tessaron::test {

// A JSON reply body from the repository tests' fixtures folder.
inline QByteArray marketFixture(const char *name)
{
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../repositories/fixtures/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("{\"missing fixture\": true}");
    return file.readAll();
}

// The query of a recorded request as ordered key/value pairs.
inline QList<QPair<QString, QString>> queryItems(const RecordedRequest &request)
{
    const qsizetype mark = request.target.indexOf('?');
    if (mark < 0)
        return {};
    return QUrlQuery(QString::fromUtf8(request.target.mid(mark + 1))).queryItems(QUrl::FullyDecoded);
}

// A REST client of the app's own make, pointed at the scripted server.
class MarketRecordsServer {
public:
    std::shared_ptr<RestClient> client()
    {
        RestClientOptions options = RestClientOptions::defaults();
        options.baseUrl = server.baseUrl();
        options.connectTimeout = std::chrono::seconds(5);
        options.receiveTimeout = std::chrono::seconds(5);
        return std::shared_ptr<RestClient>(tessaronApiClient(tokens, clock, options).release());
    }

    ScriptedHttpServer server;
    NoUserIdTokenSource tokens;
    SystemClock clock;
};

} // namespace tessaron::test
