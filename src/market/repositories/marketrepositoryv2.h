#pragma once

#include "market/repositories/marketsummaryhub.h"
#include "market/repositories/marketsummarystream.h"

#include <memory>

#include <qcorotask.h>

namespace tessaron {

class BoxStore;
class Clock;
class MarketSseHub;
class RestClient;

// Owns the market summary: one engine (made on the first stream) fed by the
// cache, the REST snapshot and the live hub, served to any number of streams.
class MarketRepositoryV2 {
public:
    MarketRepositoryV2(std::shared_ptr<RestClient> rest, std::shared_ptr<MarketSseHub> live,
        std::shared_ptr<BoxStore> boxes, Clock &clock);
    // Disposes the engine, if any.
    ~MarketRepositoryV2();
    MarketRepositoryV2(const MarketRepositoryV2 &) = delete;
    MarketRepositoryV2 &operator=(const MarketRepositoryV2 &) = delete;

    // A new listener over the one engine; the first call creates and starts it.
    std::unique_ptr<MarketSummaryStream> getMarketSummaryStream();
    // The engine, or null before the first stream.
    MarketSummaryHub *summaryHub() const { return m_hub.get(); }

    // Reads the snapshot now (the application came back to the foreground).
    // Nothing before the first stream.
    QCoro::Task<> refreshNow();
    // Has the status read again, at most every 10 seconds and never twice at once.
    QCoro::Task<> reconcileStatusFromSnapshot();
    QCoro::Task<> dispose();

private:
    std::shared_ptr<RestClient> m_rest;
    std::shared_ptr<MarketSseHub> m_live;
    std::shared_ptr<BoxStore> m_boxes;
    Clock &m_clock;
    std::unique_ptr<MarketSummaryHub> m_hub;
};

} // namespace tessaron
