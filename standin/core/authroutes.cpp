#include "standin/core/authroutes.h"

#include "standin/core/actioncodeservice.h"
#include "standin/core/autherror.h"
#include "standin/core/authservice.h"
#include "standin/core/googleidp.h"
#include "standin/core/outbox.h"
#include "standin/core/server.h"
#include "standin/core/tokensigner.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tessaron::standin {

namespace {

const QString AccountsPrefix = QStringLiteral("/identitytoolkit.googleapis.com/v1/accounts:");

Response authError(const AuthError &error)
{
    const QJsonObject detail {{QStringLiteral("message"), error.message()},
        {QStringLiteral("domain"), QStringLiteral("global")}, {QStringLiteral("reason"), QStringLiteral("invalid")}};
    return Response::json(error.status(),
        QJsonObject {{QStringLiteral("error"),
            QJsonObject {{QStringLiteral("code"), error.status()}, {QStringLiteral("message"), error.message()},
                {QStringLiteral("errors"), QJsonArray {detail}}}}});
}

using JsonOperation = std::function<QJsonObject(const QJsonObject &body)>;

Server::Handler jsonRoute(JsonOperation operation)
{
    return [operation = std::move(operation)](const Request &request) {
        const auto body = request.jsonObject();
        if (!body)
            return authError(AuthError(QStringLiteral("INVALID_JSON : Invalid JSON payload received.")));
        try {
            return Response::json(operation(*body));
        } catch (const AuthError &error) {
            return authError(error);
        }
    };
}

void addSession(QJsonObject &answer, const SessionTokens &tokens)
{
    answer.insert(QStringLiteral("idToken"), tokens.idToken);
    answer.insert(QStringLiteral("refreshToken"), tokens.refreshToken);
    answer.insert(QStringLiteral("expiresIn"), QString::number(TokenSigner::LifetimeSeconds));
}

std::optional<QString> optionalText(const QJsonObject &body, const QString &key)
{
    const QJsonValue value = body.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

} // namespace

void registerAuthRoutes(Server &server, AuthService &auth, ActionCodeService &codes, GoogleIdp &google, Outbox &outbox)
{
    const QString post = QStringLiteral("POST");
    server.addRoute(post, AccountsPrefix + QStringLiteral("signUp"), jsonRoute([&auth](const QJsonObject &body) {
        const Account account = auth.signUp(
            body.value(QStringLiteral("email")).toString(), body.value(QStringLiteral("password")).toString());
        QJsonObject answer {{QStringLiteral("kind"), QStringLiteral("identitytoolkit#SignupNewUserResponse")},
            {QStringLiteral("localId"), account.uid}, {QStringLiteral("email"), account.email}};
        addSession(answer, auth.issueTokens(account, QStringLiteral("password")));
        return answer;
    }));
    server.addRoute(
        post, AccountsPrefix + QStringLiteral("signInWithPassword"), jsonRoute([&auth](const QJsonObject &body) {
            const Account account = auth.signInWithPassword(
                body.value(QStringLiteral("email")).toString(), body.value(QStringLiteral("password")).toString());
            QJsonObject answer {{QStringLiteral("kind"), QStringLiteral("identitytoolkit#VerifyPasswordResponse")},
                {QStringLiteral("localId"), account.uid}, {QStringLiteral("email"), account.email},
                {QStringLiteral("displayName"), account.displayName}, {QStringLiteral("registered"), true}};
            addSession(answer, auth.issueTokens(account, QStringLiteral("password")));
            return answer;
        }));
    server.addRoute(post, AccountsPrefix + QStringLiteral("lookup"), jsonRoute([&auth](const QJsonObject &body) {
        const Account account = auth.accountForToken(body.value(QStringLiteral("idToken")).toString());
        return QJsonObject {{QStringLiteral("kind"), QStringLiteral("identitytoolkit#GetAccountInfoResponse")},
            {QStringLiteral("users"), QJsonArray {auth.userInfo(account)}}};
    }));
    server.addRoute(
        post, AccountsPrefix + QStringLiteral("update"), jsonRoute([&auth, &codes](const QJsonObject &body) {
            if (body.contains(QStringLiteral("oobCode")))
                return codes.apply(body.value(QStringLiteral("oobCode")).toString());
            AuthService::Changes changes;
            changes.displayName = optionalText(body, QStringLiteral("displayName"));
            changes.photoUrl = optionalText(body, QStringLiteral("photoUrl"));
            changes.password = optionalText(body, QStringLiteral("password"));
            changes.email = optionalText(body, QStringLiteral("email"));
            for (const QJsonValue &attribute : body.value(QStringLiteral("deleteAttribute")).toArray())
                changes.deleteAttributes.append(attribute.toString());
            std::optional<SessionTokens> session;
            const Account account = auth.update(body.value(QStringLiteral("idToken")).toString(), changes, &session);
            const QJsonObject info = auth.userInfo(account);
            QJsonObject answer {{QStringLiteral("kind"), QStringLiteral("identitytoolkit#SetAccountInfoResponse")}};
            for (const char *key :
                {"localId", "email", "displayName", "photoUrl", "emailVerified", "providerUserInfo"}) {
                const QString name = QString::fromLatin1(key);
                if (info.contains(name))
                    answer.insert(name, info.value(name));
            }
            if (session)
                addSession(answer, *session);
            return answer;
        }));
    // The admin API's form: another account, changed under a privileged credential.
    server.addRoute(post, QStringLiteral("/identitytoolkit.googleapis.com/v1/projects/{project}/accounts:update"),
        [&auth](const Request &request) {
            const auto body = request.jsonObject();
            if (!body)
                return authError(AuthError(QStringLiteral("INVALID_JSON : Invalid JSON payload received.")));
            try {
                if (request.param(QStringLiteral("project")) != auth.projectId())
                    throw AuthError(QStringLiteral("INSUFFICIENT_PERMISSION : this server holds the project %1")
                                        .arg(auth.projectId()),
                        403);
                const Account account = auth.adminUpdate(request.bearerToken, *body);
                return Response::json(
                    QJsonObject {{QStringLiteral("kind"), QStringLiteral("identitytoolkit#SetAccountInfoResponse")},
                        {QStringLiteral("localId"), account.uid}, {QStringLiteral("email"), account.email},
                        {QStringLiteral("emailVerified"), account.emailVerified}});
            } catch (const AuthError &error) {
                return authError(error);
            }
        });
    server.addRoute(post, AccountsPrefix + QStringLiteral("sendOobCode"), jsonRoute([&codes](const QJsonObject &body) {
        QJsonObject answer = codes.send(body);
        answer.insert(QStringLiteral("kind"), QStringLiteral("identitytoolkit#GetOobConfirmationCodeResponse"));
        return answer;
    }));
    server.addRoute(
        post, AccountsPrefix + QStringLiteral("resetPassword"), jsonRoute([&codes](const QJsonObject &body) {
            QJsonObject answer = codes.resetPassword(body);
            answer.insert(QStringLiteral("kind"), QStringLiteral("identitytoolkit#ResetPasswordResponse"));
            return answer;
        }));
    server.addRoute(post, AccountsPrefix + QStringLiteral("delete"), jsonRoute([&auth](const QJsonObject &body) {
        auth.remove(body.value(QStringLiteral("idToken")).toString());
        return QJsonObject {{QStringLiteral("kind"), QStringLiteral("identitytoolkit#DeleteAccountResponse")}};
    }));
    server.addRoute(
        post, AccountsPrefix + QStringLiteral("signInWithIdp"), jsonRoute([&google](const QJsonObject &body) {
            QJsonObject answer = google.signInWithIdp(body);
            answer.insert(QStringLiteral("kind"), QStringLiteral("identitytoolkit#VerifyAssertionResponse"));
            return answer;
        }));

    // Token refresh takes a form body (JSON is accepted too).
    server.addRoute(post, QStringLiteral("/securetoken.googleapis.com/v1/token"), [&auth](const Request &request) {
        QString grantType;
        QString refreshToken;
        if (request.body.trimmed().startsWith('{')) {
            const QJsonObject body = request.jsonObject().value_or(QJsonObject());
            grantType = body.value(QStringLiteral("grant_type")).toString();
            refreshToken = body.value(QStringLiteral("refresh_token")).toString();
        } else {
            const FormItems form = request.form();
            grantType = formValue(form, QStringLiteral("grant_type"));
            refreshToken = formValue(form, QStringLiteral("refresh_token"));
        }
        try {
            if (grantType != QLatin1String("refresh_token"))
                throw AuthError(QStringLiteral("INVALID_GRANT_TYPE"));
            return Response::json(auth.refresh(refreshToken));
        } catch (const AuthError &error) {
            return authError(error);
        }
    });

    server.addRoute(QStringLiteral("GET"), QStringLiteral("/__standin/google/authorize"),
        [&google](const Request &request) { return google.authorize(request); });
    // Like the real provider's, the token endpoint takes a form.
    server.addRoute(post, QStringLiteral("/__standin/google/token"),
        [&google](const Request &request) { return google.token(request); });
    server.takeFormBody(QStringLiteral("/__standin/google/token"));

    server.addRoute(post, QStringLiteral("/__standin/auth/expire-tokens"), [&auth](const Request &) {
        auth.expireIssuedTokens();
        return Response::json(QJsonObject {});
    });
    server.addRoute(post, QStringLiteral("/__standin/auth/claims"), jsonRoute([&auth](const QJsonObject &body) {
        const QString who = body.value(QStringLiteral("uid")).toString(body.value(QStringLiteral("email")).toString());
        if (!body.value(QStringLiteral("claims")).isObject())
            throw AuthError(QStringLiteral("INVALID_CLAIMS"));
        auth.setCustomClaims(who, body.value(QStringLiteral("claims")).toObject());
        return QJsonObject {};
    }));
    server.addRoute(post, QStringLiteral("/__standin/auth/disable"), jsonRoute([&auth](const QJsonObject &body) {
        const QString who = body.value(QStringLiteral("uid")).toString(body.value(QStringLiteral("email")).toString());
        auth.setDisabled(who, body.value(QStringLiteral("disabled")).toBool(true));
        return QJsonObject {};
    }));
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/__standin/outbox"), [&outbox](const Request &) {
        return Response::json(QJsonObject {{QStringLiteral("messages"), outbox.messages()}});
    });
}

} // namespace tessaron::standin
