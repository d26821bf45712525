// The depository sheets' QML tests run over a canned depository, a vault in
// memory for a signed-in user and a sync whose previews the test answers:
//   import Tessaron.DepositoryTesting
//   DepositoryFixture.reset()                       // no saved login, nothing held
//   DepositoryFixture.addLogin("Mine")              // a saved login
//   DepositoryFixture.failParticipants = true       // the next list load fails
//   DepositoryFixture.answerPreview(newRows, importedRows, conflicts, mismatches, skipped)
//   DepositoryFixture.failPreview("network" | "badCredentials" | "other")
//   DepositoryFixture.commits                       // rows written so far
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/storage/inmemorysecurestore.h"
#include "fakeclock.h"
#include "features/depository/depositorylink.h"
#include "features/depository/depositoryparticipants.h"
#include "features/depository/depositorysync.h"
#include "heldcalls.h"
#include "market/vault/credentialsrepository.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

namespace tessaron {

namespace {

Decimal depositoryUnits(int n)
{
    return Decimal::fromInt(n);
}

// Answers from fixed values with no network behind it. The coroutines await nothing, so the
// outcome is settled within the call itself, and a thrown error reaches the caller when the task
// is awaited.
class DepositoryCannedClient final : public MeroShareClient {
public:
    QCoro::Task<QList<MeroShareDp>> fetchDps() override
    {
        // The flag drops before the throw, so one setting fails one load and a retry gets the
        // list. As failParticipants reads this same flag, it turns false again once the failure
        // has been used up.
        if (failNext) {
            failNext = false;
            throw MeroShareException(MeroShareErrorKind::network, QStringLiteral("offline"));
        }
        QList<MeroShareDp> list {{QStringLiteral("10900"), 55, QStringLiteral("Himal Securities Ltd.")},
            {QStringLiteral("13700"), 128, QStringLiteral("Sagar Capital Limited")},
            {QStringLiteral("11200"), 73, QStringLiteral("Urban Bank Limited")}};
        co_return list;
    }
    QCoro::Task<MeroShareSession> login(QString, QString, QString password) override
    {
        // Only the password decides. The other two arguments have no names and are not looked at,
        // so any participant and username get in with "right-pass".
        if (password != QStringLiteral("right-pass"))
            throw MeroShareException(MeroShareErrorKind::badCredentials,
                QStringLiteral("That username or password did not work. Note this is your MeroShare password, not "
                               "your Tessaron password."));
        co_return MeroShareSession {QStringLiteral("tok")};
    }
    // The last value, 13700, is also the code of the second participant in fetchDps() and the dpId
    // that addLogin() saves, so the three agree with each other. Change them together.
    QCoro::Task<MeroShareOwnDetail> fetchOwnDetail(MeroShareSession) override
    {
        co_return MeroShareOwnDetail {
            QStringLiteral("Asha Gurung"), QStringLiteral("1301370000012345"), QStringLiteral("13700")};
    }
    bool failNext = false;
};

// Splits the sync in two: a preview stays pending until the fixture answers or fails it, while a
// commit finishes at once and only adds to a counter. That lets a test look at the sheet while it
// is still loading.
class DepositoryHeldSync final : public MeroShareSyncService {
public:
    QCoro::Task<ImportPreview> buildPreview(MeroShareCredential, StageCallback onStage, QString, ImportScope) override
    {
        // The callback is kept and used once before the call is held, so a progress text is
        // already there while the preview waits. An empty callback is allowed and skipped.
        stage = onStage;
        if (stage)
            stage(SyncStage::loadingHistory, QStringLiteral("200 so far"));
        return previews.call();
    }
    QCoro::Task<int> commit(QString, ImportPreview preview) override
    {
        // Counts what newTransactions() returns, not the size of the staged list. The total grows
        // over several commits until reset() sets it back to zero.
        const int n = int(preview.newTransactions().size());
        committed += n;
        co_return n;
    }
    test::HeldCalls<ImportPreview> previews;
    StageCallback stage;
    int committed = 0;
};

class DepositoryFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int commits READ commits)
    Q_PROPERTY(bool failParticipants READ failParticipants WRITE setFailParticipants)
    Q_PROPERTY(int savedLogins READ savedLogins)
public:
    // One object for the whole process, made on first use. Its logins, counters and held calls
    // therefore outlive a single test, which is why a test begins with reset().
    static DepositoryFixture &instance()
    {
        static DepositoryFixture fixture;
        return fixture;
    }

