/*
 * Supplies the stock-specific steps of the list hub: loading over REST, decoding live events and
 * encoding the cache. Live texts go through a decode queue whose decoder is wrapped so that a
 * wrongly shaped payload raises an error. The queue is closed on disposal and again on
 * destruction.
 */
#include "features/repositories/stockshub.h"

#include "core/errors/appexception.h"
#include "core/network/rest/restclient.h"
#include "features/repositories/stocksnapshotcodec.h"

#include <qcorofuture.h>

namespace tessaron {

namespace {

// The decoder is taken by value, so its copy lives in the coroutine while the decoding it started
// is awaited.
QCoro::Task<StockSnapshotDecodeQueue::Result> decodeSnapshot(StockSnapshotDecodeQueue::Decoder decoder, QString text)
{
    QCoro::Task<StockSnapshotDecodeQueue::Result> decoding = decoder(std::move(text));
    StockSnapshotDecodeQueue::Result stocks = co_await std::move(decoding);
    if (!stocks)
        throw LiveEventShapeError(R"(not an object with a "stocks" list)");
    co_return stocks;
}

// The decoder's "nothing" is a payload of the wrong shape; the queue's own
// "nothing" (superseded, closed) stays quiet.
StockSnapshotDecodeQueue::Decoder requiringSnapshots(StockSnapshotDecodeQueue::Decoder decoder)
{
    // Callers may leave the decoder out; the live codec then does the work.
    if (!decoder)
        decoder = &StockSnapshotCodec::decodeLive;
    return [decoder = std::move(decoder)](QString text) { return decodeSnapshot(decoder, std::move(text)); };
}

} // namespace

StocksHub::StocksHub(std::shared_ptr<RestClient> rest, std::shared_ptr<MarketSseHub> live,
    std::shared_ptr<BoxStore> boxes, std::shared_ptr<Clock> clock, StockSnapshotDecodeQueue::Decoder decoder,
    QObject *parent)
    : ListHub({QStringLiteral("StocksHub"), QStringLiteral("live_stocks"), QStringLiteral("live-stocks")},
        std::move(rest), std::move(live), std::move(boxes), std::move(clock), parent),
      m_decodeQueue(requiringSnapshots(std::move(decoder)))
{
}

StocksHub::~StocksHub()
{
    m_decodeQueue.close();
}

QCoro::Task<QList<StockModel>> StocksHub::fetchList()
{
    // A local owner keeps the client alive across the suspension.
    const std::shared_ptr<RestClient> client = rest();
    QCoro::Task<RestResponse> request = client->get(QStringLiteral("/api/stocks"));
    const RestResponse response = co_await std::move(request);
    // Anything but a 200 with an object is a failed load, not an empty market:
    // publishing (and caching) an empty list would hide a good cached one.
    if (response.statusCode != 200)
        throw AppException::fromStatusCode(response.statusCode);
    if (!response.data.isObject())
        throw AppException::ofKind(AppExceptionKind::unknown);
    QCoro::Task<QList<StockModel>> decoding = StockSnapshotCodec::decodeRest(response.data.toObject());
    co_return co_await std::move(decoding);
}

QCoro::Task<std::optional<QList<StockModel>>> StocksHub::decodeEvent(QString data)
{
    // An empty result means the text was superseded or the queue closed, and is passed on as no
    // list; a wrong shape arrives as an exception.
    QFuture<StockSnapshotDecodeQueue::Result> decoding = m_decodeQueue.decode(std::move(data));
    co_return co_await decoding;
}

QCoro::Task<QJsonArray> StocksHub::encodeList(QList<StockModel> list)
{
    QCoro::Task<QJsonArray> encoding = StockSnapshotCodec::encodeCache(std::move(list));
    co_return co_await std::move(encoding);
}

void StocksHub::beforeDispose()
{
    // Stops decoding when the hub is disposed, which can be well before it is destroyed.
    m_decodeQueue.close();
}

} // namespace tessaron
