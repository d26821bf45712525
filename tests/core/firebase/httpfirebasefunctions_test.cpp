/*
 * Drives HttpFirebaseFunctions against local servers and checks how a call becomes an HTTP
 * request, and how the reply becomes a value, a text or a FunctionsException. The fixture's client
 * shares its server, clock and auth with the test, so a test first scripts a reply under the path
 * of a function name and then calls that name. Time-outs are reached by moving the fake clock,
 * first to just short of the limit and then onto it. The tests that use no server look at endpoint
 * addresses, the default text form of a result, and the memory held after a large reply.
 */
#include "core/firebase/functionsexception.h"
#include "core/firebase/httpfirebasefunctions.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirebasefunctions.h"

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

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

class HttpFunctionsTest : public ::testing::Test {
protected:
    // The server object is never deleted, so it has to be stopped by hand after each test.
    void TearDown() override { server.stop(); }

    // Hands the caught exception back so that the caller can check its fields. If the call
    // succeeds, the failure is recorded without stopping the test, and an exception with an empty
    // code goes back, so the caller's own checks fail too. An exception of another type passes
    // through and fails the test.
    FunctionsException callExpectingError(const QString &name, const QVariant &args = {})
    {
        try {
            test::waitFor(functions->httpsCallable(name).call(args));
        } catch (const FunctionsException &error) {
            return error;
        }
        ADD_FAILURE() << "the call succeeded";
        return FunctionsException({}, {});
    }

    // Deliberately never destroyed: the scripted server's destructor touches
    // freed memory while client connections are still open.
    test::ScriptedHttpServer &server = *new test::ScriptedHttpServer;
    test::FakeClock clock;
    std::shared_ptr<FakeFirebaseAuth> auth = std::make_shared<FakeFirebaseAuth>(clock);
    // Declared last because its initializer uses auth, clock and server, and members are
    // initialized in the order of declaration. It is also destroyed first, while the clock still
    // exists.
    std::unique_ptr<HttpFirebaseFunctions> functions
        = std::make_unique<HttpFirebaseFunctions>(QStringLiteral("tessaron-app"), auth, clock, server.baseUrl());
};

} // namespace

TEST(HttpFunctionsEndpoint, DefaultsToTheRegionsAddressOfTheProject)
{
    test::FakeClock clock;
    HttpFirebaseFunctions functions(QStringLiteral("tessaron-app"), nullptr, clock);
    EXPECT_EQ(functions.region(), QStringLiteral("us-central1"));
    EXPECT_EQ(functions.endpoint(QStringLiteral("get_market_depth")).toString(),
        QStringLiteral("https://us-central1-tessaron-app.cloudfunctions.net/get_market_depth"));

    // This base address ends in a slash, and the endpoint must still have a single slash before
    // the name.
    HttpFirebaseFunctions local(QStringLiteral("tessaron-app"), nullptr, clock,
        QUrl(QStringLiteral("http://127.0.0.1:5001/tessaron-app/us-central1/")));
    EXPECT_EQ(local.endpoint(QStringLiteral("apply_ipo")).toString(),
        QStringLiteral("http://127.0.0.1:5001/tessaron-app/us-central1/apply_ipo"));
    // A name never adds path segments or a query.
    EXPECT_EQ(local.endpoint(QStringLiteral("../x?y")).path(QUrl::FullyEncoded),
        QStringLiteral("/tessaron-app/us-central1/..%2Fx%3Fy"));
}

TEST_F(HttpFunctionsTest, Call_PostsDataEnvelopeSignedWithCachedToken)
{
    const FirebaseUser user = auth->addUser(QStringLiteral("a@b.np"), QStringLiteral("secret1"));
    auth->signInAs(user.uid);
    // Fetching a token here mints it and puts it in the cache. The call below must send the same
    // one, so the count of minted tokens stays at 1; a forced refresh would make it 2.
    const QString token = test::waitFor(auth->idToken(false));
    server.enqueue("/get_company_news", test::ScriptedResponse::json(200, R"({"result":{"ok":true}})"));

    const QVariant result = test::waitFor(functions->httpsCallable(QStringLiteral("get_company_news"))
                                              .call(QVariantMap {{QStringLiteral("symbol"), QStringLiteral("NABIL")}}));

    EXPECT_EQ(result.toMap().value(QStringLiteral("ok")).toBool(), true);
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("content-type"), "application/json");
    EXPECT_EQ(request.header("authorization"), "Bearer " + token.toUtf8());
    EXPECT_EQ(QJsonDocument::fromJson(request.body).object(),
        QJsonObject({{QStringLiteral("data"), QJsonObject {{QStringLiteral("symbol"), QStringLiteral("NABIL")}}}}));
    EXPECT_EQ(auth->tokensMinted(), 1) << "the cached token is used, not a forced one";
}

