/*
 * Sends a form or JSON body by POST and sorts the outcome into a status with a body, or a failure
 * text without a status. postJson() and postForm() only encode and set the content type; both go
 * through post(), which applies the limits. Callers test status first, since an HTTP error such as
 * 400 still counts as a reply.
 */
#include "core/firebase/auth/authtransport.h"

#include "core/base/clock.h"
#include "core/network/boundedreply.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <qcoronetworkreply.h>

namespace tessaron {

namespace {

// Connection and proxy failures and replies broken off; other errors stand
// for an HTTP status, which is a reply.
bool isTransportError(QNetworkReply::NetworkError error)
{
    const int code = int(error);
    // Qt numbers connection errors from 1 and proxy errors from 101, while content errors start at
    // 201: a refused connection (1) is a transport error, a 404 (203) is not. ProtocolFailure is
    // 399, outside that range, and so is named by itself.
    return (code > 0 && code < 200) || error == QNetworkReply::ProtocolFailure;
}

QString errorName(QNetworkReply::NetworkError error)
{
    const char *key = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return key ? QString::fromLatin1(key) : QStringLiteral("NetworkError %1").arg(int(error));
}

} // namespace

AuthTransport::AuthTransport(Clock &clock, std::chrono::milliseconds timeout, qint64 maxReplySize)
    : m_clock(clock), m_timeout(timeout), m_maxReplySize(maxReplySize)
{
}

AuthTransport::~AuthTransport() = default;

QNetworkAccessManager &AuthTransport::network()
{
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    return *m_network;
}

QCoro::Task<AuthTransport::Reply> AuthTransport::postJson(QUrl url, QJsonObject body)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    const QByteArray bytes = QJsonDocument(body).toJson(QJsonDocument::Compact);
    Reply reply = co_await post(request, bytes);
    co_return reply;
}

QByteArray AuthTransport::encodeForm(const Form &form)
{
    QByteArray bytes;
    for (const auto &[name, value] : form) {
        // Encoding comes before joining, so a separator inside a value cannot split it: a = "1"
        // and b = "x&y" give a=1&b=x%26y.
        if (!bytes.isEmpty())
            bytes += '&';
        bytes += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return bytes;
}

QCoro::Task<AuthTransport::Reply> AuthTransport::postForm(QUrl url, Form form)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    const QByteArray bytes = encodeForm(form);
    Reply reply = co_await post(request, bytes);
    co_return reply;
}

QCoro::Task<AuthTransport::Reply> AuthTransport::post(QNetworkRequest request, QByteArray body)
{
    // With the manual policy a redirect arrives as an ordinary reply, for example with status 302.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader(QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json"));
    QPointer<QNetworkReply> reply = network().post(request, body);
    BoundedReply bounded(reply, m_clock, ReplyLimits {.overallTimeout = m_timeout, .maxBodySize = m_maxReplySize});

    co_await reply.data();

    Reply result;
    // The manager owns the reply and may delete it during the wait; this path uses no members, as
    // the transport may be gone too.
    if (!reply) {
        result.failure = QStringLiteral("the request was abandoned");
        co_return result;
    }
    reply->deleteLater();
    QByteArray answer = bounded.takeBody();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The limits are tested before the reply's own error, so the failure text names the limit that
    // was hit.
    if (bounded.timedOut()) {
        result.timedOut = true;
        result.failure = QStringLiteral("no reply within %1 ms").arg(m_timeout.count());
    } else if (bounded.tooLarge()) {
        result.failure = QStringLiteral("the reply is larger than %1 bytes").arg(m_maxReplySize);
    } else if (isTransportError(reply->error()) || !status.isValid()) {
        result.failure = errorName(reply->error());
    } else {
        result.status = status.toInt();
        result.body = std::move(answer);
    }
    co_return result;
}

} // namespace tessaron
