/*
 * Checks the saved MeroShare logins and the apply history of a device: the sheet's rules, editing
 * and deleting, what a history batch keeps, and what happens when a read is cut short or fails.
 * StoredLogins answers from a plain list and HeldVault waits for the test, while the last two
 * tests run CredentialsRepository itself over an in-memory store with fake sign-in and Firestore.
 * MeroShareLogins works on a repository and a CredentialsNotifier over that same repository, so
 * they are built in that order and taken down in reverse.
 */
#include "features/ipo/ipoapply.h"
#include "features/ipo/ipohistory.h"
#include "features/ipo/ipologins.h"

#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/storage/inmemorysecurestore.h"
#include "market/vault/credentialsrepository.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

#include <memory>

#include <QJsonDocument>
#include <QTest>

using namespace tessaron;

namespace {

// A vault that is only a list. The tests fill logins and read it back directly to see what an edit
// or a delete left behind.
class StoredLogins : public CredentialsRepository {
public:
    QList<MeroShareCredential> logins;
    QCoro::Task<QList<CredentialIndexEntry>> listAll() override { co_return entries(); }
    QCoro::Task<QList<CredentialIndexEntry>> listByType(CredentialType) override { co_return entries(); }
    QCoro::Task<std::optional<MeroShareCredential>> get(QString credId) override
    {
        for (const auto &c : logins) {
            if (c.credId == credId)
                co_return c;
        }
        co_return std::nullopt;
    }
    QCoro::Task<MeroShareCredential> update(MeroShareCredential credential) override
    {
        // Replaces the login with the same id. An unknown id changes nothing, and the login is
        // handed back all the same.
        for (auto &c : logins) {
            if (c.credId == credential.credId)
                c = credential;
        }
        co_return credential;
    }
    QCoro::Task<> remove(QString credId) override
    {
        logins.removeIf([&](const MeroShareCredential &c) { return c.credId == credId; });
        co_return;
    }
    QCoro::Task<> migrateOnce() override { co_return; }

private:
    // The index holds no secrets, so a reader has to fetch each login with get() to have the whole
    // of it.
    QList<CredentialIndexEntry> entries() const
    {
        QList<CredentialIndexEntry> out;
        for (const auto &c : logins)
            out.append({c.credId, CredentialType::meroShare, c.label, {}});
        return out;
    }
};

// Each read waits for the test; the ids asked for are kept.
class HeldVault : public CredentialsRepository {
public:
    QCoro::Task<QList<CredentialIndexEntry>> listAll() override { co_return {}; }
    QCoro::Task<QList<CredentialIndexEntry>> listByType(CredentialType) override { return lists.call(); }
    QCoro::Task<std::optional<MeroShareCredential>> get(QString credId) override
    {
        // Noted before the read is held, so asked also shows reads that have not been answered.
        asked.append(credId);
        return reads.call();
    }
    QCoro::Task<> migrateOnce() override { co_return; }

    test::HeldCalls<QList<CredentialIndexEntry>> lists;
    test::HeldCalls<std::optional<MeroShareCredential>> reads;
    QStringList asked;
};

// What the sheet sends. PIN and CRN are blank, as the password is by default; in an edit a blank
// secret means that the stored one stays.
QVariantMap fields(const char *boid, const char *password = "")
{
    return {{"label", "Mine"}, {"dpId", "13060"}, {"username", "demo"}, {"password", password}, {"transactionPin", ""},
        {"crn", ""}, {"boid", boid}};
}

} // namespace

TEST(MeroShareLogins, Validate_TheSheetsRules)
{
    // An empty sentence means the fields are accepted. The second argument tells an edit from a
    // new login.
    EXPECT_EQ(MeroShareLogins::validate(fields("1301 2345 6789 0123", "pw"), false), QString());
    // The password is filled in, so the BOID is the only thing to complain about.
    EXPECT_EQ(MeroShareLogins::validate(fields("1201234567890123", "pw"), false),
        "BOID must be 16 digits starting with 130.");
    EXPECT_EQ(MeroShareLogins::validate(fields("1301234567890123"), false), "Enter the MeroShare password.");
    EXPECT_EQ(MeroShareLogins::validate(fields("1301234567890123"), true), QString()) << "an edit keeps the password";
    QVariantMap unnamed = fields("1301234567890123", "pw");
    // Blanks alone do not count as a name.
    unnamed.insert("label", "  ");
    EXPECT_EQ(MeroShareLogins::validate(unnamed, false), "Give this login a name.");
}

