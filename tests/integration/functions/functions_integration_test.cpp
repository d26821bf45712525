#include "core/base/clock.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/functionsexception.h"
#include "core/firebase/httpfirebasefunctions.h"

#include "asynctesting.h"
#include "qtprinters.h"
#include "signedintokens.h"
#include "standintest.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

class FunctionsIntegrationTest : public test::StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, standin().clientEnvironment());
        functions = std::make_unique<HttpFirebaseFunctions>(options.projectId, tokens, clock, endpoints.functions);
    }

    // Signs the demo account in; its user id.
    QString signInAsDemo()
    {
        const QJsonObject session = signInDemo();
        tokens->token = session.value(QStringLiteral("idToken")).toString();
        return session.value(QStringLiteral("localId")).toString();
    }

    QVariantMap ping() { return test::waitFor(functions->httpsCallable(QStringLiteral("ping")).call()).toMap(); }

    FunctionsException pingFailure()
    {
        try {
            test::waitFor(functions->httpsCallable(QStringLiteral("ping")).call());
        } catch (const FunctionsException &error) {
            return error;
        }
        ADD_FAILURE() << "the call succeeded";
        return FunctionsException({}, {});
    }

    const FirebaseOptions options = FirebaseOptions::fromBuild();
    SystemClock clock;
    std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
    std::unique_ptr<HttpFirebaseFunctions> functions;
};

} // namespace

TEST_F(FunctionsIntegrationTest, Ping_WithoutUser_AnswersAnonymously)
{
    const QVariantMap result = ping();
    EXPECT_TRUE(result.value(QStringLiteral("pong")).toBool());
    EXPECT_TRUE(result.value(QStringLiteral("uid")).isNull());
}

TEST_F(FunctionsIntegrationTest, Ping_WithSignedInUser_SeesTheCaller)
{
    const QString uid = signInAsDemo();
    ASSERT_FALSE(uid.isEmpty());
    EXPECT_EQ(ping().value(QStringLiteral("uid")).toString(), uid);
}

TEST_F(FunctionsIntegrationTest, ServerFaults_BecomeFunctionsErrors)
{
    const QString path = QStringLiteral("/%1/us-central1/ping").arg(options.projectId);
    struct Case {
        int status;
        QString code;
    };
    const Case cases[] = {
        {500, QStringLiteral("internal")},
        {503, QStringLiteral("unavailable")},
        {429, QStringLiteral("resource-exhausted")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        ASSERT_TRUE(standin().failRequests(path, c.status));
        EXPECT_EQ(pingFailure().code(), c.code);
    }
    EXPECT_TRUE(ping().value(QStringLiteral("pong")).toBool()) << "each fault serves one call";
}

TEST_F(FunctionsIntegrationTest, DroppedConnection_IsUnavailable)
{
    // Every connection is dropped: the network stack itself silently sends a
    // request again after a connection closed before any answer.
    ASSERT_TRUE(standin().dropRequests(QStringLiteral("/%1/us-central1/ping").arg(options.projectId), -1));
    const FunctionsException error = pingFailure();
    EXPECT_EQ(error.code(), QStringLiteral("unavailable"));
    EXPECT_FALSE(error.message().isEmpty());
}

TEST_F(FunctionsIntegrationTest, ExpiredToken_IsUnauthenticated)
{
    ASSERT_FALSE(signInAsDemo().isEmpty());
    ASSERT_TRUE(standin().expireTokens());
    EXPECT_EQ(pingFailure().code(), QStringLiteral("unauthenticated"));
}
