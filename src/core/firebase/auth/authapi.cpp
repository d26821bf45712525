#include "core/firebase/auth/authapi.h"

#include "core/firebase/auth/autherrors.h"

#include <QJsonDocument>
#include <QUrlQuery>

namespace tessaron {

AuthApi::AuthApi(QString apiKey, QUrl accountsRoot, QUrl tokenRoot, Clock &clock, std::chrono::milliseconds timeout)
    : m_apiKey(std::move(apiKey)),
      m_accountsRoot(std::move(accountsRoot)),
      m_tokenRoot(std::move(tokenRoot)),
      m_transport(clock, timeout)
{
}

QUrl AuthApi::withKey(QUrl root, const QString &tail) const
{
    QString path = root.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    root.setPath(path + QLatin1Char('/') + tail);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("key"), QString::fromLatin1(QUrl::toPercentEncoding(m_apiKey)));
    root.setQuery(query);
    return root;
}

QUrl AuthApi::accountsUrl(const QString &operation) const
{
    return withKey(m_accountsRoot, QStringLiteral("accounts:") + operation);
}

QUrl AuthApi::tokenUrl() const
{
    return withKey(m_tokenRoot, QStringLiteral("token"));
}

QString AuthApi::tokenOrigin() const
{
    return m_tokenRoot.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString();
}

QJsonObject AuthApi::decode(const AuthTransport::Reply &reply)
{
    if (!reply.status)
        throw networkRequestFailed(reply.failure);
    if (*reply.status != 200)
        throw authReplyError(*reply.status, reply.body);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply.body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        // A body cut off on the way, or a page of a captive portal or proxy.
        throw networkRequestFailed(QStringLiteral("the reply was cut off or did not come from the service"));
    }
    const QJsonObject object = document.object();
    // Identity-provider sign-in reports some refusals inside a 200 reply.
    if (const QString message = object.value(QLatin1String("errorMessage")).toString(); !message.isEmpty()) {
        const QJsonObject wrapped {{QStringLiteral("error"), QJsonObject {{QStringLiteral("message"), message}}}};
        throw authReplyError(400, QJsonDocument(wrapped).toJson(QJsonDocument::Compact));
    }
    return object;
}

QCoro::Task<QJsonObject> AuthApi::accounts(QString operation, QJsonObject body)
{
    const QUrl url = accountsUrl(operation);
    const AuthTransport::Reply reply = co_await m_transport.postJson(url, body);
    co_return decode(reply);
}

QCoro::Task<QJsonObject> AuthApi::refresh(QString refreshToken)
{
    const AuthTransport::Form form {
        {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
        {QStringLiteral("refresh_token"), refreshToken},
    };
    const QUrl url = tokenUrl();
    const AuthTransport::Reply reply = co_await m_transport.postForm(url, form);
    co_return decode(reply);
}

} // namespace tessaron
