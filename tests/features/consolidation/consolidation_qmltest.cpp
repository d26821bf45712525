/*
 * Feeds the QML tests under features/consolidation with fixed data instead of a server. A static
 * object registers a lambda that swaps both repositories in a provider container, so code reading
 * those providers there gets the canned sectors, boxes and bars. The coroutines await nothing, so
 * a result is settled by the time the caller holds the task. What a scan returns depends only on
 * the window and sector of its query.
 */
#include "features/chart/pricechartrepository.h"
#include "features/consolidation/consolidationnotifier.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

using namespace tessaron;

// Malformed text gives a null document and so an empty object: a typo in a canned reply shows up
// as missing data, not as a parse error.
QJsonObject coilCanned(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// A discovery with two sectors and one answer: two floor rows, one centred
// row, none at the ceiling; a sector choice answers nothing at all, and a
// three-month box fails.
class CannedBoxes : public ConsolidationRepository {
public:
    QCoro::Task<ScanDiscovery> fetchDiscovery() override
    {
        co_return ScanDiscovery::fromJson(coilCanned(R"({
            "sectors": [{"slug": "hydro", "displayName": "Hydro Power"}, {"slug": "banks", "displayName": "Commercial Banks"}],
            "defaults": {"window": 20, "maxWidthPct": 8, "sort": "score"}})"));
    }
    QCoro::Task<ScanAnswer> scan(ConsolidationQuery query) override
    {
        // Checked before the sector, so a window of 75 fails with or without one. The exception is
        // kept in the task and thrown again where the caller awaits it.
        if (query.window == 75)
            throw ScanException(QStringLiteral("Please choose a valid band."));
        if (query.filters.sector)
            co_return ScanAnswer::fromJson(coilCanned(R"({"counts": {"total": 0}, "lists": {}, "bySector": []})"));
        // The counts must agree with the lists: two rows in lowerBand and one in midBand make the
        // total of 3. HBL has no companyName or fromDate and ends a day before the reply's date,
        // so partial rows are covered too.
        co_return ScanAnswer::fromJson(coilCanned(R"({"date": "2025-12-04",
            "counts": {"lowerBand": 2, "midBand": 1, "upperBand": 0, "total": 3},
            "lists": {"lowerBand": [
                {"symbol": "NHPC", "companyName": "National Hydro Power", "sector": "Hydro Power", "ltp": 512.4,
                 "changePct": -0.42, "score": 84, "position": "lowerBand", "positionPct": 18, "lowerRange": 505,
                 "upperRange": 530, "widthPct": 4.9, "distanceToBreakoutPct": 3.4, "distanceToBreakdownPct": 1.4,
                 "indecisionBars": 12, "indecisionRatio": 0.6, "fromDate": "2025-11-06", "toDate": "2025-12-04"},
                {"symbol": "HBL", "sector": "Commercial Banks", "ltp": 246, "changePct": 0, "score": 62,
                 "position": "lowerBand", "positionPct": -4, "lowerRange": 244, "upperRange": 258, "widthPct": 5.7,
                 "distanceToBreakoutPct": 4.9, "distanceToBreakdownPct": 0.8, "indecisionBars": 9,
                 "indecisionRatio": 0.45, "toDate": "2025-12-03"}],
              "midBand": [{"symbol": "NICA", "companyName": "NIC Asia Bank", "ltp": 123456, "changePct": 1.25,
                 "score": 58, "position": "midBand", "positionPct": 50, "lowerRange": 118000, "upperRange": 128000,
                 "widthPct": 7.8, "distanceToBreakoutPct": 3.7, "distanceToBreakdownPct": 4.3, "indecisionBars": 7,
                 "indecisionRatio": 0.35, "fromDate": "2025-11-10", "toDate": "2025-12-04"}]},
            "bySector": [{"sector": "Hydro Power", "total": 1, "lowerBand": 1, "midBand": 0, "upperBand": 0},
                         {"sector": "Commercial Banks", "total": 2, "lowerBand": 1, "midBand": 1, "upperBand": 0},
                         {"sector": "Finance", "total": 0}]})"));
    }
};

// 90 daily bars up to 4 December 2025, a slow wave into a tight box.
class CoilPrices : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        OhlcSeries series;
        series.symbol = symbol;
        for (int i = 0; i < 90; ++i) {
            // Bars 0 to 59 swing up to 30 either side of 515, between 485 and 545; the last 30
            // stay between 509 and 521.
            const double swing = i < 60 ? 30 : 6;
            const double close = 515 + swing * std::sin(i / 6.0);
            // The offset runs from -89 to 0, so bar 89 falls on 4 December. These are calendar
            // days, weekends included. Open and close stay inside the low and high, which lie 4
            // either side of the close.
            series.points.append({QDate(2025, 12, 4).addDays(i - 89), close - 2, close + 4, close - 4, close, 1000});
        }
        co_return series;
    }
};

// Built during static initialisation, so the override is registered without a call from anywhere.
// The lambda makes new fakes each time it runs.
const test::QmlTestOverride cannedBoxes("features/consolidation", [](ProviderContainer &container) {
    container.overrideWithValue<ConsolidationRepository>(
        consolidationRepositoryProvider, std::make_shared<CannedBoxes>());
    container.overrideWithValue<PriceChartRepository>(priceChartRepositoryProvider, std::make_shared<CoilPrices>());
});

} // namespace
