#pragma once

#include "market/repositories/listhub.h"
#include "market/repositories/stockliststream.h"
#include "market/repositories/stocksnapshotdecodequeue.h"

namespace tessaron {

struct RestResponse;

// The live list of all securities: cache "live_stocks", GET "/api/stocks"
// and the "live-stocks" events. Live snapshots and the REST body are decoded
// on background workers, at most one live decode running and one waiting.
// With a performance service, decodes and cache writes are timed.
class StocksHub final : public ListHub<StockModel, StockListStream> {
public:
    StocksHub(std::shared_ptr<RestClient> rest, std::shared_ptr<MarketSseHub> live, std::shared_ptr<BoxStore> boxes,
        Clock &clock, StockSnapshotDecodeQueue::Decoder decoder = {},
        std::shared_ptr<PerformanceService> performance = nullptr, QObject *parent = nullptr);
    ~StocksHub() override;

    // The list of a reply to GET "/api/stocks", decoded on a worker and timed
    // with "stock_count" and "payload_bytes". A reply that holds no list (not
    // a 200, not an object, no "stocks" list) throws an AppException, a list
    // past maxReplyRows() TooManyRowsError: a failed load is not an empty
    // market, and must not replace a good list.
    static QCoro::Task<QList<StockModel>> decodeReply(
        RestResponse response, std::shared_ptr<PerformanceService> performance);

protected:
    QCoro::Task<QList<StockModel>> fetchList() override;
    QCoro::Task<std::optional<QList<StockModel>>> decodeEvent(QString data) override;
    QCoro::Task<QByteArray> encodeList(QList<StockModel> list) override;
    void beforeDispose() override;

private:
    StockSnapshotDecodeQueue m_decodeQueue;
};

} // namespace tessaron
