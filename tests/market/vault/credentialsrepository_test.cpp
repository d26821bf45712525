/*
 * Drives the saved-login vault and its notifier over fake sign-in, a fake Firestore and in-memory
 * secure stores, with no real keyring or network. Logins go in through the repository's add, and
 * the tests then look both at what it reads back and at the raw keys and text left in the store.
 * Three things are checked there: one record per login, an index per user that lists are read
 * from, and a migration marker. Many cases damage the store or make it fail between two calls, so
 * the order of steps inside a test matters. Asynchronous calls are run to their end by waitFor,
 * which lets their exceptions reach the test.
 */
#include "asynctesting.h"
#include "core/base/applogger.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/keyringfallbackstore.h"
#include "fakeclock.h"
#include "market/vault/credentialsnotifier.h"
#include "market/vault/credentialsrepository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

// These three are searched for as plain text in the index and in log lines, so each must stay a
// string that nothing else written there contains.
const QString Password = QStringLiteral("hunter-2-pass");
const QString Pin = QStringLiteral("4711");
const QString Crn = QStringLiteral("CRN-998877");

// Values arrive as text, as from a form. The bankId "42" has to come out of the vault as the
// number 42.
QVariantMap loginFields()
{
    return {{QStringLiteral("dpId"), QStringLiteral("13700")}, {QStringLiteral("username"), QStringLiteral("asha01")},
        {QStringLiteral("password"), Password}, {QStringLiteral("transactionPin"), Pin}, {QStringLiteral("crn"), Crn},
        {QStringLiteral("boid"), QStringLiteral("1301370000012345")}, {QStringLiteral("bankId"), QStringLiteral("42")},
        {QStringLiteral("bankName"), QStringLiteral("Sagar Bank")}};
}

class Vault : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The vault's keys contain the uid, so a user must exist and be signed in before a test
        // adds or reads anything.
        uid = auth.addUser(QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-1")).uid;
        auth.signInAs(uid);
        AppLogger::setSink([this](AppLogger::Level, const QString &line) { logs.append(line); });
    }
    // The sink's lambda holds a pointer to this fixture, so it must be taken out before the
    // fixture is destroyed. Otherwise a later log line would append to a dead list.
    void TearDown() override { AppLogger::setSink({}); }

    QJsonArray storedIndex() const
    {
        // A missing or unparsable index gives an empty array here, so check the size before
        // comparing elements.
        return QJsonDocument::fromJson(store.values().value(CredentialsRepository::indexKey(uid)).toUtf8()).array();
    }

    // Declaration order is construction order: the fakes need the clock, and the vault works on
    // the store, auth and firestore above it. Moving the vault up would hand it objects that do
    // not exist yet.
    test::FakeClock clock;
    FakeFirebaseAuth auth {clock};
    FakeFirestore firestore {clock};
    InMemorySecureStore store;
    CredentialsRepository vault {store, auth, firestore, clock};
    QString uid;
    QStringList logs;
};

TEST_F(Vault, AddedLoginReadsBackWholeAndTheIndexAndCountHoldNoSecret)
{
    const MeroShareCredential added
        = test::waitFor(vault.add(QStringLiteral("Mine"), CredentialType::meroShare, loginFields()));
    EXPECT_EQ(added.credId.size(), 36);
    EXPECT_EQ(added.bankId, 42);

    const auto read = test::waitFor(vault.get(added.credId));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, added);
    // The equality above would also hold if add had dropped a value from both copies. Comparing
    // with the input constants rules that out.
    EXPECT_EQ(read->password, Password);
    EXPECT_EQ(read->transactionPin, Pin);
    EXPECT_EQ(read->crn, Crn);
    EXPECT_EQ(read->bankName, QStringLiteral("Sagar Bank"));
    EXPECT_TRUE(store.values().contains(QStringLiteral("cred:%1:%2").arg(uid, added.credId)));

    // The key is spelled out rather than taken from indexKey, so a change of the stored key
    // format, which would orphan indexes already saved, fails here.
    const QString indexText = store.values().value(QStringLiteral("cred_index:") + uid);
    for (const QString &secret : {Password, Pin, Crn})
        EXPECT_FALSE(indexText.contains(secret)) << qPrintable(secret);
    const auto entries = test::waitFor(vault.listByType(CredentialType::meroShare));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].credId, added.credId);
    EXPECT_EQ(entries[0].label, QStringLiteral("Mine"));
    EXPECT_TRUE(test::waitFor(vault.listByType(CredentialType::tms)).isEmpty());

    // The count lives in Firestore, apart from the device's store, and goes from nothing to 1 with
    // the first login.
    const auto meta = firestore.document(QStringLiteral("users/%1/meta/vault").arg(uid));
    ASSERT_TRUE(meta.has_value());
    EXPECT_EQ(meta->value(QStringLiteral("count")).toInt(), 1);
    for (const QString &line : logs) {
        for (const QString &secret : {Password, Pin, Crn})
            EXPECT_FALSE(line.contains(secret)) << qPrintable(line);
    }
}

