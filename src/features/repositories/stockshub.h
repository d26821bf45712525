#pragma once

#include "features/repositories/listhub.h"
#include "features/repositories/stockliststream.h"
#include "features/repositories/stocksnapshotdecodequeue.h"

namespace tessaron {

// The live list of all securities: cache "live_stocks", GET "/api/stocks"
// and the "live-stocks" events. Live snapshots and the REST body are decoded
// on background workers, at most one live decode running and one waiting.
class StocksHub final : public ListHub<StockModel, StockListStream> {
public:
    StocksHub(std::shared_ptr<RestClient> rest, std::shared_ptr<MarketSseHub> live, std::shared_ptr<BoxStore> boxes,
        std::shared_ptr<Clock> clock, StockSnapshotDecodeQueue::Decoder decoder = {}, QObject *parent = nullptr);
    ~StocksHub() override;

protected:
    QCoro::Task<QList<StockModel>> fetchList() override;
    QCoro::Task<std::optional<QList<StockModel>>> decodeEvent(QString data) override;
    QCoro::Task<QJsonArray> encodeList(QList<StockModel> list) override;
    void beforeDispose() override;

private:
    StockSnapshotDecodeQueue m_decodeQueue;
};

} // namespace tessaron
