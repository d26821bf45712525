/*
 * Gives the phone pages' QML tests a small market to read: a stock repository with fixed stocks
 * and paged price history, a 52-week service with a fixed list, and a summary stream that has
 * already delivered its day. The file-level constant hands QmlTestOverride a lambda that puts all
 * three into a container. The coroutines finish without waiting on anything, so the pages get
 * their data without a timer or a network.
 */
#include "features/market_info/nepse52week.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"
#include "market/repositories/stockliststream.h"
#include "market/repositories/stockrepository.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

// A closed day of six stocks in two sectors: four banks of sub-index 51 (one
// unchanged, one without a dividend) and two hydropower companies; 45 days
// of price history, 30 a page.
class PhonePagesMarket final : public StockRepository {
public:
    QCoro::Task<QList<StockModel>> fetchAllStocks() override
    {
        const auto stock = [](const char *symbol, const char *sector, int subIndex, double change, double turnover,
                               std::optional<double> dividend) {
            StockModel s;
            s.symbol = QString::fromLatin1(symbol);
            s.sectorName = QString::fromLatin1(sector);
            s.subIndexId = subIndex;
            s.previousClose = 400;
            s.change = change;
            // With a previous close of 400, change / 4 is the same as change / 400 * 100: NABIL's
            // change of 8 gives 2 percent and a price of 408. Another previous close would need
            // another divisor.
            s.changePercent = change / 4;
            s.ltp = 400 + change;
            s.highPrice = 410;
            s.lowPrice = 390;
            s.totalTradeValue = turnover;
            // The cast drops the fraction: a turnover of 4321 gives 10 shares, not 10.8.
            s.totalTradeQuantity = qint64(turnover / 400);
            s.dividendPercent = dividend;
            return s;
        };
        // SBL's dividend of 0 and ADBL's missing one are different values here, so a page can be
        // seen to handle both.
        co_return QList<StockModel> {stock("NABIL", "Commercial Banks", 51, 8, 1.26e8, 30),
            stock("NICA", "Commercial Banks", 51, -6, 9.5e6, 12.5), stock("SBL", "Commercial Banks", 51, 0, 4321, 0),
            stock("ADBL", "Commercial Banks", 51, 2.4, 250000, std::nullopt),
            stock("API", "Hydro Power", 54, -3.2, 99999.99, 5), stock("UPPER", "Hydro Power", 54, 12, 5e7, 18)};
    }
    QCoro::Task<std::optional<StockModel>> getStockBySymbol(QString) override { co_return std::nullopt; }
    // The streams belong to this repository, so the pointers it hands out last only as long as it
    // does.
    StockListStream *getAllStocksStream() override { return &m_stocks; }
    MarketIndexListStream *getMarketIndicesStream() override { return &m_indices; }
    MarketIndexListStream *getSectorsStream() override { return &m_sectors; }
    QCoro::Task<PriceHistoryResult> fetchPriceHistory(std::optional<QString>, std::optional<int> cursor) override
    {
        // No cursor means the first page. Page 1 has 30 rows and a later page 15, which makes the
        // 45.
        const int page = cursor.value_or(1);
        PriceHistoryResult result;
        const int rows = page == 1 ? 30 : 15;
        for (int i = 0; i < rows; ++i) {
            PriceHistoryModel row;
            // The numbers run on across pages and are padded to two digits: P00 to P29 on page 1,
            // P30 to P44 on page 2. A repeated or skipped page can be told by its symbols.
            row.symbol = QStringLiteral("P%1").arg((page - 1) * 30 + i, 2, 10, QLatin1Char('0'));
            row.date = QStringLiteral("2025-01-05");
            row.open = 100;
            row.high = 1104;
            row.low = 98;
            row.close = 1102.5;
            // Rows 0, 3, 6 and so on are unchanged, so each page mixes flat and falling rows.
            row.changePercent = i % 3 == 0 ? 0 : -1.25;
            row.volume = 12345;
            row.turnover = 250000;
            row.transactions = 42;
            result.rows.append(row);
        }
        // Page 1 names 2 as the next cursor. Page 2 leaves the cursor unset, which ends the
        // paging.
        result.hasMore = page == 1;
        if (result.hasMore)
            result.nextCursor = page + 1;
        co_return result;
    }

private:
    StockListStream m_stocks;
    MarketIndexListStream m_indices;
    MarketIndexListStream m_sectors;
};

// The 52-week list of the same stocks, and one that is not listed; it was
// read when NABIL stood at 405, before the live list's 408 (its high).
class PhonePages52Week final : public Nepse52WeekService {
public:
    QCoro::Task<Nepse52WeekResponse> get52Week() override
    {
        Nepse52WeekResponse response;
        // The distances match the list's own prices: NABIL at 405 is 0.74 percent under 408 and 35
        // percent over 300. API has distances but no price, so a page must show the two
        // independently.
        response.entries
            = {{"NABIL", "Nabil Bank", 405, 408, 300, -0.74, 35}, {"NICA", "", 394, 520, 390, -24.23, 1.03},
                {"API", "", std::nullopt, 300, 200, -2.5, 40}, {"GONE", "", 50, 100, 49, -50, 2.04}};
        co_return response;
    }
};

const test::QmlTestOverride phonePageFakes("features/market_info", [](ProviderContainer &container) {
    container.overrideWithValue<StockRepository>(stockRepositoryProvider, std::make_shared<PhonePagesMarket>());
    container.overrideWithValue<Nepse52WeekService>(nepse52WeekServiceProvider, std::make_shared<PhonePages52Week>());
    container.overrideProvider(marketSummaryStreamProvider, [](Ref &) {
        auto summaries = std::make_shared<MarketSummaryStream>();
        MarketSummary closed;
        closed.asOf = QStringLiteral("2025-01-05 15:00");
        // The day is delivered before the stream is handed over, so the pages can find it on their
        // first read.
        summaries->deliver(closed);
        return summaries;
    });
});

} // namespace
