#include "authtestsupport.h"

#include "asynctesting.h"
#include "qtprinters.h"

#include <QSignalSpy>

using namespace tessaron;
using namespace tessaron::authtest;

namespace {

using AccountActionsTest = AuthTest;

ActionCodeSettings linkSettings()
{
    ActionCodeSettings settings;
    settings.continueUrl = QStringLiteral("https://tessaron.app/auth/action");
    settings.handleCodeInApp = true;
    settings.iosBundleId = QStringLiteral("app.tessaron");
    settings.androidPackageName = QStringLiteral("app.tessaron");
    settings.androidInstallApp = true;
    settings.linkDomain = QStringLiteral("links.tessaron.app");
    return settings;
}

QJsonObject linkFields()
{
    return QJsonObject {
        {QStringLiteral("continueUrl"), QStringLiteral("https://tessaron.app/auth/action")},
        {QStringLiteral("canHandleCodeInApp"), true},
        {QStringLiteral("iOSBundleId"), QStringLiteral("app.tessaron")},
        {QStringLiteral("androidPackageName"), QStringLiteral("app.tessaron")},
        {QStringLiteral("androidInstallApp"), true},
        {QStringLiteral("linkDomain"), QStringLiteral("links.tessaron.app")},
    };
}

QJsonObject merged(QJsonObject base, const QJsonObject &more)
{
    for (auto it = more.begin(); it != more.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

} // namespace

TEST_F(AccountActionsTest, EmailActionRequests_CarryTheirTypeTargetAndLinkSettings)
{
    signIn();
    const QString token = test::waitFor(auth->idToken(false));
    server.setFallback(test::ScriptedResponse::json(200, R"({"email":"sita@example.np"})"));

    test::waitFor(auth->sendPasswordResetEmail(QStringLiteral("sita@example.np"), linkSettings()));
    test::waitFor(auth->sendEmailVerification(linkSettings()));
    test::waitFor(auth->verifyBeforeUpdateEmail(QStringLiteral("new@example.np"), linkSettings()));
    test::waitFor(auth->sendPasswordResetEmail(QStringLiteral("bare@example.np"), ActionCodeSettings()));

    const QList<test::RecordedRequest> &requests = server.requests();
    ASSERT_EQ(requests.size(), 6);
    for (int i = 2; i < 6; ++i)
        EXPECT_EQ(requests[i].path(), accountsPath("sendOobCode"));
    EXPECT_EQ(bodyOf(requests[2]),
        merged(linkFields(),
            {{QStringLiteral("requestType"), QStringLiteral("PASSWORD_RESET")},
                {QStringLiteral("email"), QStringLiteral("sita@example.np")}}));
    EXPECT_EQ(bodyOf(requests[3]),
        merged(linkFields(),
            {{QStringLiteral("requestType"), QStringLiteral("VERIFY_EMAIL")}, {QStringLiteral("idToken"), token}}));
    EXPECT_EQ(bodyOf(requests[4]),
        merged(linkFields(),
            {{QStringLiteral("requestType"), QStringLiteral("VERIFY_AND_CHANGE_EMAIL")},
                {QStringLiteral("newEmail"), QStringLiteral("new@example.np")}, {QStringLiteral("idToken"), token}}));
    EXPECT_EQ(bodyOf(requests[5]),
        QJsonObject({{QStringLiteral("requestType"), QStringLiteral("PASSWORD_RESET")},
            {QStringLiteral("email"), QStringLiteral("bare@example.np")}}));
}

TEST_F(AccountActionsTest, ActionCodes_AreAppliedCheckedAndConfirmed)
{
    server.enqueue(accountsPath("update"), test::ScriptedResponse::json(200, R"({"email":"sita@example.np"})"));
    server.enqueue(accountsPath("resetPassword"),
        test::ScriptedResponse::json(200, R"({"email":"sita@example.np","requestType":"PASSWORD_RESET"})"));
    server.enqueue(accountsPath("resetPassword"),
        test::ScriptedResponse::json(200, R"({"email":"sita@example.np","requestType":"VERIFY_EMAIL"})"));
    server.enqueue(accountsPath("resetPassword"), serverError("EXPIRED_OOB_CODE"));

    test::waitFor(auth->applyActionCode(QStringLiteral("oob-verify")));
    EXPECT_EQ(
        test::waitFor(auth->verifyPasswordResetCode(QStringLiteral("oob-reset"))), QStringLiteral("sita@example.np"));
    // A code of another kind is no reset code.
    EXPECT_EQ(
        errorCode(auth->verifyPasswordResetCode(QStringLiteral("oob-verify"))), QStringLiteral("invalid-action-code"));
    EXPECT_EQ(errorCode(auth->confirmPasswordReset(QStringLiteral("oob-old"), QStringLiteral("new-pass-1"))),
        QStringLiteral("expired-action-code"));

    const QList<test::RecordedRequest> &requests = server.requests();
    ASSERT_EQ(requests.size(), 4);
    EXPECT_EQ(bodyOf(requests[0]), QJsonObject({{QStringLiteral("oobCode"), QStringLiteral("oob-verify")}}));
    EXPECT_EQ(bodyOf(requests[1]), QJsonObject({{QStringLiteral("oobCode"), QStringLiteral("oob-reset")}}));
    EXPECT_EQ(bodyOf(requests[3]),
        QJsonObject({{QStringLiteral("oobCode"), QStringLiteral("oob-old")},
            {QStringLiteral("newPassword"), QStringLiteral("new-pass-1")}}));
}

TEST_F(AccountActionsTest, Reload_SignalsOnlyWhenTheAccountChanged)
{
    scriptSignIn(QStringLiteral("uid-sita"), QStringLiteral("sita@example.np"), idToken(QStringLiteral("uid-sita")),
        QStringLiteral("refresh-1"));
    scriptLookup(accountRecord(QStringLiteral("uid-sita"), QStringLiteral("sita@example.np")));
    scriptLookup(accountRecord(QStringLiteral("uid-sita"), QStringLiteral("sita@example.np"), true));
    test::waitFor(auth->signInWithEmailAndPassword(QStringLiteral("sita@example.np"), QStringLiteral("pass-123456")));
    QSignalSpy changes(auth.get(), &FirebaseAuth::currentUserChanged);

    EXPECT_FALSE(test::waitFor(auth->reload()).emailVerified);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(test::waitFor(auth->reload()).emailVerified);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(auth->currentUser()->emailVerified);
    EXPECT_TRUE(
        store->values().value(QStringLiteral("auth_session")).contains(QStringLiteral("\"emailVerified\":true")));
}

TEST_F(AccountActionsTest, AccountDeletedOnTheServer_SignsOutOnTheNextSignedCall)
{
    scriptSignIn(QStringLiteral("uid-sita"), QStringLiteral("sita@example.np"), idToken(QStringLiteral("uid-sita")),
        QStringLiteral("refresh-1"));
    server.enqueue(accountsPath("lookup"), serverError("USER_NOT_FOUND"));
    test::waitFor(auth->signInWithEmailAndPassword(QStringLiteral("sita@example.np"), QStringLiteral("pass-123456")));

    EXPECT_EQ(errorCode(auth->reload()), QStringLiteral("user-not-found"));
    EXPECT_FALSE(auth->hasCurrentUser());
    EXPECT_TRUE(test::waitUntil([&] { return store->values().isEmpty(); }));
}

TEST_F(AccountActionsTest, AccountDisabledOnTheServer_SignsOutOnTheNextSignedCall)
{
    signIn();
    server.enqueue(accountsPath("sendOobCode"), serverError("USER_DISABLED"));

    EXPECT_EQ(errorCode(auth->sendEmailVerification(ActionCodeSettings())), QStringLiteral("user-disabled"));
    EXPECT_FALSE(auth->hasCurrentUser());
}

TEST_F(AccountActionsTest, UpdateDisplayName_SetsOrClearsTheName)
{
    signIn();
    QSignalSpy changes(auth.get(), &FirebaseAuth::currentUserChanged);
    server.setFallback(test::ScriptedResponse::json(200, R"({"localId":"uid-sita"})"));

    test::waitFor(auth->updateDisplayName(QStringLiteral("Sita K.")));
    EXPECT_EQ(auth->currentUser()->displayName, QStringLiteral("Sita K."));
    EXPECT_EQ(
        bodyOf(server.requests().last()).value(QStringLiteral("displayName")).toString(), QStringLiteral("Sita K."));

    test::waitFor(auth->updateDisplayName(QString()));
    EXPECT_EQ(auth->currentUser()->displayName, QString());
    EXPECT_EQ(bodyOf(server.requests().last()).value(QStringLiteral("deleteAttribute")).toArray(),
        QJsonArray({QStringLiteral("DISPLAY_NAME")}));
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(AccountActionsTest, UpdatePassword_TakesTheNewTokens_OrNeedsARecentSignIn)
{
    signIn();
    const QString session = store->values().value(QStringLiteral("auth_session"));
    server.enqueue(accountsPath("update"), serverError("CREDENTIAL_TOO_OLD_LOGIN_AGAIN"));
    const QString newToken = idToken(QStringLiteral("uid-sita"), {{QStringLiteral("n"), 2}});
    server.enqueue(accountsPath("update"),
        test::ScriptedResponse::json(200,
            json({{QStringLiteral("localId"), QStringLiteral("uid-sita")}, {QStringLiteral("idToken"), newToken},
                {QStringLiteral("refreshToken"), QStringLiteral("refresh-after-change")},
                {QStringLiteral("expiresIn"), QStringLiteral("3600")}})));

    EXPECT_EQ(errorCode(auth->updatePassword(QStringLiteral("new-pass-1"))), QStringLiteral("requires-recent-login"));
    EXPECT_TRUE(auth->hasCurrentUser());
    EXPECT_EQ(store->values().value(QStringLiteral("auth_session")), session);

    test::waitFor(auth->updatePassword(QStringLiteral("new-pass-2")));
    const QJsonObject body = bodyOf(server.requests().last());
    EXPECT_EQ(body.value(QStringLiteral("password")).toString(), QStringLiteral("new-pass-2"));
    EXPECT_TRUE(body.value(QStringLiteral("returnSecureToken")).toBool());
    EXPECT_EQ(test::waitFor(auth->idToken(false)), newToken);
    EXPECT_TRUE(store->values().value(QStringLiteral("auth_session")).contains(QStringLiteral("refresh-after-change")));
}

TEST_F(AccountActionsTest, DeleteUser_DeletesTheAccountAndSignsOut)
{
    signIn();
    const QString token = test::waitFor(auth->idToken(false));
    QSignalSpy changes(auth.get(), &FirebaseAuth::currentUserChanged);
    server.enqueue(accountsPath("delete"), test::ScriptedResponse::json(200, "{}"));

    test::waitFor(auth->deleteUser());

    EXPECT_EQ(bodyOf(server.requests().last()), QJsonObject({{QStringLiteral("idToken"), token}}));
    EXPECT_FALSE(auth->hasCurrentUser());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(store->values().isEmpty());
    // Nobody is signed in any more to act for.
    EXPECT_EQ(errorCode(auth->deleteUser()), QStringLiteral("no-current-user"));
}