TEST_F(HttpFunctionsTest, Call_WithoutUserOrWithFailingToken_GoesOutUnsigned)
{
    // A fallback answers both calls below, which go to the same function name.
    server.setFallback(test::ScriptedResponse::json(200, R"({"result":null})"));
    test::waitFor(functions->httpsCallable(QStringLiteral("list_meroshare_banks")).call());
    // Without arguments the envelope still carries "data", as JSON null. A missing key would read
    // as undefined, which is not equal to null, so the next check tells the two apart.
    EXPECT_FALSE(server.requests().last().headers.contains("authorization"));
    EXPECT_EQ(QJsonDocument::fromJson(server.requests().last().body).object().value(QStringLiteral("data")),
        QJsonValue(QJsonValue::Null));

    const FirebaseUser user = auth->addUser(QStringLiteral("a@b.np"), QStringLiteral("secret1"));
    auth->signInAs(user.uid);
    // The user is signed in but no token can be had: the call must go out without the header
    // instead of failing with the token's error.
    auth->setTokenFailure(QStringLiteral("network-request-failed"));
    test::waitFor(functions->httpsCallable(QStringLiteral("list_meroshare_banks")).call());
    EXPECT_FALSE(server.requests().last().headers.contains("authorization"));
}

TEST_F(HttpFunctionsTest, Reply_IsTurnedIntoResultOrError)
{
    // One scripted reply with the outcome expected of it. A case with a code expects an exception
    // and leaves the result unused; a case without one expects a value.
    struct Case {
        const char *label;
        int status;
        QByteArray body;
        QVariant result; // when no code is expected
        QString code;
        QString message;
    };
    // An error object decides first, even on status 200 or beside a result, then "result", then
    // "data". The code comes from the error's status, or from the HTTP status when that is missing
    // or empty: 429 with {"error":{}} gives resource-exhausted. The message shows the HTTP status
    // only if the body holds no error object, so an empty 404 gives "Request failed (404)" but the
    // 429 case just "Request failed".
    const Case cases[] = {
        {"result null wins over data", 200, R"({"result":null,"data":7})", QVariant(), {}, {}},
        {"data when no result", 200, R"({"data":5})", QVariant(5), {}, {}},
        {"nested lists and maps", 200, R"({"result":[1,{"a":"b"}]})",
            QVariantList {1, QVariantMap {{QStringLiteral("a"), QStringLiteral("b")}}}, {}, {}},
        {"not JSON", 200, "<html>oops</html>", {}, QStringLiteral("internal"), QStringLiteral("Request failed (200)")},
        {"JSON but not an object", 200, "[1,2]", {}, QStringLiteral("internal"),
            QStringLiteral("Request failed (200)")},
        {"error status upper case", 403, R"({"error":{"status":"PERMISSION_DENIED","message":"Admins only"}})", {},
            QStringLiteral("permission-denied"), QStringLiteral("Admins only")},
        {"error object wins even on 200", 200, R"({"error":{"status":"FAILED_PRECONDITION","message":"x"}})", {},
            QStringLiteral("failed-precondition"), QStringLiteral("x")},
        {"empty 404", 404, "", {}, QStringLiteral("not-found"), QStringLiteral("Request failed (404)")},
        {"error without status", 500, R"({"error":{"message":"Boom"}})", {}, QStringLiteral("internal"),
            QStringLiteral("Boom")},
        {"error without status or message", 429, R"({"error":{}})", {}, QStringLiteral("resource-exhausted"),
            QStringLiteral("Request failed")},
        {"empty status falls back to HTTP", 401, R"({"error":{"status":"","message":"m"}})", {},
            QStringLiteral("unauthenticated"), QStringLiteral("m")},
        {"plain 503", 503, "busy", {}, QStringLiteral("unavailable"), QStringLiteral("Request failed (503)")},
        {"plain 499", 499, "", {}, QStringLiteral("cancelled"), QStringLiteral("Request failed (499)")},
    };
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Every case calls its own function, f0, f1 and so on, so a reply left over from one case
        // can't answer the next.
        const QString name = QStringLiteral("f%1").arg(index++);
        server.enqueue("/" + name.toLatin1(), test::ScriptedResponse::json(c.status, c.body));
        if (c.code.isEmpty()) {
            const QVariant result = test::waitFor(functions->httpsCallable(name).call());
            // Null is compared on its own, so that a wrongly null result fails here even though
            // the value check below is skipped for cases that expect null.
            EXPECT_EQ(result.isNull(), c.result.isNull());
            if (!c.result.isNull()) {
                // Compared as JSON, so numbers match by value and not by the C++ type they were
                // decoded to.
                EXPECT_EQ(QJsonValue::fromVariant(result), QJsonValue::fromVariant(c.result));
            }
        } else {
            const FunctionsException error = callExpectingError(name);
            EXPECT_EQ(error.code(), c.code);
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

TEST_F(HttpFunctionsTest, ResultText_IsTheResultAsCompactJson_AndFailsAsTheCallDoes)
{
    const struct {
        int status;
        const char *body;
        QByteArray text; // empty: fails with `code`
        QString code;
    } cases[] = {
        {200, R"({"result": {"a": [1, 2.5, "x\u00e9", null, true], "b": {}}})",
            QByteArray(R"({"a":[1,2.5,"x)") + "\xc3\xa9" + R"(",null,true],"b":{}})", {}},
        {200, R"({"data": 5})", "5", {}},
        {200, R"({})", "null", {}},
        {200, R"({"error":{"status":"FAILED_PRECONDITION","message":"x"}, "result": 1})", {},
            QStringLiteral("failed-precondition")},
        {403, R"({"error":{"status":"PERMISSION_DENIED","message":"Admins only"}})", {},
            QStringLiteral("permission-denied")},
        {503, "busy", {}, QStringLiteral("unavailable")},
        {200, "[1]", {}, QStringLiteral("internal")},
    };
    int index = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body);
        const QString name = QStringLiteral("t%1").arg(index++);
        server.enqueue("/" + name.toLatin1(), test::ScriptedResponse::json(c.status, c.body));
        if (c.code.isEmpty()) {
            EXPECT_EQ(test::waitFor(functions->httpsCallable(name).callForText()), c.text);
            continue;
        }
        // The text form must throw the same codes as call() does, rather than return an empty
        // text.
        try {
            test::waitFor(functions->httpsCallable(name).callForText());
            ADD_FAILURE() << "the call succeeded";
        } catch (const FunctionsException &error) {
            EXPECT_EQ(error.code(), c.code);
        }
    }
}

// The fake is given variants, not JSON, so the text has to be written from the result of the call.
// Map keys come out in QVariantMap's sorted order, and a lone string becomes a quoted JSON value
// without an array or object around it.
TEST(FunctionsResultText, ByDefaultTheCallsResultWrittenAsJson)
{
    FakeFirebaseFunctions fake;
    fake.setResult(QStringLiteral("map"), QVariantMap {{QStringLiteral("n"), 2}, {QStringLiteral("s"), "t"}});
    fake.setResult(QStringLiteral("scalar"), QStringLiteral("x"));
    EXPECT_EQ(test::waitFor(fake.httpsCallable(QStringLiteral("map")).callForText()), QByteArray(R"({"n":2,"s":"t"})"));
    EXPECT_EQ(test::waitFor(fake.httpsCallable(QStringLiteral("scalar")).callForText()), QByteArray(R"("x")"));
}

// The details object must reach the caller as a variant map next to the code, which is the status
// in lower case with hyphens: INVALID_ARGUMENT becomes invalid-argument.
TEST_F(HttpFunctionsTest, ErrorDetails_AreKept)
{
    server.enqueue("/f",
        test::ScriptedResponse::json(
            400, R"({"error":{"status":"INVALID_ARGUMENT","message":"bad","details":{"field":"pin"}}})"));
    const FunctionsException error = callExpectingError(QStringLiteral("f"));
    EXPECT_EQ(error.code(), QStringLiteral("invalid-argument"));
    EXPECT_EQ(error.details().toMap().value(QStringLiteral("field")).toString(), QStringLiteral("pin"));
    EXPECT_EQ(error.plugin(), QStringLiteral("firebase_functions"));
}

TEST_F(HttpFunctionsTest, Int64Values_DecodeExactlyAtAnyDepth)
{
    // These values come as tagged objects that hold the number as text, because a JSON number read
    // as a double can't keep them: 9007199254740993 is 2^53 + 1 and would round to
    // 9007199254740992. The unsigned one is 2^64 - 1, too large for a signed 64-bit integer.
    server.enqueue("/f", test::ScriptedResponse::json(200, R"({"result":{
        "big":{"@type":"type.googleapis.com/google.protobuf.Int64Value","value":"9007199254740993"},
        "list":[{"@type":"type.googleapis.com/google.protobuf.UInt64Value","value":"18446744073709551615"}],
        "unparsable":{"@type":"type.googleapis.com/google.protobuf.Int64Value","value":"12abc"},
        "other":{"@type":"type.googleapis.com/google.protobuf.StringValue","value":"7"}}})"));

    const QVariantMap result = test::waitFor(functions->httpsCallable(QStringLiteral("f")).call()).toMap();

    EXPECT_EQ(result.value(QStringLiteral("big")).toLongLong(), 9007199254740993LL);
    EXPECT_EQ(result.value(QStringLiteral("list")).toList().value(0).toULongLong(), 18446744073709551615ULL);
    // Digits that don't parse leave the text itself as the value, while a tag other than the two
    // integer types leaves the whole object as an ordinary map.
    EXPECT_EQ(result.value(QStringLiteral("unparsable")), QVariant(QStringLiteral("12abc")));
    EXPECT_EQ(
        result.value(QStringLiteral("other")).toMap().value(QStringLiteral("value")).toString(), QStringLiteral("7"));
}