    // Has to run before reset(), which goes through m_container. The uid comes from the added user
    // because savedLogins() builds the store key from it.
    void attach(ProviderContainer &container)
    {
        m_container = &container;
        uid = auth->addUser(QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-1")).uid;
        auth->signInAs(uid);
    }
    int commits() const { return sync->committed; }
    bool failParticipants() const { return client->failNext; }
    void setFailParticipants(bool fail) { client->failNext = fail; }
    // Reads the raw index text in the store instead of asking the repository, and counts how often
    // "credId" occurs in it. With no index stored the text is empty and the count is 0.
    int savedLogins() const
    {
        const QString index = store->values().value(CredentialsRepository::indexKey(uid));
        return int(index.count(QStringLiteral("credId")));
    }

    Q_INVOKABLE void reset()
    {
        // Comes first because a store left locked by lockStore(true) fails its writes, and the
        // removals below would then leave the old logins behind.
        store->clearFailure();
        while (sync->previews.waiting() > 0)
            sync->previews.fail(sync->previews.count() - sync->previews.waiting(), std::runtime_error("reset"));
        // The keys are copied before the loop, since remove() changes the very map they come from.
        const QStringList keys = store->values().keys();
        for (const QString &key : keys) {
            auto done = store->remove(key);
            Q_UNUSED(done);
        }
        sync->committed = 0;
        client->failNext = false;
        // Comes after the store is emptied, so that credentials built anew start from the empty
        // store and not from the logins of the test before.
        m_container->invalidate(credentialsProvider);
    }
    // Goes through the repository, so the login lands in the same index that savedLogins() counts.
    // The password is not the one the canned client accepts, which does not matter here: the held
    // sync ignores the credential it is given.
    Q_INVOKABLE void addLogin(const QString &label)
    {
        auto added = repository->add(label, CredentialType::meroShare,
            {{QStringLiteral("dpId"), QStringLiteral("13700")}, {QStringLiteral("username"), QStringLiteral("asha01")},
                {QStringLiteral("password"), QStringLiteral("pw")}});
        Q_UNUSED(added);
    }
    // Builds rows by a fixed pattern on the row number, so a test can work out what it should see.
    // With fresh 6 and imported 2 there are rows 0 to 7: rows 3 and 7 have no price, row 7 is also
    // unread, row 4 is a sale, and rows 6 and 7 are already imported.
    Q_INVOKABLE void answerPreview(int fresh, int imported, int conflicts, int mismatches, int skipped)
    {
        ImportPreview preview;
        preview.accountName = QStringLiteral("Asha Gurung");
        preview.demat = QStringLiteral("1301370000012345");
        for (int i = 0; i < fresh + imported; ++i) {
            StagedTransaction row;
            row.symbol = QStringLiteral("S%1").arg(i % 3);
            row.name = row.symbol;
            row.units = depositoryUnits(10);
            // Price and confidence test the same condition and must change together, or a row
            // would claim an actual price it does not have. The unread test below picks 7, 15 and
            // so on, which are always among the unpriced rows 3, 7, 11, 15.
            row.price = i % 4 == 3 ? Decimal() : depositoryUnits(250);
            row.confidence = i % 4 == 3 ? PriceConfidence::Missing : PriceConfidence::Actual;
            // Every other unpriced row: its symbol's closes could not be read.
            row.priceUnread = i % 8 == 7;
            row.type = i % 5 == 4 ? TransactionType::Sell : TransactionType::Buy;
            // A sale carries no source. The buy branch is wrapped in std::optional so that both
            // branches of the conditional have a common type.
            row.source
                = row.type == TransactionType::Sell ? std::nullopt : std::optional(TransactionSource::SecondaryBuy);
            // Dates and keys differ for each row although the symbols repeat after three: row 0 is
            // 1 January, row 31 is 1 February.
            row.date = QDateTime(QDate(2024, 1, 1).addDays(i), QTime(0, 0), Qt::UTC);
            row.key = QStringLiteral("k%1").arg(i);
            row.alreadyImported = i >= fresh;
            preview.staged.append(row);
        }
        for (int i = 0; i < conflicts; ++i)
            preview.conflicts.append({QStringLiteral("C%1").arg(i), ConflictKind::ManualEntriesExist,
                depositoryUnits(10), depositoryUnits(10), depositoryUnits(10)});
        // The two amounts are 10 and 15 units, so each of these entries differs by 5.
        for (int i = 0; i < mismatches; ++i)
            preview.reconciliation.append({QStringLiteral("M%1").arg(i), depositoryUnits(10), depositoryUnits(15)});
        for (int i = 0; i < skipped; ++i)
            preview.skipped.append(MeroShareTransactionRow {});
        sync->previews.answer(sync->previews.last(), preview);
    }
    // Any other word, a misspelt one included, takes the last branch. That error is a plain
    // runtime_error and not a MeroShareException, so it exercises the handling of errors without a
    // kind.
    Q_INVOKABLE void failPreview(const QString &kind)
    {
        const int call = sync->previews.last();
        if (kind == u"network")
            sync->previews.fail(call,
                MeroShareException(MeroShareErrorKind::network,
                    QStringLiteral("Could not reach MeroShare. Please check your connection.")));
        else if (kind == u"badCredentials")
            sync->previews.fail(call,
                MeroShareException(MeroShareErrorKind::badCredentials,
                    QStringLiteral("Your MeroShare session expired. Please try syncing again.")));
        else
            sync->previews.fail(call, std::runtime_error("store down"));
    }
    // The secure store fails every read and write while locked.
    Q_INVOKABLE void lockStore(bool locked)
    {
        if (locked)
            store->failWith(QStringLiteral("locked"));
        else
            store->clearFailure();
    }
    Q_INVOKABLE int waitingPreviews() const { return sync->previews.waiting(); }

    // Declaration order matters. The clock is handed to the three objects after it, and the
    // repository is built from the store, the authentication and the database by reference, so
    // those must be constructed before it and destroyed after it.
    test::FakeClock clock;
    std::shared_ptr<FakeFirebaseAuth> auth = std::make_shared<FakeFirebaseAuth>(clock);
    std::shared_ptr<FakeFirestore> firestore = std::make_shared<FakeFirestore>(clock);
    std::shared_ptr<InMemorySecureStore> store = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<CredentialsRepository> repository
        = std::make_shared<CredentialsRepository>(*store, *auth, *firestore, clock);
    std::shared_ptr<DepositoryCannedClient> client = std::make_shared<DepositoryCannedClient>();
    std::shared_ptr<DepositoryHeldSync> sync = std::make_shared<DepositoryHeldSync>();
    QString uid;

private:
    // Not owned. Null until attach() has run.
    ProviderContainer *m_container = nullptr;
};

const test::QmlTestOverride depositoryFakes("features/depository", [](ProviderContainer &container) {
    DepositoryFixture &fixture = DepositoryFixture::instance();
    container.overrideWithValue<CredentialsRepository>(credentialsRepositoryProvider, fixture.repository);
    container.overrideWithValue<MeroShareClient>(meroShareClientProvider, fixture.client);
    container.overrideWithValue<MeroShareSyncService>(meroShareSyncServiceProvider, fixture.sync);
    fixture.attach(container);
    // The static local makes the registration run once, however many containers are set up,
    // because QML type registration holds for the whole process. The registered pointer stays
    // valid since the fixture is itself static.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.DepositoryTesting", 1, 0, "DepositoryFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "depository_qmltest.moc"