TEST_F(Vault, SignedOutAddFailsAndReadsAreEmpty)
{
    // Saved while signed in, so that the signed-out reads below have a login they could wrongly
    // return.
    const auto added = test::waitFor(vault.add(QStringLiteral("Mine"), CredentialType::meroShare, loginFields()));
    test::waitFor(auth.signOut());
    try {
        test::waitFor(vault.add(QStringLiteral("Other"), CredentialType::meroShare, loginFields()));
        FAIL() << "added while signed out";
    } catch (const VaultException &error) {
        EXPECT_EQ(error.message(), QStringLiteral("No signed-in user; cannot persist credentials"));
    }
    EXPECT_FALSE(test::waitFor(vault.get(added.credId)).has_value());
    EXPECT_TRUE(test::waitFor(vault.listByType(CredentialType::meroShare)).isEmpty());
    // Signed out there is no current user to wipe: the call must finish without throwing and
    // remove nothing.
    test::waitFor(vault.wipeForCurrentUser());
    EXPECT_EQ(store.values().size(), 2); // the one login and its index stay
}

TEST_F(Vault, DamagedIndexEntriesAreSkippedInListsAndKeptOnTheNextAdd)
{
    // Three kinds of damage inside a valid list: an element that is no object, an object without a
    // credId, and an object whose type is unknown.
    const QJsonArray damaged {QStringLiteral("not an entry"),
        QJsonObject {{QStringLiteral("type"), QStringLiteral("mero_share")}},
        QJsonObject {{QStringLiteral("credId"), QStringLiteral("x1")}, {QStringLiteral("type"), QStringLiteral("??")}}};
    store.values(); // starts empty
    test::waitFor(store.write(CredentialsRepository::indexKey(uid),
        QString::fromUtf8(QJsonDocument(damaged).toJson(QJsonDocument::Compact))));
    EXPECT_TRUE(test::waitFor(vault.listByType(CredentialType::meroShare)).isEmpty());

    const auto added = test::waitFor(vault.add(QStringLiteral("Mine"), CredentialType::meroShare, loginFields()));
    const QJsonArray after = storedIndex();
    // Three damaged entries plus the new one make 4. The old ones keep their places and the new
    // login goes behind them.
    ASSERT_EQ(after.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(after[i], damaged[i]);
    const auto entries = test::waitFor(vault.listByType(CredentialType::meroShare));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].credId, added.credId);
}

TEST_F(Vault, AnIndexThatIsNotAListIsNeverWrittenOver)
{
    // Unlike a list with bad entries, this text does not parse at all, so there is nothing an add
    // could keep and extend. It has to refuse.
    test::waitFor(store.write(CredentialsRepository::indexKey(uid), QStringLiteral("{broken")));
    EXPECT_THROW(test::waitFor(vault.listByType(CredentialType::meroShare)), VaultException) << "never \"no logins\"";
    EXPECT_THROW(
        test::waitFor(vault.add(QStringLiteral("Mine"), CredentialType::meroShare, loginFields())), VaultException);
    EXPECT_EQ(store.values().value(CredentialsRepository::indexKey(uid)), QStringLiteral("{broken"));
    // A count of 1 means just the broken index: the refused add must not leave a login record
    // behind that no index names.
    EXPECT_EQ(store.values().size(), 1);
}