TEST_F(HttpFunctionsTest, NoReplyWithinTimeOut_IsDeadlineExceeded)
{
    test::ScriptedResponse silent;
    silent.silent = true;
    server.enqueue("/slow", silent);

    // The task is kept instead of awaited at once, so that the test can move the clock while the
    // call is pending.
    auto task = functions->httpsCallable(QStringLiteral("slow"), HttpsCallableOptions {20s}).call();
    // The request must have arrived before the clock moves, so that the 20 s are counted for a
    // call that is already waiting on its reply.
    test::waitOrFail([&] { return server.requestCount("/slow") == 1; });
    test::settle(50ms); // let the client see its request written
    clock.advance(19s);
    // Gives a time-out that fires too early a chance to finish the task before the check: 19 s
    // have gone by, and the next advance lands exactly on 20 s.
    test::settle(20ms);
    EXPECT_FALSE(task.isReady()) << "still waiting before the time-out";
    clock.advance(1s);

    try {
        test::waitFor(std::move(task));
        ADD_FAILURE() << "the call succeeded";
    } catch (const FunctionsException &error) {
        EXPECT_EQ(error.code(), QStringLiteral("deadline-exceeded"));
        EXPECT_FALSE(error.message().isEmpty());
    }
}

TEST_F(HttpFunctionsTest, EndlessReplies_StopAtTheSizeLimitAndAtTwiceTheTimeOut)
{
    // Written 1 MiB at a time without pause, past a limit of 1 MiB.
    const test::FloodHttpServer flood;
    HttpFirebaseFunctions flooded(QStringLiteral("tessaron-app"), nullptr, clock, flood.baseUrl());
    // Sets the limit to one chunk, so the second chunk of the flood already goes past it.
    flooded.setMaxReplySize(test::FloodHttpServer::Chunk);
    const test::PeakMemory peak;
    try {
        test::waitFor(flooded.httpsCallable(QStringLiteral("flood")).call());
        ADD_FAILURE() << "the call succeeded";
    } catch (const FunctionsException &error) {
        EXPECT_EQ(error.code(), QStringLiteral("internal"));
        EXPECT_TRUE(error.message().contains(QLatin1String("larger than"))) << qPrintable(error.message());
    }
    // The check is skipped where growth can't be measured. Otherwise the process may grow by less
    // than 16 MiB, which a client that went on collecting the flood would soon pass.
    if (const auto growth = peak.growth()) {
        EXPECT_LT(*growth, 16 * test::FloodHttpServer::Chunk);
    }
    // Bounds what the server got rid of, not what the client kept: a client that threw the surplus
    // away but went on reading would pass the memory check and fail this one. The margin leaves
    // room for data sitting in socket buffers.
    EXPECT_LT(flood.bytesSent(), 64 * test::FloodHttpServer::Chunk);

    // A byte every 3 s is never 10 s quiet; the whole call ends at 20 s.
    server.enqueue("/drip", test::drippingReply());
    auto task = functions->httpsCallable(QStringLiteral("drip"), HttpsCallableOptions {10s}).call();
    // Waits until the dripping reply is under way, so that its bytes and not the silence before it
    // decide what happens next.
    test::waitOrFail([&] { return server.openStreams() == 1; });
    // With a time-out of 10 s the whole call may last twice that, 20 s. At 19 s it must still run,
    // since the bytes keep it from falling quiet, and one more second ends it.
    test::drip(server, clock, 19s);
    EXPECT_FALSE(task.isReady());
    clock.advance(1s);
    // The task must finish with the clock standing still at 20 s; if it doesn't, the test stops
    // here.
    ASSERT_TRUE(test::waitUntil([&] { return task.isReady(); }));
    try {
        test::waitFor(std::move(task));
        ADD_FAILURE() << "the call succeeded";
    } catch (const FunctionsException &error) {
        EXPECT_EQ(error.code(), QStringLiteral("deadline-exceeded"));
    }
}

