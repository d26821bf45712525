#include "asynctesting.h"
#include "core/config/deploymentsettings.h"
#include "core/firebase/auth/googlesigninexception.h"
#include "core/firebase/auth/testing/fakegooglesigninflow.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/storage/boxstore.h"
#include "fakeclock.h"
#include "features/auth/authexception.h"
#include "features/auth/authrepository.h"
#include "features/auth/userrepository.h"
#include "logcapture.h"

#include <QHash>
#include <QJsonValue>
#include <QSet>

#include "../../core/firebase/qtprinters.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using namespace std::chrono_literals;
using Op = FakeFirestore::Operation;

// Boxes in memory; broken, every call fails as a store that cannot open would.
class MemoryBoxStore final : public BoxStore {
public:
    // Box name, then key, then value.
    QHash<QString, QHash<QString, QJsonValue>> boxes;
    // May be switched in the middle of a test, so that entries are written first and the store
    // fails afterwards.
    bool broken = false;

    bool isAvailable() const override { return !broken; }
    QCoro::Task<bool> open(const QStringList &) override
    {
        // In a coroutine the exception is kept in the task and reaches the caller on co_await;
        // get() below is a plain function and throws at the call itself.
        if (broken)
            throw std::runtime_error("the box store could not open");
        co_return true;
    }
    bool isBoxOpen(const QString &) const override { return !broken; }
    std::optional<QJsonValue> get(const QString &box, const QString &key) const override
    {
        if (broken)
            throw std::runtime_error("the box store is closed");
        // value() gives an empty box for an unknown name, so a missing box and a missing key both
        // read as nullopt, and reading adds no box.
        if (!boxes.value(box).contains(key))
            return std::nullopt;
        return boxes.value(box).value(key);
    }
    QCoro::Task<bool> put(const QString &box, const QString &key, const QJsonValue &value) override
    {
        if (broken)
            throw std::runtime_error("the box store is closed");
        // operator[] creates the box on the first write, so put() doesn't depend on open() having
        // been called.
        boxes[box].insert(key, value);
        co_return true;
    }
    QCoro::Task<bool> remove(const QString &, const QString &) override { co_return true; }
    QCoro::Task<bool> clear(const QString &) override { co_return true; }
};

// An account action's failure: its sentence and code.
struct Refusal {
    QString message;
    QString code;
    // Lets EXPECT_EQ compare an optional Refusal directly with the expected one; an empty optional
    // equals no Refusal.
    bool operator==(const Refusal &) const = default;
};

// Waits for an account action and turns its AuthException into a comparable value. Other exception
// types are not caught here, so a Firebase error that the repository let through untranslated
// would not count as a refusal.
template <typename T> std::optional<Refusal> refusalOf(QCoro::Task<T> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const AuthException &error) {
        return Refusal {error.message(), error.code()};
    }
    // The action went through. Its result is dropped, which lets the helper take tasks of any
    // type, void included.
    return std::nullopt;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Refusal; it makes failed comparisons readable.
std::ostream &operator<<(std::ostream &out, const Refusal &refusal)
{
    return out << refusal.message.toStdString() << " (" << refusal.code.toStdString() << ")";
}

// The token ties the fakes together: an account is registered under this credential, and a Google
// flow that yields the same token signs in to it.
AuthCredential googleCredential(const QString &token)
{
    return AuthCredential {QStringLiteral("google.com"), token, {}, {}};
}

// GoogleTest builds a new fixture for each test, so accounts, documents and counters start empty.
class Accounts : public ::testing::Test {
protected:
    // Registers the account with the authentication service only. No document is written, so the
    // first sign-in through the repository is the one that has to create it.
    FirebaseUser addGoogleUser(const QString &token, const QString &email, const QString &name = {})
    {
        FirebaseUser user;
        user.email = email;
        user.displayName = name;
        // An account without an address can't have a verified one; the tests that add a missing
        // e-mail start from that state.
        user.emailVerified = !email.isEmpty();
        user.providerData = {FirebaseUserInfo {QStringLiteral("google.com"), token, email, name, {}}};
        return auth.addCredentialUser(googleCredential(token), user);
    }

