#include "asynctesting.h"
#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/network/rest/coreproviders.h"
#include "core/storage/inmemorysecurestore.h"
#include "features/trading_journal/journalnotifier.h"

#include "signedintokens.h"
#include "standintest.h"

#include <QJsonArray>
#include <QUrl>

#include <algorithm>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

// Parses text instead of taking a double, so a price such as 560.5 is exact. Meant for literals
// known to parse.
Decimal num(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// The seeded stand-in; the application's REST client points at it before any
// container exists (it reads its origin once).
class TradingJournalIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        if (startStandin(seededOptions()))
            standin().applyToEnvironment();
    }

protected:
    // The store over the HTTPS clients and the alert client over the
    // application's REST client, both signed in as the demo user.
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
        // Available only once the sign-in has finished; registered() needs it to ask for this
        // user's sets.
        uid = auth->currentUser()->uid;
        store = std::make_unique<TradingJournalRepository>(*firestore, *auth, clock);

        // The REST client takes its token from this source, not from the auth client above, so the
        // demo user signs in a second time. Both sessions belong to the same account, which lets
        // the plans and the alert sets be matched by uid.
        tokens->token = signInDemo().value(QStringLiteral("idToken")).toString();
        // The override comes before the first read, so the alert repository is built with the
        // signed-in token source.
        container.overrideWithValue<IdTokenSource>(idTokenSourceProvider, tokens);
        alerts = container.read(journalAlertRepositoryProvider);
        // The callback answers a default Decimal for any argument. The tests pass the same default
        // to levelsFor(), so expected and registered levels start from the same input.
        notifier = std::make_unique<TradingJournalNotifier>(
            *store, *alerts, clock, [](const QString &) { return Decimal(); });
    }

    // The stand-in's sets for the demo user, by journal id.
    QMap<QString, QJsonObject> registered() const
    {
        // Checked with EXPECT because ASSERT returns without a value and cannot be used in a
        // function that returns a map.
        const auto reply = standin().request("GET", QStringLiteral("/__standin/alerts/journal?uid=") + uid);
        EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
        QMap<QString, QJsonObject> sets;
        for (const QJsonValue &set : reply.json().value(QStringLiteral("items")).toArray())
            sets.insert(set[u"journalId"].toString(), set.toObject());
        return sets;
    }
    // The levels a set holds, as the app sends them.
    static QList<JournalAlertLevel> levelsOf(const QJsonObject &set)
    {
        // Keeps the order of the JSON array, so comparing two lists checks the order of the levels
        // as well as their content.
        QList<JournalAlertLevel> levels;
        for (const QJsonValue &level : set.value(QStringLiteral("levels")).toArray())
            levels.append({level[u"key"].toString(), level[u"label"].toString(),
                *Decimal::fromDouble(level[u"price"].toDouble()), level[u"direction"].toString()});
        return levels;
    }
    std::optional<TradingJournalModel> stored(const QString &id)
    {
        for (const TradingJournalModel &journal : test::waitFor(store->getJournals())) {
            if (journal.id == id)
                return journal;
        }
        return std::nullopt;
    }
    // The stored plan titled `title` (a new one's id is the store's).
    std::optional<TradingJournalModel> storedTitled(const QString &title)
    {
        // Returns the first match, so a title used twice in the suite could give another test's
        // plan.
        for (const TradingJournalModel &journal : test::waitFor(store->getJournals())) {
            if (journal.title == title)
                return journal;
        }
        return std::nullopt;
    }
    // How many PUTs of one journal's alerts the stand-in answered so far.
    static qsizetype putsOf(const QString &id)
    {
        // The trailing space closes the id, so "abc" does not also count requests for "abcd".
        // Refused requests count too, as the log is searched for the request and not for its
        // status.
        return standin().log().count(QStringLiteral("PUT /api/alerts/journal/") + id + QLatin1Char(' '));
    }
    // An active plan with an entry, a target, the stop loss and the trailing stop alerted.
    static TradingJournalModel activePlan(const QString &title)
    {
        // The prices differ on purpose: entry 480, target 560.5, stop loss 440, with a trailing
        // gap of 12, so a mixed-up level shows in the checks. The entry and the target both cover
        // 100 units.
        BuyingEntry entry;
        entry.units = num("100");
        entry.price = num("480");
        entry.buyFee = JournalCalculations::buyFee(entry.units, entry.price);
        entry.alert = true;
        SellingTarget target;
        target.units = num("100");
        target.price = num("560.5");
        target.alert = true;
        return TradingJournalModel::create(QStringLiteral("NABIL"), QStringLiteral("Nabil Bank Limited"), title,
            {entry}, {target}, num("440"), num("12"), true, true, JournalStatus::Active, QDateTime::currentDateTime());
    }

    // Destroyed in reverse order: the notifier goes first, then the alert repository, the
    // container and the store. The notifier is built on the store, the repository and the clock,
    // so it must stay declared after them.
    SystemClock clock;
    std::shared_ptr<InMemorySecureStore> secureStore = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<RestFirebaseAuth> auth;
    std::shared_ptr<RestFirestore> firestore;
    std::unique_ptr<TradingJournalRepository> store;
    std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
    ProviderContainer container;
    std::shared_ptr<JournalAlertRepository> alerts;
    std::unique_ptr<TradingJournalNotifier> notifier;
    QString uid;
};

} // namespace

