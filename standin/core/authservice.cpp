#include "standin/core/authservice.h"

#include "core/base/clock.h"
#include "standin/core/autherror.h"
#include "standin/core/cryptoutil.h"
#include "standin/core/passwordhasher.h"
#include "standin/core/signingkey.h"
#include "standin/core/standinlogging.h"
#include "standin/core/tokensigner.h"
#include "standin/core/tokenverifier.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace tessaron::standin {

namespace {

const QString GenerationSetting = QStringLiteral("token_generation");

// Claims that a token sets itself and custom claims may not replace.
const QStringList ReservedClaims = {QStringLiteral("acr"), QStringLiteral("amr"), QStringLiteral("at_hash"),
    QStringLiteral("aud"), QStringLiteral("auth_time"), QStringLiteral("azp"), QStringLiteral("cnf"),
    QStringLiteral("c_hash"), QStringLiteral("exp"), QStringLiteral("firebase"), QStringLiteral("iat"),
    QStringLiteral("iss"), QStringLiteral("jti"), QStringLiteral("nbf"), QStringLiteral("nonce"), QStringLiteral("sub"),
    QStringLiteral("user_id"), QStringLiteral("email"), QStringLiteral("email_verified"), QStringLiteral("name"),
    QStringLiteral("picture")};

QString newUid()
{
    static const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString uid;
    for (int i = 0; i < 28; ++i)
        uid.append(QLatin1Char(Alphabet[QRandomGenerator::system()->bounded(62)]));
    return uid;
}

} // namespace

AuthService::AuthService(AccountStore &store, SigningKey &key, const TokenSigner &signer, const TokenVerifier &verifier,
    const PasswordHasher &hasher, const Clock &clock)
    : m_store(store), m_key(key), m_signer(signer), m_verifier(verifier), m_hasher(hasher), m_clock(clock)
{
    m_key.setGeneration(m_store.setting(GenerationSetting).toInt());
}

QString AuthService::normaliseEmail(const QString &email)
{
    return email.trimmed().toLower();
}

bool AuthService::isValidEmail(const QString &email)
{
    static const QRegularExpression Pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return email.size() <= 254 && Pattern.match(email).hasMatch();
}

void AuthService::checkPasswordStrength(const QString &password)
{
    if (password.size() < 6)
        throw AuthError(QStringLiteral("WEAK_PASSWORD : Password should be at least 6 characters"));
}

qint64 AuthService::nowMs() const
{
    return m_clock.now().toMSecsSinceEpoch();
}

QString AuthService::projectId() const
{
    return m_verifier.projectId();
}

Account AuthService::createAccount(
    const QString &email, const QString &displayName, const QString &photoUrl, bool verified)
{
    Account account;
    account.uid = newUid();
    account.email = email;
    account.emailVerified = verified;
    account.displayName = displayName;
    account.photoUrl = photoUrl;
    account.createdAt = nowMs();
    if (!m_store.insert(account))
        throw AuthError(QStringLiteral("INTERNAL_ERROR"), 500);
    return account;
}

Account AuthService::signUp(const QString &rawEmail, const QString &password)
{
    const QString email = normaliseEmail(rawEmail);
    if (email.isEmpty())
        throw AuthError(QStringLiteral("MISSING_EMAIL"));
    if (!isValidEmail(email))
        throw AuthError(QStringLiteral("INVALID_EMAIL"));
    if (password.isEmpty())
        throw AuthError(QStringLiteral("MISSING_PASSWORD"));
    checkPasswordStrength(password);
    if (m_store.byEmail(email))
        throw AuthError(QStringLiteral("EMAIL_EXISTS"));
    Account account = createAccount(email, {}, {}, false);
    account.passwordHash = m_hasher.hash(password);
    account.passwordUpdatedAt = account.createdAt;
    account.lastLoginAt = account.createdAt;
    save(account);
    qCInfo(lcStandinAuth).noquote() << "Account created" << account.uid;
    return account;
}

Account AuthService::signInWithPassword(const QString &rawEmail, const QString &password)
{
    const QString email = normaliseEmail(rawEmail);
    if (email.isEmpty())
        throw AuthError(QStringLiteral("MISSING_EMAIL"));
    if (!isValidEmail(email))
        throw AuthError(QStringLiteral("INVALID_EMAIL"));
    if (password.isEmpty())
        throw AuthError(QStringLiteral("MISSING_PASSWORD"));
    std::optional<Account> account = m_store.byEmail(email);
    // One answer for an unknown address and a wrong password.
    if (!account || account->passwordHash.isEmpty() || !m_hasher.verify(password, account->passwordHash))
        throw AuthError(QStringLiteral("INVALID_LOGIN_CREDENTIALS"));
    if (account->disabled)
        throw AuthError(QStringLiteral("USER_DISABLED"));
    account->lastLoginAt = nowMs();
    save(*account);
    return *account;
}

