#include "market/depository/depositorytransport.h"

#include "core/base/clock.h"
#include "core/network/boundedreply.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <qcoronetworkreply.h>

namespace tessaron {

namespace {

// Connection, proxy and TLS failures and replies broken off; other errors
// stand for an HTTP status, which is a reply.
bool isTransportError(QNetworkReply::NetworkError error)
{
    const int code = int(error);
    return (code > 0 && code < 200) || error == QNetworkReply::ProtocolFailure;
}

QString transportErrorText(QNetworkReply::NetworkError error)
{
    const char *key = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return key ? QString::fromLatin1(key) : QStringLiteral("NetworkError %1").arg(int(error));
}

QString unsafeAddressText()
{
    return QStringLiteral("refused: not https nor a loopback http address");
}

QString abandonedText()
{
    return QStringLiteral("the request was abandoned");
}

QString timedOutText()
{
    return QStringLiteral("no reply in time");
}

QString tooLargeText()
{
    return QStringLiteral("the reply is too large");
}

} // namespace

std::optional<QByteArray> DepositoryReply::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

NetworkDepositoryTransport::NetworkDepositoryTransport(DepositorySettings settings, Clock &clock)
    : m_settings(std::move(settings)), m_clock(clock), m_network(std::make_unique<QNetworkAccessManager>())
{
}

NetworkDepositoryTransport::~NetworkDepositoryTransport() = default;

QCoro::Task<DepositoryReply> NetworkDepositoryTransport::exchange(DepositoryRequest request)
{
    QUrl url = m_settings.baseUrl;
    url.setPath(url.path() + request.path);
    if (!DepositorySettings::isSafeAddress(url))
        throw DepositoryTransportError(unsafeAddressText());

    QNetworkRequest outgoing(url);
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &[name, value] : request.headers)
        outgoing.setRawHeader(name, value);
    // A TLS error fails the reply: nothing here ever ignores one.
    QPointer<QNetworkReply> reply
        = m_network->sendCustomRequest(outgoing, request.method, request.body.value_or(QByteArray()));
    BoundedReply bounded(reply, m_clock,
        ReplyLimits {.connectTimeout = ConnectTimeout,
            .idleTimeout = ReceiveTimeout,
            .maxBodySize = ReplyLimits::DefaultMaxBodySize});
    co_await reply.data();
    if (!reply)
        throw DepositoryTransportError(abandonedText());
    reply->deleteLater();
    QByteArray body = bounded.takeBody();
    if (bounded.timedOut())
        throw DepositoryTransportError(timedOutText());
    if (bounded.tooLarge())
        throw DepositoryTransportError(tooLargeText());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isTransportError(reply->error()) || !status.isValid())
        throw DepositoryTransportError(transportErrorText(reply->error()));

    DepositoryReply answer;
    answer.status = status.toInt();
    answer.body = std::move(body);
    for (const auto &pair : reply->rawHeaderPairs())
        answer.headers.append(pair);
    co_return answer;
}

} // namespace tessaron
