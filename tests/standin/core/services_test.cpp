/*
 * Drives one backend over HTTP and checks its remote config, callable functions, API routes, event
 * stream and test hooks. A test first prepares state directly, by writing the config file,
 * registering a function or route, or publishing an event, and then looks at what an HTTP client
 * receives. The preparation has to come before the request that depends on it. Waiting is done on
 * conditions, and heartbeat time comes from the fixture's clock.
 */
#include "backendfixture.h"
#include "standin/core/apiroutes.h"
#include "standin/core/functionregistry.h"
#include "standin/core/server.h"
#include "standin/core/ssebroadcaster.h"
#include "standin/core/tokenverifier.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::standin;
using harness::HttpReply;

namespace {

class Services : public harness::BackendFixture {
protected:
    // Tests edit the values file between two calls of this and expect the new content, so the
    // backend must not keep an earlier answer.
    HttpReply fetchConfig()
    {
        return postJson(QStringLiteral("/v1/projects/demo-project/namespaces/firebase:fetch?key=k"),
            {{QStringLiteral("appInstanceId"), QStringLiteral("i1")}, {QStringLiteral("appId"), QStringLiteral("a1")}});
    }
    // Replaces the whole file, never appends. The function returns void because ASSERT_TRUE needs
    // that, and a failed open ends this helper but not the test that called it. The file is closed
    // when the QFile goes out of scope, so the text is on disk before the next fetch.
    void writeConfig(const QByteArray &text)
    {
        QFile file(backend->dataDir().remoteConfigFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // The body goes out as given, so the caller supplies the "data" wrapper itself; that is what
    // lets a test leave it out. An empty token stands for a signed-out caller.
    HttpReply call(const QString &name, const QJsonObject &body, const QString &token = {},
        const QString &project = QStringLiteral("demo-project"))
    {
        return postJson(QStringLiteral("/%1/us-central1/%2").arg(project, name), body, token);
    }
};

} // namespace

TEST_F(Services, RemoteConfig_ServesTheValuesFileAsTexts)
{
    // Whole objects are compared, so this also proves that no "entries" key is present. An empty
    // object in the file counts the same as having no values.
    EXPECT_EQ(fetchConfig().json(), QJsonObject({{QStringLiteral("state"), QStringLiteral("NO_TEMPLATE")}}));
    writeConfig("{}");
    EXPECT_EQ(fetchConfig().json(), QJsonObject({{QStringLiteral("state"), QStringLiteral("NO_TEMPLATE")}}));

    writeConfig(R"({"banner":"hello","limit":5,"ratio":0.25,"on":true,"list":[1,"a"],"map":{"k":1}})");
    const QJsonObject answer = fetchConfig().json();
    EXPECT_EQ(answer.value(QStringLiteral("state")).toString(), QStringLiteral("UPDATE"));
    // Values of any JSON type come back as text: 5 becomes "5", true becomes "true", and lists and
    // maps become their compact JSON, as in [1,"a"].
    const QJsonObject expected {{QStringLiteral("banner"), QStringLiteral("hello")},
        {QStringLiteral("limit"), QStringLiteral("5")}, {QStringLiteral("ratio"), QStringLiteral("0.25")},
        {QStringLiteral("on"), QStringLiteral("true")}, {QStringLiteral("list"), QStringLiteral(R"([1,"a"])")},
        {QStringLiteral("map"), QStringLiteral(R"({"k":1})")}};
    EXPECT_EQ(answer.value(QStringLiteral("entries")).toObject(), expected);

    // A file that cannot be parsed is an error, not an empty template, so a typing mistake in it
    // does not pass for "no values".
    writeConfig("not json");
    EXPECT_EQ(fetchConfig().status, 500);
}

TEST_F(Services, Callables_AnswerResultOrErrorEnvelopes)
{
    // The caller is an empty optional when nobody is signed in, so it is tested before its admin
    // flag is read. The status, message and details thrown here become the error envelope that the
    // "refused" case checks.
    backend->functions().add(QStringLiteral("needsAdmin"),
        [](const QJsonValue &data, const std::optional<AuthClaims> &caller) -> QJsonValue {
            if (!caller || !caller->admin)
                throw FunctionsError(QStringLiteral("PERMISSION_DENIED"), QStringLiteral("Admins only"),
                    QJsonObject {{QStringLiteral("need"), QStringLiteral("admin")}});
            return data;
        });
    // Throws something other than a FunctionsError. The client must get a bare INTERNAL error, and
    // the loop below looks for the word "leaked" to prove that the exception's text stays out of
    // the body.
    backend->functions().add(
        QStringLiteral("crashes"), [](const QJsonValue &, const std::optional<AuthClaims> &) -> QJsonValue {
            throw std::runtime_error("token=abc.def.ghi leaked");
        });
    const QJsonObject session = signUp(QStringLiteral("f@example.com"));
    const QString token = session.value(QStringLiteral("idToken")).toString();
    // An explicit null is valid data. A body without the "data" key is not, as the "no data" case
    // shows.
    const QJsonObject ping {{QStringLiteral("data"), QJsonValue::Null}};

    EXPECT_EQ(call(QStringLiteral("ping"), ping).json(),
        QJsonObject({{QStringLiteral("result"),
            QJsonObject {{QStringLiteral("pong"), true}, {QStringLiteral("uid"), QJsonValue::Null}}}}));
    EXPECT_EQ(call(QStringLiteral("ping"), ping, token)
                  .json()
                  .value(QStringLiteral("result"))
                  .toObject()
                  .value(QStringLiteral("uid")),
        session.value(QStringLiteral("localId")));

    // The requests are sent while this array is being filled, so both functions must be registered
    // and the session created above it.
    const struct {
        const char *name;
        HttpReply reply;
        int status;
        const char *statusText;
    } cases[] = {
        {"bad token", call(QStringLiteral("ping"), ping, QStringLiteral("x.y.z")), 401, "UNAUTHENTICATED"},
        {"unknown function", call(QStringLiteral("nope"), ping), 404, "NOT_FOUND"},
        {"other project", call(QStringLiteral("ping"), ping, {}, QStringLiteral("other")), 404, "NOT_FOUND"},
        {"no data", call(QStringLiteral("ping"), {}), 400, "INVALID_ARGUMENT"},
        {"refused", call(QStringLiteral("needsAdmin"), ping, token), 403, "PERMISSION_DENIED"},
        {"crashed", call(QStringLiteral("crashes"), ping), 500, "INTERNAL"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.reply.status, c.status) << c.name;
        const QJsonObject error = c.reply.json().value(QStringLiteral("error")).toObject();
        EXPECT_EQ(error.value(QStringLiteral("status")).toString(), QLatin1String(c.statusText)) << c.name;
        EXPECT_FALSE(c.reply.body.contains("leaked")) << c.name;
    }
    // Index 4 is the "refused" row, counted from 0. A row inserted before it would shift the
    // index.
    EXPECT_EQ(
        cases[4].reply.json().value(QStringLiteral("error")).toObject().value(QStringLiteral("details")).toObject(),
        QJsonObject({{QStringLiteral("need"), QStringLiteral("admin")}}));
}

TEST_F(Services, ApiRoutes_AnswerJsonOrTheirError)
{
    // A handler's return value becomes the JSON body, and a thrown ApiError becomes its status and
    // message. This path is given in full, while the next route gives just "list" and is reached
    // at /api/list.
    registerApiRoute(backend->server(), QStringLiteral("GET"), QStringLiteral("/api/things/{id}"),
        [](const Request &request) -> QJsonValue {
            if (request.param(QStringLiteral("id")) == QLatin1String("missing"))
                throw ApiError(404, QStringLiteral("No such thing"));
            return QJsonObject {{QStringLiteral("id"), request.param(QStringLiteral("id"))}};
        });
    registerApiRoute(
        backend->server(), QStringLiteral("GET"), QStringLiteral("list"), [](const Request &) -> QJsonValue {
            return QJsonArray {1, 2};
        });

    EXPECT_EQ(send("GET", QStringLiteral("/api/things/7")).json(),
        QJsonObject({{QStringLiteral("id"), QStringLiteral("7")}}));
    const HttpReply missing = send("GET", QStringLiteral("/api/things/missing"));
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.errorMessage(), QStringLiteral("No such thing"));
    const HttpReply list = send("GET", QStringLiteral("/api/list"));
    EXPECT_EQ(list.body, QByteArray("[1,2]"));
    EXPECT_TRUE(list.headers.value("content-type").startsWith("application/json"));
}

TEST_F(Services, MarketStream_SendsFramesAndHeartbeatsToEveryClient)
{
    SseBroadcaster &market = backend->market();
    // Has to be set before the client connects, since it is what sends the first event to a
    // newcomer. The stream's own ": connected" line still comes ahead of it.
    market.setOnConnect([](Responder client) {
        SseBroadcaster::send(client, QStringLiteral("market-status"), QStringLiteral("OPEN"));
    });
    QNetworkReply *first = start("GET", QStringLiteral("/sse/market"));
    QByteArray received;
    // The stream never finishes by itself and may arrive in pieces, so the bytes are gathered here
    // and the test waits for a text it expects near the end.
    QObject::connect(first, &QNetworkReply::readyRead, [&] { received += first->readAll(); });
    ASSERT_TRUE(test::waitUntil([&] { return received.contains("data: OPEN"); }));
    EXPECT_TRUE(received.startsWith(": connected\n\nevent: market-status\ndata: OPEN\n\n")) << received.toStdString();
    EXPECT_EQ(first->header(QNetworkRequest::ContentTypeHeader).toString(),
        QStringLiteral("text/event-stream; charset=utf-8"));
    EXPECT_EQ(market.clientCount(), 1);

    // Emptied so that the exact comparison below covers the two published events alone.
    received.clear();
    // A line break ends a field in an event stream, so a text of two lines has to go out as two
    // "data:" lines, which the client joins again.
    market.publish(QStringLiteral("live-stocks"), QStringLiteral("line one\nline two"));
    market.publishJson(QStringLiteral("market-summary"), QJsonObject {{QStringLiteral("turnover"), 12}});
    ASSERT_TRUE(test::waitUntil([&] { return received.contains("turnover"); }));
    EXPECT_EQ(received,
        QByteArray("event: live-stocks\ndata: line one\ndata: line two\n\n"
                   "event: market-summary\ndata: {\"turnover\":12}\n\n"));

    received.clear();
    // Moves the fixture's clock, so no real time is spent. The buffer must equal a single
    // heartbeat, so a second one would fail the test. A line that starts with a colon is a comment
    // to event-stream clients and raises no event.
    clock.advance(std::chrono::seconds(15));
    EXPECT_TRUE(test::waitUntil([&] { return received == ": heartbeat\n\n"; })) << received.toStdString();

    // The backend notices the closed connection a little later, hence the wait for the count to
    // drop.
    first->abort();
    EXPECT_TRUE(test::waitUntil([&] { return market.clientCount() == 0; }));
    first->deleteLater();
}

TEST_F(Services, TestHooks_RefuseWebPagesAndBodiesThatAreNotJson)
{
    const QJsonObject session = signUp(QStringLiteral("h@example.com"));
    const QString uid = session.value(QStringLiteral("localId")).toString();
    // A body that would work if it were accepted, so the refusals below can only come from the
    // headers. The later request with a JSON content type uses the same bytes and gets 200.
    const QByteArray makeAdmin
        = QJsonDocument(QJsonObject {{QStringLiteral("uid"), uid},
                            {QStringLiteral("claims"), QJsonObject {{QStringLiteral("admin"), true}}}})
              .toJson(QJsonDocument::Compact);
    const QByteArray failAll = R"({"path-prefix": "/", "status": 500, "count": -1})";
    const QPair<QByteArray, QByteArray> fromPage {"Origin", "http://attacker.example"};
    const QPair<QByteArray, QByteArray> json {"Content-Type", "application/json"};
    const QPair<QByteArray, QByteArray> plain {"Content-Type", "text/plain"};
    const QPair<QByteArray, QByteArray> form {"Content-Type", "application/x-www-form-urlencoded"};
    // What a web page can send across origins without asking first, and a JSON request that a page's
    // script sends (it carries the page's origin).
    const struct {
        const char *name;
        QByteArray method;
        QString path;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        int status;
    } cases[] = {
        {"claims as text", "POST", QStringLiteral("/__standin/auth/claims"), makeAdmin, {plain}, 415},
        {"claims as a form", "POST", QStringLiteral("/__standin/auth/claims"), makeAdmin, {form}, 415},
        {"claims from a page", "POST", QStringLiteral("/__standin/auth/claims"), makeAdmin, {json, fromPage}, 403},
        {"fault as text", "POST", QStringLiteral("/__standin/fail"), failAll, {plain}, 415},
        {"expiry as text", "POST", QStringLiteral("/__standin/auth/expire-tokens"), {}, {plain}, 415},
        {"disable from a page", "POST", QStringLiteral("/__standin/auth/disable"),
            R"({"uid": ")" + uid.toUtf8() + R"("})", {json, fromPage}, 403},
        {"outbox from a page", "GET", QStringLiteral("/__standin/outbox"), {}, {fromPage}, 403},
        {"token from a page", "POST", QStringLiteral("/__standin/google/token"), "grant_type=authorization_code",
            {form, fromPage}, 403},
    };
    for (const auto &c : cases) {
        const HttpReply reply = send(c.method, c.path, c.body, c.headers);
        EXPECT_EQ(reply.status, c.status) << c.name;
        EXPECT_FALSE(reply.errorMessage().isEmpty()) << c.name;
    }

    // Nothing took effect.
    const QJsonObject again = signIn(QStringLiteral("h@example.com"), QStringLiteral("secret-1"));
    // The claims request is judged by a new sign-in, because claims are written into a token when
    // it is issued and the old token would not show them. The older token is then verified as
    // well, to show that the expiry request did nothing, and /health would answer 500 if the fault
    // had been set.
    ASSERT_FALSE(again.isEmpty());
    EXPECT_FALSE(backend->verifier().verify(again.value(QStringLiteral("idToken")).toString())->admin);
    EXPECT_TRUE(backend->verifier().verify(session.value(QStringLiteral("idToken")).toString()));
    EXPECT_EQ(send("GET", QStringLiteral("/health")).status, 200);

    // The hooks' own clients still get through: JSON (with a charset), and the token endpoint's form.
    EXPECT_EQ(send("POST", QStringLiteral("/__standin/auth/claims"), makeAdmin,
                  {{"Content-Type", "application/json; charset=utf-8"}})
                  .status,
        200);
    EXPECT_EQ(send("POST", QStringLiteral("/__standin/faults/clear"), {}, {json}).status, 200);
    // The form holds nothing but a grant type, so 400 with "invalid_request" is the endpoint's own
    // answer. A 415 or 403 would mean that the request was stopped before reaching it.
    const HttpReply token
        = send("POST", QStringLiteral("/__standin/google/token"), "grant_type=authorization_code", {form});
    EXPECT_EQ(token.status, 400);
    EXPECT_EQ(token.json().value(QStringLiteral("error")).toString(), QStringLiteral("invalid_request"));
}
