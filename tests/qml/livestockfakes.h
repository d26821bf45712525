#pragma once

#include "market/repositories/marketindexliststream.h"
#include "market/repositories/stockliststream.h"
#include "market/repositories/stockrepository.h"

namespace tessaron::test {

// A market of one fixed list, as the pages' tests read it: no stock by
// symbol, no price history, streams that never send. A test gives the list.
class FixedListMarket : public StockRepository {
public:
    QCoro::Task<std::optional<StockModel>> getStockBySymbol(QString) override { co_return std::nullopt; }
    StockListStream *getAllStocksStream() override { return &m_stocks; }
    MarketIndexListStream *getMarketIndicesStream() override { return &m_indices; }
    MarketIndexListStream *getSectorsStream() override { return &m_sectors; }
    QCoro::Task<PriceHistoryResult> fetchPriceHistory(std::optional<QString>, std::optional<int>) override
    {
        co_return PriceHistoryResult {};
    }

private:
    StockListStream m_stocks;
    MarketIndexListStream m_indices;
    MarketIndexListStream m_sectors;
};

// The live list of the scanner pages' tests: NABIL moved 1.85 % today, NICA
// trades at 400, and HBL is not listed (its change shows "-").
class TwoStockMarket final : public FixedListMarket {
public:
    QCoro::Task<QList<StockModel>> fetchAllStocks() override
    {
        StockModel nabil;
        nabil.symbol = QStringLiteral("NABIL");
        nabil.ltp = 1234.5;
        nabil.changePercent = 1.85;
        StockModel nica;
        nica.symbol = QStringLiteral("NICA");
        nica.ltp = 400;
        co_return QList<StockModel> {nabil, nica};
    }
};

} // namespace tessaron::test
