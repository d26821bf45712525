/*
 * Fills in the stock-specific steps of ListHub: fetching the list, decoding a live event and
 * encoding the cache text. Live text passes through the decode queue, whose decoder is wrapped so
 * that a wrong shape throws while a skipped decode stays a quiet "nothing". REST replies go
 * through decodeReply(), which is static so that StockRepositoryV2 can apply the same checks
 * without a hub. The queue is closed both before disposal and on destruction.
 */
#include "market/repositories/stockshub.h"

#include "core/errors/appexception.h"
#include "core/network/rest/restclient.h"
#include "core/services/performanceservice.h"
#include "market/repositories/stocksnapshotcodec.h"

#include <qcorofuture.h>

namespace tessaron {

namespace {

const QString RestDecodeTrace = QStringLiteral("stocks_rest_decode");
const QString LiveDecodeTrace = QStringLiteral("stocks_live_decode");

// A decode that gave nothing is reported as 0 stocks, the same as an empty list.
qint64 stockCount(const std::optional<QList<StockModel>> &stocks)
{
    return stocks ? stocks->size() : 0;
}

// Turns the queue's future into a task, the form in which decodeEvent() hands work to
// measureOperation().
QCoro::Task<StockSnapshotDecodeQueue::Result> awaited(QFuture<StockSnapshotDecodeQueue::Result> decoding)
{
    co_return co_await decoding;
}

// Takes the decoder by value: the copy lives in the coroutine frame, so the decode can go on after
// the lambda that started it is gone.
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
    if (!decoder)
        decoder = &StockSnapshotCodec::decodeLive;
    return [decoder = std::move(decoder)](QString text) { return decodeSnapshot(decoder, std::move(text)); };
}

} // namespace

StocksHub::StocksHub(std::shared_ptr<RestClient> rest, std::shared_ptr<MarketSseHub> live,
    std::shared_ptr<BoxStore> boxes, Clock &clock, StockSnapshotDecodeQueue::Decoder decoder,
    std::shared_ptr<PerformanceService> performance, QObject *parent)
    : ListHub({QStringLiteral("StocksHub"), QStringLiteral("live_stocks"), QStringLiteral("live-stocks")},
        std::move(rest), std::move(live), std::move(boxes), clock, std::move(performance), parent),
      m_decodeQueue(requiringSnapshots(std::move(decoder)))
{
}

StocksHub::~StocksHub()
{
    // Covers a hub destroyed without being disposed; after beforeDispose() this is a second close.
    m_decodeQueue.close();
}

QCoro::Task<QList<StockModel>> StocksHub::decodeReply(
    RestResponse response, std::shared_ptr<PerformanceService> performance)
{
    // The status comes first, so an error reply with an object body is reported by its status and
    // never decoded as a list.
    if (response.statusCode != 200)
        throw AppException::fromStatusCode(response.statusCode);
    if (!response.data.isObject())
        throw AppException::ofKind(AppExceptionKind::unknown);
    std::optional<QList<StockModel>> stocks;
    if (performance) {
        bool readable = false;
        // A missing or non-numeric header leaves the flag false, and the metric is then sent as 0
        // instead of failing the load.
        const qint64 payloadBytes = response.header("content-length").trimmed().toLongLong(&readable);
        QCoro::Task<std::optional<QList<StockModel>>> decoding
            = performance->measureOperation(RestDecodeTrace, StockSnapshotCodec::decodeRest(response.data.toObject()),
                [payloadBytes = readable ? payloadBytes : 0](const std::optional<QList<StockModel>> &decoded) {
                    return PerformanceService::Metrics {{QStringLiteral("stock_count"), stockCount(decoded)},
                        {QStringLiteral("payload_bytes"), payloadBytes}};
                });
        stocks = co_await std::move(decoding);
    } else {
        QCoro::Task<std::optional<QList<StockModel>>> decoding
            = StockSnapshotCodec::decodeRest(response.data.toObject());
        stocks = co_await std::move(decoding);
    }
    // Only "nothing" throws; a decoded list with no stocks in it is a valid result and passes.
    if (!stocks)
        throw AppException::ofKind(AppExceptionKind::unknown);
    co_return std::move(*stocks);
}

QCoro::Task<QList<StockModel>> StocksHub::fetchList()
{
    // Both pointers are copied before the first wait, and the rest uses only locals and the static
    // decodeReply(), so the hub may go away meanwhile.
    const std::shared_ptr<RestClient> client = rest();
    const std::shared_ptr<PerformanceService> timing = performance();
    QCoro::Task<RestResponse> request = client->get(QStringLiteral("/api/stocks"));
    RestResponse response = co_await std::move(request);
    QCoro::Task<QList<StockModel>> decoding = decodeReply(std::move(response), timing);
    co_return co_await std::move(decoding);
}

QCoro::Task<std::optional<QList<StockModel>>> StocksHub::decodeEvent(QString data)
{
    const std::shared_ptr<PerformanceService> timing = performance();
    // Taken before the text is moved into the queue. QString counts UTF-16 units, not bytes: "é"
    // counts as 1 here but takes 2 bytes in UTF-8.
    const qint64 codeUnits = data.size();
    QFuture<StockSnapshotDecodeQueue::Result> decoding = m_decodeQueue.decode(std::move(data));
    if (!timing)
        co_return co_await decoding;
    // The text is already queued at this point, so the measured time can include waiting behind a
    // decode that is still running.
    QCoro::Task<StockSnapshotDecodeQueue::Result> timed = timing->measureOperation(
        LiveDecodeTrace, awaited(decoding), [codeUnits](const StockSnapshotDecodeQueue::Result &decoded) {
            return PerformanceService::Metrics {{QStringLiteral("stock_count"), stockCount(decoded)},
                {QStringLiteral("payload_code_units"), codeUnits}};
        });
    co_return co_await std::move(timed);
}

QCoro::Task<QByteArray> StocksHub::encodeList(QList<StockModel> list)
{
    QCoro::Task<QByteArray> encoding = StockSnapshotCodec::encodeCacheText(std::move(list));
    co_return co_await std::move(encoding);
}

void StocksHub::beforeDispose()
{
    // Decodes still pending then end as "nothing", which decodeEvent() passes on as no list.
    m_decodeQueue.close();
}

} // namespace tessaron