QJsonObject AuthService::identitiesClaim(const Account &account) const
{
    QJsonObject identities;
    if (!account.email.isEmpty())
        identities.insert(QStringLiteral("email"), QJsonArray {account.email});
    for (const Identity &identity : m_store.identities(account.uid)) {
        QJsonArray ids = identities.value(identity.providerId).toArray();
        ids.append(identity.federatedId);
        identities.insert(identity.providerId, ids);
    }
    return identities;
}

SessionTokens AuthService::issueTokens(const Account &account, const QString &signInProvider, qint64 authTime)
{
    const qint64 signedInAt = authTime > 0 ? authTime : m_clock.now().toSecsSinceEpoch();
    IdTokenSubject subject;
    subject.uid = account.uid;
    subject.email = account.email;
    subject.emailVerified = account.emailVerified;
    subject.displayName = account.displayName;
    subject.photoUrl = account.photoUrl;
    subject.signInProvider = signInProvider;
    subject.identities = identitiesClaim(account);
    subject.authTime = signedInAt;
    subject.customClaims = account.customClaims;

    SessionTokens tokens;
    tokens.idToken = m_signer.mintIdToken(subject);
    tokens.refreshToken = randomToken(48);
    if (!m_store.addRefreshToken(
            sha256Base64Url(tokens.refreshToken.toLatin1()), RefreshRecord {account.uid, signInProvider, signedInAt}))
        throw AuthError(QStringLiteral("INTERNAL_ERROR"), 500);
    return tokens;
}

QJsonObject AuthService::refresh(const QString &refreshToken)
{
    if (refreshToken.isEmpty())
        throw AuthError(QStringLiteral("MISSING_REFRESH_TOKEN"));
    const auto record = m_store.refreshToken(sha256Base64Url(refreshToken.toLatin1()));
    if (!record)
        throw AuthError(QStringLiteral("INVALID_REFRESH_TOKEN"));
    const auto account = m_store.byUid(record->uid);
    if (!account)
        throw AuthError(QStringLiteral("USER_NOT_FOUND"));
    if (account->disabled)
        throw AuthError(QStringLiteral("USER_DISABLED"));

    IdTokenSubject subject;
    subject.uid = account->uid;
    subject.email = account->email;
    subject.emailVerified = account->emailVerified;
    subject.displayName = account->displayName;
    subject.photoUrl = account->photoUrl;
    subject.signInProvider = record->signInProvider;
    subject.identities = identitiesClaim(*account);
    subject.authTime = record->authTime;
    subject.customClaims = account->customClaims;
    const QString idToken = m_signer.mintIdToken(subject);
    return QJsonObject {
        {QStringLiteral("id_token"), idToken},
        {QStringLiteral("access_token"), idToken},
        {QStringLiteral("refresh_token"), refreshToken},
        {QStringLiteral("expires_in"), QString::number(TokenSigner::LifetimeSeconds)},
        {QStringLiteral("token_type"), QStringLiteral("Bearer")},
        {QStringLiteral("user_id"), account->uid},
        {QStringLiteral("project_id"), projectId()},
    };
}

Account AuthService::accountForToken(const QString &idToken, qint64 *authTime, QString *provider) const
{
    if (idToken.isEmpty())
        throw AuthError(QStringLiteral("MISSING_ID_TOKEN"));
    const TokenVerifier::Result result = m_verifier.check(idToken);
    if (result.failure == TokenVerifier::Failure::Expired)
        throw AuthError(QStringLiteral("TOKEN_EXPIRED"));
    if (!result.claims)
        throw AuthError(QStringLiteral("INVALID_ID_TOKEN"));
    const auto account = m_store.byUid(result.claims->uid);
    if (!account)
        throw AuthError(QStringLiteral("USER_NOT_FOUND"));
    if (account->disabled)
        throw AuthError(QStringLiteral("USER_DISABLED"));
    if (authTime)
        *authTime = qint64(result.claims->claims.value(QStringLiteral("auth_time")).toDouble());
    if (provider)
        *provider = result.claims->signInProvider;
    return *account;
}

