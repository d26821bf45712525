/*
 * Puts canned data behind the QML tests registered under features/strong_trend, so they run
 * without a server. Two fake repositories take the place of the scan and price chart ones: the
 * first answers by the filters in the query, the second draws the same candles for any symbol. The
 * override object at the end hands both to the provider container.
 */
#include "features/chart/pricechartrepository.h"
#include "features/strong_trend/strongrepository.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

using namespace tessaron;

// A malformed literal becomes an empty object without an error, so a slip in the JSON below would
// look like an answer with no rows.
QJsonObject strongCanned(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Two rising runs and one falling one; a sector or a proximity kind answers
// nothing, so the empty views show, and the "lowMove" sort fails.
class CannedStrong : public StrongTrendRepository {
public:
    QCoro::Task<ScanDiscovery> fetchDiscovery() override
    {
        co_return ScanDiscovery::fromJson(strongCanned(R"({"sortKeys": ["change", "swings", "ltp"],
            "sectors": [{"slug": "hydro", "displayName": "Hydro Power"}, {"slug": "banks", "displayName": "Commercial Banks"}],
            "proximityKinds": ["nearHH", "nearHL", "nearLH", "nearLL"],
            "defaults": {"strength": 3, "minSwings": 2, "lookbackDays": 180, "sort": "change"}})"));
    }
    // The sort is tested first, so "lowMove" fails even with a sector or proximity set. The
    // exception is thrown inside the coroutine and therefore reaches whoever awaits the task, not
    // the plain call. That sort is absent from the discovery's sortKeys.
    QCoro::Task<ScanAnswer> scan(StrongQuery query) override
    {
        if (query.filters.sort == u"lowMove")
            throw ScanException(QStringLiteral("Please choose a valid sort."));
        if (query.filters.sector || query.proximity)
            co_return ScanAnswer::fromJson(strongCanned(R"({"counts": {}, "lists": {}, "date": "2025-12-04"})"));
        // Counts and lists have to agree: two rising rows, one falling. A run holds one point more
        // than its number of moves, so risingHighs 3 comes with four highs, 470 to 528. The second
        // row leaves out the company name and both distances and has a low move of 0, which
        // exercises missing and zero values.
        co_return ScanAnswer::fromJson(strongCanned(R"({"date": "2025-12-04",
            "counts": {"strongUptrend": 2, "strongDowntrend": 1},
            "bySector": [{"sector": "Hydro Power", "strongUptrend": 2, "strongDowntrend": 0},
                         {"sector": "Finance", "strongUptrend": 0, "strongDowntrend": 1}],
            "lists": {"strongUptrend": [
                {"symbol": "UPPER", "companyName": "Upper Tamakoshi Hydropower", "sector": "Hydro Power",
                 "trend": "strongUptrend", "ltp": 531.2, "changePct": 1.8, "risingHighs": 3, "risingLows": 2,
                 "highRunMovePct": 12.34, "lowRunMovePct": 8.1, "distanceToLastHighPct": -1.2, "distanceToLastLowPct": 6.4,
                 "highRun": [{"date": "2025-08-20", "price": 470}, {"date": "2025-09-25", "price": 492},
                             {"date": "2025-10-28", "price": 510}, {"date": "2025-11-24", "price": 528}],
                 "lowRun": [{"date": "2025-09-05", "price": 448}, {"date": "2025-10-10", "price": 466},
                            {"date": "2025-11-10", "price": 484}]},
                {"symbol": "NHPC", "sector": "Hydro Power", "trend": "strongUptrend", "ltp": 312, "changePct": -0.4,
                 "risingHighs": 2, "risingLows": 2, "highRunMovePct": 6.2, "lowRunMovePct": 0,
                 "highRun": [{"date": "2025-09-01", "price": 290}, {"date": "2025-10-15", "price": 300},
                             {"date": "2025-11-20", "price": 308}],
                 "lowRun": [{"date": "2025-09-20", "price": 280}, {"date": "2025-11-01", "price": 286},
                            {"date": "2025-11-28", "price": 295}]}],
              "strongDowntrend": [
                {"symbol": "FALL", "companyName": "Falling Finance", "sector": "Finance", "trend": "strongDowntrend",
                 "ltp": 402, "changePct": -2.1, "fallingHighs": 2, "fallingLows": 2, "highRunMovePct": -9.5,
                 "lowRunMovePct": -7.2,
                 "highRun": [{"date": "2025-09-01", "price": 520}, {"date": "2025-10-10", "price": 480},
                             {"date": "2025-11-15", "price": 450}],
                 "lowRun": [{"date": "2025-09-20", "price": 470}, {"date": "2025-10-25", "price": 440},
                            {"date": "2025-11-30", "price": 410}]}]}})"));
    }
};

// 120 daily candles up to 4 December 2025 on a rising wave.
class StrongPrices : public PriceChartRepository {
public:
    // The symbol is echoed back; the other arguments are ignored.
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        OhlcSeries series;
        series.symbol = symbol;
        // The last step, i = 119, lands on 4 December and i = 0 on 7 August 2025, so the run dates
        // in the canned rows, 20 August to 30 November, all fall on the chart.
        for (int i = 0; i < 120; ++i) {
            // The wave can fall by up to 3 a day (18 / 6) against a climb of 0.7, so the series
            // has real swings. At i = 0 the close is 450, with 454 above and 445 below both open
            // and close, which keeps the candle well formed.
            const double close = 450 + i * 0.7 + 18 * std::sin(i / 6.0);
            series.points.append({QDate(2025, 12, 4).addDays(i - 119), close - 2, close + 4, close - 5, close, 1000});
        }
        co_return series;
    }
};

// Being a namespace-scope object, it registers itself during static initialisation and needs no
// caller. The lambda makes new fakes on each run, so containers share none.
const test::QmlTestOverride cannedStrong("features/strong_trend", [](ProviderContainer &container) {
    container.overrideWithValue<StrongTrendRepository>(strongTrendRepositoryProvider, std::make_shared<CannedStrong>());
    container.overrideWithValue<PriceChartRepository>(priceChartRepositoryProvider, std::make_shared<StrongPrices>());
});

} // namespace
