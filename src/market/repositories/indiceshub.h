#pragma once

#include "market/repositories/listhub.h"
#include "market/repositories/marketindexliststream.h"

#include <QJsonObject>

namespace tessaron {

// The live list of headline indices (cache "live_indices", GET
// "/api/indices", "live-indices" events) and, beside it, the uncached list of
// sector sub-indices, filled from the same replies and events. The payloads
// are small and handled on the UI thread.
class IndicesHub final : public ListHub<MarketIndexModel, MarketIndexListStream> {
public:
    IndicesHub(std::shared_ptr<RestClient> rest, std::shared_ptr<MarketSseHub> live, std::shared_ptr<BoxStore> boxes,
        Clock &clock, QObject *parent = nullptr);
    ~IndicesHub() override;

    // Filled only once this hub has had a listener.
    MarketIndexListStream *sectors() const { return m_sectors; }

protected:
    QCoro::Task<QList<MarketIndexModel>> fetchList() override;
    QCoro::Task<std::optional<QList<MarketIndexModel>>> decodeEvent(QString data) override;
    void beforeDispose() override;

private:
    void publishSectors(const QJsonValue &rows);

    MarketIndexListStream *m_sectors;
};

} // namespace tessaron