// A store that cannot be read, or an index that is not a list, fails every
// list with one sentence, and the notifier shows it as a failure; no index
// at all is an empty vault.
TEST_F(Vault, ListsOfAVaultThatCannotBeReadFail_NeverNoLogins)
{
    // This login makes an empty answer wrong in both passes below.
    test::waitFor(vault.add(QStringLiteral("Mine"), CredentialType::meroShare, loginFields()));
    const QString unreadable = QStringLiteral("The saved logins on this device cannot be read");
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "store locked" : "index not a list");
        if (locked)
            store.failWith(QStringLiteral("locked"));
        else
            test::waitFor(store.write(CredentialsRepository::indexKey(uid), QStringLiteral("{\"not\":1}")));
        // The unary plus turns each captureless lambda into a plain function pointer. Without it
        // the two lambdas have different types and cannot share one braced list.
        for (auto list : {+[](CredentialsRepository &v) { return v.listByType(CredentialType::meroShare); },
                 +[](CredentialsRepository &v) { return v.listAll(); }}) {
            try {
                test::waitFor(list(vault));
                // ADD_FAILURE records the failure and goes on, so the other list and the second
                // pass still run. FAIL would return from the test.
                ADD_FAILURE() << "listed an unreadable vault";
            } catch (const VaultException &error) {
                EXPECT_EQ(error.message(), unreadable);
            }
        }
        // The notifier loads by itself once made, so the wait is for loading to end, whichever way
        // it ends. Waiting for loaded would run into the timeout here.
        CredentialsNotifier notifier(vault);
        ASSERT_TRUE(test::waitUntil([&] { return !notifier.loading(); }));
        EXPECT_EQ(notifier.phase(), LoadPhase::failed);
        EXPECT_FALSE(notifier.error().isEmpty());
        EXPECT_FALSE(notifier.loaded());
        // The next pass writes its bad index through this same store, which must work again by
        // then.
        store.clearFailure();
    }
    // The login's own record from the first add is still stored. The list is empty all the same,
    // because lists go by the index alone.
    test::waitFor(store.remove(CredentialsRepository::indexKey(uid)));
    EXPECT_TRUE(test::waitFor(vault.listAll()).isEmpty()) << "no index yet: nothing saved";
}

// The vault over its store as the application builds it: the keyring, with
// memory for this run on a machine that has none. A keyring that is there but
// fails is never an empty vault to add to: the add would write a one-login
// index over the saved one.
TEST_F(Vault, OverAKeyringThatFails_ListsAndAddsFail_AndTheSavedIndexStays)
{
    const struct {
        const char *name;
        // Whether the keyring is read once through the fallback store before it fails. This is
        // what separates the last case from a machine without a keyring: noKeyring after an answer
        // is a failure, noKeyring from the start means memory is used.
        bool answeredBefore;
        SecureStoreException::Cause cause;
    } cases[] = {
        {"locked from the start", false, SecureStoreException::Cause::refused},
        {"locked after it answered", true, SecureStoreException::Cause::refused},
        {"gone after it answered", true, SecureStoreException::Cause::noKeyring},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto keyring = std::make_shared<InMemorySecureStore>();
        // Saved straight into the keyring by a repository of its own, so the fallback store made
        // below has not yet seen the keyring answer.
        const MeroShareCredential saved
            = test::waitFor(CredentialsRepository(*keyring, auth, firestore, clock)
                                .add(QStringLiteral("Saved"), CredentialType::meroShare, loginFields()));
        const QMap<QString, QString> before = keyring->values();
        auto memory = std::make_shared<InMemorySecureStore>();
        KeyringFallbackStore secrets(keyring, memory, QStringLiteral("secrets"));
        CredentialsRepository app(secrets, auth, firestore, clock);
        if (c.answeredBefore) {
            EXPECT_EQ(test::waitFor(app.listAll()).size(), 1);
        }

        keyring->failWith(QStringLiteral("locked"), c.cause);
        EXPECT_THROW(test::waitFor(app.listAll()), VaultException) << "never \"no logins\"";
        // Any exception will do here: what counts is that the add does not succeed. Its type is
        // left open, unlike that of the list above.
        EXPECT_ANY_THROW(test::waitFor(app.add(QStringLiteral("New"), CredentialType::meroShare, loginFields())));
        CredentialsNotifier notifier(app);
        ASSERT_TRUE(test::waitUntil([&] { return !notifier.loading(); }));
        EXPECT_EQ(notifier.phase(), LoadPhase::failed);
        // Nothing may have slipped into memory, where a login would be lost at the end of the run
        // and hide the saved ones.
        EXPECT_TRUE(memory->values().isEmpty());

        keyring->clearFailure();
        EXPECT_EQ(keyring->values(), before);
        // The same repository and fallback store are used again, so they must recover once the
        // keyring answers, without being rebuilt.
        const QList<CredentialIndexEntry> listed = test::waitFor(app.listAll());
        ASSERT_EQ(listed.size(), 1);
        EXPECT_EQ(listed.first().credId, saved.credId);
    }

    // A machine without a keyring: the vault keeps its logins for this run.
    auto none = std::make_shared<InMemorySecureStore>();
    // It fails with noKeyring from the first call on, so the fallback store turns to memory. The
    // empty list and the add that reads back are both served from there.
    none->failWith(QStringLiteral("no session bus"), SecureStoreException::Cause::noKeyring);
    KeyringFallbackStore secrets(none, std::make_shared<InMemorySecureStore>(), QStringLiteral("secrets"));
    CredentialsRepository app(secrets, auth, firestore, clock);
    EXPECT_TRUE(test::waitFor(app.listAll()).isEmpty());
    const auto added = test::waitFor(app.add(QStringLiteral("Mine"), CredentialType::meroShare, loginFields()));
    EXPECT_EQ(test::waitFor(app.get(added.credId)), std::optional(added));
}

