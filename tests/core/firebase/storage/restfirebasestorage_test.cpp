/*
 * Runs the REST storage client against a local scripted HTTP server and checks both the requests
 * it sends and what it makes of the replies. The fixture joins the client to a fake auth and a
 * fake clock. A typical test queues replies under a path, runs an operation and then reads the
 * recorded requests, so replies have to be queued first and in the order they will be used.
 * Time-outs follow the fake clock, which tests advance by hand, while the wait and settle helpers
 * give real network events time to arrive.
 */
#include "core/firebase/storage/restfirebasestorage.h"
#include "core/firebase/storage/storageexception.h"
#include "core/firebase/testing/fakefirebaseauth.h"

#include "asynctesting.h"
#include "dripping.h"
#include "fakeclock.h"
#include "floodhttpserver.h"
#include "peakmemory.h"
#include "qtprinters.h"
#include "scriptedhttpserver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

const QByteArray ObjectsPath = "/v0/b/tessaron-app.appspot.com/o";
// The slashes inside the object's name are sent as %2F, which keeps the whole name a single
// segment after "/o/".
const QByteArray AvatarPath = "/v0/b/tessaron-app.appspot.com/o/users%2Fu1%2Fprofile%2Favatar.jpg";

// Builds a metadata reply. The tokens are one comma-separated string, and an empty one describes
// an object without a download token. The size is sent as the string "5", which the client must
// turn into a number.
QByteArray metadataJson(const QByteArray &name, const QByteArray &tokens = "tok-1,tok-2")
{
    return R"({"name":")" + name + R"(","bucket":"tessaron-app.appspot.com","contentType":"image/jpeg",)"
        + R"("size":"5","timeCreated":"2025-01-05T04:00:00.123Z","updated":"2025-01-05T04:00:01Z",)"
        + R"("cacheControl":"public,max-age=86400","downloadTokens":")" + tokens + R"("})";
}

// Waits for the task and hands back the StorageException it ends with, so that callers can check
// its fields. If the task succeeds, the test is marked as failed and an empty exception is
// returned, so the caller's own checks still run. Other exception types are not caught here.
template <typename T> StorageException expectFailure(QCoro::Task<T> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const StorageException &error) {
        return error;
    }
    ADD_FAILURE() << "the operation succeeded";
    return StorageException({}, {});
}

class RestStorageTest : public ::testing::Test {
protected:
    void TearDown() override { server.stop(); }

    // Tests that expect an authorization header call this first. It keeps the issued token so they
    // can compare it with the header; without the call, the token member stays empty.
    void signIn()
    {
        const FirebaseUser user = auth->addUser(QStringLiteral("a@b.np"), QStringLiteral("secret1"));
        auth->signInAs(user.uid);
        token = test::waitFor(auth->idToken(false));
    }

    // Ends in /v0 so that the client's requests match the paths that the replies are queued under.
    QUrl root() const
    {
        QUrl url = server.baseUrl();
        url.setPath(QStringLiteral("/v0"));
        return url;
    }

    // Deliberately never destroyed: the scripted server's destructor touches
    // freed memory while client connections are still open.
    test::ScriptedHttpServer &server = *new test::ScriptedHttpServer;
    test::FakeClock clock;
    std::shared_ptr<FakeFirebaseAuth> auth = std::make_shared<FakeFirebaseAuth>(clock);
    // Members are initialized in the order they are declared, so this one has to stay below the
    // server, clock and auth that it is built from. The 30 s is the time-out that the tests below
    // count against.
    std::unique_ptr<RestFirebaseStorage> storage
        = std::make_unique<RestFirebaseStorage>(root(), QStringLiteral("tessaron-app.appspot.com"), auth, clock, 30s);
    QString token;
};

} // namespace

