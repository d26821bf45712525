/*
 * Runs the accumulation/distribution calculation through the callable client and checks both ends
 * of it: which callers are refused, and what the broker pages' repository reads afterwards. The
 * callable client and the document client share one token holder, so replacing the token there
 * switches the account for both. A test signs in, starts the calculation, then counts or pages the
 * stored rows through Firestore.
 */
#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/firebase/functionsexception.h"
#include "core/firebase/httpfirebasefunctions.h"
#include "core/firebase/query.h"
#include "features/admin_operations/accdistrunner.h"
#include "market/repositories/accumulationdistributionrepository.h"

#include "asynctesting.h"
#include "signedintokens.h"
#include "standintest.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

// The accumulation/distribution calculation over the HTTPS callable client,
// and its aggregates read back as the broker pages read them.
class AccDistCalculationTest : public test::StandinTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first, ahead of the first use of standin(), which supplies the
        // endpoints, the API root and the project below.
        StandinTest::SetUp();
        const QProcessEnvironment environment = standin().clientEnvironment(QProcessEnvironment());
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, environment);
        functions = std::make_unique<HttpFirebaseFunctions>(options.projectId, tokens, clock, endpoints.functions);
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        const QString project = standin().projectId().isEmpty() ? options.projectId : standin().projectId();
        // The read-back counts and pages the thousands of rows the calculation
        // wrote, which a loaded stand-in takes many seconds to scan before it
        // answers: the application's own reply bounds, not the short one the
        // suites with small reads take.
        firestore = std::make_shared<RestFirestore>(RestFirestore::Settings {project, apiRoot, {}}, tokens, clock);
        // The repository under test resolves Firestore through the container, so this override is
        // what points it at the client built above.
        container.overrideWithValue<Firestore>(firestoreProvider, firestore);
    }

    // A failed ASSERT leaves just this helper: the token keeps its previous value and the calling
    // test goes on with it.
    void signIn(const char *email, const QString &password)
    {
        const QJsonObject session = standin().signIn(QString::fromLatin1(email), password);
        ASSERT_FALSE(session.isEmpty()) << email;
        tokens->token = session.value(QStringLiteral("idToken")).toString();
    }

    // The callable's refusal code; "" when it answered.
    QString refusalOf(const QString &timeframe)
    {
        // A refusal arrives as a FunctionsException out of the wait and becomes its code. Any
        // other exception passes through and fails the test.
        try {
            test::waitFor(functions->call(QString::fromLatin1(AccDistRunner::FunctionName),
                              QVariantMap {{"timeframe", timeframe}, {"force", true}}, {AccDistRunner::Timeout}),
                120s);
            return QString();
        } catch (const FunctionsException &error) {
            return error.code();
        }
    }

    qint64 weekRows()
    {
        // A count query returns one number, so the rows themselves are not downloaded.
        return test::waitFor(Query(firestore.get(), QStringLiteral("broker_aggregates/data/1_week")).count().get());
    }

    const FirebaseOptions options = FirebaseOptions::fromBuild();
    // Declared ahead of both clients that receive it, so it is destroyed after the fixture's own
    // pointers to them.
    SystemClock clock;
    std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
    std::unique_ptr<HttpFirebaseFunctions> functions;
    std::shared_ptr<RestFirestore> firestore;
    ProviderContainer container;
};

} // namespace

// The row count is taken before the first call and again after four refusals: no claim, a text
// claim, no token, and an unsupported timeframe. Equal counts show that none of them left or
// removed rows on balance.
TEST_F(AccDistCalculationTest, WithoutTheBooleanClaim_TheCalculationIsRefused_AndWritesNothing)
{
    const qint64 before = weekRows();
    signIn(StandinProcess::DemoEmail, StandinProcess::demoPassword());
    EXPECT_EQ(refusalOf(QStringLiteral("1_week")), QStringLiteral("permission-denied"));
    ASSERT_TRUE(standin().setClaims(QString::fromLatin1(StandinProcess::DemoEmail),
        QJsonObject {{QStringLiteral("admin"), QStringLiteral("true")}}));
    // Claims are written into an ID token when it is issued, so the account signs in again to get
    // a token that carries the changed claim.
    signIn(StandinProcess::DemoEmail, StandinProcess::demoPassword());
    EXPECT_EQ(refusalOf(QStringLiteral("1_week")), QStringLiteral("permission-denied"))
        << "the text \"true\" is no claim";
    // Puts the demo account back to no claims, so that later tests meet it as an ordinary user.
    ASSERT_TRUE(standin().setClaims(QString::fromLatin1(StandinProcess::DemoEmail), QJsonObject()));
    // With no token the caller is unknown rather than lacking rights, hence a different code from
    // the two refusals above.
    tokens->token.clear();
    EXPECT_EQ(refusalOf(QStringLiteral("1_week")), QStringLiteral("unauthenticated"));

    // The administrator gets past the permission check, which leaves the timeframe as the reason
    // for this refusal.
    signIn(StandinProcess::AdminEmail, StandinProcess::adminPassword());
    EXPECT_EQ(refusalOf(QStringLiteral("2_week")), QStringLiteral("invalid-argument"));
    EXPECT_EQ(weekRows(), before);
}

TEST_F(AccDistCalculationTest, TheAdminsWeek_IsReadBackByTheBrokerPages_LargestAccumulationFirst)
{
    signIn(StandinProcess::AdminEmail, StandinProcess::adminPassword());
    AccDistRunner runner(*functions);
    test::waitFor(runner.runTask(AccDistTimeframe::oneWeek), 120s);
    const QString result = runner.result(AccDistTimeframe::oneWeek);
    ASSERT_TRUE(result.startsWith(QStringLiteral("Success: "))) << result.toStdString();
    const qint64 written = weekRows();
    // The reported number must equal the stored row count: 3000 rows have to give "Success: 3000
    // entries processed", with no digit grouping.
    EXPECT_EQ(result, QStringLiteral("Success: %1 entries processed").arg(written));

    AccumulationDistributionRepository repository(nullptr, Lazy<Firestore>(container, firestoreProvider));
    const AccDistResponse page = test::waitFor(repository.fetchAll(AccDistTimeframe::oneWeek));
    ASSERT_TRUE(page.success) << page.errorText().toStdString();
    // With more rows than PageSize the page is full and hasMore is true; with exactly PageSize
    // rows it is also full, but hasMore must be false.
    ASSERT_EQ(page.entries.size(), std::min<qint64>(written, AccumulationDistributionRepository::PageSize));
    EXPECT_EQ(page.hasMore, written > AccumulationDistributionRepository::PageSize);
    const AccDistEntry &top = page.entries.first();
    const AccDistEntry &last = page.entries.last();
    EXPECT_FALSE(top.symbol.isEmpty());
    EXPECT_FALSE(top.brokerName.isEmpty());
    EXPECT_FALSE(top.sector.isEmpty());
    // Compares the net bought amount at the two ends of the page. Equal amounts pass, and the
    // order in between is not checked.
    EXPECT_GE(top.buyAmt - top.sellAmt, last.buyAmt - last.sellAmt);
    EXPECT_TRUE(top.isAccumulator());
}