TEST_F(Vault, UndecodableCredentialIsNoneAndLogged)
{
    // The record is written directly under its key with no index entry, which shows that get looks
    // a login up by its key and not through the index.
    const QString key = CredentialsRepository::credentialKey(uid, QStringLiteral("c9"));
    // Three ways to be undecodable: no JSON, JSON of another type without the login's fields, and
    // the right type with a number where dpId must be text.
    for (const QString &text : {QStringLiteral("not json"), QStringLiteral(R"({"type":"tms","credId":"c9"})"),
             QStringLiteral(R"({"type":"mero_share","credId":"c9","dpId":5})")}) {
        // Without this, the message logged for the first text would satisfy the check for the
        // other two.
        logs.clear();
        test::waitFor(store.write(key, text));
        EXPECT_FALSE(test::waitFor(vault.get(QStringLiteral("c9"))).has_value()) << qPrintable(text);
        EXPECT_TRUE(logs.join(u'\n').contains(QStringLiteral("Failed to decode credential c9"))) << qPrintable(text);
    }
    EXPECT_FALSE(test::waitFor(vault.get(QStringLiteral("absent"))).has_value());
}

TEST_F(Vault, WipeRemovesOnlyTheSignedInUsersLoginsIndexAndMarker)
{
    const auto first = test::waitFor(vault.add(QStringLiteral("A"), CredentialType::meroShare, loginFields()));
    const auto second = test::waitFor(vault.add(QStringLiteral("B"), CredentialType::meroShare, loginFields()));
    // Writes the migration marker, so that the wipe has one to remove.
    test::waitFor(vault.migrateOnce());
    test::waitFor(store.write(QStringLiteral("cred:other:c1"), QStringLiteral("{}")));
    test::waitFor(store.write(QStringLiteral("cred_index:other"), QStringLiteral("[]")));
    logs.clear();

    test::waitFor(vault.wipeForCurrentUser());
    // The keys come from a QMap and are therefore sorted: "cred:" stands before "cred_index:"
    // because ':' sorts before '_'.
    EXPECT_EQ(
        store.values().keys(), (QStringList {QStringLiteral("cred:other:c1"), QStringLiteral("cred_index:other")}));
    // The number counts logins alone: two records, an index and a marker go, and the log says 2.
    EXPECT_TRUE(logs.join(u'\n').contains(QStringLiteral("Wiped 2 credential(s) for current user")));
    EXPECT_FALSE(test::waitFor(vault.get(first.credId)).has_value());
    EXPECT_FALSE(test::waitFor(vault.get(second.credId)).has_value());

    test::waitFor(vault.add(QStringLiteral("C"), CredentialType::meroShare, loginFields()));
    store.failWith(QStringLiteral("locked"));
    // The store's own exception comes through here, not a VaultException as from the lists. A wipe
    // that did not happen must not look finished.
    EXPECT_THROW(test::waitFor(vault.wipeForCurrentUser()), SecureStoreException);
}

TEST_F(Vault, ACountThatCannotBeRecordedStillStoresTheLogin)
{
    // Only Firestore fails, and just during the add. The count is a side record, so its failure is
    // logged and the login is kept.
    firestore.setFailAll(QStringLiteral("unavailable"));
    const auto added = test::waitFor(vault.add(QStringLiteral("Mine"), CredentialType::meroShare, loginFields()));
    firestore.setFailAll({});
    EXPECT_TRUE(test::waitFor(vault.get(added.credId)).has_value());
    EXPECT_TRUE(logs.join(u'\n').contains(QStringLiteral("Vault count not recorded")));
}

