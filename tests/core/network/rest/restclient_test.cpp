/*
 * Runs the REST client against local servers and checks what goes out on the wire and what comes
 * back as a response or a failure. Most tests script a reply, start a call with run() or
 * capture(), and inspect the Outcome and the recorded requests. Some destroy the client in
 * mid-call, and some flood it past its body limit. The time-out tests use a fake clock, so they
 * alternate between advancing it and giving the real sockets time to deliver.
 */
#include "resttesting.h"

#include "asynctesting.h"
#include "core/base/clock.h"
#include "core/network/rest/jsonreplydecoder.h"
#include "fakeclock.h"
#include "floodhttpserver.h"
#include "peakmemory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTcpServer>

using namespace tessaron;
using namespace tessaron::test;
using namespace std::chrono_literals;
using Kind = AppExceptionKind;

namespace {

class RestClientTest : public RestFixture<SystemClock> { };

} // namespace

TEST_F(RestClientTest, Get_SendsDefaultHeadersBearerAndEncodedQuery)
{
    server.enqueue("/api/stocks", ScriptedResponse::json(200, R"({"data":[{"symbol":"NABIL"}]})"));

    const Outcome out = run(client->get("/api/stocks", {{"q", "a b&c=d+e"}, {"sector", "Banking"}}));

    ASSERT_TRUE(out.response) << out.failure->message().toStdString();
    EXPECT_EQ(out.response->statusCode, 200);
    EXPECT_EQ(out.response->data.toObject()["data"].toArray()[0].toObject()["symbol"].toString(), "NABIL");
    // Fatal, because first() below needs a recorded request.
    ASSERT_EQ(server.requests().size(), 1);
    const RecordedRequest &sent = server.requests().first();
    EXPECT_EQ(sent.method, "GET");
    // The value "a b&c=d+e" must arrive as one parameter: the space becomes %20, & becomes %26, =
    // becomes %3D and + becomes %2B. Left bare, the ampersand would start a second parameter.
    EXPECT_EQ(sent.target, "/api/stocks?q=a%20b%26c%3Dd%2Be&sector=Banking");
    EXPECT_EQ(sent.header("accept"), "application/json");
    EXPECT_EQ(sent.header("content-type"), "application/json");
    EXPECT_EQ(sent.header("authorization"), "Bearer cached-token");
}

TEST_F(RestClientTest, Methods_SendTheirVerbAndJsonBody)
{
    const QJsonObject body {{"symbol", "NABIL"}, {"qty", 10}};
    const struct {
        const char *verb;
        // Wrapped in a function because a QCoro::Task starts when it is made. Tasks stored
        // directly in the table would all send at once, and last() below could no longer tell them
        // apart.
        std::function<QCoro::Task<RestResponse>()> call;
        bool hasBody;
    } cases[] = {
        {"POST", [&] { return client->post("/api/x", body); }, true},
        {"PUT", [&] { return client->put("/api/x", body); }, true},
        {"PATCH", [&] { return client->patch("/api/x", body); }, true},
        {"DELETE", [&] { return client->del("/api/x"); }, false},
    };
    // The fallback answers "/api/x" for each verb, so no reply has to be queued per round.
    server.setFallback(ScriptedResponse::json(201, "{}"));
    for (const auto &c : cases) {
        const Outcome out = run(c.call());
        ASSERT_TRUE(out.response) << c.verb;
        EXPECT_EQ(out.response->statusCode, 201);
        const RecordedRequest &sent = server.requests().last();
        EXPECT_EQ(sent.method, c.verb);
        if (c.hasBody)
            EXPECT_EQ(QJsonDocument::fromJson(sent.body).object(), body) << c.verb;
        else
            EXPECT_TRUE(sent.body.isEmpty()) << c.verb;
    }
}

