#pragma once

#include "asynctesting.h"
#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/network/rest/nouseridtokensource.h"
#include "core/network/rest/tessaronapiclient.h"
#include "scriptedhttpserver.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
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

// Error and warning lines of the application log while it lives.
class CapturedLog {
public:
    CapturedLog()
    {
        AppLogger::setSink([this](AppLogger::Level level, const QString &line) {
            if (level == AppLogger::Level::Error)
                errors << line;
            if (level == AppLogger::Level::Warning)
                warnings << line;
        });
    }
    ~CapturedLog() { AppLogger::setSink({}); }
    CapturedLog(const CapturedLog &) = delete;
    CapturedLog &operator=(const CapturedLog &) = delete;

    bool hasError(const QString &text) const { return errors.filter(text).size() > 0; }
    bool hasWarning(const QString &text) const { return warnings.filter(text).size() > 0; }

    QStringList errors;
    QStringList warnings;
};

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