QJsonObject AuthService::userInfo(const Account &account) const
{
    QJsonArray providers;
    if (!account.passwordHash.isEmpty() && !account.email.isEmpty()) {
        providers.append(QJsonObject {{QStringLiteral("providerId"), QStringLiteral("password")},
            {QStringLiteral("federatedId"), account.email}, {QStringLiteral("rawId"), account.email},
            {QStringLiteral("email"), account.email}});
    }
    for (const Identity &identity : m_store.identities(account.uid)) {
        QJsonObject info {{QStringLiteral("providerId"), identity.providerId},
            {QStringLiteral("federatedId"), identity.federatedId}, {QStringLiteral("rawId"), identity.federatedId}};
        if (!identity.email.isEmpty())
            info.insert(QStringLiteral("email"), identity.email);
        if (!identity.displayName.isEmpty())
            info.insert(QStringLiteral("displayName"), identity.displayName);
        if (!identity.photoUrl.isEmpty())
            info.insert(QStringLiteral("photoUrl"), identity.photoUrl);
        providers.append(info);
    }
    QJsonObject user {
        {QStringLiteral("localId"), account.uid},
        {QStringLiteral("emailVerified"), account.emailVerified},
        {QStringLiteral("createdAt"), QString::number(account.createdAt)},
        {QStringLiteral("lastLoginAt"), QString::number(account.lastLoginAt)},
        {QStringLiteral("providerUserInfo"), providers},
        {QStringLiteral("disabled"), account.disabled},
    };
    if (!account.email.isEmpty())
        user.insert(QStringLiteral("email"), account.email);
    if (!account.displayName.isEmpty())
        user.insert(QStringLiteral("displayName"), account.displayName);
    if (!account.photoUrl.isEmpty())
        user.insert(QStringLiteral("photoUrl"), account.photoUrl);
    if (account.passwordUpdatedAt > 0)
        user.insert(QStringLiteral("passwordUpdatedAt"), double(account.passwordUpdatedAt));
    if (!account.customClaims.isEmpty()) {
        user.insert(QStringLiteral("customAttributes"),
            QString::fromUtf8(QJsonDocument(account.customClaims).toJson(QJsonDocument::Compact)));
    }
    return user;
}

void AuthService::requireRecentLogin(qint64 authTime) const
{
    if (m_clock.now().toSecsSinceEpoch() - authTime > RecentLoginSeconds)
        throw AuthError(QStringLiteral("CREDENTIAL_TOO_OLD_LOGIN_AGAIN"));
}

bool AuthService::save(const Account &account)
{
    if (!m_store.update(account))
        throw AuthError(QStringLiteral("INTERNAL_ERROR"), 500);
    return true;
}

void AuthService::setPassword(Account &account, const QString &password)
{
    checkPasswordStrength(password);
    account.passwordHash = m_hasher.hash(password);
    account.passwordUpdatedAt = nowMs();
    save(account);
    m_store.removeRefreshTokens(account.uid);
}

Account AuthService::update(const QString &idToken, const Changes &changes, std::optional<SessionTokens> *newSession)
{
    qint64 authTime = 0;
    QString provider;
    Account account = accountForToken(idToken, &authTime, &provider);
    const bool sensitive = changes.password.has_value() || changes.email.has_value();
    if (sensitive)
        requireRecentLogin(authTime);
    if (changes.email) {
        const QString email = normaliseEmail(*changes.email);
        if (!isValidEmail(email))
            throw AuthError(QStringLiteral("INVALID_EMAIL"));
        if (email != account.email) {
            if (m_store.byEmail(email))
                throw AuthError(QStringLiteral("EMAIL_EXISTS"));
            account.email = email;
            account.emailVerified = false;
        }
    }
    if (changes.password)
        checkPasswordStrength(*changes.password);
    if (changes.displayName)
        account.displayName = *changes.displayName;
    if (changes.photoUrl)
        account.photoUrl = *changes.photoUrl;
    if (changes.deleteAttributes.contains(QLatin1String("DISPLAY_NAME")))
        account.displayName.clear();
    if (changes.deleteAttributes.contains(QLatin1String("PHOTO_URL")))
        account.photoUrl.clear();
    if (changes.password)
        setPassword(account, *changes.password);
    else
        save(account);
    if (sensitive) {
        m_store.removeRefreshTokens(account.uid);
        *newSession = issueTokens(account, provider, authTime);
    }
    return account;
}

void AuthService::remove(const QString &idToken)
{
    qint64 authTime = 0;
    const Account account = accountForToken(idToken, &authTime);
    requireRecentLogin(authTime);
    if (!m_store.remove(account.uid))
        throw AuthError(QStringLiteral("INTERNAL_ERROR"), 500);
    qCInfo(lcStandinAuth).noquote() << "Account deleted" << account.uid;
}

