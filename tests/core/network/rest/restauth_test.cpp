/*
 * Checks how the API client signs requests and reacts to a 401. A fake token source counts cached
 * and forced token reads, while the scripted server records the headers it got. Together they show
 * whether a request was signed, refreshed and replayed. The rule under test is one forced refresh
 * and at most one replay per request, with the first failure passed on when no new token can be
 * had.
 */
#include "resttesting.h"

#include "core/network/rest/authinterceptor.h"

#include <QJsonObject>

using namespace tessaron;
using namespace tessaron::test;
using Kind = AppExceptionKind;

namespace {

class RestAuthTest : public RestFixture<SystemClock> {
protected:
    // One entry per request in the order of arrival, with an empty one where the header was
    // absent. Comparing the whole list therefore also checks the number of requests.
    QList<QByteArray> authorizations() const
    {
        QList<QByteArray> out;
        for (const auto &r : server.requests())
            out << r.header("authorization");
        return out;
    }
};

} // namespace

TEST_F(RestAuthTest, NoUser_SendsNoAuthorization_And401FailsWithoutRefresh)
{
    tokens.signedIn = false;
    server.enqueue("/api/me", ScriptedResponse::json(401, R"({"error":"unauthorized"})"));

    const Outcome out = run(client->get("/api/me"));

    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->appException(), AppException::ofKind(Kind::authentication));
    EXPECT_EQ(out.failure->appException().statusCode(), 401);
    EXPECT_EQ(authorizations(), QList<QByteArray> {QByteArray()});
    // Without a user the token source is not even asked, neither before sending nor after the 401.
    EXPECT_EQ(tokens.cachedCalls + tokens.forcedCalls, 0);
}

TEST_F(RestAuthTest, Unauthorized_ThenOkAfterRefresh_CallerSeesSecondReply)
{
    // The two replies are used up in order: the 401 meets the cached token, and the 200 meets the
    // replay, which has to carry the fresh token in place of the old one.
    server.enqueue("/api/me", ScriptedResponse::json(401, "{}"));
    server.enqueue("/api/me", ScriptedResponse::json(200, R"({"name":"second"})"));

    const Outcome out = run(client->get("/api/me"));

    ASSERT_TRUE(out.response);
    EXPECT_EQ(out.response->data.toObject()["name"].toString(), "second");
    EXPECT_EQ(tokens.forcedCalls, 1);
    EXPECT_EQ(authorizations(), (QList<QByteArray> {"Bearer cached-token", "Bearer fresh-token"}));
}

TEST_F(RestAuthTest, Unauthorized_ReplayAlsoUnauthorized_ReplaysOnceAndFailsWithAuthentication)
{
    // One scripted reply is enough, because a path's last reply answers again and the replay gets
    // the same 401.
    server.enqueue("/api/me", ScriptedResponse::json(401, "{}"));

    const Outcome out = run(client->get("/api/me"));

    ASSERT_TRUE(out.failure);
    EXPECT_EQ(server.requestCount("/api/me"), 2);
    EXPECT_EQ(tokens.forcedCalls, 1);
    EXPECT_EQ(out.failure->appException(), AppException::fromStatusCode(401));
    EXPECT_EQ(out.failure->message(), "Authentication error. Please sign in again.");
    // The user stays signed in.
    EXPECT_TRUE(tokens.signedIn);
}

TEST_F(RestAuthTest, Unauthorized_RefreshFailsOrIsEmpty_PassesFirstFailureOnWithoutReplay)
{
    const struct {
        const char *label;
        bool refreshFails;
        QString refreshed;
    } cases[] = {
        {"refresh throws", true, QStringLiteral("fresh-token")},
        {"empty token", false, QString()},
    };
    for (const auto &c : cases) {
        // Both settings are written in each round, so nothing is left over from the case before.
        tokens.refreshFails = c.refreshFails;
        tokens.refreshed = c.refreshed;
        // Each case gets a path of its own, such as "/api/refresh-throws", because the count of
        // one request below is kept per path.
        const QByteArray path = QByteArray("/api/" + QByteArray(c.label).replace(' ', '-'));
        server.enqueue(path, ScriptedResponse::json(401, "{}"));

        const Outcome out = run(client->get(QString::fromLatin1(path)));

        ASSERT_TRUE(out.failure) << c.label;
        EXPECT_EQ(out.failure->appException(), AppException::fromStatusCode(401)) << c.label;
        EXPECT_EQ(server.requestCount(path), 1) << c.label;
    }
}

TEST_F(RestAuthTest, TokenReadFails_RequestGoesOutUnsigned)
{
    class ThrowingSource final : public IdTokenSource {
    public:
        // Claims a user, so that the client does try to read a token.
        bool hasCurrentUser() const override { return true; }
        QCoro::Task<QString> idToken(bool) override
        {
            throw std::runtime_error("no token");
            // Never reached, but the co_return makes this function a coroutine. The exception is
            // then stored in the task and surfaces when it is awaited, not at the call itself.
            co_return QString();
        }
    } throwing;
    auto unsignedClient = tessaronApiClient(throwing, clock, optionsFor(server));
    server.enqueue("/api/open", ScriptedResponse::json(200, "[]"));

    const Outcome out = run(unsignedClient->get("/api/open"));

    ASSERT_TRUE(out.response);
    EXPECT_TRUE(server.requests().last().header("authorization").isEmpty());
}

TEST_F(RestAuthTest, AlreadyReplayedRequest_IsNotReplayedAgain)
{
    server.enqueue("/api/me", ScriptedResponse::json(401, "{}"));
    // The key is set as if this request were already a replay. The 401 then goes straight to the
    // caller, without a refresh, and this mark is what keeps a replay from starting another.
    RestRequest request {"GET", "/api/me", {}, std::nullopt, {}, {{AuthInterceptor::kRetriedKey, true}}};

    const Outcome out = run(client->send(request));

    ASSERT_TRUE(out.failure);
    EXPECT_EQ(server.requestCount("/api/me"), 1);
    EXPECT_EQ(tokens.forcedCalls, 0);
}
