// The account operations of RestFirebaseAuth: profile, password, e-mail
// actions and deletion.
#include "core/base/detached.h"
#include "core/firebase/auth/accountinfo.h"
#include "core/firebase/auth/autherrors.h"
#include "core/firebase/auth/authlogging.h"
#include "core/firebase/auth/restfirebaseauth.h"

#include <QJsonArray>

namespace tessaron {

namespace {

// The body comes in by value and goes back extended, so a caller can add its own fields
// afterwards. Empty strings are left out: settings with only a continueUrl add continueUrl and
// canHandleCodeInApp, nothing else.
QJsonObject withSettings(QJsonObject body, const ActionCodeSettings &settings)
{
    const auto put = [&body](const char *key, const QString &value) {
        if (!value.isEmpty())
            body.insert(QLatin1String(key), value);
    };
    put("continueUrl", settings.continueUrl);
    put("iOSBundleId", settings.iosBundleId);
    put("androidPackageName", settings.androidPackageName);
    put("androidMinimumVersion", settings.androidMinimumVersion);
    put("linkDomain", settings.linkDomain);
    // A flag goes out only with the setting it belongs to; handleCodeInApp without a continueUrl
    // is dropped.
    if (!settings.continueUrl.isEmpty())
        body.insert(QStringLiteral("canHandleCodeInApp"), settings.handleCodeInApp);
    if (!settings.androidPackageName.isEmpty())
        body.insert(QStringLiteral("androidInstallApp"), settings.androidInstallApp);
    return body;
}

QJsonObject oobRequest(const char *requestType)
{
    return QJsonObject {{QStringLiteral("requestType"), QString::fromLatin1(requestType)}};
}

} // namespace

// Runs one operation in the signed-in user's name and retries it at most once. The first pass
// calls idTokenResult(false); if the server finds that token stale, the second passes true. A
// second stale answer is raised to the caller like any other error.
QCoro::Task<QJsonObject> RestFirebaseAuth::signedCall(QString operation, QJsonObject body)
{
    requireUser();
    // Turns null if the client is destroyed while this coroutine is suspended. Test it before
    // touching a member after a wait, m_generation included.
    QPointer<RestFirebaseAuth> self(this);
    // The session this call belongs to. A different number after a wait counts as a sign-out, so
    // one session's token or reply is not used for another.
    const quint64 generation = m_generation;
    for (int attempt = 0;; ++attempt) {
        const IdTokenResult token = co_await idTokenResult(attempt > 0);
        if (!self)
            throw authClientClosed();
        if (generation != m_generation)
            throw FirebaseAuthException(QStringLiteral("no-current-user"), QStringLiteral("The user signed out"));
        // On the retry this replaces the stale token in the same body.
        body.insert(QStringLiteral("idToken"), token.token);
        try {
            QJsonObject reply = co_await m_api.accounts(operation, body);
            if (!self)
                throw authClientClosed();
            // The server has already carried out the operation here; the caller still gets an
            // error, because the reply belongs to a session that is over.
            if (generation != m_generation)
                throw FirebaseAuthException(QStringLiteral("no-current-user"), QStringLiteral("The user signed out"));
            co_return reply;
        } catch (const FirebaseAuthException &error) {
            // The server may call a token stale before our clock does.
            if (attempt == 0 && isStaleIdToken(error.code()))
                continue;
            const bool accountGone
                = error.code() == QLatin1String("user-not-found") || error.code() == QLatin1String("user-disabled");
            // The throws inside the try block also land here, so the client may be gone or the
            // session replaced; in both cases nothing is signed out.
            if (accountGone && self && generation == m_generation) {
                qCInfo(lcAuth).noquote() << "The account is gone (" + error.code() + "); signed out";
                endSession();
                // A catch block cannot contain co_await, so saving runs detached and the caller
                // gets the error without waiting for it. It comes after endSession() so that it
                // works on the ended state.
                startDetached(persist());
            }
            throw;
        }
    }
}

QCoro::Task<FirebaseUser> RestFirebaseAuth::reload()
{
    const QJsonObject reply = co_await signedCall(QStringLiteral("lookup"), QJsonObject());
    const QJsonArray users = reply.value(QLatin1String("users")).toArray();
    // An empty list becomes a default FirebaseUser, which then has to pass the uid check below.
    const FirebaseUser user = users.isEmpty() ? FirebaseUser() : userFromAccountInfo(users.at(0).toObject());
    if (user.uid != m_user->uid) {
        throw FirebaseAuthException(QStringLiteral("internal-error"),
            QStringLiteral("The account record does not match the signed-in account"));
    }
    // An unchanged record causes neither a signal nor a save.
    if (user != *m_user) {
        m_user = user;
        Q_EMIT currentUserChanged();
        co_await persist();
    }
    // Returns the local copy, since m_user may have changed while persist() was awaited.
    co_return user;
}

QCoro::Task<> RestFirebaseAuth::updateDisplayName(QString displayName)
{
    QJsonObject body {{QStringLiteral("returnSecureToken"), false}};
    // An empty name is removed from the account as an attribute instead of being sent as an empty
    // string.
    if (displayName.isEmpty())
        body.insert(QStringLiteral("deleteAttribute"), QJsonArray {QStringLiteral("DISPLAY_NAME")});
    else
        body.insert(QStringLiteral("displayName"), displayName);
    co_await signedCall(QStringLiteral("update"), body);
    // The local name changes only after the server has accepted it; if signedCall() throws, user
    // and saved session stay as they were.
    m_user->displayName = displayName;
    Q_EMIT currentUserChanged();
    co_await persist();
}

QCoro::Task<> RestFirebaseAuth::updatePassword(QString newPassword)
{
    const QJsonObject body {{QStringLiteral("password"), newPassword}, {QStringLiteral("returnSecureToken"), true}};
    const QJsonObject reply = co_await signedCall(QStringLiteral("update"), body);
    // A new password revokes the old tokens; the reply carries new ones.
    const QString idToken = reply.value(QLatin1String("idToken")).toString();
    if (!idToken.isEmpty()) {
        // Only a string is parsed: "3600" gives 3600, while a missing value or a JSON number gives
        // 0.
        const QJsonValue expiresIn = reply.value(QLatin1String("expiresIn"));
        acceptToken(readToken(idToken, m_user->uid), expiresIn.isString() ? expiresIn.toString().toLongLong() : 0);
    }
    // Without a new refresh token in the reply the current one is kept. Both tokens are set before
    // persist() below.
    if (const QString refreshToken = reply.value(QLatin1String("refreshToken")).toString(); !refreshToken.isEmpty())
        m_refreshToken = refreshToken;
    qCInfo(lcAuth).noquote() << "Changed the password of" << m_user->uid;
    co_await persist();
}

// The server goes first: if it refuses, the session stays, except for the account-gone errors on
// which signedCall() ends it itself.
QCoro::Task<> RestFirebaseAuth::deleteUser()
{
    co_await signedCall(QStringLiteral("delete"), QJsonObject());
    // Reads the uid before endSession(), after which m_user cannot be relied on.
    qCInfo(lcAuth).noquote() << "Deleted the account" << m_user->uid;
    endSession();
    co_await persist();
}

QCoro::Task<> RestFirebaseAuth::sendEmailVerification(ActionCodeSettings settings)
{
    const QJsonObject body = withSettings(oobRequest("VERIFY_EMAIL"), settings);
    co_await signedCall(QStringLiteral("sendOobCode"), body);
}

// Leaves m_user alone, because the address changes only once the mailed code is applied; reload()
// fetches the record again.
QCoro::Task<> RestFirebaseAuth::verifyBeforeUpdateEmail(QString newEmail, ActionCodeSettings settings)
{
    QJsonObject body = withSettings(oobRequest("VERIFY_AND_CHANGE_EMAIL"), settings);
    body.insert(QStringLiteral("newEmail"), newEmail);
    co_await signedCall(QStringLiteral("sendOobCode"), body);
}

// Calls the service directly, without signedCall(), so it needs no signed-in user and sends no ID
// token.
QCoro::Task<> RestFirebaseAuth::sendPasswordResetEmail(QString email, ActionCodeSettings settings)
{
    QJsonObject body = withSettings(oobRequest("PASSWORD_RESET"), settings);
    body.insert(QStringLiteral("email"), email);
    co_await m_api.accounts(QStringLiteral("sendOobCode"), body);
}

// The code alone identifies the account. The local user is not updated, even if the code was for
// that account.
QCoro::Task<> RestFirebaseAuth::applyActionCode(QString code)
{
    const QJsonObject body {{QStringLiteral("oobCode"), code}};
    co_await m_api.accounts(QStringLiteral("update"), body);
}

QCoro::Task<QString> RestFirebaseAuth::verifyPasswordResetCode(QString code)
{
    // Without a newPassword the service only checks the code and leaves the password as it is;
    // confirmPasswordReset() uses the same operation with one.
    const QJsonObject body {{QStringLiteral("oobCode"), code}};
    const QJsonObject reply = co_await m_api.accounts(QStringLiteral("resetPassword"), body);
    const QString requestType = reply.value(QLatin1String("requestType")).toString();
    // A reply without a type is accepted; a code of another type, such as VERIFY_EMAIL, is
    // refused.
    if (!requestType.isEmpty() && requestType != QLatin1String("PASSWORD_RESET")) {
        throw FirebaseAuthException(
            QStringLiteral("invalid-action-code"), QStringLiteral("The code is not a password reset code"));
    }
    co_return reply.value(QLatin1String("email")).toString();
}

QCoro::Task<> RestFirebaseAuth::confirmPasswordReset(QString code, QString newPassword)
{
    const QJsonObject body {{QStringLiteral("oobCode"), code}, {QStringLiteral("newPassword"), newPassword}};
    co_await m_api.accounts(QStringLiteral("resetPassword"), body);
}

} // namespace tessaron