TEST(VaultCredential, ApplyFieldsSubtitleAndMasks)
{
    MeroShareCredential full;
    full.dpId = QStringLiteral("13700");
    full.username = QStringLiteral("asha01");
    full.password = QStringLiteral("p");
    full.transactionPin = QStringLiteral("1");
    full.crn = QStringLiteral("c");
    full.boid = QStringLiteral("1301370000012345");
    // No bank is set yet, so the bank is not among the fields an application needs. The subtitle
    // likewise just leaves it out.
    EXPECT_TRUE(full.missingApplyFields().isEmpty());
    EXPECT_EQ(full.maskedSubtitle(), QStringLiteral("DP 13700 · asha01 · BOID …2345"));
    full.bankName = QStringLiteral("Sagar Bank");
    EXPECT_EQ(full.maskedSubtitle(), QStringLiteral("DP 13700 · asha01 · BOID …2345 · Sagar Bank"));

    MeroShareCredential blank;
    blank.dpId = QStringLiteral("  ");
    blank.username = QStringLiteral(" ");
    blank.password = QStringLiteral(" "); // stored as is: a blank is a password
    blank.boid = QStringLiteral("123");
    // Blank text counts as missing for the DP ID and username but not for the password. The PIN
    // and CRN were never set. The order of the names is part of the result.
    EXPECT_EQ(blank.missingApplyFields(),
        (QStringList {QStringLiteral("DP ID"), QStringLiteral("username"), QStringLiteral("Transaction PIN"),
            QStringLiteral("CRN")}));
    // The two-space DP ID and one-space username are shown untrimmed, and the three-character BOID
    // gets no part of its own.
    EXPECT_EQ(blank.maskedSubtitle(), QStringLiteral("DP    ·  "));

    // Normalizing drops spaces and tabs, and masking works on what is left: 1301370000012345 keeps
    // its last four, 2345. Four characters get the dots, while three or none come back unchanged.
    const struct {
        const char *in;
        const char *masked;
        const char *normalized;
    } cases[] = {{"130 1370\t0000 12345", "•••• 2345", "1301370000012345"}, {"123", "123", "123"},
        {"1234", "•••• 1234", "1234"}, {"", "", ""}};
    for (const auto &c : cases) {
        EXPECT_EQ(maskBoid(QString::fromUtf8(c.in)), QString::fromUtf8(c.masked)) << c.in;
        EXPECT_EQ(BoidCredential::normalize(QString::fromUtf8(c.in)), QString::fromUtf8(c.normalized)) << c.in;
    }
}

TEST_F(Vault, NotifierListsAfterMigratingAndAddMeroShareReloads)
{
    CredentialsNotifier notifier(vault);
    // Nothing here calls migrateOnce, yet the marker is stored by the time the notifier has
    // loaded: loading includes the migration.
    ASSERT_TRUE(test::waitUntil([&] { return notifier.loaded(); }));
    EXPECT_TRUE(notifier.entries().isEmpty());
    EXPECT_TRUE(store.values().contains(CredentialsRepository::migrationKey(uid)));

    // Created after the first load, so it counts just what the add causes: one signal for one
    // reload.
    QSignalSpy changed(&notifier, &CredentialsNotifier::entriesChanged);
    MeroShareFields fields;
    fields.label = QStringLiteral("Mine");
    fields.dpId = QStringLiteral("13700");
    fields.username = QStringLiteral("asha01");
    fields.password = Password;
    fields.bankId = 7;
    test::waitFor(notifier.addMeroShare(fields));
    // No further wait is needed: addMeroShare finishes only after the list has been reloaded.
    ASSERT_EQ(notifier.entries().size(), 1);
    EXPECT_EQ(notifier.entries()[0].label, QStringLiteral("Mine"));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(test::waitFor(vault.get(notifier.entries()[0].credId))->bankId, 7);

    // The vault's refusal must pass through the notifier to its caller instead of being swallowed.
    test::waitFor(auth.signOut());
    EXPECT_THROW(test::waitFor(notifier.addMeroShare(fields)), VaultException);
}

} // namespace
} // namespace tessaron
