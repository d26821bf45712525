#include "market/repositories/marketindexliststream.h"
#include "market/repositories/stockliststream.h"
#include "market/repositories/stockrepository.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

// The live list of the MACD page's tests: NABIL moved 1.85 % today,
// HBL is not listed (its change shows "-").
class MacdMarket final : public StockRepository {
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

const test::QmlTestOverride macdMarket("features/macd_signal", [](ProviderContainer &container) {
    container.overrideWithValue<StockRepository>(stockRepositoryProvider, std::make_shared<MacdMarket>());
});

} // namespace
