/*
 * Checks the reading of ID tokens on a hand-built token, then the auth fake that stands in for the
 * service and takes its time from a fake clock. The tests play both sides: calls such as addUser()
 * or setCustomClaims() change accounts as the server would, and the FirebaseAuth calls act as the
 * client. What the server side changes reaches the client through a reload or a new token. The
 * fixture gives each test a fresh clock and fake, but within a test the steps build on one
 * another.
 */
#include "core/firebase/firebaseexception.h"
#include "core/firebase/idtokenresult.h"
#include "core/firebase/testing/fakefirebaseauth.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

class FakeAuthTest : public ::testing::Test {
protected:
    // The auto parameter takes tasks of any result type, and the result is dropped. An empty
    // string means that the task succeeded; an exception other than FirebaseAuthException passes
    // through and fails the test.
    QString errorCode(auto task)
    {
        try {
            test::waitFor(std::move(task));
        } catch (const FirebaseAuthException &error) {
            return error.code();
        }
        return QString();
    }

    test::FakeClock clock;
    // Has to stay below clock: members are built in the order of declaration, and this initialiser
    // uses the clock.
    FakeFirebaseAuth auth {clock};
};

} // namespace

TEST(IdTokenResult, ReadsClaimsAndTimesFromThePayload)
{
    // {"sub":"u1","admin":true,"iat":1700000000,"exp":1700003600,"firebase":{"sign_in_provider":"password"}}
    const QByteArray payload = QByteArrayLiteral(
        R"({"sub":"u1","admin":true,"iat":1700000000,"exp":1700003600,"firebase":{"sign_in_provider":"password"}})")
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    // A token is three parts joined by dots, with the claims in the middle one. The last part here
    // is no real signature, so fromToken() reads the claims without verifying them.
    const IdTokenResult result = IdTokenResult::fromToken(
        QStringLiteral("eyJhbGciOiJub25lIn0.") + QString::fromLatin1(payload) + QStringLiteral(".sig"));
    EXPECT_EQ(result.claims.value(QStringLiteral("admin")), QVariant(true));
    EXPECT_EQ(result.issuedAt, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    // iat and exp count seconds, not milliseconds. They lie 3600 apart, so mixing them up would
    // show.
    EXPECT_EQ(result.expirationTime, QDateTime::fromSecsSinceEpoch(1700003600, Qt::UTC));
    EXPECT_EQ(result.signInProvider, QStringLiteral("password"));

    // Covers empty text, one part, two parts, a middle part with characters outside the base64
    // alphabet, and one that has the right shape but holds no claims. Each must throw rather than
    // give an empty result.
    for (const char *bad : {"", "abc", "a.b", "a.!!!.c", "a.bm90IGpzb24.c"})
        EXPECT_THROW(IdTokenResult::fromToken(QString::fromLatin1(bad)), FirebaseAuthException) << bad;
}

TEST_F(FakeAuthTest, SignInAndOut_ChangeTheCurrentUserAndSignal)
{
    int changes = 0;
    // Connected before the failed attempt. The count of 2 at the end is one sign-in plus one
    // sign-out, so the wrong password raised no signal.
    QObject::connect(&auth, &FirebaseAuth::currentUserChanged, [&] { ++changes; });
    auth.addUser(QStringLiteral("ram@example.np"), QStringLiteral("secret1"), QStringLiteral("Ram"));

    EXPECT_EQ(errorCode(auth.signInWithEmailAndPassword(QStringLiteral("ram@example.np"), QStringLiteral("wrong"))),
        QStringLiteral("invalid-credential"));
    EXPECT_FALSE(auth.hasCurrentUser());
    EXPECT_EQ(test::waitFor(auth.idToken(false)), QString()) << "no user, no token";

    const FirebaseUser user
        = test::waitFor(auth.signInWithEmailAndPassword(QStringLiteral("ram@example.np"), QStringLiteral("secret1")));
    EXPECT_EQ(auth.currentUser()->uid, user.uid);
    // Exact equality holds because the time comes from the fake clock, which nothing has moved
    // since.
    EXPECT_EQ(user.lastSignInTime, clock.now());
    test::waitFor(auth.signOut());
    EXPECT_FALSE(auth.currentUser());
    EXPECT_EQ(changes, 2);

    // Signing out leaves the account in place, so its address is still taken.
    EXPECT_EQ(
        errorCode(auth.createUserWithEmailAndPassword(QStringLiteral("ram@example.np"), QStringLiteral("secret2"))),
        QStringLiteral("email-already-in-use"));
    EXPECT_EQ(errorCode(auth.reload()), QStringLiteral("no-current-user"));
    // Makes the next call fail although the address and password are right.
    auth.failNext(QStringLiteral("network-request-failed"));
    EXPECT_EQ(errorCode(auth.signInWithEmailAndPassword(QStringLiteral("ram@example.np"), QStringLiteral("secret1"))),
        QStringLiteral("network-request-failed"));
}

TEST_F(FakeAuthTest, Tokens_AreCachedUntilForcedOrExpired_AndCarryClaims)
{
    const FirebaseUser user = auth.addUser(QStringLiteral("admin@example.np"), QStringLiteral("secret1"));
    // addUser() only creates the account; signInAs() then makes it the current user without a
    // password.
    auth.signInAs(user.uid);
    const IdTokenResult first = test::waitFor(auth.idTokenResult(false));
    EXPECT_EQ(first.claims.value(QStringLiteral("sub")).toString(), user.uid);
    EXPECT_FALSE(first.claims.contains(QStringLiteral("admin")));

    // Changes the account, not the token already issued. The new claim shows once a token is made
    // after this point.
    auth.setCustomClaims(user.uid, {{QStringLiteral("admin"), true}});
    EXPECT_EQ(test::waitFor(auth.idTokenResult(false)).token, first.token) << "cached token keeps old claims";
    const IdTokenResult forced = test::waitFor(auth.idTokenResult(true));
    EXPECT_NE(forced.token, first.token);
    EXPECT_EQ(forced.claims.value(QStringLiteral("admin")), QVariant(true));

    // The clock has stood still since the forced token was made, so one second past TokenLifetime
    // puts that token just beyond its end.
    clock.advance(FakeFirebaseAuth::TokenLifetime + 1s);
    EXPECT_NE(test::waitFor(auth.idToken(false)), forced.token) << "an expired token is renewed";
    // The three are the first token, the forced one and the renewal. The unforced read after
    // setCustomClaims() made none.
    EXPECT_EQ(auth.tokensMinted(), 3);
}

TEST_F(FakeAuthTest, CredentialsAndAccountActions)
{
    const AuthCredential google {QStringLiteral("google.com"), QStringLiteral("g-id"), QStringLiteral("g-access"), {}};
    FirebaseUser profile;
    profile.email = QStringLiteral("sita@example.np");
    // Ties the credential to an account beforehand; a credential that was not registered, like the
    // apple.com one below, is refused.
    const FirebaseUser user = auth.addCredentialUser(google, profile);
    EXPECT_EQ(test::waitFor(auth.signInWithCredential(google)).uid, user.uid);
    EXPECT_EQ(test::waitFor(auth.idTokenResult(false)).signInProvider, QStringLiteral("google.com"));
    EXPECT_EQ(errorCode(auth.signInWithCredential({QStringLiteral("apple.com"), QStringLiteral("x"), {}, {}})),
        QStringLiteral("invalid-credential"));

    auth.setEmailVerified(user.uid, true);
    EXPECT_FALSE(auth.currentUser()->emailVerified) << "server changes show after reload";
    EXPECT_TRUE(test::waitFor(auth.reload()).emailVerified);
    EXPECT_TRUE(auth.currentUser()->emailVerified);

    // Unlike the change made on the server side above, a change made through the client shows on
    // the current user without a reload.
    test::waitFor(auth.updateDisplayName(QStringLiteral("Sita")));
    EXPECT_EQ(auth.currentUser()->displayName, QStringLiteral("Sita"));

    auth.addUser(QStringLiteral("hari@example.np"), QStringLiteral("secret1"));
    ActionCodeSettings settings;
    settings.continueUrl = QStringLiteral("https://tessaron.app/auth/action");
    // Sent for hari while sita is signed in: a password reset goes by the address, not by the
    // current user.
    test::waitFor(auth.sendPasswordResetEmail(QStringLiteral("hari@example.np"), settings));
    EXPECT_EQ(auth.passwordResetEmails(), QStringList {QStringLiteral("hari@example.np")});
    EXPECT_EQ(auth.lastActionCodeSettings().continueUrl, QStringLiteral("https://tessaron.app/auth/action"));
    EXPECT_EQ(errorCode(auth.sendPasswordResetEmail(QStringLiteral("nobody@example.np"), {})),
        QStringLiteral("user-not-found"));
}

TEST_F(FakeAuthTest, ActionCodes_LiveOnceAndDoWhatTheirKindSays)
{
    const FirebaseUser hari = auth.addUser(QStringLiteral("hari@example.np"), QStringLiteral("secret1"));
    test::waitFor(auth.sendPasswordResetEmail(QStringLiteral("hari@example.np"), {}));
    // The codes are read from the fake's own list. last() is the newest, so it must be fetched
    // before anything else adds a code.
    const QString reset = auth.actionCodes().last().code;
    // Verifying returns the address and does not use the code up.
    EXPECT_EQ(test::waitFor(auth.verifyPasswordResetCode(reset)), QStringLiteral("hari@example.np"));
    EXPECT_EQ(errorCode(auth.applyActionCode(reset)), QStringLiteral("invalid-action-code")) << "not appliable";
    // The refused attempts, of the wrong kind or with a password that is too short, leave the code
    // valid, so the proper reset below can still succeed.
    EXPECT_EQ(errorCode(auth.confirmPasswordReset(reset, QStringLiteral("123"))), QStringLiteral("weak-password"));
    test::waitFor(auth.confirmPasswordReset(reset, QStringLiteral("secret2")));
    EXPECT_EQ(auth.password(hari.uid), QStringLiteral("secret2"));
    EXPECT_EQ(
        errorCode(auth.confirmPasswordReset(reset, QStringLiteral("secret3"))), QStringLiteral("invalid-action-code"))
        << "used once";

    // sendEmailVerification() takes no address; it acts on the current user, hence the sign-in
    // first.
    auth.signInAs(hari.uid);
    test::waitFor(auth.sendEmailVerification({}));
    const QString verify = auth.actionCodes().last().code;
    // An expired code is told apart from an unknown or used one by its error. It stays expired, so
    // a new one is sent for the successful try.
    auth.expireActionCode(verify);
    EXPECT_EQ(errorCode(auth.applyActionCode(verify)), QStringLiteral("expired-action-code"));
    test::waitFor(auth.sendEmailVerification({}));
    test::waitFor(auth.applyActionCode(auth.actionCodes().last().code));
    EXPECT_TRUE(test::waitFor(auth.reload()).emailVerified);

    // Changing the address leaves the old one a way back.
    test::waitFor(auth.verifyBeforeUpdateEmail(QStringLiteral("hari.k@example.np"), {}));
    test::waitFor(auth.applyActionCode(auth.actionCodes().last().code));
    EXPECT_EQ(test::waitFor(auth.reload()).email, QStringLiteral("hari.k@example.np"));
    // A copy, so it stays valid whatever applying the code does to the list.
    const FakeFirebaseAuth::ActionCode recover = auth.actionCodes().last();
    EXPECT_EQ(recover.requestType, QStringLiteral("RECOVER_EMAIL"));
    EXPECT_EQ(recover.email, QStringLiteral("hari@example.np"));
    test::waitFor(auth.applyActionCode(recover.code));
    EXPECT_EQ(test::waitFor(auth.reload()).email, QStringLiteral("hari@example.np"));
}

TEST_F(FakeAuthTest, PasswordChangeAndDeletion_ActOnTheSignedInAccount)
{
    const FirebaseUser user = auth.addUser(QStringLiteral("gita@example.np"), QStringLiteral("secret1"));
    // Creating the account signs nobody in, so there is no user yet whose password could change.
    EXPECT_EQ(errorCode(auth.updatePassword(QStringLiteral("secret2"))), QStringLiteral("no-current-user"));
    auth.signInAs(user.uid);

    // The failure is used up by one call: the same change goes through on the second try.
    auth.failNext(QStringLiteral("requires-recent-login"));
    EXPECT_EQ(errorCode(auth.updatePassword(QStringLiteral("secret2"))), QStringLiteral("requires-recent-login"));
    test::waitFor(auth.updatePassword(QStringLiteral("secret2")));
    EXPECT_EQ(auth.password(user.uid), QStringLiteral("secret2"));

    int changes = 0;
    // Connected after signInAs(), so the count covers the deletion alone.
    QObject::connect(&auth, &FirebaseAuth::currentUserChanged, [&] { ++changes; });
    test::waitFor(auth.deleteUser());
    EXPECT_FALSE(auth.hasCurrentUser());
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(auth.account(user.uid));
    // A deleted account gives the same code as a wrong password, so a caller cannot tell the two
    // apart from it.
    EXPECT_EQ(errorCode(auth.signInWithEmailAndPassword(QStringLiteral("gita@example.np"), QStringLiteral("secret2"))),
        QStringLiteral("invalid-credential"));
}
