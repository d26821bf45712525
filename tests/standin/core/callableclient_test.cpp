#include "asynctesting.h"
#include "backendfixture.h"
#include "core/firebase/functionsexception.h"
#include "core/firebase/httpfirebasefunctions.h"
#include "standin/core/functionregistry.h"
#include "standin/core/server.h"

#include <gtest/gtest.h>

using tessaron::FunctionsException;
using tessaron::HttpFirebaseFunctions;
using tessaron::HttpsCallableOptions;
using namespace tessaron::standin;

namespace {

// The product's callable client against the stand-in: both sides agree on
// the envelope.
class CallableClient : public harness::BackendFixture {
protected:
    QVariant call(const QString &name, const QVariant &args)
    {
        HttpFirebaseFunctions functions(QStringLiteral("demo-project"), nullptr, clock,
            QUrl(backend->server().baseUrl().toString() + QStringLiteral("/demo-project/us-central1")));
        return tessaron::test::waitFor(functions.call(name, args, HttpsCallableOptions {}));
    }
};

} // namespace

TEST_F(CallableClient, PingAndRefusals_ReachTheProductClientIntact)
{
    backend->functions().add(
        QStringLiteral("refuse"), [](const QJsonValue &, const std::optional<AuthClaims> &) -> QJsonValue {
            throw FunctionsError(QStringLiteral("FAILED_PRECONDITION"), QStringLiteral("Not yet"),
                QJsonObject {{QStringLiteral("retry"), 3}});
        });

    const QVariantMap pong = call(QStringLiteral("ping"), QVariantMap {}).toMap();
    EXPECT_TRUE(pong.value(QStringLiteral("pong")).toBool());
    EXPECT_TRUE(pong.value(QStringLiteral("uid")).isNull());

    try {
        call(QStringLiteral("refuse"), QVariant());
        FAIL() << "no exception";
    } catch (const FunctionsException &error) {
        EXPECT_EQ(error.code(), QStringLiteral("failed-precondition"));
        EXPECT_EQ(error.message(), QStringLiteral("Not yet"));
        EXPECT_EQ(error.details().toMap().value(QStringLiteral("retry")).toInt(), 3);
    }
    try {
        call(QStringLiteral("missing"), QVariant());
        FAIL() << "no exception";
    } catch (const FunctionsException &error) {
        EXPECT_EQ(error.code(), QStringLiteral("not-found"));
    }
}