Account AuthService::adminUpdate(const QString &callerIdToken, const QJsonObject &body)
{
    if (callerIdToken.isEmpty())
        throw AuthError(QStringLiteral("CREDENTIAL_MISSING : an administrator's ID token is required"), 401);
    const TokenVerifier::Result caller = m_verifier.check(callerIdToken);
    if (!caller.claims)
        throw AuthError(caller.failure == TokenVerifier::Failure::Expired ? QStringLiteral("TOKEN_EXPIRED")
                                                                          : QStringLiteral("INVALID_ID_TOKEN"),
            401);
    const std::optional<Account> callerAccount = m_store.byUid(caller.claims->uid);
    if (!caller.claims->admin || !callerAccount || callerAccount->disabled)
        throw AuthError(QStringLiteral("INSUFFICIENT_PERMISSION"), 403);

    static const QStringList Supported {QStringLiteral("localId"), QStringLiteral("customAttributes"),
        QStringLiteral("disableUser"), QStringLiteral("emailVerified")};
    for (auto it = body.begin(); it != body.end(); ++it) {
        if (!Supported.contains(it.key()))
            throw AuthError(QStringLiteral("UNSUPPORTED_FIELD : %1 (this route takes %2)")
                                .arg(it.key(), Supported.join(QStringLiteral(", "))));
    }
    const QString uid = body.value(QStringLiteral("localId")).toString();
    if (uid.isEmpty())
        throw AuthError(QStringLiteral("MISSING_LOCAL_ID"));
    std::optional<Account> account = m_store.byUid(uid);
    if (!account)
        throw AuthError(QStringLiteral("USER_NOT_FOUND"));
    if (body.contains(QStringLiteral("customAttributes"))) {
        const QString text = body.value(QStringLiteral("customAttributes")).toString();
        const QJsonDocument claims = QJsonDocument::fromJson(text.isEmpty() ? QByteArray("{}") : text.toUtf8());
        if (!claims.isObject())
            throw AuthError(QStringLiteral("INVALID_CLAIMS"));
        checkCustomClaims(claims.object());
        account->customClaims = claims.object();
    }
    if (body.contains(QStringLiteral("disableUser")))
        account->disabled = body.value(QStringLiteral("disableUser")).toBool();
    if (body.contains(QStringLiteral("emailVerified")))
        account->emailVerified = body.value(QStringLiteral("emailVerified")).toBool();
    save(*account);
    qCInfo(lcStandinAuth).noquote() << "Account" << account->uid << "changed by administrator" << caller.claims->uid;
    return *account;
}

void AuthService::checkCustomClaims(const QJsonObject &claims)
{
    for (auto it = claims.begin(); it != claims.end(); ++it) {
        if (ReservedClaims.contains(it.key()))
            throw AuthError(QStringLiteral("FORBIDDEN_CLAIM : ") + it.key());
    }
    if (QJsonDocument(claims).toJson(QJsonDocument::Compact).size() > 1000)
        throw AuthError(QStringLiteral("CLAIMS_TOO_LARGE"));
}

void AuthService::expireIssuedTokens()
{
    m_key.setGeneration(m_key.generation() + 1);
    m_store.setSetting(GenerationSetting, QString::number(m_key.generation()));
    qCInfo(lcStandinAuth) << "Every issued ID token is now expired";
}

std::optional<Account> AuthService::find(const QString &uidOrEmail) const
{
    if (auto account = m_store.byUid(uidOrEmail))
        return account;
    return m_store.byEmail(normaliseEmail(uidOrEmail));
}

void AuthService::setCustomClaims(const QString &uidOrEmail, const QJsonObject &claims)
{
    auto account = find(uidOrEmail);
    if (!account)
        throw AuthError(QStringLiteral("USER_NOT_FOUND"));
    checkCustomClaims(claims);
    account->customClaims = claims;
    save(*account);
}

void AuthService::setDisabled(const QString &uidOrEmail, bool disabled)
{
    auto account = find(uidOrEmail);
    if (!account)
        throw AuthError(QStringLiteral("USER_NOT_FOUND"));
    account->disabled = disabled;
    save(*account);
}

Account AuthService::ensureAccount(const QString &rawEmail, const QString &password, const QString &displayName,
    const QJsonObject &claims, bool emailVerified)
{
    const QString email = normaliseEmail(rawEmail);
    std::optional<Account> account = m_store.byEmail(email);
    if (!account) {
        checkPasswordStrength(password);
        account = createAccount(email, displayName, {}, emailVerified);
        account->passwordHash = m_hasher.hash(password);
        account->passwordUpdatedAt = account->createdAt;
    }
    account->emailVerified = emailVerified || account->emailVerified;
    account->customClaims = claims;
    if (account->displayName.isEmpty())
        account->displayName = displayName;
    save(*account);
    return *account;
}

} // namespace tessaron::standin
