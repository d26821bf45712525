#include "core/firebase/testing/fakefirebaseauth.h"

#include "core/base/clock.h"
#include "core/firebase/firebaseexception.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <qcorosignal.h>

#include <algorithm>

namespace tessaron {

namespace {

QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QString credentialKey(const AuthCredential &credential)
{
    return credential.providerId + QLatin1Char('|')
        + (credential.idToken.isEmpty() ? credential.accessToken : credential.idToken);
}

} // namespace

FakeFirebaseAuth::FakeFirebaseAuth(Clock &clock, QObject *parent) : FirebaseAuth(parent), m_clock(clock) { }

QString FakeFirebaseAuth::newUid()
{
    return QStringLiteral("uid-%1").arg(m_nextUid++);
}

FirebaseUser FakeFirebaseAuth::addUser(
    const QString &email, const QString &password, const QString &displayName, bool emailVerified)
{
    Account account;
    account.user.uid = newUid();
    account.user.email = email;
    account.user.displayName = displayName;
    account.user.emailVerified = emailVerified;
    account.user.creationTime = m_clock.now();
    account.user.providerData = {FirebaseUserInfo {QStringLiteral("password"), email, email, displayName, {}}};
    account.password = password;
    account.signInProvider = QStringLiteral("password");
    m_accounts.insert(account.user.uid, account);
    return account.user;
}

FirebaseUser FakeFirebaseAuth::addCredentialUser(const AuthCredential &credential, FirebaseUser user)
{
    if (user.uid.isEmpty())
        user.uid = newUid();
    if (!user.creationTime.isValid())
        user.creationTime = m_clock.now();
    Account account;
    account.user = user;
    account.signInProvider = credential.providerId;
    m_accounts.insert(user.uid, account);
    m_credentials.insert(credentialKey(credential), user.uid);
    return user;
}

void FakeFirebaseAuth::setCustomClaims(const QString &uid, const QVariantMap &claims)
{
    if (m_accounts.contains(uid))
        m_accounts[uid].claims = claims;
}

void FakeFirebaseAuth::setEmailVerified(const QString &uid, bool verified)
{
    if (m_accounts.contains(uid))
        m_accounts[uid].user.emailVerified = verified;
}

void FakeFirebaseAuth::signInAs(const QString &uid)
{
    if (m_accounts.contains(uid))
        signIn(m_accounts[uid], m_accounts[uid].signInProvider);
}

void FakeFirebaseAuth::holdSessionRestore()
{
    m_restoring = true;
}

void FakeFirebaseAuth::finishSessionRestore(const QString &uid)
{
    if (!uid.isEmpty())
        signInAs(uid);
    m_restoring = false;
    Q_EMIT sessionRestoreFinished();
}

QCoro::Task<> FakeFirebaseAuth::waitForRestoredSession()
{
    if (m_restoring)
        co_await qCoro(this, &FakeFirebaseAuth::sessionRestoreFinished);
}

void FakeFirebaseAuth::failNext(const QString &code, const QString &message)
{
    m_nextFailure = std::make_pair(code, message.isEmpty() ? QStringLiteral("Injected failure") : message);
}

void FakeFirebaseAuth::setTokenFailure(const QString &code)
{
    m_tokenFailure = code;
}

std::optional<FirebaseUser> FakeFirebaseAuth::account(const QString &uid) const
{
    auto found = m_accounts.constFind(uid);
    return found == m_accounts.constEnd() ? std::nullopt : std::optional(found->user);
}

void FakeFirebaseAuth::throwIfFailing()
{
    if (auto failure = std::exchange(m_nextFailure, std::nullopt))
        throw FirebaseAuthException(failure->first, failure->second);
}

FakeFirebaseAuth::Account &FakeFirebaseAuth::requireCurrent()
{
    if (!m_current || !m_accounts.contains(m_current->uid))
        throw FirebaseAuthException(QStringLiteral("no-current-user"), QStringLiteral("No user is signed in"));
    return m_accounts[m_current->uid];
}

FakeFirebaseAuth::Account *FakeFirebaseAuth::findByEmail(const QString &email)
{
    for (auto &account : m_accounts) {
        if (!account.password.isEmpty() && account.user.email.compare(email, Qt::CaseInsensitive) == 0)
            return &account;
    }
    return nullptr;
}

FirebaseUser FakeFirebaseAuth::signIn(Account &account, const QString &provider)
{
    account.user.lastSignInTime = m_clock.now();
    account.signInProvider = provider;
    m_current = account.user;
    m_token.reset();
    Q_EMIT currentUserChanged();
    return account.user;
}

IdTokenResult FakeFirebaseAuth::mint(const Account &account)
{
    const qint64 now = m_clock.now().toSecsSinceEpoch();
    QJsonObject payload = QJsonObject::fromVariantMap(account.claims);
    payload.insert(QStringLiteral("iss"), QStringLiteral("https://securetoken.example/fake-project"));
    payload.insert(QStringLiteral("aud"), QStringLiteral("fake-project"));
    payload.insert(QStringLiteral("sub"), account.user.uid);
    payload.insert(QStringLiteral("user_id"), account.user.uid);
    payload.insert(QStringLiteral("email"), account.user.email);
    payload.insert(QStringLiteral("email_verified"), account.user.emailVerified);
    payload.insert(QStringLiteral("iat"), now);
    payload.insert(QStringLiteral("exp"), qint64(now + TokenLifetime.count()));
    payload.insert(QStringLiteral("auth_time"), account.user.lastSignInTime.toSecsSinceEpoch());
    payload.insert(
        QStringLiteral("firebase"), QJsonObject {{QStringLiteral("sign_in_provider"), account.signInProvider}});
    const QByteArray header = QJsonDocument(
        QJsonObject {{QStringLiteral("alg"), QStringLiteral("none")}, {QStringLiteral("typ"), QStringLiteral("JWT")}})
                                  .toJson(QJsonDocument::Compact);
    const QByteArray token = base64Url(header) + '.' + base64Url(QJsonDocument(payload).toJson(QJsonDocument::Compact))
        + '.' + base64Url(QByteArrayLiteral("unsigned-") + QByteArray::number(++m_tokensMinted));
    return IdTokenResult::fromToken(QString::fromLatin1(token));
}

QCoro::Task<IdTokenResult> FakeFirebaseAuth::idTokenResult(bool forceRefresh)
{
    ++m_tokenRequests;
    throwIfFailing();
    const Account &account = requireCurrent();
    if (!m_tokenFailure.isEmpty())
        throw FirebaseAuthException(m_tokenFailure, QStringLiteral("Token request failed"));
    if (forceRefresh || !m_token || m_token->expirationTime <= m_clock.now())
        m_token = mint(account);
    // co_return of a member would move out of it; hand back a copy.
    IdTokenResult result = *m_token;
    co_return result;
}

QCoro::Task<FirebaseUser> FakeFirebaseAuth::signInWithEmailAndPassword(QString email, QString password)
{
    throwIfFailing();
    Account *account = findByEmail(email.trimmed());
    if (!account || account->password != password) {
        throw FirebaseAuthException(QStringLiteral("invalid-credential"),
            QStringLiteral("The supplied auth credential is incorrect, malformed or has expired."));
    }
    co_return signIn(*account, QStringLiteral("password"));
}

QCoro::Task<FirebaseUser> FakeFirebaseAuth::createUserWithEmailAndPassword(QString email, QString password)
{
    throwIfFailing();
    email = email.trimmed();
    if (!email.contains(QLatin1Char('@')))
        throw FirebaseAuthException(
            QStringLiteral("invalid-email"), QStringLiteral("The email address is badly formatted."));
    if (findByEmail(email)) {
        throw FirebaseAuthException(QStringLiteral("email-already-in-use"),
            QStringLiteral("The email address is already in use by another account."));
    }
    throwIfWeak(password);
    const FirebaseUser created = addUser(email, password);
    co_return signIn(m_accounts[created.uid], QStringLiteral("password"));
}

QCoro::Task<FirebaseUser> FakeFirebaseAuth::signInWithCredential(AuthCredential credential)
{
    throwIfFailing();
    const QString uid = m_credentials.value(credentialKey(credential));
    if (uid.isEmpty() || !m_accounts.contains(uid)) {
        throw FirebaseAuthException(QStringLiteral("invalid-credential"),
            QStringLiteral("The supplied auth credential is incorrect, malformed or has expired."));
    }
    co_return signIn(m_accounts[uid], credential.providerId);
}

QCoro::Task<> FakeFirebaseAuth::signOut()
{
    throwIfFailing();
    m_token.reset();
    if (std::exchange(m_current, std::nullopt))
        Q_EMIT currentUserChanged();
    co_return;
}

QCoro::Task<FirebaseUser> FakeFirebaseAuth::reload()
{
    throwIfFailing();
    const Account &account = requireCurrent();
    const bool changed = m_current != account.user;
    m_current = account.user;
    if (changed)
        Q_EMIT currentUserChanged();
    co_return account.user;
}

QCoro::Task<> FakeFirebaseAuth::updateDisplayName(QString displayName)
{
    throwIfFailing();
    Account &account = requireCurrent();
    account.user.displayName = displayName;
    m_current = account.user;
    Q_EMIT currentUserChanged();
    co_return;
}

QCoro::Task<> FakeFirebaseAuth::sendEmailVerification(ActionCodeSettings settings)
{
    throwIfFailing();
    const Account &account = requireCurrent();
    m_verifications.append(account.user.email);
    m_lastSettings = std::move(settings);
    issueActionCode(QStringLiteral("VERIFY_EMAIL"), account, account.user.email);
    co_return;
}

QCoro::Task<> FakeFirebaseAuth::sendPasswordResetEmail(QString email, ActionCodeSettings settings)
{
    throwIfFailing();
    const Account *account = findByEmail(email.trimmed());
    if (!account) {
        throw FirebaseAuthException(QStringLiteral("user-not-found"),
            QStringLiteral("There is no user record corresponding to this identifier."));
    }
    m_passwordResets.append(email.trimmed());
    m_lastSettings = std::move(settings);
    issueActionCode(QStringLiteral("PASSWORD_RESET"), *account, account->user.email);
    co_return;
}

QString FakeFirebaseAuth::issueActionCode(
    const QString &requestType, const Account &account, const QString &email, const QString &newEmail)
{
    const QString code = QStringLiteral("oob-%1").arg(m_actionCodes.size() + 1);
    m_actionCodes.append(ActionCode {code, requestType, account.user.uid, email, newEmail});
    return code;
}

void FakeFirebaseAuth::expireActionCode(const QString &code)
{
    m_expiredCodes.append(code);
}

FakeFirebaseAuth::ActionCode FakeFirebaseAuth::takeActionCode(const QString &code, bool consume)
{
    const auto found = std::find_if(m_actionCodes.cbegin(), m_actionCodes.cend(),
        [&code](const ActionCode &issued) { return issued.code == code; });
    if (found == m_actionCodes.cend() || m_usedCodes.contains(code) || !m_accounts.contains(found->uid)) {
        throw FirebaseAuthException(QStringLiteral("invalid-action-code"),
            QStringLiteral("The action code is invalid. It may have been used already."));
    }
    if (m_expiredCodes.contains(code))
        throw FirebaseAuthException(
            QStringLiteral("expired-action-code"), QStringLiteral("The action code has expired."));
    if (consume)
        m_usedCodes.append(code);
    return *found;
}

void FakeFirebaseAuth::throwIfWeak(const QString &password) const
{
    if (password.size() < 6)
        throw FirebaseAuthException(
            QStringLiteral("weak-password"), QStringLiteral("Password should be at least 6 characters"));
}

QCoro::Task<> FakeFirebaseAuth::verifyBeforeUpdateEmail(QString newEmail, ActionCodeSettings settings)
{
    throwIfFailing();
    const Account &account = requireCurrent();
    newEmail = newEmail.trimmed();
    if (!newEmail.contains(QLatin1Char('@')))
        throw FirebaseAuthException(
            QStringLiteral("invalid-email"), QStringLiteral("The email address is badly formatted."));
    if (findByEmail(newEmail)) {
        throw FirebaseAuthException(QStringLiteral("email-already-in-use"),
            QStringLiteral("The email address is already in use by another account."));
    }
    m_lastSettings = std::move(settings);
    issueActionCode(QStringLiteral("VERIFY_AND_CHANGE_EMAIL"), account, newEmail, newEmail);
    co_return;
}

QCoro::Task<> FakeFirebaseAuth::updatePassword(QString newPassword)
{
    throwIfFailing();
    Account &account = requireCurrent();
    throwIfWeak(newPassword);
    account.password = newPassword;
    co_return;
}

QCoro::Task<> FakeFirebaseAuth::deleteUser()
{
    throwIfFailing();
    const QString uid = requireCurrent().user.uid;
    m_accounts.remove(uid);
    for (auto it = m_credentials.begin(); it != m_credentials.end();)
        it = it.value() == uid ? m_credentials.erase(it) : std::next(it);
    m_token.reset();
    m_current.reset();
    Q_EMIT currentUserChanged();
    co_return;
}

QCoro::Task<> FakeFirebaseAuth::applyActionCode(QString code)
{
    throwIfFailing();
    const ActionCode issued = takeActionCode(code, false);
    Account &account = m_accounts[issued.uid];
    if (issued.requestType == QLatin1String("PASSWORD_RESET")) {
        throw FirebaseAuthException(
            QStringLiteral("invalid-action-code"), QStringLiteral("A password reset code cannot be applied."));
    }
    takeActionCode(code, true);
    if (issued.requestType == QLatin1String("VERIFY_AND_CHANGE_EMAIL")) {
        // The old address gets a link that undoes the change.
        const QString previous = account.user.email;
        account.user.email = issued.newEmail;
        account.user.emailVerified = true;
        issueActionCode(QStringLiteral("RECOVER_EMAIL"), account, previous, previous);
    } else if (issued.requestType == QLatin1String("RECOVER_EMAIL")) {
        account.user.email = issued.newEmail;
    } else {
        account.user.emailVerified = true;
    }
    for (auto &info : account.user.providerData) {
        if (info.providerId == QLatin1String("password"))
            info.email = info.uid = account.user.email;
    }
    co_return;
}

QCoro::Task<QString> FakeFirebaseAuth::verifyPasswordResetCode(QString code)
{
    throwIfFailing();
    const ActionCode issued = takeActionCode(code, false);
    if (issued.requestType != QLatin1String("PASSWORD_RESET")) {
        throw FirebaseAuthException(
            QStringLiteral("invalid-action-code"), QStringLiteral("The code is not a password reset code."));
    }
    co_return issued.email;
}

QCoro::Task<> FakeFirebaseAuth::confirmPasswordReset(QString code, QString newPassword)
{
    throwIfFailing();
    const ActionCode issued = takeActionCode(code, false);
    if (issued.requestType != QLatin1String("PASSWORD_RESET")) {
        throw FirebaseAuthException(
            QStringLiteral("invalid-action-code"), QStringLiteral("The code is not a password reset code."));
    }
    throwIfWeak(newPassword);
    takeActionCode(code, true);
    m_accounts[issued.uid].password = newPassword;
    co_return;
}

} // namespace tessaron

#include "moc_fakefirebaseauth.cpp"