TEST_F(RestStorageTest, Upload_PostsBytesSignedAndGivesMetadataWithDownloadAddress)
{
    signIn();
    server.enqueue(ObjectsPath, test::ScriptedResponse::json(200, metadataJson("users/u1/profile/avatar.jpg")));
    // The length is given because the third byte is zero: read as a C string, the data would end
    // after two bytes.
    const QByteArray bytes("\xff\xd8\x00\x01\x02", 5);

    const StorageMetadata metadata = test::waitFor(
        storage->upload(QStringLiteral("users/u1/profile/avatar.jpg"), bytes, QStringLiteral("image/jpeg")));

    // Stops the test here if nothing was sent, since first() needs a non-empty list.
    ASSERT_EQ(server.requests().size(), 1);
    const test::RecordedRequest &request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, ObjectsPath + "?uploadType=media&name=users%2Fu1%2Fprofile%2Favatar.jpg");
    EXPECT_EQ(request.header("content-type"), "image/jpeg");
    EXPECT_EQ(request.header("authorization"), "Bearer " + token.toUtf8());
    EXPECT_EQ(request.body, bytes);

    EXPECT_EQ(metadata.path, QStringLiteral("users/u1/profile/avatar.jpg"));
    EXPECT_EQ(metadata.bucket, QStringLiteral("tessaron-app.appspot.com"));
    EXPECT_EQ(metadata.size, 5);
    EXPECT_EQ(metadata.cacheControl, QStringLiteral("public,max-age=86400"));
    EXPECT_EQ(metadata.timeCreated, QDateTime(QDate(2025, 1, 5), QTime(4, 0, 0, 123), Qt::UTC));
    EXPECT_EQ(metadata.downloadTokens, QStringList({QStringLiteral("tok-1"), QStringLiteral("tok-2")}));
    // The reply lists two tokens and the address carries the first. The fully encoded form keeps
    // %2F visible in the comparison.
    EXPECT_EQ(metadata.downloadUrl.toString(QUrl::FullyEncoded),
        root().toString() + QStringLiteral("/b/tessaron-app.appspot.com/o/users%2Fu1%2Fprofile%2Favatar.jpg")
            + QStringLiteral("?alt=media&token=tok-1"));
}

TEST_F(RestStorageTest, Upload_WithCacheControl_UpdatesTheStoredObjectsMetadata)
{
    signIn();
    // Giving a cache control value leads to two requests: the upload itself, then a PATCH on the
    // stored object. The replies carry different tokens, t-1 and t-2, so the result shows which of
    // them it was read from.
    server.enqueue(ObjectsPath, test::ScriptedResponse::json(200, metadataJson("users/u1/profile/avatar.jpg", "t-1")));
    server.enqueue(AvatarPath, test::ScriptedResponse::json(200, metadataJson("users/u1/profile/avatar.jpg", "t-2")));

    const StorageMetadata metadata = test::waitFor(storage->upload(QStringLiteral("users/u1/profile/avatar.jpg"), "png",
        QStringLiteral("image/png"), QStringLiteral("public,max-age=86400")));

    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests().at(0).header("content-type"), "image/png");
    EXPECT_EQ(server.requests().at(0).body, "png");
    const test::RecordedRequest &update = server.requests().at(1);
    EXPECT_EQ(update.method, "PATCH");
    EXPECT_EQ(update.target, AvatarPath);
    EXPECT_EQ(update.header("authorization"), "Bearer " + token.toUtf8());
    // Compared as parsed JSON, so spacing in the body does not matter, but an extra field would
    // fail the check.
    EXPECT_EQ(QJsonDocument::fromJson(update.body).object(),
        QJsonObject({{QStringLiteral("cacheControl"), QStringLiteral("public,max-age=86400")}}));
    EXPECT_EQ(metadata.downloadTokens, QStringList {QStringLiteral("t-2")}) << "the metadata after the update";
}

TEST_F(RestStorageTest, Upload_UnsignedWhenTokenFails_AndOctetStreamWithoutType)
{
    signIn();
    // Set after signIn(), which needs a token itself. The upload must still go out, just without
    // the authorization header.
    auth->setTokenFailure(QStringLiteral("network-request-failed"));
    server.enqueue(ObjectsPath, test::ScriptedResponse::json(200, metadataJson("feedback/u1/x")));

    test::waitFor(storage->upload(QStringLiteral("feedback/u1/x"), "abc", QString()));

    EXPECT_FALSE(server.requests().first().headers.contains("authorization"));
    EXPECT_EQ(server.requests().first().header("content-type"), "application/octet-stream");
}

