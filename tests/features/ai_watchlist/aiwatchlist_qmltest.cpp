/*
 * Replaces the network behind the AI watchlist pages with canned answers for QML tests. A constant
 * at namespace scope is built when the test program starts and carries a callback for the
 * "features/ai_watchlist" folder. That callback puts a canned screener, canned candles and a small
 * live market into a provider container. The three sources disagree on purpose-made points, such
 * as NLIC's score and NABIL's price, so a page shows which source it used.
 */
#include "../../qml/livestockfakes.h"
#include "features/ai_watchlist/aiwatchlistrepository.h"
#include "features/chart/pricechartrepository.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <qcorotimer.h>

#include <cmath>

namespace {

using namespace tessaron;

// Malformed text gives an empty object rather than an error, so a slip in the JSON below shows up
// as missing data in a page.
QJsonObject parsed(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Two sectors and the swing weights; five rows: a strong one, a warned one
// with brokers just buying, one with nothing strong and no name, one with a
// bearish structure break, and a plain fifth. Its fresh copy of NLIC scores higher.
class WatchlistCannedScreener : public AiWatchlistRepository {
public:
    QCoro::Task<WatchlistDiscovery> fetchDiscovery() override
    {
        co_return WatchlistDiscovery::fromJson(parsed(R"({
            "presets": [{"key": "swing", "weights": {"value": 0.19, "quality": 0.05, "momentum": 0.15, "rsi": 0.25,
                                                       "trend": 0.15, "volume": 0.2, "squeeze": 0.2}}],
            "sectors": [{"slug": "banking", "displayName": "Commercial Banks"}, {"slug": "hydro_power", "displayName": "Hydro Power"}],
            "defaults": {"preset": "swing", "guard": true, "minPrice": 20, "minTurnover": 500000}})"));
    }
    // The query is taken by value, so the coroutine's own copy lives on through the sleep. Apart
    // from the sector, nothing in it changes the answer.
    QCoro::Task<WatchlistResponse> scan(WatchlistQuery query) override
    {
        // A sector matches nothing, answered a moment later as the server would.
        if (query.sector) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(300));
            co_return WatchlistResponse::fromJson(parsed(R"({"meta": {"returned": 0}, "results": []})"));
        }
        // The near-equal figures matter: value 69 in HBL stands beside 70 and 72 elsewhere, and
        // accumulation 2.39 beside UPPER's 2.4. Rounding one may change which case its row stands
        // for. NABIL's name holds markup, so a view that interprets rich text will differ from one
        // that shows it as typed. HBL's value has no raw figure, and CHCL has an empty breakdown
        // and no bonuses.
        co_return WatchlistResponse::fromJson(parsed(R"({"meta": {"returned": 5, "asOfDate": "2025-01-05"}, "results": [
            {"symbol": "NABIL", "companyName": "<b>Nabil</b> Bank", "sector": "Commercial Banks", "ltp": 1250, "changePct": 1.25,
             "score": 91, "baseScore": 86, "preset": "swing",
             "breakdown": {"value": {"score": 88, "raw": 14.24}, "quality": {"score": 75, "raw": 23500000},
                           "momentum": {"score": 92, "raw": 12.3}, "rsi": {"score": 60, "raw": 48.2},
                           "trend": {"score": 70, "raw": 3.3}, "volume": {"score": 55, "raw": 1.5}, "squeeze": {"score": 40, "raw": 20}},
             "bonuses": {"structure": 5, "accumulation": 0}, "tags": ["Bullish BOS", "Undervalued in sector"]},
            {"symbol": "UPPER", "companyName": "Upper Tamakoshi", "sector": "Hydro Power", "ltp": 215, "changePct": -0.8,
             "score": 74, "baseScore": 72, "preset": "swing",
             "breakdown": {"momentum": {"score": 95, "raw": 30}, "volume": {"score": 90, "raw": 2.1}},
             "bonuses": {"structure": 0, "accumulation": 2.4}, "tags": ["RSI overbought", "Volume surge"]},
            {"symbol": "HBL", "companyName": "", "sector": "Commercial Banks", "ltp": 198, "changePct": 0,
             "score": 55, "baseScore": 55, "preset": "swing", "breakdown": {"value": {"score": 69}},
             "bonuses": {"structure": 0, "accumulation": 2.39}, "tags": []},
            {"symbol": "NLIC", "companyName": "Nepal Life", "sector": "Life Insurance", "ltp": 720, "changePct": 2.5,
             "score": 40, "baseScore": 43, "preset": "momentum", "breakdown": {"trend": {"score": 72, "raw": 4}},
             "bonuses": {"structure": -2.5, "accumulation": 0}, "tags": []},
            {"symbol": "CHCL", "companyName": "Chilime Hydro", "sector": "Hydro Power", "ltp": 512.3, "changePct": 0.4,
             "score": 39, "baseScore": 39, "preset": "swing", "breakdown": {}, "bonuses": {}, "tags": ["Squeeze forming"]}]})"));
    }
    QCoro::Task<std::optional<AiWatchlistRow>> fetchSymbol(QString symbol, WatchlistPreset) override
    {
        // Other symbols, NLIC in lower case included, give nullopt. The fresh NLIC differs from
        // the scan's: 722 instead of 720, and a score of 85 instead of 40.
        if (symbol != QLatin1String("NLIC"))
            co_return std::nullopt;
        co_return AiWatchlistRow::fromJson(parsed(R"({"symbol": "NLIC", "companyName": "Nepal Life", "ltp": 722,
            "changePct": 2.8, "score": 85, "baseScore": 88, "preset": "momentum", "breakdown": {"trend": {"score": 72, "raw": 4}},
            "bonuses": {"structure": -3, "accumulation": 0}, "tags": []})"));
    }
};

// 140 daily candles for every symbol but "THIN", which has two.
class WatchlistCannedCandles : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(
        QString symbol, QString, std::optional<QDateTime>, std::optional<int> limit) override
    {
        OhlcSeries series;
        series.symbol = symbol;
        // A limit from the caller decides the length, and 140 applies when none is given. "THIN"
        // ignores the limit.
        const int count = symbol == QLatin1String("THIN") ? 2 : limit.value_or(140);
        for (int i = 0; i < count; ++i) {
            // A slow wave on a gentle climb, so the series has a price range to draw. The first
            // candle closes at 700, with open 696, high 706 and low 693; every candle closes 4
            // above its open.
            const double close = 700 + 40 * std::sin(i / 11.0) + i * 0.3;
            // Dates are consecutive calendar days ending on 4 January 2025, so 140 candles begin
            // on 18 August 2024. The last candle alone is marked live.
            series.points.append(
                {QDate(2025, 1, 5).addDays(i - count), close - 4, close + 6, close - 7, close, 1000, i == count - 1});
        }
        co_return series;
    }
};

const test::QmlTestOverride cannedWatchlistScreener("features/ai_watchlist", [](ProviderContainer &container) {
    // The container shares ownership of each fake through its shared_ptr, so they outlive this
    // callback.
    container.overrideWithValue<AiWatchlistRepository>(
        aiWatchlistRepositoryProvider, std::make_shared<WatchlistCannedScreener>());
    container.overrideWithValue<PriceChartRepository>(
        priceChartRepositoryProvider, std::make_shared<WatchlistCannedCandles>());
    // The live list trades NABIL at 1,234.50 (+1.85 %), not the scan's 1,250, and lacks HBL.
    container.overrideWithValue<StockRepository>(stockRepositoryProvider, std::make_shared<test::TwoStockMarket>());
});

} // namespace