TEST(MeroShareLogins, Edit_BlankSecretsKeepTheStoredOnes_DeleteRemoves)
{
    StoredLogins repository;
    MeroShareCredential stored;
    stored.credId = "c1";
    stored.label = "Old";
    stored.dpId = "13060";
    stored.username = "demo";
    stored.password = "secret";
    stored.transactionPin = "1234";
    stored.crn = "CRN-1";
    stored.boid = "1301234567890123";
    repository.logins = {stored};
    CredentialsNotifier vault(repository);
    MeroShareLogins logins(repository, vault);
    // Building the notifier starts its first read, which finishes on the event loop; the wait
    // gives up after two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return logins.loaded(); }, 2000));

    // Password and PIN stay blank, the CRN is new, and the BOID is typed in groups.
    QVariantMap edit = fields("1301 2345 6789 9999");
    edit.insert("crn", "CRN-2");
    // Success is an empty sentence, so another text has to mark that no answer has come yet.
    QString sentence = QStringLiteral("pending");
    auto task = [&]() -> QCoro::Task<> { sentence = co_await logins.saveTask(edit, "c1"); }();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentence != "pending"; }, 2000));
    EXPECT_EQ(sentence, QString());
    // Gives a default login if the list were empty, so the checks below would fail instead of
    // reading past the end.
    const MeroShareCredential after = repository.logins.value(0);
    EXPECT_EQ(after.label, "Mine");
    EXPECT_EQ(after.password, "secret");
    EXPECT_EQ(after.transactionPin, "1234");
    EXPECT_EQ(after.crn, "CRN-2");
    EXPECT_EQ(after.boid, "1301234567899999") << "stored without blanks";

    sentence = "pending";
    auto removal = [&]() -> QCoro::Task<> { sentence = co_await logins.removeTask("c1"); }();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentence != "pending"; }, 2000));
    EXPECT_TRUE(repository.logins.isEmpty());
    // The repository has already lost the login here; the notifier's own list follows after a
    // reload, so it is waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return logins.credentials().isEmpty(); }, 2000));
}

TEST(ApplyHistoryBatch, KeepsLabelsAndOutcomes_NeverASecretTheServerEchoed)
{
    ApplyLogin login {"Mine", "13060", "demo", "secret-pw", "4321", "CRN-9", "1301234567890123", std::nullopt};
    const QList<ApplyRequestItem> items {{"c1", 10, login}};
    // The first error repeats the password and the CRN, as a server might. The second result has
    // an id that none of the items has.
    const ApplyBatchResult result {
        {{"c1", false, QStringLiteral("login secret-pw refused for CRN-9")}, {"zz", true, std::nullopt}}};
    const ApplyHistoryBatch batch
        = ApplyHistoryBatch::of("ABC", "Abc Ltd.", QDateTime::currentDateTimeUtc(), items, result);
    // Rows follow the results, not the items: one item was sent and two results came back. The id
    // zz has no login to take a label from, hence Unknown.
    ASSERT_EQ(batch.rows.size(), 2);
    EXPECT_EQ(batch.rows[0].label, "Mine");
    EXPECT_EQ(batch.rows[1].label, "Unknown");
    // The whole JSON is searched, so a secret would be found in whichever field it had slipped
    // into.
    const QString json = QString::fromUtf8(QJsonDocument(batch.toJson()).toJson());
    EXPECT_FALSE(json.contains("secret-pw"));
    EXPECT_FALSE(json.contains("CRN-9"));
    EXPECT_FALSE(json.contains("4321"));
    // The error is cleaned when the batch is made, so writing it out and reading it back changes
    // nothing more.
    const ApplyHistoryBatch back = ApplyHistoryBatch::fromJson(batch.toJson());
    EXPECT_EQ(back.rows[0].error, batch.rows[0].error);
}