TEST_F(HttpFunctionsTest, RefusedConnection_IsUnavailable)
{
    // Listening without naming a port lets the system choose a free one. Closing the listener
    // again leaves a port number at which connections are refused.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close(); // nothing listens there now
    HttpFirebaseFunctions closed(
        QStringLiteral("tessaron-app"), nullptr, clock, QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));

    try {
        test::waitFor(closed.httpsCallable(QStringLiteral("f")).call());
        ADD_FAILURE() << "the call succeeded";
    } catch (const FunctionsException &error) {
        EXPECT_EQ(error.code(), QStringLiteral("unavailable"));
        EXPECT_FALSE(error.message().isEmpty());
    }
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// A parser keeps buffers of some twenty times the text it last read: one
// large reply must not leave them held for the rest of the run.
TEST(FunctionsReplyReading, ALargeReplyLeavesNoParserBuffersBehind)
{
    // Adds the heap blocks in use to the blocks mapped on their own, because large buffers usually
    // land in the second group. The sum is signed so that the difference taken below can go under
    // zero when memory was given back.
    const auto inUse = [] {
        const struct mallinfo2 info = mallinfo2();
        return qint64(info.uordblks + info.hblkhd);
    };
    // The rows come to about 609,000 bytes, above the 524,288 asked for below, so that buffers
    // left behind would stand out from small allocations.
    QByteArray rows;
    for (int i = 0; i < 20000; ++i)
        rows += QByteArray(i == 0 ? "" : ",") + R"({"symbol":"DEUBL","qty":)" + QByteArray::number(i) + "}";
    const QByteArray body = R"({"result":[)" + rows + "]}";
    ASSERT_GT(body.size(), 512 << 10);

    for (const auto form : {HttpFirebaseFunctions::ResultForm::Values, HttpFirebaseFunctions::ResultForm::Text}) {
        const qint64 before = inUse();
        // The reply is a temporary that is gone at the end of this statement, so the next reading
        // counts only what stays behind. That must be less than the body's own size, far under the
        // twenty times a kept parser would hold.
        EXPECT_TRUE(HttpFirebaseFunctions::readReply(body, form).isObject);
        EXPECT_LT(inUse() - before, body.size()) << "read as " << int(form);
    }
}
#endif