TEST_F(RestClientTest, UrlFor_KeepsPathCharactersOutOfQueryAndFragment)
{
    RestRequest request {"GET", "/api/stocks/A?B#C", {{"x", "1"}}, std::nullopt, {}, {}};
    const QUrl url = client->urlFor(request);
    EXPECT_EQ(url.host(), server.baseUrl().host());
    EXPECT_EQ(url.port(), server.baseUrl().port());
    // The path is given as plain text, so ? and # belong to it and must not cut it short. The
    // query comes from the request's own list alone.
    EXPECT_EQ(url.path(), "/api/stocks/A?B#C");
    EXPECT_EQ(url.query(), "x=1");
    EXPECT_FALSE(url.hasFragment());

    // A full address given as the path must not change the host, or the request and its token
    // would go there.
    request.path = "https://elsewhere.example/steal";
    EXPECT_EQ(client->urlFor(request).host(), server.baseUrl().host());
}

TEST_F(RestClientTest, RestPathSegment_KeepsOutsideTextInOneSegment)
{
    // The slash in "../admin" is escaped, so the text stays one segment and cannot climb a level.
    // Likewise "100%" becomes "100%25", and the non-ASCII letter becomes its two UTF-8 bytes, C4
    // 81.
    const struct {
        QString text;
        QString segment;
    } cases[] = {
        {"NABIL", "NABIL"},
        {"../admin", "..%2Fadmin"},
        {"a b?c#d", "a%20b%3Fc%23d"},
        {"100%", "100%25"},
        {QString::fromUtf16(u"K\u0101"), "K%C4%81"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(restPathSegment(c.text), c.segment) << c.text.toStdString();
        const RestRequest request {"GET", "/api/signals/" + restPathSegment(c.text), {}, std::nullopt, {}, {}};
        // urlFor() must leave existing escapes alone: a second encoding would turn "%2F" into
        // "%252F" and name another resource.
        EXPECT_EQ(client->urlFor(request).path(QUrl::FullyEncoded), "/api/signals/" + c.segment);
    }
    // These have no form that stays a segment: an empty one vanishes, and the dot names are
    // resolved away even when their dots are escaped.
    for (const QString &none : {QString(), QStringLiteral("."), QStringLiteral("..")})
        EXPECT_THROW(restPathSegment(none), std::invalid_argument) << none.toStdString();
}

TEST_F(RestClientTest, Statuses_Below500OtherThan401And403AreResponses)
{
    // 401 is absent because it goes through the token refresh first, which the authentication
    // tests cover.
    const struct {
        int status;
        std::optional<Kind> failure;
    } cases[] = {
        {200, std::nullopt},
        {204, std::nullopt},
        {400, std::nullopt},
        {404, std::nullopt},
        {429, std::nullopt},
        {403, Kind::permission},
        {500, Kind::server},
        {503, Kind::server},
    };
    for (const auto &c : cases) {
        const QByteArray path = "/api/status/" + QByteArray::number(c.status);
        // A 204 carries no body by definition, so its reply is scripted empty.
        server.enqueue(path, ScriptedResponse::json(c.status, c.status == 204 ? "" : R"({"message":"x"})"));
        const Outcome out = run(client->get(QString::fromLatin1(path)));
        if (!c.failure) {
            ASSERT_TRUE(out.response) << c.status;
            EXPECT_EQ(out.response->statusCode, c.status);
            continue;
        }
        ASSERT_TRUE(out.failure) << c.status;
        EXPECT_EQ(out.failure->appException(), AppException::fromStatusCode(c.status));
        ASSERT_TRUE(out.failure->response());
        EXPECT_EQ(out.failure->response()->statusCode, c.status);
        // A failure by status still brings its decoded body along, so the caller can look for a
        // message in it.
        EXPECT_EQ(out.failure->response()->data.toObject()["message"].toString(), "x");
    }
    // A 403 is never answered with a token refresh.
    EXPECT_EQ(tokens.forcedCalls, 0);
    EXPECT_EQ(server.requestCount("/api/status/403"), 1);
}

TEST_F(RestClientTest, RawBody_AcceptedReplyIsNotParsedFailuresStillAre)
{
    const auto rawGet = [this](const char *path) {
        RestRequest request;
        request.path = QString::fromLatin1(path);
        // Asks for the bytes as they came: an accepted reply fills body and leaves data null.
        request.decodeJson = false;
        return run(client->send(request));
    };
    server.enqueue("/api/raw", ScriptedResponse::json(200, R"({"content":[1,2]})"));
    const Outcome accepted = rawGet("/api/raw");
    ASSERT_TRUE(accepted.response);
    EXPECT_TRUE(accepted.response->data.isNull());
    EXPECT_EQ(accepted.response->body, R"({"content":[1,2]})");

    // The caller judges the body: text that is not JSON is no failure here.
    server.enqueue("/api/raw-text", ScriptedResponse::json(200, "{not json"));
    EXPECT_TRUE(rawGet("/api/raw-text").response);

    server.enqueue("/api/raw-down", ScriptedResponse::json(503, R"({"message":"down"})"));
    const Outcome failed = rawGet("/api/raw-down");
    ASSERT_TRUE(failed.failure && failed.failure->response());
    // decodeJson is false here too, yet the 503's body is decoded, so error handling works the
    // same for raw calls.
    EXPECT_EQ(failed.failure->response()->data.toObject()["message"].toString(), "down");
}

TEST_F(RestClientTest, BodyReader_ReadsSuccessfulJsonReplies_ElseTheBodyIsDecodedAsUsual)
{
    // When the reader answers true it has taken the body and data stays null. When it answers
    // false the usual decode follows, which then fails on "{not json". It is asked only for a
    // successful JSON reply, so the 404, the text reply and the 503 pass it by.
    struct Case {
        const char *name;
        int status;
        QByteArray body;
        bool isJson;
        bool readerTakes; // what the reader answers
        bool readerCalled;
        bool dataNull; // `data` of the response (or of the failure's response)
        bool fails;
    };
    // A large body is read on the decoding worker, as it is decoded there.
    const QByteArray large = "{\"rows\":[" + QByteArray(JsonReplyDecoder::kWorkerThreshold, ' ') + "1]}";
    const QList<Case> cases {
        {"read", 200, R"({"rows":[1]})", true, true, true, true, false},
        {"read on the worker", 200, large, true, true, true, true, false},
        {"left to the decode", 200, R"({"rows":[1]})", true, false, true, false, false},
        {"not JSON, left", 200, "{not json", true, false, true, true, true},
        {"not a success", 404, R"({"message":"gone"})", true, true, false, false, false},
        {"not a JSON reply", 200, "rows", false, true, false, false, false},
        {"a failure", 503, R"({"message":"down"})", true, true, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A path of its own: a path's last reply answers again.
        const QByteArray path = "/api/rows/" + QByteArray::number(&c - cases.data());
        server.enqueue(
            path, c.isJson ? ScriptedResponse::json(c.status, c.body) : ScriptedResponse::text(c.status, c.body));
        // Shared, because the reader may run on the worker thread and its copies may outlive this
        // round. The two values are looked at only after run() has returned.
        auto seen = std::make_shared<QByteArray>();
        auto called = std::make_shared<bool>(false);
        RestRequest request;
        request.path = QString::fromLatin1(path);
        request.readBody = [c, seen, called](QByteArrayView body) {
            *called = true;
            *seen = body.toByteArray();
            return c.readerTakes;
        };
        const Outcome outcome = run(client->send(request));
        EXPECT_EQ(*called, c.readerCalled);
        if (c.readerCalled) {
            EXPECT_EQ(*seen, c.body);
        }
        EXPECT_EQ(bool(outcome.failure), c.fails);
        const std::optional<RestResponse> &response = outcome.failure ? outcome.failure->response() : outcome.response;
        // A failure may come without a response, and then there is no data to check.
        if (response) {
            EXPECT_EQ(response->data.isNull(), c.dataNull);
        }
    }
}

TEST_F(RestClientTest, Failure_CarriesItsAppExceptionAndSafeMessage)
{
    // The page names an internal host. The checks below compare with the fixed message for status
    // 500, so none of this text may reach the user.
    server.enqueue("/api/boom", ScriptedResponse::text(500, "<html>stack trace at db.internal</html>", "text/html"));

    const Outcome out = run(client->get("/api/boom"));

    ASSERT_TRUE(out.failure);
    const AppException expected = AppException::fromStatusCode(500);
    EXPECT_EQ(out.failure->message(), expected.message());
    // Wrapping the failure in an exception pointer, or taking just its cause, must lead to the
    // same AppException, whichever of the two a caller holds.
    EXPECT_EQ(AppException::fromError(std::make_exception_ptr(*out.failure)), expected);
    EXPECT_EQ(AppException::fromError(out.failure->cause()), expected);
    EXPECT_EQ(safeErrorMessage(std::make_exception_ptr(*out.failure)), expected.message());
}

TEST_F(RestClientTest, ConnectionRefused_FailsWithNoInternet)
{
    // Listening lets the system pick a free port, and closing leaves it with no listener, so a
    // connection there is refused.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    RestClientOptions options;
    options.baseUrl = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
    auto closed = tessaronApiClient(tokens, clock, options);

    const Outcome out = run(closed->get("/api/stocks"));

    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->type(), HttpErrorType::connectionError);
    EXPECT_EQ(out.failure->appException(), AppException::ofKind(Kind::noInternet));
}

TEST_F(RestClientTest, DroppedMidBody_FailsWithoutPartialData)
{
    // Announced length, then the connection closes early.
    ScriptedResponse sized = ScriptedResponse::json(200, R"({"data":[1,2,)");
    // 1000 bytes are announced but just the 13 of the broken JSON are sent, so Qt can tell that
    // the rest is missing.
    sized.headers.append(qMakePair(QByteArray("Content-Length"), QByteArray("1000")));
    sized.keepOpen = true;
    sized.dropAfterParts = true;
    server.enqueue("/api/sized", sized);
    const Outcome sizedOut = run(client->get("/api/sized"));
    ASSERT_TRUE(sizedOut.failure);
    // No response is attached, so a caller cannot take the fragment for a complete answer.
    EXPECT_FALSE(sizedOut.failure->response());
    EXPECT_EQ(sizedOut.failure->appException(), AppException::ofKind(Kind::noInternet));

    // Chunked without the last chunk: Qt may see a transport error or a short
    // body; either way the call fails and no partial data reaches the caller.
    ScriptedResponse chunked = ScriptedResponse::json(200, R"({"data":[1,2,)");
    // Without a length Qt may take the early close for the end. The call must fail even then, as
    // the text stops inside an array and does not parse.
    chunked.chunked = true;
    chunked.dropAfterParts = true;
    server.enqueue("/api/chunked", chunked);
    const Outcome chunkedOut = run(client->get("/api/chunked"));
    ASSERT_TRUE(chunkedOut.failure);
    EXPECT_FALSE(chunkedOut.failure->response());
    EXPECT_TRUE(chunkedOut.failure->appException().kind() == Kind::noInternet
        || chunkedOut.failure->appException().kind() == Kind::unknown);
}

TEST_F(RestClientTest, ClientDestroyedMidCall_EndsTheCallAsCancelled)
{
    ScriptedResponse silent;
    silent.silent = true;
    server.enqueue("/api/slow", silent);
    Outcome out;
    // capture() starts the call and writes its result to out, which is declared first so that it
    // outlives the task.
    auto task = capture(client->get("/api/slow"), out);
    // The client may go only once the server has the request; otherwise the test would cover a
    // call that had not yet been sent.
    ASSERT_TRUE(test::waitUntil([&] { return server.requestCount("/api/slow") == 1; }));

    // The call is still suspended at this point. It has to be woken and ended as cancelled, or a
    // caller awaiting it would hang for good.
    client.reset();

    ASSERT_TRUE(test::waitUntil([&] { return out.done; }));
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->appException(), AppException::ofKind(Kind::cancelled));
}

