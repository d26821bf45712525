/*
 * Checks that a lot added through SmartPortfolio reaches both the dashboard and the segmented
 * view. SetUp signs in and puts the test's clock, auth, store and prices into a ProviderContainer,
 * from which the test takes its view models. Both views read the same ledger in the store, so the
 * test records the units of one symbol, adds 7 and waits until each view has moved by that amount.
 * Updates arrive asynchronously, so values are polled with a time limit. It ends by reading the
 * seeded mutual funds.
 */
#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/storage/inmemorysecurestore.h"
#include "features/portfolio_v2/mutualfunds.h"
#include "features/portfolio_v2/pv2segments.h"
#include "features/smart_portfolio/smartportfolio.h"

#include "../../core/firebase/qtprinters.h"
#include "../../market/portfolio_state/classicstatetesting.h"
#include "asynctesting.h"
#include "logcapture.h"
#include "standintest.h"

#include <QJSEngine>
#include <QJSValue>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

// The application's providers over the HTTPS clients, signed in as the seeded
// demo user; the stock list is the test's.
class PortfolioViewsIntegrationTest : public test::StandinTest {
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
        auth = std::make_shared<RestFirebaseAuth>(settings, *clock, secureStore);
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        const QString project
            = standin().projectId().isEmpty() ? FirebaseOptions::fromBuild().projectId : standin().projectId();
        firestore = std::make_shared<RestFirestore>(RestFirestore::Settings {project, apiRoot, {}, 10s}, auth, *clock);
        test::waitFor(auth->signInWithEmailAndPassword(
            QString::fromLatin1(StandinProcess::DemoEmail), StandinProcess::demoPassword()));
        // The overrides are set before a test subscribes, so the providers are first read with
        // these clients in place.
        container.overrideWithValue<Clock>(clockProvider, clock);
        container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, auth);
        container.overrideWithValue<Firestore>(firestoreProvider, firestore);
        container.overrideWithValue<StockPriceFeed>(classicStockPricesProvider, prices);
    }

    QVariantMap settle(QCoro::QmlTask task)
    {
        // Static, so the engine outlives the call: a reply that comes after the timeout still has
        // a live function to run.
        static QJSEngine engine;
        QJSValue holder = engine.newObject();
        // A QmlTask hands its result to a JavaScript function, so this one stores it on holder,
        // which the C++ side shares and polls. The result is set before done, so done means it can
        // be read.
        const QJSValue keep
            = engine.evaluate(QStringLiteral("(function(h) { return function(r) { h.result = r; h.done = true; }; })"))
                  .call({holder});
        task.then(keep);
        // On timeout the map has no ok entry, so the caller's check of ok reads false and fails.
        if (!test::waitUntil([&] { return holder.property(QStringLiteral("done")).toBool(); }, 20s))
            return {{QStringLiteral("timedOut"), true}};
        return holder.property(QStringLiteral("result")).toVariant().toMap();
    }

    // A list that hasn't loaded and a list without the symbol both give nullopt, so callers can't
    // tell the two apart.
    static std::optional<Decimal> unitsIn(const std::optional<QList<SegmentHolding>> &holdings, const QString &symbol)
    {
        for (const SegmentHolding &h : holdings.value_or(QList<SegmentHolding>())) {
            if (h.symbol == symbol)
                return h.units;
        }
        return std::nullopt;
    }
    // The units are the first cell of the row, as displayed text; a symbol with no row gives an
    // empty string.
    static QString dashboardUnits(const SmartPortfolio &smart, const QString &symbol)
    {
        for (const QVariant &row : smart.holdingRows()) {
            const QVariantMap map = row.toMap();
            if (map.value(QStringLiteral("symbol")).toString() == symbol)
                return map.value(QStringLiteral("cells")).toStringList().value(0);
        }
        return {};
    }

    test::LogCapture log;
    std::shared_ptr<SystemClock> clock = std::make_shared<SystemClock>();
    std::shared_ptr<InMemorySecureStore> secureStore = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<RestFirebaseAuth> auth;
    std::shared_ptr<RestFirestore> firestore;
    std::shared_ptr<test::FakeStockPrices> prices = std::make_shared<test::FakeStockPrices>();
    // Declared last and so destroyed first, before the members its overrides were given.
    ProviderContainer container;
};

} // namespace

// A lot added on the dashboard is in the dashboard's holdings and, from the
// same ledger, in the segmented view's Summary and Secondary segments.
TEST_F(PortfolioViewsIntegrationTest, AQuickAddLotShowsInBothViews)
{
    auto portfolios = container.subscribe(portfoliosProvider);
    auto selection = container.subscribe(selectedPortfolioIdProvider);
    auto smart = container.subscribe(smartPortfolioProvider);
    auto segments = container.subscribe(pv2SegmentsProvider);
    ASSERT_TRUE(test::waitUntil([&] { return selection->selectedIdText() == u"demo-main"; }, 20s));
    // Both views have to be loaded and the dashboard must have a row, since the next lines take
    // its first symbol as the one to follow.
    ASSERT_TRUE(test::waitUntil(
        [&] {
            return smart->holdingsState() == u"data" && segments->state() == u"data" && !smart->holdingRows().isEmpty();
        },
        20s));
    const QString symbol = smart->holdingRows().first().toMap().value(QStringLiteral("symbol")).toString();
    // Summary must list the symbol, as value() throws on nullopt; Secondary may lack it, and then
    // counts from zero.
    const Decimal summaryBefore = unitsIn(segments->holdingsFor(PortfolioSegment::Summary), symbol).value();
    const Decimal secondaryBefore
        = unitsIn(segments->holdingsFor(PortfolioSegment::Secondary), symbol).value_or(Decimal());
    EXPECT_EQ(dashboardUnits(*smart.operator->(), symbol), summaryBefore.toFixed(0)) << "one ledger, one figure";

    const QVariantMap added
        = settle(smart->addLot(QStringLiteral("demo-main"), symbol, QStringLiteral("7"), QStringLiteral("250")));
    ASSERT_TRUE(added.value(QStringLiteral("ok")).toBool())
        << added.value(QStringLiteral("message")).toString().toStdString();
    EXPECT_EQ(added.value(QStringLiteral("message")).toString(), QStringLiteral("Added 7 units of ") + symbol);

    const Decimal seven = Decimal::fromInt(7);
    // Compared as whole-unit text: a holding shown as 105 has to become 112.
    EXPECT_TRUE(test::waitUntil(
        [&] { return dashboardUnits(*smart.operator->(), symbol) == (summaryBefore + seven).toFixed(0); }, 20s))
        << "the dashboard's holdings";
    EXPECT_TRUE(test::waitUntil(
        [&] { return unitsIn(segments->holdingsFor(PortfolioSegment::Summary), symbol) == summaryBefore + seven; },
        20s))
        << "the segmented Summary";
    // Read without waiting: once Summary shows the new lot, Secondary must show it too.
    EXPECT_EQ(unitsIn(segments->holdingsFor(PortfolioSegment::Secondary), symbol), secondaryBefore + seven)
        << "a plain market buy counts in Secondary";

    // The seeded mutual funds of the default portfolio, newest first.
    auto funds = container.subscribe(mutualFundsProvider);
    // The count is asserted first because first() and last() need a non-empty list.
    ASSERT_TRUE(test::waitUntil([&] { return funds->count() == 2; }, 20s));
    EXPECT_EQ(funds->funds().first().fundName, QStringLiteral("Sagarmatha Equity Scheme"));
    EXPECT_EQ(funds->funds().last().schemeCode, QStringLiteral("HGF-OE"));
}