    UserModel signUp()
    {
        return test::waitFor(repo.createUserWithEmailAndPassword(
            QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-1"), QStringLiteral("Asha Gurung")));
    }

    // Uses the same address and password as signUp(), so it succeeds only once an account has been
    // made with them.
    UserModel signIn()
    {
        return test::waitFor(
            repo.signInWithEmailAndPassword(QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-1")));
    }

    QVariantMap document(const QString &uid) const
    {
        // A missing document reads as an empty map, so value() on it gives an invalid QVariant
        // instead of stopping the test.
        return firestore.document(QStringLiteral("users/") + uid).value_or(QVariantMap());
    }

    test::LogCapture log;
    // Order matters from here on: members are built top to bottom and each takes the ones above
    // it, with the repository last and therefore destroyed first.
    test::FakeClock clock; // 2025-01-05 04:00 UTC: 2025-01-04 23:00 in the tests' New York
    FakeFirebaseAuth auth {clock};
    FakeFirestore firestore {clock};
    MemoryBoxStore box;
    UserRepository users {firestore, box, clock};
    // Shared with the repository, so tokens and errors queued here by a test are the ones its next
    // Google sign-in receives.
    std::shared_ptr<FakeGoogleSignInFlow> google = std::make_shared<FakeGoogleSignInFlow>();
    AuthRepository repo {auth, users, firestore, clock, google};
};

// The day of the last login is the local one. The clock starts at 23:00 on January 4 in New York;
// two hours later it is 01:00 on January 5 there, while the UTC date has been January 5 all along.
// A comparison of UTC dates would miss the second write.
TEST_F(Accounts, SignUp_WritesTheWholeDocument_AndSignInRecordsTheLocalDayOnce)
{
    const UserModel created = signUp();
    EXPECT_EQ(created.fullName, QStringLiteral("Asha Gurung"));
    EXPECT_EQ(created.createdAt, clock.now());
    EXPECT_EQ(created.lastLoginAt, clock.now());
    EXPECT_EQ(auth.account(created.uid)->displayName, QStringLiteral("Asha Gurung"));
    // Signing up sends no verification e-mail by itself; that takes a separate call to
    // sendEmailVerification().
    EXPECT_TRUE(auth.verificationEmails().isEmpty());
    const QVariantMap stored = document(created.uid);
    // The count shows that fields without a value are stored too. The loop below can't show it,
    // since an absent key would read as null as well.
    EXPECT_EQ(stored.keys().size(), 10);
    for (const char *key : {"phoneNumber", "userLevel", "updatedAt", "photoUrl"})
        EXPECT_TRUE(stored.value(QString::fromLatin1(key)).isNull()) << key;

    // Counted after sign-up so that only the sign-ins are measured. Signing up leaves no mark for
    // the day, so the first sign-in still writes.
    const int updates = firestore.count(Op::Update);
    signIn();
    EXPECT_EQ(firestore.count(Op::Update), updates + 1);
    EXPECT_EQ(box.boxes.value(QStringLiteral("cache_metadata")).value(QStringLiteral("last_login_date")),
        QJsonValue(QStringLiteral("2025-01-04")));
    signIn(); // the same local day: no write
    EXPECT_EQ(firestore.count(Op::Update), updates + 1);
    clock.advance(2h); // past local midnight
    const UserModel later = signIn();
    EXPECT_EQ(firestore.count(Op::Update), updates + 2);
    EXPECT_EQ(later.lastLoginAt, clock.now());
    EXPECT_FALSE(stored.contains(QStringLiteral("userLevelUpdatedAt")));
}

// A returning user's session can come back from the keyring after the splash
// asks for the user: the load waits for it rather than finding nobody (and
// sending a signed-in user to the sign-in page).
TEST_F(Accounts, CurrentUser_WaitsForTheSessionOfAnEarlierRunStillBeingRestored)
{
    const UserModel created = signUp();
    for (const bool sessionKept : {true, false}) {
        // Ends the session of the round before, so that a user found below can only come from the
        // restore.
        test::waitFor(auth.signOut());
        auth.holdSessionRestore();
        // The outer optional tells whether the load has finished, the inner one whether it found a
        // user; a single optional couldn't tell "still waiting" from "nobody".
        std::optional<std::optional<UserModel>> loaded;
        // The repository and the result are parameters, not captures: the lambda is a temporary
        // that is gone after this statement, while its coroutine is still suspended and would be
        // left with dangling captures.
        auto load = [](AuthRepository &repository, std::optional<std::optional<UserModel>> &out) -> QCoro::Task<> {
            out = co_await repository.getCurrentUser();
        }(repo, loaded);
        // Gives the load its chance to finish too early before the next line checks that it
        // hasn't.
        test::settle();
        EXPECT_FALSE(loaded) << sessionKept;
        // An empty uid ends the restore without a session. The waiting load must finish in that
        // case too, with nobody, or the splash would never go on.
        auth.finishSessionRestore(sessionKept ? created.uid : QString());
        test::waitOrFail([&] { return loaded.has_value(); });
        if (sessionKept) {
            ASSERT_TRUE(*loaded);
            EXPECT_EQ((*loaded)->uid, created.uid);
        } else {
            EXPECT_EQ(*loaded, std::nullopt);
        }
    }
}

TEST_F(Accounts, EmailSignIn_CreatesTheDocumentThatSignUpFailedToWrite)
{
    // The account itself is created and only its document is lost, which leaves an account that
    // can sign in but has no document.
    firestore.failNext(Op::Set, QStringLiteral("unavailable"));
    EXPECT_EQ(refusalOf(repo.createUserWithEmailAndPassword(
                  QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-1"), QStringLiteral("Asha Gurung"))),
        (Refusal {QStringLiteral("An unexpected error occurred during account creation"), {}}));
    ASSERT_TRUE(test::waitFor(repo.getCurrentUser()) == std::nullopt); // loading never creates it

    // The name isn't passed in here, so the one typed at sign-up has to survive the failed write
    // and reach the new document from there.
    const UserModel user = signIn();
    EXPECT_EQ(user.fullName, QStringLiteral("Asha Gurung"));
    EXPECT_EQ(user.email, QStringLiteral("asha@example.com"));
    EXPECT_EQ(document(user.uid).value(QStringLiteral("fullName")), QStringLiteral("Asha Gurung"));
}

// The marker only saves writes. If it can't be read, the login is recorded as though none had been
// that day, and if it can't be saved, a warning is logged.
TEST_F(Accounts, LastLogin_AStoreThatCannotBeReadOrWrittenNeverBlocksSignIn)
{
    const UserModel created = signUp();
    box.broken = true;
    // Moves the time past that of sign-up, so the lastLoginAt below can only come from this
    // sign-in.
    clock.advance(1min);
    const UserModel user = signIn();
    EXPECT_EQ(user.uid, created.uid);
    EXPECT_EQ(user.lastLoginAt, clock.now()); // written all the same
    EXPECT_FALSE(log.warnings.filter(QStringLiteral("last login marker")).isEmpty());
}

TEST_F(Accounts, EmailFailures_ReadAsTheirSentences)
{
    signUp();
    test::waitFor(repo.signOut());
    struct Case {
        const char *name;
        std::function<void()> arrange;
        QString password;
        Refusal expected;
    };
    // Service errors keep their code beside the sentence. A document store failure is no sign-in
    // problem the user can act on, so it gets a general sentence and an empty code.
    const QList<Case> cases {
        {"wrong password", [] {}, QStringLiteral("wrong"),
            {QStringLiteral("The email or password is incorrect."), QStringLiteral("invalid-credential")}},
        {"disabled", [&] { auth.failNext(QStringLiteral("user-disabled")); }, QStringLiteral("secret-pass-1"),
            {QStringLiteral("This account has been disabled. Please contact support."),
                QStringLiteral("user-disabled")}},
        {"offline", [&] { auth.failNext(QStringLiteral("network-request-failed")); }, QStringLiteral("secret-pass-1"),
            {QStringLiteral("Please check your internet connection and try again."),
                QStringLiteral("network-request-failed")}},
        {"store down", [&] { firestore.failNext(Op::Get, QStringLiteral("unavailable")); },
            QStringLiteral("secret-pass-1"), {QStringLiteral("An unexpected error occurred during sign in"), {}}},
    };
    for (const Case &c : cases) {
        // A failure set with failNext waits for the next matching call, so it is arranged right
        // before its own attempt and not while the table is built.
        c.arrange();
        EXPECT_EQ(
            refusalOf(repo.signInWithEmailAndPassword(QStringLiteral("asha@example.com"), c.password)), c.expected)
            << c.name;
    }
    EXPECT_EQ(refusalOf(repo.createUserWithEmailAndPassword(
                  QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-2"), QStringLiteral("Other"))),
        (Refusal {QStringLiteral("This email is already registered. Please log in instead."),
            QStringLiteral("email-already-in-use")}));
}

// Documents belong to a uid, not to an address. A stored document with the same e-mail stays
// untouched, and the new user gets one under their own uid.
TEST_F(Accounts, Google_FirstSignInMakesItsOwnDocument_NeverLoadingAnotherThatHoldsTheAddress)
{
    firestore.putDocument(QStringLiteral("users/other"),
        {{QStringLiteral("uid"), QStringLiteral("other")}, {QStringLiteral("email"), QStringLiteral("ram@example.com")},
            {QStringLiteral("fullName"), QStringLiteral("Someone Else")}});
    const FirebaseUser account = addGoogleUser(QStringLiteral("tok-ram"), QStringLiteral("ram@example.com"));
    google->queueTokens({QStringLiteral("tok-ram"), {}});

    const UserModel user = test::waitFor(repo.signInWithGoogle());
    EXPECT_EQ(user.uid, account.uid);
    EXPECT_EQ(user.fullName, QStringLiteral("User")); // no name from the provider
    EXPECT_EQ(user.email, QStringLiteral("ram@example.com"));
    EXPECT_EQ(firestore.count(Op::Query), 0); // nobody else's document is looked for
    EXPECT_EQ(document(QStringLiteral("other")).value(QStringLiteral("fullName")), QStringLiteral("Someone Else"));
    EXPECT_EQ(google->requestedScopes().value(0), (QStringList {QStringLiteral("email"), QStringLiteral("profile")}));
    ASSERT_TRUE(test::waitFor(repo.getCurrentUser()).has_value());

    // The service's own refusal of an address in use reaches the user as its sentence.
    test::waitFor(repo.signOut());
    google->queueTokens({QStringLiteral("tok-ram"), {}});
    auth.failNext(QStringLiteral("account-exists-with-different-credential"));
    // Taken just before the attempt, so that the comparison below shows a refused sign-in writing
    // nothing at all.
    const int writes = int(firestore.writes().size());
    EXPECT_EQ(refusalOf(repo.signInWithGoogle()),
        (Refusal {
            QStringLiteral("An account already exists with this email. Please sign in using the original method."),
            QStringLiteral("account-exists-with-different-credential")}));
    EXPECT_EQ(int(firestore.writes().size()), writes);
    // The count covers the whole test: one, across a successful sign-in, an explicit sign-out and
    // a refused sign-in.
    EXPECT_EQ(google->signOuts(), 1);
}

TEST_F(Accounts, Google_FlowOutcomes_ReadAsTheirSentences)
{
    struct Case {
        const char *name;
        std::function<void()> arrange;
        Refusal expected;
    };
    // The sentence and the code may come from different places: "sign_in_failed" stays the code
    // while the message "network down" selects the connection sentence. A flow that ends without
    // tokens has a code of its own.
    const QList<Case> cases {
        {"cancelled", [&] { google->queueCancel(); },
            {QStringLiteral("Sign in was cancelled."), QStringLiteral("cancelled")}},
        {"no tokens", [&] { google->queueTokens({}); },
            {QStringLiteral("Google did not return a valid sign-in token."), QStringLiteral("missing-google-token")}},
        {"flow failed over the network",
            [&] {
                google->queueError(
                    GoogleSignInException(QStringLiteral("sign_in_failed"), QStringLiteral("network down")));
            },
            {QStringLiteral("Please check your internet connection and try again."), QStringLiteral("sign_in_failed")}},
        {"client misconfigured",
            [&] { google->queueError(GoogleSignInException(QStringLiteral("invalid_client"), QStringLiteral("bad"))); },
            {QStringLiteral("Google sign in is not configured correctly for this app."),
                QStringLiteral("invalid_client")}},
        {"token refused",
            [&] {
                // No account was registered under this token, so the flow succeeds and the
                // authentication service is the one to refuse it.
                google->queueTokens({QStringLiteral("unknown"), {}});
            },
            {QStringLiteral("The email or password is incorrect."), QStringLiteral("invalid-credential")}},
        {"store down",
            [&] {
                // The account has to exist so that authentication passes and the failure falls on
                // reading the document.
                addGoogleUser(QStringLiteral("tok-sita"), QStringLiteral("sita@example.com"), QStringLiteral("Sita"));
                google->queueTokens({QStringLiteral("tok-sita"), {}});
                firestore.failNext(Op::Get, QStringLiteral("unavailable"));
            },
            {QStringLiteral("An unexpected error occurred during Google sign in"), {}}},
    };
    for (const Case &c : cases) {
        c.arrange();
        EXPECT_EQ(refusalOf(repo.signInWithGoogle()), c.expected) << c.name;
    }
    // The fixture gives the repository a Google flow but no Apple one, so the call is refused as
    // not available on this device, without a code.
    EXPECT_EQ(refusalOf(repo.signInWithApple()),
        (Refusal {QStringLiteral("Apple sign in is not available on this device."), {}}));
}

// On sign-in the account wins over an older document: the empty address and the false verification
// flag are replaced by the account's values.
TEST_F(Accounts, ReturningGoogleUser_TheDocumentFollowsTheAccount)
{
    const FirebaseUser account
        = addGoogleUser(QStringLiteral("tok-sita"), QStringLiteral("sita@example.com"), QStringLiteral("Sita Rai"));
    firestore.putDocument(QStringLiteral("users/") + account.uid,
        {{QStringLiteral("email"), QString()}, {QStringLiteral("fullName"), QStringLiteral("Sita Rai")},
            {QStringLiteral("isEmailVerified"), false}});
    google->queueTokens({QStringLiteral("tok-sita"), {}});
    const UserModel user = test::waitFor(repo.signInWithGoogle());
    EXPECT_EQ(user.uid, account.uid); // the document id stands in for the missing "uid"
    EXPECT_EQ(user.email, QStringLiteral("sita@example.com"));
    EXPECT_TRUE(user.isEmailVerified);
    EXPECT_EQ(document(account.uid).value(QStringLiteral("email")), QStringLiteral("sita@example.com"));
}

// A typed address is not trusted until its owner opens the link. Until then the returned user and
// the document keep an empty e-mail, and the address lives only in the action code, with its
// blanks trimmed.
TEST_F(Accounts, CaptureMissingEmail_WritesTheAddressOnlyOnceItIsVerified)
{
    const FirebaseUser account = addGoogleUser(QStringLiteral("tok-hari"), {}, QStringLiteral("Hari"));
    google->queueTokens({QStringLiteral("tok-hari"), {}});
    test::waitFor(repo.signInWithGoogle());

    const UserModel returned = test::waitFor(repo.captureMissingEmail(QStringLiteral("  hari@example.com ")));
    EXPECT_EQ(returned.email, QString());
    EXPECT_EQ(document(account.uid).value(QStringLiteral("email")), QString());
    ASSERT_FALSE(auth.actionCodes().isEmpty());
    const FakeFirebaseAuth::ActionCode link = auth.actionCodes().last();
    EXPECT_EQ(link.requestType, QStringLiteral("VERIFY_AND_CHANGE_EMAIL"));
    EXPECT_EQ(link.newEmail, QStringLiteral("hari@example.com"));

    // Stands for the user opening the link: the account takes the new address, and after the next
    // load the document has it too.
    test::waitFor(repo.applyEmailVerificationCode(link.code));
    const auto loaded = test::waitFor(repo.getCurrentUser());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->email, QStringLiteral("hari@example.com"));
    EXPECT_EQ(document(account.uid).value(QStringLiteral("email")), QStringLiteral("hari@example.com"));
}

// The checks have an order. A blank address is refused first, even with nobody signed in; then the
// missing session; then an address in use.
TEST_F(Accounts, CaptureMissingEmail_RefusesInItsOrder_AndFindsNoOneByAddress)
{
    auth.addUser(QStringLiteral("taken@example.com"), QStringLiteral("secret-pass-9"));
    EXPECT_EQ(refusalOf(repo.captureMissingEmail(QStringLiteral("   "))),
        (Refusal {QStringLiteral("Please enter your email address."), QStringLiteral("missing-email")}));
    EXPECT_EQ(refusalOf(repo.captureMissingEmail(QStringLiteral("a@example.com"))),
        (Refusal {QStringLiteral("Please sign in again before adding your email."), QStringLiteral("not-signed-in")}));

    addGoogleUser(QStringLiteral("tok-hari"), {}, QStringLiteral("Hari"));
    google->queueTokens({QStringLiteral("tok-hari"), {}});
    test::waitFor(repo.signInWithGoogle());
    // The same code reads "already registered" at sign-up; here the sentence speaks of linking, so
    // it isn't the one from the shared table.
    EXPECT_EQ(refusalOf(repo.captureMissingEmail(QStringLiteral("taken@example.com"))),
        (Refusal {QStringLiteral("This email is already linked to another account."),
            QStringLiteral("email-already-in-use")}));
    // The address in use is reported by the authentication service. Looking for it among the
    // documents would have counted as a query.
    EXPECT_EQ(firestore.count(Op::Query), 0);

    test::waitFor(repo.signOut());
    // This account was created with an address, which is the one state in which nothing is
    // missing.
    signUp();
    EXPECT_EQ(refusalOf(repo.captureMissingEmail(QStringLiteral("b@example.com"))),
        (Refusal {QStringLiteral("This account already has an email address."), QStringLiteral("email-already-set")}));
}

TEST_F(Accounts, DataDeletionRequest_MergesTheRequestIntoTheDocument)
{
    const FirebaseUser account = addGoogleUser(QStringLiteral("tok-hari"), {}, QStringLiteral("Hari"));
    // Signs in past the repository, so no document is created and the request has to work on a uid
    // that has none.
    auth.signInAs(account.uid);
    test::waitFor(repo.requestDataDeletion()); // no document yet
    const QVariantMap stored = document(account.uid);
    // Compared as a set to show that the request writes these five fields and nothing else;
    // merging is what keeps the other fields of a document that already exists.
    EXPECT_EQ(QSet<QString>(stored.keyBegin(), stored.keyEnd()),
        (QSet<QString> {QStringLiteral("accountDeletionRequestedAt"), QStringLiteral("accountDeletionRequest"),
            QStringLiteral("dataDeletionRequestedAt"), QStringLiteral("dataDeletionRequest"),
            QStringLiteral("updatedAt")}));
    const QVariantMap request = stored.value(QStringLiteral("dataDeletionRequest")).toMap();
    EXPECT_EQ(request.value(QStringLiteral("email")), QString());
    EXPECT_EQ(request.value(QStringLiteral("status")), QStringLiteral("pending"));
    EXPECT_EQ(request.value(QStringLiteral("providerIds")).toStringList(), QStringList {QStringLiteral("google.com")});
    EXPECT_EQ(stored.value(QStringLiteral("updatedAt")).value<Timestamp>().toDateTime(), clock.now());

    // Fails only the next write, so the request after it, made signed out, is refused for the
    // missing session and not for the store.
    firestore.failNext(Op::Set, QStringLiteral("unavailable"));
    EXPECT_EQ(refusalOf(repo.requestDataDeletion()),
        (Refusal {QStringLiteral("Unable to submit account deletion. Please try again."), {}}));
    test::waitFor(repo.signOut());
    EXPECT_EQ(refusalOf(repo.requestDataDeletion()),
        (Refusal {
            QStringLiteral("Please sign in again before deleting your account."), QStringLiteral("not-signed-in")}));
}

TEST_F(Accounts, EmailLinks_ExpiredAndUsedCodesReadAsTheirSentences)
{
    signUp();
    test::waitFor(repo.sendEmailVerification());
    // Copied out as a string, since the code is used again after the fake's list has been asked to
    // change.
    const QString code = auth.actionCodes().last().code;
    auth.expireActionCode(code);
    EXPECT_EQ(refusalOf(repo.applyEmailVerificationCode(code)),
        (Refusal {QStringLiteral("This link has expired. Please request a new one."),
            QStringLiteral("expired-action-code")}));
    EXPECT_EQ(refusalOf(repo.verifyPasswordResetCode(QStringLiteral("nonsense"))),
        (Refusal {QStringLiteral("This link is no longer valid. Please request a new one."),
            QStringLiteral("invalid-action-code")}));
    // An unknown address gets the same sentence as a wrong password; only the code says which it
    // was.
    EXPECT_EQ(refusalOf(repo.sendPasswordResetEmail(QStringLiteral("nobody@example.com"))),
        (Refusal {QStringLiteral("The email or password is incorrect."), QStringLiteral("user-not-found")}));
}

// The links of the account e-mails come back to the application's own route,
// named for the application and its link domain.
TEST_F(Accounts, EmailLinks_CarryTheBuildsLinkSettings)
{
    const UserModel user = signUp();
    test::waitFor(repo.signOut());
    test::waitFor(repo.sendPasswordResetEmail(user.email));
    const ActionCodeSettings &sent = auth.lastActionCodeSettings();
    EXPECT_EQ(sent.continueUrl, DeploymentSettings::webSiteUrl() + QStringLiteral("/auth/action"));
    EXPECT_TRUE(sent.handleCodeInApp);
    EXPECT_EQ(sent.iosBundleId, DeploymentSettings::bundleId());
    EXPECT_EQ(sent.androidPackageName, DeploymentSettings::bundleId());
    EXPECT_TRUE(sent.androidInstallApp);
    EXPECT_TRUE(sent.androidMinimumVersion.isEmpty());
    EXPECT_EQ(sent.linkDomain, DeploymentSettings::emailLinkDomain());
    // The comparisons above would also hold with both sides empty, so the values themselves are
    // checked as well.
    EXPECT_FALSE(sent.iosBundleId.isEmpty());
    EXPECT_FALSE(sent.linkDomain.isEmpty());
}

// A refresh reports failure as false and doesn't throw, whether there is no user or the service
// fails. The request counter shows that the first case never reaches the service.
TEST_F(Accounts, TokenRefresh_WithoutAUserAsksNothing)
{
    EXPECT_FALSE(test::waitFor(repo.refreshIdToken()));
    EXPECT_EQ(auth.tokenRequests(), 0);
    signUp();
    EXPECT_TRUE(test::waitFor(repo.refreshIdToken()));
    auth.setTokenFailure(QStringLiteral("network-request-failed"));
    EXPECT_FALSE(test::waitFor(repo.refreshIdToken()));
}

TEST(AuthRepositoryText, LogValues_MaskTokensAndCodes_AndKeep500Characters)
{
    // Only the value is masked: its name stays as written, in capitals too, and the text goes on
    // after the "&", comma or blank that ends it. An empty text is logged as "null".
    const QList<std::pair<QString, QString>> cases {
        {QStringLiteral("https://x/cb?access_token=abc.def&state=9 more"),
            QStringLiteral("https://x/cb?access_token=<redacted>&state=9 more")},
        {QStringLiteral("{id_token: eyJhbGc, kind: x}"), QStringLiteral("{id_token: <redacted>, kind: x}")},
        {QStringLiteral("CODE=4/0Ab end"), QStringLiteral("CODE=<redacted> end")},
        {QStringLiteral("Authorization: Bearer ya29.a0-Ab_c~d"), QStringLiteral("Authorization: Bearer <redacted>")},
        {QString(), QStringLiteral("null")},
    };
    for (const auto &[raw, logged] : cases)
        EXPECT_EQ(AuthRepository::authLogValue(raw), logged) << raw.toStdString();
    // 600 characters become the first 500 and three dots, 503 in all.
    EXPECT_EQ(AuthRepository::authLogValue(QString(600, QLatin1Char('x'))), QString(500, QLatin1Char('x')) + "...");
}

TEST(AuthRepositoryText, Nonce_Has32CharactersOfItsAlphabet_AndHashesAsSha256)
{
    const QString nonce = AuthRepository::generateNonce();
    EXPECT_EQ(nonce.size(), 32);
    // Anchored at both ends, so one character outside the set fails the whole nonce.
    static const QRegularExpression alphabet(QStringLiteral("^[0-9A-Za-z._-]{32}$"));
    EXPECT_TRUE(alphabet.match(nonce).hasMatch());
    EXPECT_NE(AuthRepository::generateNonce(), nonce);
    // The well-known SHA-256 test value for "abc", as 64 lower-case hexadecimal digits.
    EXPECT_EQ(AuthRepository::sha256ofString(QStringLiteral("abc")),
        QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

// Four ids become two labels: the unknown "github.com" is left out and the second "password" adds
// no second "Email".
TEST(AuthRepositoryText, ProviderLabels_KnownOnesOnce_InOrder)
{
    EXPECT_EQ(AuthRepository::providerLabelsFromIds({QStringLiteral("password"), QStringLiteral("github.com"),
                  QStringLiteral("google.com"), QStringLiteral("password")}),
        (QStringList {QStringLiteral("Email"), QStringLiteral("Google")}));
}

} // namespace
} // namespace tessaron