TEST_F(RestClientTest, ClientDestroyedWhileTheWorkerReadsTheReply_EndsTheCallAsCancelled)
{
    // Large enough to be read on the decoding worker, where the call waits.
    const QByteArray large = "{\"rows\":[" + QByteArray(JsonReplyDecoder::kWorkerThreshold, ' ') + "1]}";
    server.enqueue("/api/large", ScriptedResponse::json(200, large));
    // Two semaphores fix the order between the threads: the reader signals through the first that
    // it has started, then waits on the second until the client is gone. They are shared so that
    // the worker still has them if the test ends early.
    auto reading = std::make_shared<QSemaphore>();
    auto goOn = std::make_shared<QSemaphore>();
    RestRequest request;
    request.path = QStringLiteral("/api/large");
    request.readBody = [reading, goOn](QByteArrayView) {
        reading->release();
        // The limit of 5 s keeps a failed test from blocking the worker thread for ever.
        return goOn->tryAcquire(1, 5000);
    };
    Outcome out;
    auto task = capture(client->send(request), out);
    // Polled, not acquired: blocking this thread would stop the event loop that has to receive the
    // reply in the first place.
    ASSERT_TRUE(test::waitUntil([&] { return reading->available() == 1; }));

    // The client's network manager deletes the finished reply with it.
    client.reset();
    // Released only after the client is gone, so the worker hands its result back to a call whose
    // client and reply no longer exist.
    goOn->release();

    ASSERT_TRUE(test::waitUntil([&] { return out.done; }));
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->appException(), AppException::ofKind(Kind::cancelled));
    // What the call left for the event loop (a deferred delete) runs inside this test.
    test::settle(std::chrono::milliseconds(50));
}

