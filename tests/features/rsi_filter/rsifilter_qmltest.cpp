/*
 * Replaces the RSI filter repository with fixed replies, so that the QML tests of that feature run
 * without a network. The override at the end puts the canned repository into the provider
 * container; from there the query's divergence, sector and live flag choose which scan reply comes
 * back. The replies are JSON passed through the fromJson() functions, so that parsing is exercised
 * as well, except for the series, which is computed.
 */
#include "core/errors/appexception.h"
#include "features/chart/indicatorchartrepositories.h"
#include "features/chart/rsiscan.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>

#include <cmath>

namespace {

using namespace tessaron;

// Text that does not parse gives an empty object and no error, so a slip in a literal shows up
// only as missing data.
QJsonObject rsiFilterJson(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Answers at once: four zones, two crossings, a sector and two divergence
// signals; three live stocks in two zones (one with a divergence, one whose
// whole-number RSI reads 30 while it is still oversold), or, for a
// settled scan, one stock without prices; no hydro stock, and a bearish
// divergence scan fails; a 30-day RSI path for any stock.
class CannedRsiFilterReplies : public RsiFilterRepository {
public:
    QCoro::Task<RsiDiscovery> fetchDiscovery() override
    {
        co_return RsiDiscovery::fromJson(rsiFilterJson(R"({
            "periods": [9, 14, 21, 50], "timeframes": ["daily", "weekly", "monthly"],
            "zones": [{"key": "overbought", "label": "Overbought"}, {"key": "bullish_zone", "label": "Bullish"},
                      {"key": "bearish_zone", "label": "Bearish"}, {"key": "oversold", "label": "Oversold"}],
            "divergence": [{"key": "bullish_divergence", "label": "Bullish divergence", "signal": "Price falls, RSI rises"},
                           {"key": "bearish_divergence", "label": "Bearish divergence", "signal": ""}],
            "sectors": [{"slug": "hydro", "displayName": "Hydro Power"}, {"slug": "banking", "displayName": "Commercial Banks"}],
            "crossings": [{"key": "into_oversold", "label": "Into oversold"}, {"key": "out_of_oversold", "label": "Out"}]
        })"));
    }
    QCoro::Task<RsiScanResponse> scan(RsiScanQuery query) override
    {
        // Tested first, so this scan fails whatever the sector or live flag. The error is thrown
        // in a coroutine and reaches the caller on awaiting the task.
        if (query.divergenceKey == QStringLiteral("bearish_divergence"))
            throw RsiFilterException(AppExceptionKind::server, QStringLiteral("The scanner is resting."));
        if (query.sectorSlug == QStringLiteral("hydro"))
            co_return RsiScanResponse::fromJson(rsiFilterJson(R"({"live": true, "total": 0, "results": []})"));
        // Reached only for sectors other than hydro. The total of 4 is larger than the single row
        // sent, and that row has no price fields.
        if (!query.isLive) {
            co_return RsiScanResponse::fromJson(rsiFilterJson(R"({"date": "2025-06-01", "total": 4,
                "results": [{"symbol": "NICA", "companyName": "NIC Asia Bank", "sector": "", "rsi": 22.4}]})"));
        }
        // The rows leave out different fields, so a view must cope with gaps: HBL has no turnover
        // and UPPER no rsiChange.
        co_return RsiScanResponse::fromJson(rsiFilterJson(R"({"live": true, "fetchedAt": "2025-06-01T09:15:00Z",
            "results": [
              {"symbol": "NABIL", "companyName": "Nabil Bank", "sector": "Commercial Banks", "rsi": 24.5,
               "previousRsi": 27.1, "rsiChange": -2.6, "ltp": 1234.5, "changePct": -1.25, "volume": 250000,
               "turnover": 30862500, "divergence": "bullish_divergence", "pricePct": -4.2, "rsiDelta": 3.1,
               "divStrength": 45},
              {"symbol": "HBL", "companyName": "Himalayan Bank", "sector": "Commercial Banks", "rsi": 29.6,
               "rsiChange": 0.02, "ltp": 210, "changePct": 0.5, "volume": 999, "stale": true},
              {"symbol": "UPPER", "companyName": "Upper Tamakoshi", "sector": "Hydro Power", "rsi": 31.2,
               "ltp": 180.4, "changePct": 2.1, "volume": 1200000, "turnover": 216480000}]})"));
    }
    QCoro::Task<std::optional<RsiLiveSummary>> fetchLiveSummary(int, QString) override
    {
        // The counts match the live rows above: 24.5 and 29.6 are oversold, 31.2 is in the bearish
        // zone, and NABIL has the one bullish divergence. Change them together.
        co_return RsiLiveSummary::fromJson(rsiFilterJson(R"({"zones": {"oversold": 2, "bearish_zone": 1},
            "crossings": {"into_oversold": 1}, "divergence": {"bullish": 1, "bearish": 0}})"));
    }
    QCoro::Task<RsiSeriesResponse> fetchSeries(QString symbol, int, QString, std::optional<QDateTime>) override
    {
        RsiSeriesResponse series;
        series.symbol = symbol;
        // Daily points from 1 to 30 May 2025 on a sine wave around 45, staying between 25 and 65:
        // the first is 45, and day index 6 gives about 64.9.
        for (int i = 0; i < 30; ++i)
            series.points.append({QDate(2025, 5, 1).addDays(i), 45 + 20 * std::sin(i / 4.0), std::nullopt});
        co_return series;
    }
};

const test::QmlTestOverride cannedRsiFilter("features/rsi_filter", [](ProviderContainer &container) {
    container.overrideWithValue<RsiFilterRepository>(
        rsiFilterRepositoryProvider, std::make_shared<CannedRsiFilterReplies>());
});

} // namespace
