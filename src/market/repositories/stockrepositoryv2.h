#pragma once

#include "market/repositories/indiceshub.h"
#include "market/repositories/stockrepository.h"
#include "market/repositories/stockshub.h"

#include <memory>

namespace tessaron {

class BoxStore;
class Clock;
class MarketSseHub;
class PerformanceService;
class RestClient;

// The stock repository of the REST API and the live stream: the live lists of
// securities, indices and sector sub-indices (each hub made on first use),
// single securities, the whole list once and pages of price history. The
// performance service, when given, times the stock list's decodes and cache
// writes.
class StockRepositoryV2 final : public StockRepository {
public:
    StockRepositoryV2(Lazy<Firestore> firestore, std::shared_ptr<RestClient> rest, std::shared_ptr<MarketSseHub> live,
        std::shared_ptr<BoxStore> boxes, Clock &clock, std::shared_ptr<PerformanceService> performance = nullptr);
    // Starts dispose(): the hubs finish a cache write in progress on their own.
    ~StockRepositoryV2() override;

    QCoro::Task<QList<StockModel>> fetchAllStocks() override;
    // Nothing for a symbol the server does not know (404) or that names no
    // security; a failed request or any other unusable reply throws.
    QCoro::Task<std::optional<StockModel>> getStockBySymbol(QString symbol) override;
    StockListStream *getAllStocksStream() override;
    MarketIndexListStream *getMarketIndicesStream() override;
    // Filled once the indices stream has been listened to.
    MarketIndexListStream *getSectorsStream() override;
    QCoro::Task<PriceHistoryResult> fetchPriceHistory(
        std::optional<QString> symbol = std::nullopt, std::optional<int> cursor = std::nullopt) override;

    // Disposes the stocks hub, then the indices hub, waiting for each.
    QCoro::Task<> dispose();

    static constexpr int PriceHistoryPageSize = 30;

private:
    IndicesHub *indicesHub();

    std::shared_ptr<RestClient> m_rest;
    std::shared_ptr<MarketSseHub> m_live;
    std::shared_ptr<BoxStore> m_boxes;
    Clock &m_clock;
    std::shared_ptr<PerformanceService> m_performance;
    std::unique_ptr<StocksHub> m_stocks;
    std::unique_ptr<IndicesHub> m_indices;
};

} // namespace tessaron
