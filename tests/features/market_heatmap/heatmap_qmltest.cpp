/*
 * Supplies the stock list behind the heatmap's QML tests: HeatmapMarket answers fetchAllStocks
 * with fixed figures, and a namespace-scope override puts it into the provider container as the
 * StockRepository.
 */
#include "../../qml/livestockfakes.h"
#include "market/repositories/stockrepository.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "qmltestoverrides.h"

#include <cmath>

namespace {

using namespace tessaron;

// A closed market of 60 traded shares in four sectors, and one fund that the
// heatmap leaves out.
class HeatmapMarket final : public test::FixedListMarket {
public:
    QCoro::Task<QList<StockModel>> fetchAllStocks() override
    {
        static const QStringList sectors {"Commercial Banks", "Hydro Power", "Microfinance", "Life Insurance"};
        QList<StockModel> stocks;
        // Turnover falls from 4e8 at S00 to about 6.7e6 at S59, so symbol order is also turnover
        // order, and each sector gets 15 stocks. Every seventh stock from S00 on is flat, and the
        // sine keeps the others within 3 percent either way, the same on each run.
        for (int i = 0; i < 60; ++i) {
            StockModel stock;
            stock.symbol = QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0'));
            stock.companyName = stock.symbol + QStringLiteral(" Limited");
            stock.sectorName = sectors.at(i % sectors.size());
            stock.totalTradeValue = 4e8 / (1 + i);
            stock.changePercent = i % 7 == 0 ? 0 : 3 * std::sin(i * 1.3);
            stock.ltp = 200 + i;
            stocks.append(stock);
        }
        StockModel fund;
        fund.symbol = QStringLiteral("NIBLGF");
        fund.companyName = QStringLiteral("NIBL Growth Fund");
        fund.sectorName = QStringLiteral("Mutual Fund");
        // Over twenty times the turnover of S00, so a fund that slipped through the filter would
        // be the largest box.
        fund.totalTradeValue = 9e9;
        fund.ltp = 10;
        stocks.append(fund);
        co_return stocks;
    }
};

const test::QmlTestOverride heatmapMarket("features/market_heatmap", [](ProviderContainer &container) {
    container.overrideWithValue<StockRepository>(stockRepositoryProvider, std::make_shared<HeatmapMarket>());
});

} // namespace
