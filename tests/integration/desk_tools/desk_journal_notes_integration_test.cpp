#include "asynctesting.h"
#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/network/rest/coreproviders.h"
#include "core/storage/inmemorysecurestore.h"
#include "features/trade_notes/desknotes.h"
#include "features/trade_notes/notesnotifier.h"
#include "features/trading_journal/deskjournalrows.h"
#include "features/trading_journal/journalnotifier.h"
#include "market/models/stockmodel.h"

#include "signedintokens.h"
#include "standintest.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

// The seeded stand-in, signed in as the demo user over the HTTPS clients.
class DeskJournalNotesIntegrationTest : public test::StandinTest {
public:
    // Runs once, before the suite's first test. The tests share the server started here, so they
    // put back the status they change and delete the note they add.
    static void SetUpTestSuite()
    {
        if (startStandin(seededOptions()))
            standin().applyToEnvironment();
    }

protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        // An empty environment is passed in, so variables of the machine that runs the tests do
        // not enter the options through it.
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
        // The container gets the token of a separate sign-in. What is read through
        // idTokenSourceProvider uses this one, while firestore asks auth.
        tokens->token = signInDemo().value(QStringLiteral("idToken")).toString();
        container.overrideWithValue<IdTokenSource>(idTokenSourceProvider, tokens);
    }

    // Declared first and so destroyed last, because auth and firestore are handed this clock in
    // SetUp.
    SystemClock clock;
    std::shared_ptr<InMemorySecureStore> secureStore = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<RestFirebaseAuth> auth;
    std::shared_ptr<RestFirestore> firestore;
    std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
    ProviderContainer container;
};

} // namespace

TEST_F(DeskJournalNotesIntegrationTest, AFailingStatusChange_IsReportedAndChangesNothing)
{
    TradingJournalRepository store(*firestore, *auth, clock);
    const auto alerts = container.read(journalAlertRepositoryProvider);
    // The callback answers whatever string it is asked with a default Decimal, so no outside value
    // enters the test.
    TradingJournalNotifier notifier(store, *alerts, clock, [](const QString &) { return Decimal(); });
    DeskJournalRows rows;
    rows.setSource(&notifier);
    ASSERT_TRUE(test::waitUntil([&] { return !notifier.loading(); }, 10s));
    ASSERT_TRUE(rows.hasList());
    // Stops here on an empty list, because ids().first() below needs at least one entry.
    ASSERT_GT(rows.total(), 0) << "the demo user has seeded plans";
    const QVariantList before = rows.counts();

    // A plan deleted elsewhere while the page still shows it.
    const QString gone = QStringLiteral("plan-deleted-elsewhere");
    // The failure comes back as the returned sentence and not as an exception. An empty string
    // means the change was stored.
    const QString sentence = test::waitFor(notifier.statusChangeOutcome(gone, int(JournalStatus::Completed)), 15s);
    EXPECT_EQ(sentence, QStringLiteral("Failed to update journal status: Journal not found with ID: ") + gone);

    // A change that is stored reports nothing and shows after the reload.
    const QString id = rows.ids().first();
    // A copy taken before the change, so plan.status still holds the original status when it is
    // put back at the end.
    const TradingJournalModel plan = rows.planValue(id).value<TradingJournalModel>();
    // Picks a status that differs from the present one: a Draft plan goes to Active, a plan in
    // another status goes to Draft.
    const int other = plan.status == JournalStatus::Draft ? int(JournalStatus::Active) : int(JournalStatus::Draft);
    EXPECT_EQ(test::waitFor(notifier.statusChangeOutcome(id, other), 15s), QString());
    // Without this wait the inspector could be read before the reload has brought the new status.
    ASSERT_TRUE(test::waitUntil([&] { return !notifier.loading(); }, 10s));
    EXPECT_EQ(rows.inspector(id).value(QStringLiteral("status")).toInt(), other);
    // Just the first count is compared, as it must not move when a plan only changes its status.
    EXPECT_EQ(rows.counts().first(), before.first()) << "no plan came or went";
    EXPECT_EQ(test::waitFor(notifier.statusChangeOutcome(id, int(plan.status)), 15s), QString());
    // The reload it starts ends before the store goes.
    EXPECT_TRUE(test::waitUntil([&] { return !notifier.loading(); }, 10s));
}

TEST_F(DeskJournalNotesIntegrationTest, ANoteSavedFromTheDeskEditor_ReopensAsSaved)
{
    NoteRepository store(*firestore, *auth, clock);
    StockModel stock;
    stock.symbol = QStringLiteral("NABIL");
    stock.securityName = QStringLiteral("Nabil Bank Limited");
    // Declared outside the block, since the id is all that passes from the first page to the
    // second.
    QString id;
    {
        NotesNotifier notifier(store);
        DeskNotesModel page;
        page.setSource(&notifier);
        ASSERT_TRUE(test::waitUntil([&] { return !notifier.loading(); }, 10s));
        page.startNew();
        page.chooseStock(QVariant::fromValue(stock));
        // The spaces at both ends must not come back: the reopened note is expected with the bare
        // title. The line break in the text has to survive.
        page.setTitle(QStringLiteral("  Desk round trip "));
        page.setText(QStringLiteral("Line one\nLine two"));
        const QVariantMap saved = test::waitFor(page.saveTask(), 15s);
        ASSERT_EQ(saved.value(QStringLiteral("outcome")).toString(), QStringLiteral("saved"))
            << saved.value(QStringLiteral("message")).toString().toStdString();
        id = page.selectedId();
        ASSERT_FALSE(id.isEmpty());
        // The notifier must be idle before the closing brace destroys it.
        ASSERT_TRUE(test::waitUntil([&] { return !notifier.loading(); }, 10s));
    }
    // Opened again, as after a restart: the note is there, and editing it
    // starts from what was stored.
    NotesNotifier notifier(store);
    DeskNotesModel page;
    page.setSource(&notifier);
    // An idle notifier is not enough: the page must hold the list too, or the selected note might
    // not be there to show.
    ASSERT_TRUE(test::waitUntil([&] { return !notifier.loading() && page.hasList(); }, 10s));
    page.setSelectedId(id);
    const QVariantMap shown = page.shownNote();
    EXPECT_EQ(shown.value(QStringLiteral("title")).toString(), QStringLiteral("Desk round trip"));
    EXPECT_EQ(shown.value(QStringLiteral("description")).toString(), QStringLiteral("Line one\nLine two"));
    EXPECT_EQ(shown.value(QStringLiteral("stockName")).toString(), QStringLiteral("Nabil Bank Limited"));
    page.startEdit(id);
    // Opening the editor on a stored note is no change in itself. Marking it done is, and that is
    // what the second save stores.
    EXPECT_FALSE(page.dirty());
    page.setEditorDone(true);
    EXPECT_TRUE(page.dirty());
    EXPECT_EQ(test::waitFor(page.saveTask(), 15s).value(QStringLiteral("outcome")).toString(), QStringLiteral("saved"));
    EXPECT_EQ(test::waitFor(notifier.deletionOutcome(id), 15s), QString());
    EXPECT_TRUE(test::waitUntil([&] { return !notifier.loading(); }, 10s));
}
