#include "core/firebase/httpfirebasefunctions.h"

#include "core/base/clock.h"
#include "core/firebase/firebaseapp.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaselogging.h"
#include "core/firebase/functionsexception.h"
#include "core/platform/idtokensource.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <qcoronetworkreply.h>

namespace tessaron {

namespace {

// Connection and proxy failures, and replies broken off: no usable reply
// came. (Other errors stand for an HTTP status, which is a reply.)
bool isTransportError(QNetworkReply::NetworkError error)
{
    const int code = int(error);
    return (code > 0 && code < 200) || error == QNetworkReply::ProtocolFailure;
}

FunctionsException errorFromObject(const QJsonObject &error, int status)
{
    const QJsonValue statusText = error.value(QLatin1String("status"));
    QString code = statusText.isString() ? statusText.toString() : QString();
    code = code.isEmpty() ? HttpFirebaseFunctions::codeForStatus(status)
                          : code.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    const QJsonValue message = error.value(QLatin1String("message"));
    return FunctionsException(code, message.isString() ? message.toString() : QStringLiteral("Request failed"),
        error.value(QLatin1String("details")).toVariant());
}

} // namespace

HttpFirebaseFunctions::HttpFirebaseFunctions(
    QString projectId, std::shared_ptr<IdTokenSource> tokens, Clock &clock, QUrl baseUrl)
    : m_projectId(std::move(projectId)), m_tokens(std::move(tokens)), m_clock(clock), m_baseUrl(std::move(baseUrl))
{
}

HttpFirebaseFunctions::HttpFirebaseFunctions(
    const FirebaseApp &app, std::shared_ptr<IdTokenSource> tokens, Clock &clock)
    : HttpFirebaseFunctions(app.options().projectId, std::move(tokens), clock, app.endpoints().functions)
{
}

HttpFirebaseFunctions::~HttpFirebaseFunctions() = default;

QString HttpFirebaseFunctions::region() const
{
    return QString::fromLatin1(FirebaseEndpoints::FunctionsRegion);
}

QUrl HttpFirebaseFunctions::endpoint(const QString &name) const
{
    QUrl url = m_baseUrl.isEmpty() ? QUrl(QStringLiteral("https://%1-%2.cloudfunctions.net").arg(region(), m_projectId))
                                   : m_baseUrl;
    QString path = url.path(QUrl::FullyEncoded);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // The name is one path segment, whatever characters it holds.
    url.setPath(path + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(name)), QUrl::TolerantMode);
    return url;
}

QNetworkAccessManager &HttpFirebaseFunctions::network()
{
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    return *m_network;
}

QString HttpFirebaseFunctions::codeForStatus(int status)
{
    switch (status) {
    case 400: return QStringLiteral("invalid-argument");
    case 401: return QStringLiteral("unauthenticated");
    case 403: return QStringLiteral("permission-denied");
    case 404: return QStringLiteral("not-found");
    case 409: return QStringLiteral("aborted");
    case 429: return QStringLiteral("resource-exhausted");
    case 499: return QStringLiteral("cancelled");
    case 501: return QStringLiteral("unimplemented");
    case 503: return QStringLiteral("unavailable");
    case 504: return QStringLiteral("deadline-exceeded");
    default: return QStringLiteral("internal");
    }
}

QVariant HttpFirebaseFunctions::decodeResult(const QJsonValue &value)
{
    if (value.isArray()) {
        QVariantList list;
        const QJsonArray array = value.toArray();
        list.reserve(array.size());
        for (const QJsonValue &element : array)
            list.append(decodeResult(element));
        return list;
    }
    if (!value.isObject())
        return value.toVariant();

    const QJsonObject object = value.toObject();
    const QJsonValue type = object.value(QLatin1String("@type"));
    if (type.isString() && type.toString().endsWith(QLatin1String("Int64Value"))) {
        const QJsonValue raw = object.value(QLatin1String("value"));
        const QString text = raw.isString() ? raw.toString() : raw.toVariant().toString();
        bool ok = false;
        if (const qlonglong number = text.toLongLong(&ok); ok)
            return number;
        if (const qulonglong number = text.toULongLong(&ok); ok)
            return number;
        return raw.toVariant();
    }
    QVariantMap map;
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), decodeResult(it.value()));
    return map;
}

QCoro::Task<QVariant> HttpFirebaseFunctions::call(QString name, QVariant args, HttpsCallableOptions options)
{
    QNetworkRequest request(endpoint(name));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // A missing token never stops the call.
    QCoro::Task<std::optional<QString>> signing = optionalIdToken(m_tokens);
    const std::optional<QString> token = co_await std::move(signing);
    if (!token)
        qCDebug(lcFirebase) << "No ID token for function" << name;
    else if (!token->isEmpty())
        request.setRawHeader(QByteArrayLiteral("Authorization"), "Bearer " + token->toUtf8());
    const QByteArray body = QJsonDocument(QJsonObject {{QStringLiteral("data"), QJsonValue::fromVariant(args)}})
                                .toJson(QJsonDocument::Compact);

    QNetworkReply *reply = network().post(request, body);
    int status = 0;
    QByteArray payload;
    {
        BoundedReply bounded(reply, m_clock,
            ReplyLimits {
                .idleTimeout = options.timeout, .overallTimeout = 2 * options.timeout, .maxBodySize = m_maxReplySize});
        co_await qCoro(reply).waitForFinished();
        payload = bounded.takeBody();
        const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = reply->error();
        const QString errorText = reply->errorString();
        reply->deleteLater();

        if (const auto timeout = bounded.timedOut()) {
            throw FunctionsException(QStringLiteral("deadline-exceeded"),
                *timeout == ReplyWatchdog::Timeout::overall
                    ? QStringLiteral("The reply took longer than %1 ms").arg(bounded.limits().overallTimeout.count())
                    : QStringLiteral("No reply within %1 ms").arg(options.timeout.count()));
        }
        if (bounded.tooLarge()) {
            throw FunctionsException(
                QStringLiteral("internal"), QStringLiteral("The reply is larger than %1 bytes").arg(m_maxReplySize));
        }
        if (isTransportError(error) || !statusAttribute.isValid()) {
            throw FunctionsException(error == QNetworkReply::TimeoutError ? QStringLiteral("deadline-exceeded")
                                                                          : QStringLiteral("unavailable"),
                errorText.isEmpty() ? QStringLiteral("Network error") : errorText);
        }
        status = statusAttribute.toInt();
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &parseError);
    if (parseError.error == QJsonParseError::NoError && document.isObject()) {
        const QJsonObject object = document.object();
        if (const QJsonValue error = object.value(QLatin1String("error")); error.isObject())
            throw errorFromObject(error.toObject(), status);
        if (status == 200) {
            co_return decodeResult(object.contains(QLatin1String("result")) ? object.value(QLatin1String("result"))
                                                                            : object.value(QLatin1String("data")));
        }
    }
    throw FunctionsException(codeForStatus(status), QStringLiteral("Request failed (%1)").arg(status));
}

} // namespace tessaron
