#include "standin/core/actioncodeservice.h"

#include "core/base/clock.h"

#include "standin/core/autherror.h"
#include "standin/core/authservice.h"
#include "standin/core/cryptoutil.h"
#include "standin/core/outbox.h"

namespace tessaron::standin {

namespace {

const QString VerifyEmail = QStringLiteral("VERIFY_EMAIL");
const QString PasswordReset = QStringLiteral("PASSWORD_RESET");
const QString VerifyAndChange = QStringLiteral("VERIFY_AND_CHANGE_EMAIL");
const QString RecoverEmail = QStringLiteral("RECOVER_EMAIL");

QString modeFor(const QString &requestType)
{
    if (requestType == PasswordReset)
        return QStringLiteral("resetPassword");
    if (requestType == VerifyAndChange)
        return QStringLiteral("verifyAndChangeEmail");
    if (requestType == RecoverEmail)
        return QStringLiteral("recoverEmail");
    return QStringLiteral("verifyEmail");
}

} // namespace

struct ActionCodeService::Found {
    ActionCode code;
    Account account;
};

ActionCodeService::ActionCodeService(AuthService &auth, Outbox &outbox, std::function<QUrl()> baseUrl)
    : m_auth(auth), m_outbox(outbox), m_baseUrl(std::move(baseUrl))
{
}

void ActionCodeService::issue(const QString &uid, const QString &requestType, const QString &to, const QString &email,
    const QString &newEmail, const QString &continueUrl, const QString &apiKey)
{
    const QString code = randomToken(32);
    ActionCode record {
        sha256Base64Url(code.toLatin1()), uid, requestType, email, newEmail, m_auth.nowMs() + LifetimeMs};
    if (!m_auth.store().addActionCode(record))
        throw AuthError(QStringLiteral("INTERNAL_ERROR"), 500);

    const auto encode = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    QString query = QStringLiteral("mode=%1&oobCode=%2").arg(modeFor(requestType), encode(code));
    if (!apiKey.isEmpty())
        query += QStringLiteral("&apiKey=") + encode(apiKey);
    if (!continueUrl.isEmpty())
        query += QStringLiteral("&continueUrl=") + encode(continueUrl);
    query += QStringLiteral("&lang=en");
    QUrl link = m_baseUrl();
    link.setPath(QStringLiteral("/__/auth/action"));
    link.setQuery(query);

    QJsonObject message {{QStringLiteral("to"), to}, {QStringLiteral("requestType"), requestType},
        {QStringLiteral("oobCode"), code}, {QStringLiteral("link"), link.toString(QUrl::FullyEncoded)}};
    if (!newEmail.isEmpty())
        message.insert(QStringLiteral("newEmail"), newEmail);
    if (!m_outbox.write(message, m_auth.nowMs()))
        throw AuthError(QStringLiteral("INTERNAL_ERROR"), 500);
}

QJsonObject ActionCodeService::send(const QJsonObject &body)
{
    const QString type = body.value(QStringLiteral("requestType")).toString();
    const QString continueUrl = body.value(QStringLiteral("continueUrl")).toString();
    const QString apiKey = body.value(QStringLiteral("apiKey")).toString();
    if (type == PasswordReset) {
        const QString email = AuthService::normaliseEmail(body.value(QStringLiteral("email")).toString());
        if (email.isEmpty())
            throw AuthError(QStringLiteral("MISSING_EMAIL"));
        if (!AuthService::isValidEmail(email))
            throw AuthError(QStringLiteral("INVALID_EMAIL"));
        const auto account = m_auth.store().byEmail(email);
        if (!account)
            throw AuthError(QStringLiteral("EMAIL_NOT_FOUND"));
        if (account->disabled)
            throw AuthError(QStringLiteral("USER_DISABLED"));
        issue(account->uid, type, email, email, {}, continueUrl, apiKey);
        return QJsonObject {{QStringLiteral("email"), email}};
    }
    if (type == VerifyEmail) {
        const Account account = m_auth.accountForToken(body.value(QStringLiteral("idToken")).toString());
        if (account.email.isEmpty())
            throw AuthError(QStringLiteral("MISSING_EMAIL"));
        issue(account.uid, type, account.email, account.email, {}, continueUrl, apiKey);
        return QJsonObject {{QStringLiteral("email"), account.email}};
    }
    if (type == VerifyAndChange) {
        qint64 authTime = 0;
        const Account account = m_auth.accountForToken(body.value(QStringLiteral("idToken")).toString(), &authTime);
        const QString newEmail = AuthService::normaliseEmail(body.value(QStringLiteral("newEmail")).toString());
        if (newEmail.isEmpty())
            throw AuthError(QStringLiteral("MISSING_NEW_EMAIL"));
        if (!AuthService::isValidEmail(newEmail))
            throw AuthError(QStringLiteral("INVALID_NEW_EMAIL"));
        if (m_auth.clock().now().toSecsSinceEpoch() - authTime > AuthService::RecentLoginSeconds)
            throw AuthError(QStringLiteral("CREDENTIAL_TOO_OLD_LOGIN_AGAIN"));
        if (m_auth.store().byEmail(newEmail))
            throw AuthError(QStringLiteral("EMAIL_EXISTS"));
        issue(account.uid, type, newEmail, account.email, newEmail, continueUrl, apiKey);
        return QJsonObject {{QStringLiteral("email"), account.email}};
    }
    throw AuthError(QStringLiteral("INVALID_REQ_TYPE : Unsupported request parameters."));
}

ActionCodeService::Found ActionCodeService::find(const QString &oobCode) const
{
    if (oobCode.isEmpty())
        throw AuthError(QStringLiteral("MISSING_OOB_CODE"));
    const auto code = m_auth.store().actionCode(sha256Base64Url(oobCode.toLatin1()));
    if (!code)
        throw AuthError(QStringLiteral("INVALID_OOB_CODE"));
    if (code->expiresAt <= m_auth.nowMs()) {
        m_auth.store().removeActionCode(code->codeHash);
        throw AuthError(QStringLiteral("EXPIRED_OOB_CODE"));
    }
    const auto account = m_auth.store().byUid(code->uid);
    if (!account)
        throw AuthError(QStringLiteral("USER_NOT_FOUND"));
    if (account->disabled)
        throw AuthError(QStringLiteral("USER_DISABLED"));
    // A code for an address the account no longer has is void.
    const QString expected = code->requestType == RecoverEmail ? code->newEmail : code->email;
    if (account->email != expected)
        throw AuthError(QStringLiteral("INVALID_OOB_CODE"));
    return Found {*code, *account};
}

QJsonObject ActionCodeService::resetPassword(const QJsonObject &body)
{
    Found found = find(body.value(QStringLiteral("oobCode")).toString());
    const ActionCode &code = found.code;
    if (!body.contains(QStringLiteral("newPassword"))) {
        QJsonObject answer {{QStringLiteral("email"), code.email}, {QStringLiteral("requestType"), code.requestType}};
        if (!code.newEmail.isEmpty())
            answer.insert(QStringLiteral("newEmail"), code.newEmail);
        return answer;
    }
    if (code.requestType != PasswordReset)
        throw AuthError(QStringLiteral("INVALID_OOB_CODE"));
    // The code came through the address, which proves it the holder's (as the real service counts it).
    found.account.emailVerified = true;
    m_auth.setPassword(found.account, body.value(QStringLiteral("newPassword")).toString());
    m_auth.store().removeActionCode(code.codeHash);
    return QJsonObject {{QStringLiteral("email"), code.email}, {QStringLiteral("requestType"), PasswordReset}};
}

QJsonObject ActionCodeService::apply(const QString &oobCode)
{
    Found found = find(oobCode);
    const ActionCode code = found.code;
    Account &account = found.account;
    if (code.requestType == PasswordReset)
        throw AuthError(QStringLiteral("INVALID_OOB_CODE"));
    if (code.requestType == VerifyAndChange || code.requestType == RecoverEmail) {
        const QString target = code.requestType == VerifyAndChange ? code.newEmail : code.email;
        if (m_auth.store().byEmail(target))
            throw AuthError(QStringLiteral("EMAIL_EXISTS"));
        const QString previous = account.email;
        account.email = target;
        account.emailVerified = true;
        m_auth.save(account);
        m_auth.store().removeActionCode(code.codeHash);
        // The previous address may undo the change.
        if (code.requestType == VerifyAndChange)
            issue(account.uid, RecoverEmail, previous, previous, target, {}, {});
    } else {
        account.emailVerified = true;
        m_auth.save(account);
        m_auth.store().removeActionCode(code.codeHash);
    }
    return QJsonObject {{QStringLiteral("localId"), account.uid}, {QStringLiteral("email"), account.email},
        {QStringLiteral("emailVerified"), account.emailVerified}, {QStringLiteral("requestType"), code.requestType}};
}

} // namespace tessaron::standin