TEST_F(RestStorageTest, ErrorAnswers_MapToStorageCodes)
{
    struct Case {
        int status;
        QByteArray body;
        QString code;
        QString message;
    };
    // The status alone does not decide the code: a 403 becomes "quota-exceeded" or "unauthorized"
    // depending on its message. Where the body holds no JSON error, the message is built from the
    // status, so 500 with "<html>" gives "Request failed (500)".
    const Case cases[] = {
        {401, R"({"error":{"code":401,"message":"Sign in first"}})", QStringLiteral("unauthenticated"),
            QStringLiteral("Sign in first")},
        {403, R"({"error":{"code":403,"message":"Permission denied."}})", QStringLiteral("unauthorized"),
            QStringLiteral("Permission denied.")},
        {403, R"({"error":{"code":403,"message":"Quota exceeded for bucket"}})", QStringLiteral("quota-exceeded"),
            QStringLiteral("Quota exceeded for bucket")},
        {402, "", QStringLiteral("quota-exceeded"), QStringLiteral("Request failed (402)")},
        {429, "slow down", QStringLiteral("quota-exceeded"), QStringLiteral("Request failed (429)")},
        {404, R"({"error":{"code":404,"message":"Not Found."}})", QStringLiteral("object-not-found"),
            QStringLiteral("Not Found.")},
        {400, R"({"error":{"code":400,"message":"Bad name"}})", QStringLiteral("unknown"), QStringLiteral("Bad name")},
        {500, "<html>", QStringLiteral("unknown"), QStringLiteral("Request failed (500)")},
        // The server's sentence reaches the user unchanged.
        {503, R"({"error":{"message":"Invalid token: the upload session has expired"}})", QStringLiteral("unknown"),
            QStringLiteral("Invalid token: the upload session has expired")},
    };
    // The server answers a path's queue in order.
    for (const Case &c : cases)
        server.enqueue(AvatarPath, test::ScriptedResponse::json(c.status, c.body));
    // Each remove() must use up exactly one reply. An operation that sent no request, or two,
    // would shift the replies for all later cases.
    for (const Case &c : cases) {
        SCOPED_TRACE((QByteArray::number(c.status) + " " + c.body).toStdString());
        const StorageException error = expectFailure(storage->remove(QStringLiteral("users/u1/profile/avatar.jpg")));
        EXPECT_EQ(error.code(), c.code);
        EXPECT_EQ(error.message(), c.message);
        EXPECT_EQ(error.httpStatus(), c.status);
        EXPECT_EQ(error.plugin(), QStringLiteral("firebase_storage"));
    }
}

TEST_F(RestStorageTest, DownloadUrl_ReadsMetadataOfTheEncodedPath)
{
    signIn();
    server.enqueue(AvatarPath, test::ScriptedResponse::json(200, metadataJson("users/u1/profile/avatar.jpg", "t-9")));

    // The leading slash is dropped: the request below has the same target as for the path without
    // it.
    const QUrl url = test::waitFor(storage->downloadUrl(QStringLiteral("/users/u1/profile/avatar.jpg")));

    const test::RecordedRequest &request = server.requests().first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, AvatarPath);
    EXPECT_EQ(request.header("authorization"), "Bearer " + token.toUtf8());
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
        server.baseUrl().toString() + QString::fromLatin1(AvatarPath) + QStringLiteral("?alt=media&token=t-9"));
}

TEST_F(RestStorageTest, DownloadUrl_WithoutTokenOrWithMalformedMetadata_Fails)
{
    // Both replies have status 200, so the failures come from their content: valid metadata with
    // no token, then text that is not valid JSON.
    server.enqueue(AvatarPath, test::ScriptedResponse::json(200, metadataJson("users/u1/profile/avatar.jpg", "")));
    server.enqueue(AvatarPath, test::ScriptedResponse::json(200, "[not metadata"));
    EXPECT_EQ(expectFailure(storage->downloadUrl(QStringLiteral("users/u1/profile/avatar.jpg"))).code(),
        QStringLiteral("no-download-url"));
    EXPECT_EQ(expectFailure(storage->downloadUrl(QStringLiteral("users/u1/profile/avatar.jpg"))).code(),
        QStringLiteral("unknown"));
}

TEST_F(RestStorageTest, Remove_SendsDeleteOfTheObject)
{
    server.enqueue(AvatarPath, test::ScriptedResponse::text(204, ""));
    // An empty 204 reply counts as success; an exception from the task would fail the test here.
    test::waitFor(storage->remove(QStringLiteral("users/u1/profile/avatar.jpg")));
    EXPECT_EQ(server.requests().first().method, "DELETE");
    EXPECT_EQ(server.requests().first().target, AvatarPath);
}

