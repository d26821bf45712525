/*
 * Runs a RestFirestore against a scripted HTTP server on a fake clock. A test scripts the server's
 * replies, builds its client through make(), and compares the recorded requests with the values
 * that the path and JSON helpers give. Clients made in one test share the server, the clock and
 * the token source, so a test can sign the user out or count forced refreshes while a client is in
 * use.
 */
#pragma once

#include "core/firebase/firestore/restfirestore.h"
#include "core/platform/idtokensource.h"

#include "fakeclock.h"
#include "scriptedhttpserver.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

// Stands in the global namespace beside QJsonObject, so that GoogleTest finds it by
// argument-dependent lookup.
inline void PrintTo(const QJsonObject &object, std::ostream *os)
{
    *os << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

namespace tessaron::test {

// Hands out "token-1", and a new token on every forced refresh.
class CountingTokens final : public IdTokenSource {
public:
    bool hasCurrentUser() const override { return signedIn; }
    QCoro::Task<QString> idToken(bool forceRefresh) override
    {
        // Counts before the token is built: the first forced call gives "token-2", and unforced
        // calls after it keep giving "token-2".
        if (forceRefresh)
            ++forced;
        co_return signedIn ? QStringLiteral("token-%1").arg(forced + 1) : QString();
    }

    bool signedIn = true;
    int forced = 0;
};

class RestFirestoreFixture : public ::testing::Test {
protected:
    static constexpr auto Root = "/v1/projects/tessaron-app/databases/(default)/documents";

    std::unique_ptr<RestFirestore> make(const QString &cachePath = {})
    {
        QUrl apiRoot = server.baseUrl();
        // Root begins with the same "/v1", so what path() returns lines up with the requests sent
        // here.
        apiRoot.setPath(QStringLiteral("/v1"));
        return std::make_unique<RestFirestore>(
            RestFirestore::Settings {QStringLiteral("tessaron-app"), apiRoot, cachePath, std::chrono::seconds(30)},
            tokens, clock);
    }

    static QByteArray path(const char *relative) { return QByteArray(Root) + relative; }
    // A body that is not a JSON object comes back as an empty object, so a broken request shows up
    // as missing keys.
    static QJsonObject body(const RecordedRequest &request) { return QJsonDocument::fromJson(request.body).object(); }
    static QJsonObject json(const char *text) { return QJsonDocument::fromJson(text).object(); }
    // The fields text is pasted in as raw JSON and must be a whole object, such as {}; the other
    // two go between quotes unescaped.
    static QByteArray document(
        const char *relativePath, const char *fields, const char *updateTime = "2025-03-01T06:30:00Z")
    {
        return QByteArray(R"({"name":"projects/tessaron-app/databases/(default)/documents/)") + relativePath
            + R"(","fields":)" + fields + R"(,"updateTime":")" + updateTime + R"("})";
    }

    // Deliberately never destroyed: the scripted server's destructor touches
    // freed memory while client connections are still open.
    ScriptedHttpServer &server = *new ScriptedHttpServer;
    FakeClock clock;
    std::shared_ptr<CountingTokens> tokens = std::make_shared<CountingTokens>();
};

} // namespace tessaron::test