// The logins notifier goes with its page, possibly mid-read: what comes back
// afterwards is dropped without a further read.
TEST(MeroShareLogins, ReleasedMidRead_ReadsNoFurtherLogin)
{
    // Two logins are needed: after the first is answered there has to be another one that could
    // still be asked for.
    const QList<CredentialIndexEntry> two {
        {"c1", CredentialType::meroShare, "Mine", {}}, {"c2", CredentialType::meroShare, "Family", {}}};
    MeroShareCredential first;
    first.credId = "c1";
    const struct {
        const char *name;
        bool listAnswered;
    } cases[] = {{"while listing", false}, {"while reading the first login", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        HeldVault repository;
        CredentialsNotifier vault(repository);
        // On the heap so that it can be destroyed in the middle of a read while the repository and
        // the vault notifier live on.
        auto logins = std::make_unique<MeroShareLogins>(repository, vault);
        // The two notifiers together have asked for the list once, and it is still open.
        ASSERT_EQ(repository.lists.count(), 1);
        if (c.listAnswered) {
            // Logins are read one after another, so the answered list leads to a request for c1
            // only.
            repository.lists.answer(0, two);
            ASSERT_EQ(repository.asked, QStringList {"c1"});
        }
        logins.reset();
        // The answer arrives after the notifier has gone. A loop that went on would now ask for
        // c2, or for c1 in the listing case.
        if (c.listAnswered)
            repository.reads.answer(0, first);
        else
            repository.lists.answer(0, two);
        EXPECT_EQ(repository.asked, c.listAnswered ? QStringList {"c1"} : QStringList {});
    }
}

// Over the real vault: a secure store that cannot be read, or an index that
// is not a list, is a failure with its sentence, never "no logins"; adding
// then writes nothing, and a retry once the store reads lists the login.
TEST(MeroShareLogins, AnUnreadableVaultIsAFailure_NothingIsWrittenOverIt)
{
    // The two ways a vault can be unreadable: the store refuses, or it answers with text that does
    // not parse as an index.
    enum class Fault { storeLocked, indexNotAList };
    for (const Fault fault : {Fault::storeLocked, Fault::indexNotAList}) {
        SCOPED_TRACE(fault == Fault::storeLocked ? "store locked" : "index not a list");
        test::FakeClock clock;
        FakeFirebaseAuth auth {clock};
        FakeFirestore firestore {clock};
        InMemorySecureStore store;
        CredentialsRepository repository {store, auth, firestore, clock};
        const QString uid = auth.addUser("asha@example.com", "secret-pass-1").uid;
        auth.signInAs(uid);
        // Stored while all still works, so there is a login that an unguarded save could lose.
        test::waitFor(repository.add("Mine", CredentialType::meroShare, fields("1301234567890123", "pw")));
        // The good index is kept aside to be put back for the retry at the end.
        const QString index = store.values().value(CredentialsRepository::indexKey(uid));
        if (fault == Fault::storeLocked)
            store.failWith("locked");
        else
            test::waitFor(store.write(CredentialsRepository::indexKey(uid), "{broken"));
        // Taken after the damage, so a broken index too must stay as it is, and not be replaced by
        // a fresh one.
        const QMap<QString, QString> held = store.values();

        CredentialsNotifier vault(repository);
        MeroShareLogins logins(repository, vault);
        ASSERT_TRUE(test::waitUntil([&] { return !logins.loading(); }));
        // Both notifiers have to report the failure. An empty list would look like a user without
        // logins and invite a save over the old ones.
        EXPECT_EQ(logins.phase(), LoadPhase::failed);
        EXPECT_EQ(logins.error(), "The saved logins on this device cannot be read");
        EXPECT_EQ(vault.phase(), LoadPhase::failed);
        EXPECT_FALSE(logins.loaded());
        EXPECT_TRUE(logins.hasMeroShare()) << "Apply Now opens the sheet, which says the vault failed";

        // An empty id means a new login. It has another BOID, so it is not a repeat of the stored
        // one.
        const QString sentence = test::waitFor(logins.saveTask(fields("1301234567890124", "pw"), {}));
        EXPECT_FALSE(sentence.isEmpty());
        // The first loop makes sure that no held value changed, the second that no new login was
        // added. A new key of another kind is allowed.
        for (auto it = held.cbegin(); it != held.cend(); ++it)
            EXPECT_EQ(store.values().value(it.key()), it.value()) << "written over: " << qPrintable(it.key());
        for (const QString &key : store.values().keys())
            EXPECT_TRUE(held.contains(key) || !key.startsWith("cred:")) << "a login stored: " << qPrintable(key);

        store.clearFailure();
        // A locked store kept its content, so lifting the lock is enough; a broken index has to be
        // written back before the retry.
        if (fault == Fault::indexNotAList)
            test::waitFor(store.write(CredentialsRepository::indexKey(uid), index));
        logins.refresh();
        ASSERT_TRUE(test::waitUntil([&] { return !logins.loading(); }));
        EXPECT_EQ(logins.phase(), LoadPhase::filled);
        // Just the first login: the one turned down above was not kept for later either.
        ASSERT_EQ(logins.credentials().size(), 1);
        EXPECT_EQ(logins.credentials().first().label, "Mine");
    }
}

// A history the store cannot read, or that is not a list, is a failure,
// never "no applications"; a batch answered meanwhile is not written over it.
TEST(ApplyHistoryNotifier, AnUnreadableHistoryIsAFailure_AndIsNeverWrittenOver)
{
    ApplyLogin login {"Mine", "13060", "demo", "pw", "4321", "CRN-9", "1301234567890123", std::nullopt};
    const ApplyHistoryBatch earlier = ApplyHistoryBatch::of("OLD", "Old Ltd.", QDateTime::currentDateTimeUtc(),
        {{"c1", 10, login}}, ApplyBatchResult {{{"c1", true, std::nullopt}}});
    // This batch has no results. It only has to differ from the earlier one, so that an overwrite
    // would show in the stored text.
    const ApplyHistoryBatch later = ApplyHistoryBatch::of(
        "NEW", "New Ltd.", QDateTime::currentDateTimeUtc(), {{"c1", 10, login}}, ApplyBatchResult {});
    // A list with one batch, the form in which the history is read back at the end.
    const QString kept = QString::fromUtf8(QJsonDocument(QJsonArray {earlier.toJson()}).toJson(QJsonDocument::Compact));
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "store locked" : "not a list");
        test::FakeClock clock;
        FakeFirebaseAuth auth {clock};
        FakeFirestore firestore {clock};
        InMemorySecureStore store;
        CredentialsRepository repository {store, auth, firestore, clock};
        const QString uid = auth.addUser("asha@example.com", "secret-pass-1").uid;
        auth.signInAs(uid);
        const QString key = CredentialsRepository::applyHistoryKey(uid);
        // The second text is valid JSON but an object, so parsing succeeds and only the check for
        // a list can turn it down.
        const QString held = locked ? kept : QStringLiteral("{\"batches\":1}");
        // Written before the store is locked, so that there is a history to lose.
        test::waitFor(store.write(key, held));
        if (locked)
            store.failWith("locked");

        ApplyHistoryNotifier history(repository, store, clock);
        ASSERT_TRUE(test::waitUntil([&] { return !history.loading(); }));
        EXPECT_EQ(history.phase(), LoadPhase::failed);
        EXPECT_EQ(history.error(), "Your apply history on this device cannot be read");

        // Recording must also finish without an exception: the batch has been answered by then,
        // and only its entry in the history is left out.
        test::waitFor(history.record(later));
        EXPECT_EQ(store.values().value(key), held) << "the stored history stays";

        // Only the locked history becomes readable again by itself; the other text is still no
        // list, so a refresh would find the same.
        if (!locked)
            continue;
        store.clearFailure();
        history.refresh();
        ASSERT_TRUE(test::waitUntil([&] { return !history.loading(); }));
        EXPECT_EQ(history.phase(), LoadPhase::filled);
        // The earlier batch alone comes back. The one recorded while the store was locked is not
        // added afterwards.
        ASSERT_EQ(history.batches().size(), 1);
        EXPECT_EQ(history.batches().first().symbol, "OLD");
    }
}
