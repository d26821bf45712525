#include "core/base/clock.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/network/rest/tessaronapiclient.h"
#include "core/storage/inmemorysecurestore.h"
#include "market/depository/depositorytransport.h"
#include "market/depository/meroshareclient.h"
#include "market/depository/merosharesyncservice.h"
#include "market/depository_import/transactionpricer.h"
#include "market/portfolio/portfoliov3repository.h"
#include "market/vault/credentialsrepository.h"

#include "asynctesting.h"
#include "standintest.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

// The demo user signed in over the HTTPS clients; the depository login kept
// in the vault as the link sheet keeps it.
class DepositorySync : public test::StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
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

        RestClientOptions rest = RestClientOptions::defaults();
        rest.baseUrl = standin().baseUrl();
        api = tessaronApiClient(*auth, clock, rest);
        QUrl depositoryBase = standin().baseUrl();
        depositoryBase.setPath(QStringLiteral("/depository/api"));
        const QString origin = standin().baseUrl().adjusted(QUrl::RemovePath).toString();
        transport = std::make_unique<NetworkDepositoryTransport>(DepositorySettings {depositoryBase, origin}, clock);
        client = std::make_unique<MeroShareClient>(*transport, clock, origin);
        MeroShareClient::clearParticipantCache();
        store = std::make_unique<PortfolioV3Repository>(*firestore, *auth, clock);
        pricer = std::make_unique<TransactionPricer>(*api);
        service = std::make_unique<MeroShareSyncService>(*store, *client, *pricer, clock);
        vault = std::make_unique<CredentialsRepository>(*vaultStore, *auth, *firestore, clock);
    }

    // Checked as the link sheet checks a new login, then kept in the vault.
    MeroShareCredential link()
    {
        const MeroShareSession session = test::waitFor(
            client->login(QStringLiteral("13700"), QStringLiteral("demo01"), QStringLiteral("demo-depository-123")));
        const MeroShareOwnDetail me = test::waitFor(client->fetchOwnDetail(session));
        const MeroShareCredential added
            = test::waitFor(vault->add(QStringLiteral("Demo depository"), CredentialType::meroShare,
                {{"dpId", "13700"}, {"username", "demo01"}, {"password", "demo-depository-123"}, {"boid", me.demat},
                    {"crn", ""}, {"transactionPin", ""}}));
        return test::waitFor(vault->get(added.credId)).value();
    }

    ImportPreview preview(const MeroShareCredential &login, const QString &portfolioId, ImportScope scope)
    {
        return test::waitFor(service->buildPreview(login, {}, portfolioId, scope), 60s);
    }

    SystemClock clock;
    std::shared_ptr<InMemorySecureStore> secureStore = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<InMemorySecureStore> vaultStore = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<RestFirebaseAuth> auth;
    std::shared_ptr<RestFirestore> firestore;
    std::unique_ptr<RestClient> api;
    std::unique_ptr<NetworkDepositoryTransport> transport;
    std::unique_ptr<MeroShareClient> client;
    std::unique_ptr<PortfolioV3Repository> store;
    std::unique_ptr<TransactionPricer> pricer;
    std::unique_ptr<MeroShareSyncService> service;
    std::unique_ptr<CredentialsRepository> vault;
};

} // namespace

TEST_F(DepositorySync, AFullHistoryFillsAnEmptyPortfolioOnceWithOneMismatchShown)
{
    const MeroShareCredential login = link();
    const Portfolio portfolio = test::waitFor(store->createPortfolio(QStringLiteral("Depository"), 0xFF009E72));

    const ImportPreview first = preview(login, portfolio.id, ImportScope::fullHistory);
    EXPECT_EQ(first.accountName, QStringLiteral("Demo User"));
    EXPECT_EQ(first.demat, QStringLiteral("1301370000012345"));
    EXPECT_GT(first.staged.size(), 200) << "the history came in two pages";
    EXPECT_EQ(first.duplicateCount(), 0);
    EXPECT_EQ(first.skipped.size(), 2) << "the transfer out and in";
    ASSERT_EQ(first.mismatches().size(), 1);
    EXPECT_EQ(first.mismatches()[0].meroShareUnits - first.mismatches()[0].historyUnits, Decimal::fromInt(50));
    ASSERT_EQ(first.conflicts.size(), 1);
    EXPECT_EQ(first.conflicts[0].kind, ConflictKind::UnitsWillNotMatch);
    EXPECT_EQ(first.conflicts[0].symbol, first.mismatches()[0].symbol);
    int priced = 0;
    for (const StagedTransaction &row : first.staged) {
        if (row.confidence != PriceConfidence::Missing)
            ++priced;
    }
    EXPECT_EQ(priced, first.staged.size()) << "every trade day has a close";

    const int written = test::waitFor(service->commit(portfolio.id, first), 60s);
    EXPECT_EQ(written, first.staged.size());
    EXPECT_EQ(test::waitFor(store->fetchTransactionsOnce(portfolio.id)).size(), written);

    const ImportPreview second = preview(login, portfolio.id, ImportScope::fullHistory);
    EXPECT_TRUE(second.newTransactions().isEmpty());
    EXPECT_EQ(second.duplicateCount(), written);
    EXPECT_TRUE(second.conflicts.isEmpty());
    EXPECT_EQ(test::waitFor(service->commit(portfolio.id, second)), 0);

    test::waitFor(store->deletePortfolio(portfolio.id), 60s);
}

TEST_F(DepositorySync, HoldingsOnlyStagesOneBuyPerHolding)
{
    const MeroShareCredential login = link();
    const Portfolio portfolio = test::waitFor(store->createPortfolio(QStringLiteral("Holdings"), 0xFF009E72));
    const ImportPreview holdings = preview(login, portfolio.id, ImportScope::holdingsOnly);
    ASSERT_EQ(holdings.staged.size(), 5);
    for (const StagedTransaction &row : holdings.staged) {
        EXPECT_EQ(row.key, QStringLiteral("holdings:") + row.symbol);
        EXPECT_EQ(row.type, TransactionType::Buy);
    }
    EXPECT_EQ(holdings.mismatches().size(), 1) << "the reconciliation covers the whole history";
    EXPECT_TRUE(holdings.conflicts.isEmpty()) << "each buy is the whole balance";
    EXPECT_EQ(test::waitFor(service->commit(portfolio.id, holdings)), 5);
    test::waitFor(store->deletePortfolio(portfolio.id), 60s);
}

TEST_F(DepositorySync, TheFirewallsPageIsTriedAgainAndAWrongPasswordIsASentence)
{
    MeroShareCredential login = link();
    ASSERT_EQ(standin()
                  .postJson(QStringLiteral("/__standin/fail"),
                      QJsonObject {{"path-prefix", "/depository/api/meroShare/ownDetail/"}, {"status", 403},
                          {"count", 1}, {"body", "<html><body>Request Rejected. Your support ID is: 42</body></html>"}})
                  .status,
        200);
    // A plain 403 would end the sync at once; the block page is tried again.
    EXPECT_EQ(preview(login, QStringLiteral("none"), ImportScope::holdingsOnly).staged.size(), 5);

    login.password = QStringLiteral("not-the-password");
    try {
        preview(login, QStringLiteral("none"), ImportScope::fullHistory);
        FAIL();
    } catch (const MeroShareException &error) {
        EXPECT_EQ(error.kind(), MeroShareErrorKind::badCredentials);
        EXPECT_FALSE(error.toString().contains(login.password));
    }
}
