#include "features/chart/pricechartrepository.h"
#include "features/dow_theory/dowrepository.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

using namespace tessaron;

QJsonObject lineCanned(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// The trendline discovery and one answer, for the Friday before the Saturday
// asked for: two breaks up (one without anchors or volume data), one near.
class CannedLines : public DowRepository {
public:
    QCoro::Task<ScanDiscovery> fetchDiscovery(DowKind) override
    {
        co_return ScanDiscovery::fromJson(lineCanned(R"({"sortKeys": ["change", "distance", "slope", "ltp"],
            "sectors": [{"slug": "hydro", "displayName": "Hydro Power"}, {"slug": "banks", "displayName": "Commercial Banks"}],
            "defaults": {"sort": "change", "direction": "desc"}})"));
    }
    QCoro::Task<ScanAnswer> scan(DowKind, DowQuery query) override
    {
        // Whichever sector is chosen, the answer is empty, which gives tests a way to an empty
        // result.
        if (query.filters.sector)
            co_return ScanAnswer::fromJson(lineCanned(R"({"counts": {}, "lists": {}, "date": "2025-12-05"})"));
        // The counts agree with the lengths of the lists, two and one, and have to be changed
        // together with them.
        co_return ScanAnswer::fromJson(lineCanned(R"({"date": "2025-12-05", "requestedDate": "2025-12-06",
            "counts": {"breaksResistance": 2, "nearSupport": 1},
            "lists": {"breaksResistance": [
                {"symbol": "API", "companyName": "Api Power", "sector": "Hydro Power", "kind": "breaksResistance",
                 "ltp": 515, "changePct": 3, "projected": 508, "slopePerBar": -0.8, "trendlineAgeDays": 40,
                 "touches": 3, "brokeOn": "2025-12-05", "brokeDaysAgo": 0, "breakoutMovePct": 1.4,
                 "volumeConfirmed": true,
                 "anchorA": {"date": "2025-09-20", "price": 560}, "anchorB": {"date": "2025-11-01", "price": 530}},
                {"symbol": "BARE", "kind": "breaksResistance", "ltp": 120400, "changePct": -0.5}],
              "nearSupport": [{"symbol": "NICA", "kind": "nearSupport", "ltp": 812, "distancePct": -0.0098,
                 "slopePerBar": 0.5, "trendlineAgeDays": 22, "projected": 805,
                 "anchorA": {"date": "2025-10-01", "price": 760}, "anchorB": {"date": "2025-11-10", "price": 790}}]}})"));
    }
};

// 90 daily closes up to 4 December 2025, a slow wave.
class LinePrices : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        OhlcSeries series;
        series.symbol = symbol;
        // The bars run from 6 September to 4 December, so both anchors of API fall inside them,
        // while its break on the 5th lies one day past the last bar.
        for (int i = 0; i < 90; ++i) {
            // Closes swing between about 495 and 545, one wave taking some 57 bars. The symbol
            // does not affect them, so NICA at 812 gets the same series as API.
            const double close = 520 + 25 * std::sin(i / 9.0);
            series.points.append({QDate(2025, 12, 4).addDays(i - 89), close - 3, close + 5, close - 6, close, 1000});
        }
        co_return series;
    }
};

// Constructing this object is what registers the overrides; it is not used by name in this file.
const test::QmlTestOverride cannedLines("features/trendline_breakout", [](ProviderContainer &container) {
    container.overrideWithValue<DowRepository>(dowRepositoryProvider, std::make_shared<CannedLines>());
    container.overrideWithValue<PriceChartRepository>(priceChartRepositoryProvider, std::make_shared<LinePrices>());
});

} // namespace
