/*
 * Checks that hold() keeps back one reply while other requests are answered, and that a release
 * may come before or after the request. Server and client share the test's thread, so replies move
 * only while its event loop runs.
 */
#include "asynctesting.h"
#include "scriptedhttpserver.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron::test;

namespace {

class ScriptedHttpServerTest : public ::testing::Test {
protected:
    // Returns without waiting, so that a test can have two requests under way at once.
    std::unique_ptr<QNetworkReply> get(const QString &path)
    {
        QUrl url = server.baseUrl();
        url.setPath(path);
        return std::unique_ptr<QNetworkReply>(network.get(QNetworkRequest(url)));
    }

    ScriptedHttpServer server;
    QNetworkAccessManager network;
};

} // namespace

TEST_F(ScriptedHttpServerTest, HeldReply_WaitsForRelease_WhileANewerRequestIsAnswered)
{
    server.enqueue("/list", ScriptedResponse::text(200, "older"));
    server.enqueue("/list", ScriptedResponse::text(200, "newer"));
    HeldReply held = server.hold("/list");
    EXPECT_FALSE(held.isWaiting());

    auto older = get(QStringLiteral("/list"));
    // Makes sure the older request has reached the server and taken the hold and the first
    // response before the newer one is sent.
    waitOrFail([&] { return held.isWaiting(); });
    auto newer = get(QStringLiteral("/list"));
    waitOrFail([&] { return newer->isFinished(); });
    EXPECT_EQ(newer->readAll(), "newer");
    EXPECT_FALSE(older->isFinished());

    held.release();
    waitOrFail([&] { return older->isFinished(); });
    EXPECT_EQ(older->readAll(), "older");
    EXPECT_FALSE(held.isWaiting());
    EXPECT_EQ(server.requestCount("/list"), 2);
}

TEST_F(ScriptedHttpServerTest, HoldReleasedBeforeItsRequest_AnswersItAtOnce_AndOtherPathsAreNotHeld)
{
    server.setFallback(ScriptedResponse::text(200, "ok"));
    HeldReply held = server.hold("/later");

    // Does not match the hold, which stays in place for "/later".
    auto other = get(QStringLiteral("/other"));
    waitOrFail([&] { return other->isFinished(); });
    EXPECT_EQ(other->readAll(), "ok");

    held.release();
    auto later = get(QStringLiteral("/later"));
    waitOrFail([&] { return later->isFinished(); });
    EXPECT_EQ(later->readAll(), "ok");
    EXPECT_FALSE(held.isWaiting());
}