TEST_F(RestClientTest, BodyLargerThanTheLimit_FailsWithoutHoldingIt)
{
    RestClientOptions options = optionsFor(server);
    options.maxBodySize = 1024;
    auto limited = tessaronApiClient(tokens, clock, options);

    // Exactly the limit is a reply.
    const QByteArray fits = "[" + QByteArray("1,").repeated(510) + "11]";
    ASSERT_EQ(fits.size(), 1024);
    server.enqueue("/api/fits", ScriptedResponse::json(200, fits));
    const Outcome fitted = run(limited->get("/api/fits"));
    ASSERT_TRUE(fitted.response);
    EXPECT_EQ(fitted.response->body.size(), 1024);

    // A declared length past the limit, and a chunked body that never ends.
    ScriptedResponse declared = ScriptedResponse::json(200, "[" + QByteArray(1100, ' ') + "]");
    ScriptedResponse endless;
    endless.headers = {{"Content-Type", "application/json"}};
    // The first part has 601 bytes and is still allowed; one push of 600 makes 1201 and crosses
    // 1024. Until then the client cannot know that the body is too large.
    endless.parts = {"[" + QByteArray(600, ' ')};
    endless.chunked = true;
    endless.keepOpen = true;
    server.enqueue("/api/declared", declared);
    server.enqueue("/api/endless", endless);
    Outcome endlessOut;
    auto endlessTask = capture(limited->get("/api/endless"), endlessOut);
    ASSERT_TRUE(test::waitUntil([&] { return server.openStreams() == 1; }));
    // Pushes until the call gives up, but at most 100 times, so a client that ignores the limit
    // fails the test instead of hanging it.
    for (int i = 0; i < 100 && !endlessOut.done; ++i) {
        server.push(QByteArray(600, ' '));
        test::settle(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(test::waitUntil([&] { return endlessOut.done; }));
    // Both ways past the limit must look the same to the caller: a bad response with no body
    // attached, reported like a server error.
    for (const Outcome &out : {run(limited->get("/api/declared")), endlessOut}) {
        ASSERT_TRUE(out.failure);
        EXPECT_FALSE(out.failure->response());
        EXPECT_EQ(out.failure->type(), HttpErrorType::badResponse);
        EXPECT_EQ(out.failure->appException(), AppException::fromStatusCode(500));
    }
    EXPECT_GE(RestClientOptions().maxBodySize, 16 * 1024 * 1024); // far above any real reply
}

// A sender in a thread of its own that writes 1 MiB pieces without pause.
class RestFloodTest : public ::testing::Test {
protected:
    Outcome get(const FloodHttpServer &flood, qint64 maxBody)
    {
        RestClientOptions options;
        options.baseUrl = flood.baseUrl();
        // Each test picks its limit here, either far below what the sender has to give or exactly
        // equal to it.
        options.maxBodySize = maxBody;
        // The outcome outlives the client, which ends a call left running.
        Outcome out;
        const auto client = tessaronApiClient(tokens, clock, options);
        auto task = capture(client->get("/api/flood"), out);
        // Not fatal, so on a hang the outcome is returned unfinished, with neither response nor
        // failure, and the caller's own ASSERT stops the test.
        EXPECT_TRUE(test::waitUntil([&] { return out.done; }, 20s));
        return out;
    }

    // The client made in get() is given both and is gone when get() returns, so they outlive it.
    SystemClock clock;
    FakeIdTokenSource tokens;
};

TEST_F(RestFloodTest, PastTheLimit_FailsAsTooLargeWhileTheSenderIsStillSending)
{
    constexpr qint64 MiB = FloodHttpServer::Chunk;
    // With neither a length nor chunks, the body simply lasts until the connection closes. The
    // client has to count the bytes itself, just as for the chunked reply.
    FloodHttpServer::Reply undeclared;
    FloodHttpServer::Reply chunked;
    chunked.chunked = true;
    FloodHttpServer::Reply declared;
    // This reply gives its size in the header, so the client can know before the body that it is
    // too large.
    declared.headers.append({"Content-Length", QByteArray::number(declared.bodyLimit)});
    for (const auto &[name, reply] :
        {std::pair {"undeclared", undeclared}, {"chunked", chunked}, {"declared", declared}}) {
        SCOPED_TRACE(name);
        const FloodHttpServer flood(reply);
        // Created after the server and before the client, so what it measures covers the call.
        const PeakMemory peak;
        const Outcome out = get(flood, MiB);
        ASSERT_TRUE(out.failure);
        EXPECT_EQ(out.failure->type(), HttpErrorType::badResponse);
        EXPECT_FALSE(out.failure->response());
        // Stopped at the limit: the client held about the limit, and the
        // sender got out that and what the sockets buffer, far below the
        // 256 MiB it had to give.
        if (const auto growth = peak.growth()) {
            EXPECT_LT(*growth, 16 * MiB);
        }
        // A quarter of the whole body: generous towards socket buffers, yet out of reach for a
        // client that reads to the end.
        EXPECT_LT(flood.bytesSent(), 64 * MiB);
    }
}

TEST_F(RestFloodTest, WithinTheLimit_GivesTheWholeBody)
{
    constexpr qint64 MiB = FloodHttpServer::Chunk;
    FloodHttpServer::Reply reply;
    // The body is exactly as large as the limit passed to get(), which still counts as within it.
    // The text/plain type keeps 24 MiB of blanks from being parsed as JSON.
    reply.bodyLimit = 24 * MiB;
    reply.headers = {{"Content-Type", "text/plain"}, {"Content-Length", QByteArray::number(reply.bodyLimit)}};
    const FloodHttpServer flood(reply);
    const Outcome out = get(flood, 24 * MiB);
    ASSERT_TRUE(out.response);
    EXPECT_EQ(out.response->body.size(), 24 * MiB);
    // Every byte must be a blank, so a piece that was lost, doubled or overwritten on the way
    // shows up even if the size is right.
    EXPECT_EQ(out.response->body.count(' '), 24 * MiB);
}

// On the fake clock, time-outs move only with advance(). The short settles in these tests are real
// time, in which the sockets and the event loop do their work.
class RestTimeoutTest : public RestFixture<FakeClock> { };

TEST_F(RestTimeoutTest, SilentServer_TimesOutAfterThirtySecondsWithoutData)
{
    ScriptedResponse silent;
    silent.silent = true;
    server.enqueue("/api/slow", silent);
    Outcome out;
    auto task = capture(client->get("/api/slow"), out);
    ASSERT_TRUE(test::waitUntil([&] { return server.requestCount("/api/slow") == 1; }));
    // Gives the client time to get to waiting for the reply before the clock jumps.
    test::settle(std::chrono::milliseconds(100));

    // 29 s lies just inside the thirty, and 29 + 2 = 31 s just past them, so the test does not
    // depend on the exact step.
    clock.advance(29s);
    test::settle(std::chrono::milliseconds(50));
    EXPECT_FALSE(out.done);

    clock.advance(2s);
    ASSERT_TRUE(test::waitUntil([&] { return out.done; }));
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->appException(), AppException::ofKind(Kind::timeout));
}

TEST_F(RestTimeoutTest, StalledBody_TimesOut_WhileTricklingBodyDoesNot)
{
    ScriptedResponse trickle;
    trickle.headers = {{"Content-Type", "application/json"}};
    trickle.parts = {"[1"};
    trickle.chunked = true;
    trickle.keepOpen = true;
    server.enqueue("/api/trickle", trickle);
    Outcome out;
    auto task = capture(client->get("/api/trickle"), out);
    ASSERT_TRUE(test::waitUntil([&] { return server.openStreams() == 1; }));
    test::settle(std::chrono::milliseconds(100));

    // Forty seconds in all, never more than twenty without data.
    for (int i = 0; i < 4; ++i) {
        clock.advance(10s);
        server.push(",1");
        test::settle(std::chrono::milliseconds(100));
    }
    EXPECT_FALSE(out.done);
    server.push("]");
    server.push({}); // the last chunk
    ASSERT_TRUE(test::waitUntil([&] { return out.done; }));
    ASSERT_TRUE(out.response);
    // The first part "[1" and four pushes of ",1" make [1,1,1,1,1], so no piece was lost.
    EXPECT_EQ(out.response->data.toArray().size(), 5);

    // The same script again, but nothing more is pushed after "[1". The 31 s of silence exceed the
    // idle limit even though data had already come.
    server.enqueue("/api/stall", trickle);
    Outcome stalled;
    auto stalledTask = capture(client->get("/api/stall"), stalled);
    ASSERT_TRUE(test::waitUntil([&] { return server.requestCount("/api/stall") == 1; }));
    test::settle(std::chrono::milliseconds(100));
    clock.advance(31s);
    ASSERT_TRUE(test::waitUntil([&] { return stalled.done; }));
    ASSERT_TRUE(stalled.failure);
    EXPECT_EQ(stalled.failure->type(), HttpErrorType::receiveTimeout);
    EXPECT_EQ(stalled.failure->appException(), AppException::ofKind(Kind::timeout));
}

TEST_F(RestTimeoutTest, BodyDrippingSlowerThanTheIdleTimeout_FailsAtTheOverallDeadline)
{
    // A byte every 3 s never trips the idle time-out; only a deadline for the
    // whole call ends it.
    ScriptedResponse drip;
    // 27 bytes are announced, but the first part and the 19 pushes below make just 20. The body
    // therefore cannot complete and end the call before the deadline does.
    drip.headers = {{"Content-Type", "application/json"}, {"Content-Length", "27"}};
    drip.parts = {"{"};
    drip.keepOpen = true;
    server.enqueue("/api/drip", drip);
    Outcome out;
    auto task = capture(client->get("/api/drip"), out);
    ASSERT_TRUE(test::waitUntil([&] { return server.openStreams() == 1; }));
    test::settle(std::chrono::milliseconds(50));

    // second runs from 3 to 57, which is 19 rounds. The loop stops early if the call ends, and the
    // check after it then reports that.
    for (int second = 3; second < 60 && !out.done; second += 3) {
        clock.advance(3s);
        server.push(" ");
        test::settle(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(out.done);
    // 57 + 3 = 60 s since the call began. The last byte is just 3 s old, so the idle limit cannot
    // be what ends it.
    clock.advance(3s);
    ASSERT_TRUE(test::waitUntil([&] { return out.done; }));
    ASSERT_TRUE(out.failure);
    // The deadline reports the same type as a stalled body, so callers handle both as one kind of
    // time-out.
    EXPECT_EQ(out.failure->type(), HttpErrorType::receiveTimeout);
    EXPECT_EQ(out.failure->appException(), AppException::ofKind(Kind::timeout));
}