TEST_F(RestStorageTest, InvalidPath_FailsWithoutRequest)
{
    EXPECT_EQ(expectFailure(storage->upload(QStringLiteral("users/u1/../u2/a.jpg"), "x", QStringLiteral("image/jpeg")))
                  .code(),
        QStringLiteral("invalid-argument"));
    EXPECT_EQ(expectFailure(storage->remove(QStringLiteral(""))).code(), QStringLiteral("invalid-argument"));
    // No request was recorded, so both the ".." segment and the empty path are refused before
    // anything is sent.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(RestStorageTest, NoProgressWithinTimeOut_IsRetryLimitExceeded)
{
    test::ScriptedResponse silent;
    silent.silent = true;
    server.enqueue(AvatarPath, silent);

    auto task = storage->downloadUrl(QStringLiteral("users/u1/profile/avatar.jpg"));
    // The request must have reached the server before the clock moves; otherwise the 29 s could
    // pass before the client starts counting.
    test::waitOrFail([&] { return server.requestCount(AvatarPath) == 1; });
    test::settle(50ms);
    clock.advance(29s);
    test::settle(20ms);
    EXPECT_FALSE(task.isReady()) << "still waiting before the time-out";
    // 29 s and this 1 s make up the 30 s time-out, which shows that the limit is neither shorter
    // nor longer.
    clock.advance(1s);

    EXPECT_EQ(expectFailure(std::move(task)).code(), QStringLiteral("retry-limit-exceeded"));
}

TEST_F(RestStorageTest, EndlessReplies_StopAtTheSizeLimitAndAtFiveTimeOuts)
{
    // Written 1 MiB at a time without pause, past a limit of 1 MiB.
    const test::FloodHttpServer flood;
    QUrl floodRoot = flood.baseUrl();
    floodRoot.setPath(QStringLiteral("/v0"));
    // The last argument caps the size of a reply, here at a single chunk, so the second chunk
    // already goes past it.
    RestFirebaseStorage flooded(
        floodRoot, QStringLiteral("tessaron-app.appspot.com"), auth, clock, 30s, test::FloodHttpServer::Chunk);
    const test::PeakMemory peak;
    const StorageException large = expectFailure(flooded.downloadUrl(QStringLiteral("users/u1/profile/avatar.jpg")));
    EXPECT_EQ(large.code(), QStringLiteral("unknown"));
    EXPECT_TRUE(large.message().contains(QLatin1String("larger than"))) << qPrintable(large.message());
    // Memory growth may be unavailable, and the bound is then skipped.
    if (const auto growth = peak.growth()) {
        EXPECT_LT(*growth, 16 * test::FloodHttpServer::Chunk);
    }
    // Far above the 1 MiB limit, because the server can fill socket buffers ahead of what the
    // client reads.
    EXPECT_LT(flood.bytesSent(), 64 * test::FloodHttpServer::Chunk);

    // A byte every 3 s is never 30 s quiet; the whole request ends at 150 s.
    server.enqueue(AvatarPath, test::drippingReply());
    auto task = storage->downloadUrl(QStringLiteral("users/u1/profile/avatar.jpg"));
    // The reply has to be open before bytes can be dripped into it.
    test::waitOrFail([&] { return server.openStreams() == 1; });
    // 149 s and the 1 s below reach 150 s, five times the 30 s given to the client. Steady bytes
    // keep the quiet-time limit from ending the request earlier.
    test::drip(server, clock, 149s);
    EXPECT_FALSE(task.isReady());
    clock.advance(1s);
    ASSERT_TRUE(test::waitUntil([&] { return task.isReady(); }));
    const StorageException late = expectFailure(std::move(task));
    EXPECT_EQ(late.code(), QStringLiteral("retry-limit-exceeded"));
    // The message names the limit in milliseconds, so 150000 tells the whole-request limit from
    // the 30 s one, which has the same code.
    EXPECT_TRUE(late.message().contains(QLatin1String("150000"))) << qPrintable(late.message());
}

TEST_F(RestStorageTest, RefusedOrDroppedConnection_IsUnknownWithoutStatus)
{
    // Listening makes the system pick a free port. Closing the socket again leaves an address
    // where the connection is refused.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    QUrl closedRoot(QStringLiteral("http://127.0.0.1:%1/v0").arg(probe.serverPort()));
    probe.close();
    RestFirebaseStorage closed(closedRoot, QStringLiteral("b"), nullptr, clock);
    const StorageException refused = expectFailure(closed.remove(QStringLiteral("x")));
    EXPECT_EQ(refused.code(), QStringLiteral("unknown"));
    // Zero stands for no HTTP status, as no reply arrived.
    EXPECT_EQ(refused.httpStatus(), 0);

    test::ScriptedResponse dropped = test::ScriptedResponse::json(200, "");
    // The header promises 500 bytes, but 8 are sent before the connection drops. The 200 status
    // must not make this cut-off body count as a success.
    dropped.parts = {R"({"name":)"};
    dropped.headers = {{"Content-Length", "500"}};
    dropped.dropAfterParts = true;
    server.enqueue(AvatarPath, dropped);
    EXPECT_EQ(expectFailure(storage->downloadUrl(QStringLiteral("users/u1/profile/avatar.jpg"))).code(),
        QStringLiteral("unknown"));
}
