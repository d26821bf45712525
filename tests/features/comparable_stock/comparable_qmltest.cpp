/*
 * Swaps the comparison and price repositories of a provider container for fakes, so the QML tests
 * run on fixed data. The canned replies are JSON text read by the models' own fromJson, so parsing
 * stays part of what the tests run through. The override is an object at namespace scope:
 * constructing it hands over the callback, which later fills the container it is given.
 */
#include "features/chart/pricechartrepository.h"
#include "features/comparable_stock/comparablerepository.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

using namespace tessaron;

// Malformed text yields an empty object rather than an error, so a typo in the canned JSON shows
// up as blank fields.
QJsonObject comparableCanned(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Two hydro peers of any picked stock but "NOFILE", which has no filing; the
// day's movers with a pattern on each side.
class CannedComparable : public ComparableRepository {
public:
    QCoro::Task<ComparableResult> fetchComparable(QString symbol) override
    {
        // The match is exact and case-sensitive. Thrown inside a coroutine, the exception reaches
        // the caller when the task is awaited.
        if (symbol == QLatin1String("NOFILE"))
            throw ComparableException(QStringLiteral("No comparison data for this stock yet."));
        // The two peers cover opposite cases: AKPL has all six metrics and a similarity of 81.4,
        // in the "gain" band, while UPPER has no company name, lacks eps, bv, pb and publicShares,
        // and at 49.9 falls just inside "loss".
        QJsonObject json = comparableCanned(R"({"sector": "Hydro Power",
            "target": {"symbol": "NHPC", "companyName": "National Hydro", "sector": "Hydro Power", "ltp": 231.5,
                       "eps": 4.2, "pe": 55.1, "bv": 110.3, "pb": 2.1, "mcap": 9200000000, "publicShares": 125000000},
            "peers": [
              {"symbol": "AKPL", "companyName": "Arun Kabeli Power", "sector": "Hydro Power", "ltp": 250, "eps": 6.5,
               "pe": 38.5, "bv": 120, "pb": 2.08, "mcap": 8000000000, "publicShares": 60000000, "similarity": 81.4,
               "metricsCompared": 6, "metrics": [
                 {"key": "eps", "direction": "higher", "closeness": 0.65}, {"key": "pe", "direction": "lower", "closeness": 0.7},
                 {"key": "bv", "direction": "higher", "closeness": 0.92}, {"key": "pb", "direction": "equal", "closeness": 0.99},
                 {"key": "mcap", "direction": "lower", "closeness": 0.87}, {"key": "publicShares", "direction": "lower", "closeness": 0.48}]},
              {"symbol": "UPPER", "companyName": "", "sector": "Hydro Power", "ltp": 412, "pe": 88, "mcap": 52000000000,
               "similarity": 49.9, "metricsCompared": 3, "metrics": [{"key": "eps", "direction": "na", "closeness": 0}]}]})");
        // value() returns a copy, so the changed target has to be inserted back. The symbol then
        // echoes the pick, while the name and figures stay the same for any stock.
        json.insert(QStringLiteral("target"), [&] {
            QJsonObject target = json.value(QLatin1String("target")).toObject();
            target.insert(QStringLiteral("symbol"), symbol);
            return target;
        }());
        co_return ComparableResult::fromJson(json);
    }
    QCoro::Task<MoversResult> fetchMovers() override
    {
        // UP1 is in both gainer patterns and UP2 in one, so choosing a pattern changes the list.
        // DN1 leaves out volume, mcap, eps, pe and listing age to exercise missing values.
        co_return MoversResult::fromJson(comparableCanned(R"({"asOfDate": "2025-12-04", "count": 10,
            "gainers": {"movers": [
                {"rank": 1, "symbol": "UP1", "companyName": "Up One", "sector": "Hydro Power", "ltp": 420.5, "changePct": 9.9,
                 "volume": 125000, "mcap": 5000000000, "eps": 3.1, "pe": 135.6, "listingAgeDays": 200},
                {"rank": 2, "symbol": "UP2", "sector": "Commercial Banks", "ltp": 1210, "changePct": 4.25, "volume": 9800,
                 "mcap": 60000000000, "eps": 30, "pe": 40.3, "listingAgeDays": 3000}],
              "patterns": [{"key": "small_cap", "label": "Small caps", "total": 2, "matched": 1, "fraction": 0.5,
                 "description": "Market value under 8 arba.", "symbols": ["UP1"]},
                {"key": "rich_valuation", "label": "Rich valuations", "total": 2, "matched": 2, "fraction": 1,
                 "description": "Price above 30 times earnings.", "symbols": ["UP1", "UP2"]}],
              "read": "2 of the 2 gainers: rich valuations."},
            "losers": {"movers": [{"rank": 1, "symbol": "DN1", "sector": "Life Insurance", "ltp": 610, "changePct": -4.2}],
              "patterns": [], "read": ""}})"));
    }
};

// 60 daily closes up to 4 December 2025.
class ComparablePrices : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        OhlcSeries series;
        series.symbol = symbol;
        // The requested range is ignored. Day i = 0 is 6 October and i = 59 is 4 December, the
        // movers' asOfDate.
        for (int i = 0; i < 60; ++i) {
            const double close = 400 + 20 * std::sin(i / 7.0) + i * 0.5;
            series.points.append({QDate(2025, 12, 4).addDays(i - 59), close - 3, close + 5, close - 6, close, 1000});
        }
        co_return series;
    }
};

const test::QmlTestOverride cannedComparable("features/comparable_stock", [](ProviderContainer &container) {
    container.overrideWithValue<ComparableRepository>(
        comparableRepositoryProvider, std::make_shared<CannedComparable>());
    container.overrideWithValue<PriceChartRepository>(
        priceChartRepositoryProvider, std::make_shared<ComparablePrices>());
});

} // namespace