TEST_F(TradingJournalIntegrationTest, SeededPlansRead_AndTheActiveOnesLevelsAreRegistered)
{
    const auto active = stored(QStringLiteral("demo-journal-active"));
    const auto draft = stored(QStringLiteral("demo-journal-draft"));
    // Both must be present before they are dereferenced below.
    ASSERT_TRUE(active && draft) << "both seeded plans read through the app's store";
    EXPECT_EQ(active->status, JournalStatus::Active);
    EXPECT_TRUE(active->hasAlerts());
    EXPECT_FALSE(active->alertsPending);
    EXPECT_EQ(active->buyingEntries.size(), 2);
    EXPECT_EQ(draft->status, JournalStatus::Draft);
    EXPECT_TRUE(draft->hasAlerts()) << "a draft keeps its switched-on alert";
    EXPECT_TRUE(draft->title.isEmpty());

    const QMap<QString, QJsonObject> sets = registered();
    ASSERT_TRUE(sets.contains(active->id));
    EXPECT_FALSE(sets.contains(draft->id)) << "a draft registers nothing";
    // The expected levels are computed by the app's own code from the stored plan, so this fails
    // if the seed and the app come to disagree on keys, labels, prices, directions or order.
    EXPECT_EQ(levelsOf(sets[active->id]), JournalAlertRepository::levelsFor(*active, Decimal()))
        << "the seed registered what the app would send";
    EXPECT_EQ(sets[active->id][u"trailingGap"].toDouble(), active->trailingStopLoss.toDouble());
}

TEST_F(TradingJournalIntegrationTest, SavingAnActivePlanWithAlerts_LeavesItsLevelsOnTheStandin)
{
    // True stands for both halves: the document was saved and its levels were registered. The next
    // test shows false when only the second half fails.
    ASSERT_TRUE(test::waitFor(notifier->addJournal(activePlan(QStringLiteral("Registered plan")))));
    const auto saved = storedTitled(QStringLiteral("Registered plan"));
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->alertsPending);
    // The key becomes part of the level's name, "entry-" plus the key, so the saved document must
    // already hold the one that was registered.
    ASSERT_FALSE(saved->buyingEntries[0].alertKey.isEmpty()) << "keys fixed before the save";

    // value() gives an empty object when the id is absent, which the next line turns into a clear
    // failure.
    const QJsonObject set = registered().value(saved->id);
    ASSERT_FALSE(set.isEmpty()) << "registered under the stored id";
    const QList<JournalAlertLevel> levels = levelsOf(set);
    EXPECT_EQ(levels, JournalAlertRepository::levelsFor(*saved, Decimal()));
    // Four alerts are switched on but only three become levels: entry, target and stop loss, in
    // that order. The trailing stop travels apart from them, as the set's trailingGap of 12.
    ASSERT_EQ(levels.size(), 3);
    EXPECT_EQ(levels[0].key, QStringLiteral("entry-") + saved->buyingEntries[0].alertKey);
    EXPECT_EQ(levels[1].price, num("560.5"));
    EXPECT_EQ(levels[2].key, "stoploss");
    EXPECT_EQ(set[u"trailingGap"].toDouble(), 12);
    EXPECT_EQ(set[u"symbol"].toString(), "NABIL");

    // Completing the plan takes its levels off the stand-in.
    ASSERT_TRUE(test::waitUntil([&] {
        // The status change below names the plan by id only, so wait until the notifier has
        // finished loading and its own list holds the saved plan.
        return !notifier->loading()
            && std::ranges::any_of(notifier->journals(), [&](const auto &j) { return j.id == saved->id; });
    }));
    test::waitFor(notifier->updateJournalStatus(saved->id, JournalStatus::Completed));
    EXPECT_FALSE(registered().contains(saved->id));
    // The removal succeeded, so no alert work may be left marked as pending.
    EXPECT_FALSE(stored(saved->id)->alertsPending);
}

TEST_F(TradingJournalIntegrationTest, WithTheRouteFailing_ThePlanIsPending_AndTheListsRetryRegistersItOnce)
{
    // Refuses one matching request only, so the save's PUT fails and the later retry gets through.
    // Asserted because without the fault the plan would register at once and the retry would have
    // nothing to do.
    ASSERT_TRUE(standin().failRequests(QStringLiteral("/api/alerts/journal/"), 503, 1));
    // False although the document was saved: the plan is kept and only its registration failed, as
    // the lookup by title confirms.
    EXPECT_FALSE(test::waitFor(notifier->addJournal(activePlan(QStringLiteral("Pending plan")))));
    const auto pending = storedTitled(QStringLiteral("Pending plan"));
    ASSERT_TRUE(pending);
    EXPECT_TRUE(pending->alertsPending) << "the failure is kept in the document";
    EXPECT_FALSE(registered().contains(pending->id));
    EXPECT_EQ(putsOf(pending->id), 1) << "the one refused request";

    // The list page hands each list it receives to the retry.
    const QList<TradingJournalModel> list = test::waitFor(store->getJournals());
    // This list was read while the plan was still pending. It is kept and handed over again below
    // as an outdated copy.
    test::waitFor(notifier->retryPendingAlerts(list));
    const QJsonObject set = registered().value(pending->id);
    ASSERT_FALSE(set.isEmpty()) << "the retry registered the levels";
    EXPECT_EQ(levelsOf(set), JournalAlertRepository::levelsFor(*pending, Decimal()));
    EXPECT_FALSE(stored(pending->id)->alertsPending) << "and cleared the flag";
    // One refused PUT from the save and one accepted from the retry.
    EXPECT_EQ(putsOf(pending->id), 2);

    // A later list that still shows it pending is not retried again.
    test::waitFor(notifier->retryPendingAlerts(list));
    // The old list still carries the pending flag, so the flag alone would cause a third PUT. The
    // count stays at 2 because the notifier remembers which journals it has already retried.
    EXPECT_EQ(putsOf(pending->id), 2) << "once per journal in the notifier's life";
}
