#include "core/firebase/auth/autherrors.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessaron {

namespace {

struct Known {
    const char *code;
    const char *text;
};

const QHash<QString, Known> &knownMessages()
{
    static const QHash<QString, Known> table {
        {QStringLiteral("EMAIL_EXISTS"),
            {"email-already-in-use", "The email address is already in use by another account"}},
        {QStringLiteral("EMAIL_NOT_FOUND"), {"user-not-found", "There is no account with this email address"}},
        {QStringLiteral("INVALID_PASSWORD"), {"wrong-password", "The password is invalid"}},
        {QStringLiteral("INVALID_LOGIN_CREDENTIALS"), {"invalid-credential", "The email or password is incorrect"}},
        {QStringLiteral("INVALID_IDP_RESPONSE"), {"invalid-credential", "The provider's credential is not valid"}},
        {QStringLiteral("USER_DISABLED"), {"user-disabled", "The account has been disabled"}},
        {QStringLiteral("USER_NOT_FOUND"), {"user-not-found", "The account no longer exists"}},
        {QStringLiteral("WEAK_PASSWORD"), {"weak-password", "The password is too weak"}},
        {QStringLiteral("INVALID_OOB_CODE"), {"invalid-action-code", "The action code is invalid or was used already"}},
        {QStringLiteral("MISSING_OOB_CODE"), {"invalid-action-code", "The action code is missing"}},
        {QStringLiteral("EXPIRED_OOB_CODE"), {"expired-action-code", "The action code has expired"}},
        {QStringLiteral("CREDENTIAL_TOO_OLD_LOGIN_AGAIN"), {"requires-recent-login", "The last sign-in is too old"}},
        {QStringLiteral("TOO_MANY_ATTEMPTS_TRY_LATER"), {"too-many-requests", "Too many attempts; try again later"}},
        {QStringLiteral("TOKEN_EXPIRED"), {"user-token-expired", "The user's credential has expired"}},
        {QStringLiteral("INVALID_ID_TOKEN"), {"invalid-user-token", "The user's credential is no longer valid"}},
        {QStringLiteral("INVALID_REFRESH_TOKEN"), {"invalid-user-token", "The session is no longer valid"}},
        {QStringLiteral("INVALID_EMAIL"), {"invalid-email", "The email address is badly formatted"}},
        {QStringLiteral("MISSING_EMAIL"), {"missing-email", "An email address is required"}},
        {QStringLiteral("MISSING_PASSWORD"), {"missing-password", "A password is required"}},
        {QStringLiteral("OPERATION_NOT_ALLOWED"), {"operation-not-allowed", "This sign-in method is disabled"}},
        {QStringLiteral("PASSWORD_LOGIN_DISABLED"), {"operation-not-allowed", "This sign-in method is disabled"}},
        {QStringLiteral("FEDERATED_USER_ID_ALREADY_LINKED"),
            {"credential-already-in-use", "The credential is already linked to another account"}},
        {QStringLiteral("EMAIL_CHANGE_NEEDS_VERIFICATION"),
            {"email-change-needs-verification", "The new email address must be verified first"}},
        {QStringLiteral("INVALID_CONTINUE_URI"), {"invalid-continue-uri", "The continue address is not valid"}},
        {QStringLiteral("MISSING_CONTINUE_URI"), {"missing-continue-uri", "A continue address is required"}},
        {QStringLiteral("UNAUTHORIZED_DOMAIN"),
            {"unauthorized-domain", "The continue address's domain is not allowed"}},
        {QStringLiteral("API_KEY_INVALID"), {"invalid-api-key", "The API key is not valid"}},
        {QStringLiteral("INVALID_API_KEY"), {"invalid-api-key", "The API key is not valid"}},
    };
    return table;
}

// "WEAK_PASSWORD : Password should be ..." -> ("WEAK_PASSWORD", "Password should be ...")
std::pair<QString, QString> splitMessage(const QString &message)
{
    const QString trimmed = message.trimmed();
    const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {trimmed, {}};
    return {trimmed.left(colon).trimmed(), trimmed.mid(colon + 1).trimmed()};
}

const Known *lookup(const QString &serverMessage)
{
    const QString key = splitMessage(serverMessage).first;
    static const Known badKey {"invalid-api-key", "The API key is not valid"};
    if (key.startsWith(QLatin1String("API key not valid"), Qt::CaseInsensitive))
        return &badKey;
    const auto found = knownMessages().constFind(key);
    return found == knownMessages().constEnd() ? nullptr : &found.value();
}

} // namespace

QString authErrorCode(const QString &serverMessage)
{
    const Known *known = lookup(serverMessage);
    return known ? QString::fromLatin1(known->code) : QStringLiteral("internal-error");
}

FirebaseAuthException authReplyError(int status, const QByteArray &body)
{
    const QJsonObject error = QJsonDocument::fromJson(body).object().value(QLatin1String("error")).toObject();
    // The server's words reach the user as they are; log lines mask secrets.
    const QString serverMessage = error.value(QLatin1String("message")).toString();
    if (const Known *known = lookup(serverMessage)) {
        const QString detail = splitMessage(serverMessage).second;
        QString text = QString::fromLatin1(known->text);
        if (!detail.isEmpty())
            text += QStringLiteral(": ") + detail;
        return FirebaseAuthException(QString::fromLatin1(known->code), text);
    }
    const QString what = serverMessage.isEmpty() ? QStringLiteral("status %1").arg(status)
                                                 : QStringLiteral("%1 (status %2)").arg(serverMessage).arg(status);
    if (status == 429)
        return FirebaseAuthException(QStringLiteral("too-many-requests"), QStringLiteral("Too many requests: ") + what);
    return FirebaseAuthException(QStringLiteral("internal-error"), QStringLiteral("The server refused: ") + what);
}

FirebaseAuthException networkRequestFailed(const QString &detail)
{
    return FirebaseAuthException(
        QStringLiteral("network-request-failed"), QStringLiteral("A network error occurred: ") + detail);
}

FirebaseAuthException authClientClosed()
{
    return FirebaseAuthException(
        QStringLiteral("internal-error"), QStringLiteral("The authentication client was closed"));
}

bool endsSession(const QString &code)
{
    return code == QLatin1String("invalid-user-token") || code == QLatin1String("user-token-expired")
        || code == QLatin1String("user-not-found") || code == QLatin1String("user-disabled");
}

bool isStaleIdToken(const QString &code)
{
    return code == QLatin1String("invalid-user-token") || code == QLatin1String("user-token-expired");
}

} // namespace tessaron
