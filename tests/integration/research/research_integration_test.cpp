#include "core/firebase/firebaseexception.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "features/premium_content/levelpicks.h"
#include "features/premium_content/picks.h"
#include "features/premium_content/premiumcontentrepository.h"
#include "features/premium_content/tradeideas.h"
#include "features/premium_content/weeklyrecords.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "signedintokens.h"
#include "standintest.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

class ResearchIntegrationTest : public test::StandinTest {
protected:
    std::unique_ptr<RestFirestore> signedIn(const char *email, const QString &password)
    {
        const QJsonObject session = standin().signIn(QString::fromLatin1(email), password);
        // A function that returns a value cannot use ASSERT, so a failed sign-in is recorded here
        // and the function goes on with an empty token.
        EXPECT_FALSE(session.isEmpty());
        auto tokens = std::make_shared<test::SignedInTokens>();
        tokens->token = session.value(QStringLiteral("idToken")).toString();
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        const QString project
            = standin().projectId().isEmpty() ? FirebaseOptions::fromBuild().projectId : standin().projectId();
        return std::make_unique<RestFirestore>(RestFirestore::Settings {project, apiRoot, {}, 10s}, tokens, clock);
    }

    // Takes the date as a member pointer because the kinds keep it in different fields, such as
    // date and weekEndDate. Equal dates are accepted. Lists of zero or one item pass without a
    // comparison, so callers check the size themselves.
    template <typename R> void expectNewestFirst(const QList<R> &items, QDateTime R::*field)
    {
        for (qsizetype i = 1; i < items.size(); ++i)
            EXPECT_GE(items[i - 1].*field, items[i].*field) << "item " << i;
    }

    // Shared by the clients that signedIn makes. The tests never advance it.
    test::FakeClock clock;
};

} // namespace

TEST_F(ResearchIntegrationTest, SeededKinds_ListTheirPublishedItemsNewestFirst_WithinTheirLimits)
{
    const auto db = signedIn(StandinProcess::DemoEmail, StandinProcess::demoPassword());
    PremiumContentRepository store(*db);

    const auto support = test::waitFor(store.list<StocksNearSupportModel>(true));
    ASSERT_EQ(support.size(), 20) << "the seed holds more than a list shows";
    expectNewestFirst(support, &StocksNearSupportModel::date);
    for (const StocksNearSupportModel &item : support)
        EXPECT_TRUE(item.isPublished) << item.id.toStdString();
    EXPECT_GT(test::waitFor(store.list<StocksNearSupportModel>(false)).size(), 0);

    // The limit depends on the kind: weekly summaries and watchlists stop at 10, while the other
    // kinds with an exact count here, weekly trade setups included, stop at 20.
    const auto summaries = test::waitFor(store.list<WeeklySummaryModel>(true));
    EXPECT_EQ(summaries.size(), 10);
    expectNewestFirst(summaries, &WeeklySummaryModel::weekEndDate);
    EXPECT_FALSE(summaries.first().topGainers.isEmpty());

    EXPECT_EQ(test::waitFor(store.list<BreakableResistanceModel>(true)).size(), 20);
    EXPECT_EQ(test::waitFor(store.list<StrongConsolidationModel>(true)).size(), 20);
    EXPECT_EQ(test::waitFor(store.list<BreakoutStockModel>(true)).size(), 20);
    EXPECT_EQ(test::waitFor(store.list<WeeklyTradeSetupModel>(true)).size(), 20);
    // For these two kinds only a non-empty list is expected, with no exact count.
    EXPECT_FALSE(test::waitFor(store.list<SipStockModel>(true)).isEmpty());
    EXPECT_FALSE(test::waitFor(store.list<InvestmentStockModel>(true)).isEmpty());
    EXPECT_EQ(test::waitFor(store.list<NepseNewsModel>()).size(), 20);
    EXPECT_EQ(test::waitFor(store.list<WeeklyWatchlistModel>()).size(), 10);

    // The inbox's notifications open these.
    EXPECT_TRUE(test::waitFor(store.byId<NepseNewsModel>(QStringLiteral("market-desk-update"))).has_value());
    const auto alert = test::waitFor(store.byId<BreakoutAlertModel>(QStringLiteral("breakout-alert-1")));
    ASSERT_TRUE(alert.has_value());
    EXPECT_GT(alert->buyLevel, 0);
    const auto draft = test::waitFor(store.byId<BreakoutAlertModel>(QStringLiteral("breakout-alert-4")));
    ASSERT_TRUE(draft.has_value());
    EXPECT_FALSE(draft->isPublished) << "a read by id ignores publication";
}

TEST_F(ResearchIntegrationTest, AdminWrites_Pass_AndAUsersAreRefused)
{
    const auto admin = signedIn(StandinProcess::AdminEmail, StandinProcess::adminPassword());
    const auto user = signedIn(StandinProcess::DemoEmail, StandinProcess::demoPassword());
    PremiumContentRepository adminStore(*admin), userStore(*user);

    // A copy of a seeded item brings a complete set of fields; the new id keeps the writes below
    // off the original.
    auto pick = test::waitFor(adminStore.list<InvestmentStockModel>(false)).first();
    pick.id = QStringLiteral("itest-investment");
    pick.reason = QStringLiteral("Written by the integration test");
    test::waitFor(adminStore.create(pick));
    test::waitFor(adminStore.update(pick));
    // Read through the user's client to show that the admin's write is visible to another account.
    // Passing false keeps the item in the list even if the copied one is unpublished.
    const auto all = test::waitFor(userStore.list<InvestmentStockModel>(false));
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const auto &item) { return item.id == "itest-investment"; }));

    // Caught by hand because the error code matters too, not just that something is thrown.
    // ADD_FAILURE does not end the test, so the removal at the end still runs.
    try {
        test::waitFor(userStore.update(pick));
        ADD_FAILURE() << "a user's write went through";
    } catch (const FirebaseException &error) {
        EXPECT_EQ(error.code(), "permission-denied");
    }
    EXPECT_THROW(test::waitFor(userStore.remove<InvestmentStockModel>(pick.id)), FirebaseException);
    // Comes last because the user's refused update and removal above are aimed at this item while
    // it exists.
    test::waitFor(adminStore.remove<InvestmentStockModel>(pick.id));
}
