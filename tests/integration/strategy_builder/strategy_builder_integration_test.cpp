#include "asynctesting.h"
#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/network/rest/coreproviders.h"
#include "core/network/rest/restclient.h"
#include "core/storage/inmemorysecurestore.h"
#include "features/strategy_builder/strategynotifiers.h"

#include "signedintokens.h"
#include "standintest.h"

#include <QJsonArray>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

class StrategyBuilderIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        if (startStandin(seededOptions()))
            standin().applyToEnvironment();
    }

protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        // Starting from an empty environment keeps settings of the machine running the test out of
        // the options and endpoints.
        const QProcessEnvironment environment = standin().clientEnvironment(QProcessEnvironment());
        const FirebaseOptions options = FirebaseOptions::fromEnvironment(environment);
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, environment);
        RestFirebaseAuth::Settings settings;
        settings.apiKey = options.apiKey;
        settings.accountsRoot = endpoints.auth;
        settings.tokenRoot = endpoints.secureToken;
        auth = std::make_shared<RestFirebaseAuth>(settings, clock, secureStore);
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        const QString project
            = standin().projectId().isEmpty() ? FirebaseOptions::fromBuild().projectId : standin().projectId();
        firestore = std::make_shared<RestFirestore>(RestFirestore::Settings {project, apiRoot, {}, 10s}, auth, clock);
        test::waitFor(auth->signInWithEmailAndPassword(
            QString::fromLatin1(StandinProcess::DemoEmail), StandinProcess::demoPassword()));
        // The store works with the signed-in client, so the sign-in above has to be complete
        // first. It is declared after the objects it is built on and so is destroyed before them.
        store = std::make_unique<StrategyStore>(*firestore, *auth, clock);

        tokens->token = signInDemo().value(QStringLiteral("idToken")).toString();
        // The override has to precede the two reads below, which build the repository and the
        // client that ask for this token.
        container.overrideWithValue<IdTokenSource>(idTokenSourceProvider, tokens);
        repository = container.read(strategyRepositoryProvider);
        client = container.read(tessaronApiClientProvider);
    }

    // The symbols of one rule's scan, read here on their own.
    QSet<QString> scanned(const StrategyRule &rule)
    {
        // Takes path and query from the repository itself, so the test and the evaluation ask for
        // the same scan and only the combining of the results is tested.
        const RuleRequest request = StrategyRepository::requestFor(rule);
        const RestResponse reply = test::waitFor(client->get(request.path, request.query));
        // A fatal assertion cannot be used in a function that returns a value, so a bad reply is
        // recorded and the set is built from whatever came.
        EXPECT_EQ(reply.statusCode, 200) << qPrintable(request.path) << reply.body.toStdString();
        QSet<QString> symbols;
        for (const QJsonValue &row : reply.data[u"results"].toArray())
            symbols.insert(row[u"symbol"].toString().toUpper());
        return symbols;
    }

    SystemClock clock;
    std::shared_ptr<InMemorySecureStore> secureStore = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<RestFirebaseAuth> auth;
    std::shared_ptr<RestFirestore> firestore;
    std::unique_ptr<StrategyStore> store;
    std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
    ProviderContainer container;
    std::shared_ptr<StrategyRepository> repository;
    std::shared_ptr<RestClient> client;
};

} // namespace

TEST_F(StrategyBuilderIntegrationTest, ASeededStrategyMatchesTheIntersectionOfItsScans)
{
    const QList<Strategy> strategies = test::waitFor(store->load());
    // Fatal, because the next line indexes into the list.
    ASSERT_EQ(strategies.size(), 2);
    EXPECT_EQ(strategies[0].id, "demo-strategy-momentum") << "newest first";
    for (const Strategy &strategy : strategies) {
        // Starts from the first rule's scan and narrows it with each further one: {A, B, C} and
        // {B, C, D} leave {B, C}. Needs a strategy with at least one rule.
        QSet<QString> expected = scanned(strategy.rules.first());
        for (const StrategyRule &rule : strategy.rules.mid(1))
            expected.intersect(scanned(rule));
        const QList<StrategyMatch> matches = test::waitFor(repository->evaluate(strategy.rules));
        QSet<QString> got;
        for (const StrategyMatch &match : matches) {
            got.insert(match.symbol);
            // A stock matches only if all rules hold, so it must carry one reason for each.
            EXPECT_EQ(match.reasons.size(), strategy.rules.size()) << qPrintable(match.symbol);
        }
        EXPECT_EQ(got, expected) << qPrintable(strategy.name);
        // Two empty sets would be equal as well and prove nothing about the intersection.
        EXPECT_FALSE(got.isEmpty()) << qPrintable(strategy.name) << " has stocks to show";
    }
}

TEST_F(StrategyBuilderIntegrationTest, EverySavedStrategyReadsBackWhole)
{
    // One rule of each kind, of which only the fundamental one carries a number. The colour is
    // 4289231615, above the 2147483647 a signed 32-bit integer can hold, so narrowing on the way
    // would show.
    const Strategy saved {"itest-1", "All six kinds",
        {{RuleKind::rsi, "oversold", {}}, {RuleKind::macd, "bearish", {}}, {RuleKind::bollinger, "squeeze", {}},
            {RuleKind::movingAverage, "death_cross", {}}, {RuleKind::pivot, "near", {}},
            {RuleKind::fundamental, "pe_above", 12.5}},
        0xFFA87AFF, QDateTime::currentDateTimeUtc()};
    test::waitFor(store->save(saved));
    const QList<Strategy> list = test::waitFor(store->load());
    ASSERT_FALSE(list.isEmpty());
    // The list is sorted newest first and this strategy was created just now, so it stands ahead
    // of the seeded ones.
    Strategy read = list.first();
    EXPECT_EQ(read.id, saved.id);
    EXPECT_EQ(read.rules, saved.rules);
    EXPECT_EQ(read.colorValue, saved.colorValue);
    // Compares the times in the form they are stored in, so precision that form does not keep
    // cannot fail the test.
    EXPECT_EQ(storedStrategyTime(*read.createdAt), storedStrategyTime(*saved.createdAt));
    test::waitFor(store->remove(saved.id));
    EXPECT_EQ(test::waitFor(store->load()).size(), 2);
}
