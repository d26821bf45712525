/*
 * Runs the price-and-volume requests over REST and turns their JSON replies into model objects.
 * Both requests go through m_requests with the same endpoint description. A scan first tries to
 * decode the raw body while the reply is read, and falls back to the parsed JSON when that gives
 * nothing.
 */
#include "features/price_volume/pvarepository.h"

#include "core/network/rest/restrequest.h"
#include "core/network/rest/restresponse.h"

#include <memory>

namespace tessaron {

namespace {

ScanEndpoint pvaEndpoint()
{
    return {QStringLiteral("Price & Volume"), QStringLiteral("/api/pva"), QStringLiteral("PriceVolume"), pvaCodes()};
}

} // namespace

QCoro::Task<PvaDiscovery> PvaRepository::fetchDiscovery()
{
    // m_requests is empty in an object built by the protected constructor, so such a subclass must
    // override both requests.
    QCoro::Task<QJsonValue> call = m_requests->get(pvaEndpoint(), QStringLiteral("/api/pva/live/list"), {});
    const QJsonValue body = co_await std::move(call);
    if (!body.isObject())
        throw ScanException(QStringLiteral("Price & Volume is not available yet."));
    co_return PvaDiscovery::fromJson(body.toObject());
}

QCoro::Task<PvaResponse> PvaRepository::scan(PvaQuery query)
{
    // Shared with the reading, which may run on a worker.
    const auto read = std::make_shared<std::optional<PvaResponse>>();
    RestRequest request;
    request.path = query.isLive ? QStringLiteral("/api/pva/live/scan") : QStringLiteral("/api/pva/scan");
    request.query = query.toQueryParameters();
    request.readBody = [read](QByteArrayView body) {
        *read = PvaResponse::read(body);
        return read->has_value();
    };
    QCoro::Task<RestResponse> call = m_requests->send(pvaEndpoint(), std::move(request));
    const RestResponse response = co_await std::move(call);
    // A result decoded from the raw body is moved out without looking at response.data.
    if (*read)
        co_return std::move(**read);
    if (!response.data.isObject())
        throw ScanException(QStringLiteral("Price & Volume returned no results."));
    co_return PvaResponse::fromJson(response.data.toObject());
}

} // namespace tessaron
