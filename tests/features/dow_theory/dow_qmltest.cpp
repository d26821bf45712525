/*
 * Gives the QML tests under features/dow_theory fixed data in place of real repositories. A
 * namespace-scope object passes QmlTestOverride a function that binds the scan and price chart
 * providers to the two classes here. Scan answers are JSON literals that go through the app's own
 * fromJson parsers, while chart prices are computed. Neither class keeps state, so an answer
 * depends only on the arguments and not on the order of calls.
 */
#include "features/chart/pricechartrepository.h"
#include "features/dow_theory/dowrepository.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

using namespace tessaron;

// Parse errors are not reported: a malformed literal gives a null document and so an empty object,
// which shows up as missing data in a test.
QJsonObject dowCanned(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Every kind's discovery and one answer each; the trendline answer is for
// the Friday before the Saturday asked for.
class CannedDow : public DowRepository {
public:
    QCoro::Task<ScanDiscovery> fetchDiscovery(DowKind) override
    {
        co_return ScanDiscovery::fromJson(dowCanned(R"({"sortKeys": ["strength", "change", "ltp"],
            "sectors": [{"slug": "hydro", "displayName": "Hydro Power"}, {"slug": "banks", "displayName": "Commercial Banks"}],
            "defaults": {"sort": "strength"}})"));
    }
    QCoro::Task<ScanAnswer> scan(DowKind kind, DowQuery query) override
    {
        // Tested before the kind, so any sector filter, whichever sector it names, gives a dated
        // answer with no counts or rows. The other query fields have no effect.
        if (query.filters.sector)
            co_return ScanAnswer::fromJson(dowCanned(R"({"counts": {}, "lists": {}, "date": "2025-12-04"})"));
        switch (kind) {
        case DowKind::level:
            // The units differ between fields: distancePct is a fraction here, (812 - 820) / 820
            // being about -0.0098, while NABIL's breakoutMovePct is in percent, 530 over 512
            // giving 3.5. The NICA row also leaves out the company name, the change and the fields
            // about a break.
            co_return ScanAnswer::fromJson(dowCanned(R"({"date": "2025-12-04",
                "counts": {"breakout": 2, "breakdown": 0, "nearResistance": 1, "nearSupport": 0},
                "lists": {"breakout": [
                    {"symbol": "NABIL", "companyName": "Nabil Bank", "kind": "breakout", "level": 512, "touches": 4,
                     "ltp": 530, "changePct": 2.4, "brokeOn": "2025-12-04", "brokeDaysAgo": 0, "breakoutMovePct": 3.5},
                    {"symbol": "HBL", "sector": "Commercial Banks", "kind": "breakout", "level": 240, "touches": 3,
                     "ltp": 246, "changePct": -0.4, "brokeOn": "2025-12-02", "brokeDaysAgo": 2, "breakoutMovePct": 1.2}],
                  "nearResistance": [{"symbol": "NICA", "kind": "nearResistance", "level": 820, "touches": 5,
                     "ltp": 812, "distancePct": -0.0098}]}})"));
        case DowKind::swing:
            // Targets and stop are percentages from ltp: 540 against 520 is 3.8 and 488 against
            // 520 is -6.2, so this distancePct is in percent, unlike the one in the level answer.
            // SLIDE has no swingDate, stopReference or second target, which covers rows with those
            // parts absent.
            co_return ScanAnswer::fromJson(dowCanned(R"({"date": "2025-12-04",
                "counts": {"brokeSwingHigh": 1, "brokeSwingLow": 1},
                "lists": {"brokeSwingHigh": [{"symbol": "UPPER", "kind": "brokeSwingHigh", "level": 505, "ltp": 520,
                    "changePct": 1.1, "brokeOn": "2025-12-03", "brokeDaysAgo": 1, "breakoutMovePct": 2.9,
                    "swingAgeDays": 12, "swingDate": "2025-11-20",
                    "targets": [{"label": "1R", "price": 540, "upsidePct": 3.8}, {"label": "2R", "price": 562, "upsidePct": 8.1}],
                    "stopReference": {"price": 488, "distancePct": -6.2}}],
                  "brokeSwingLow": [{"symbol": "SLIDE", "kind": "brokeSwingLow", "level": 410, "ltp": 402,
                    "changePct": -1.4, "brokeOn": "2025-12-04", "brokeDaysAgo": 0, "breakoutMovePct": -2.0,
                    "swingAgeDays": 9, "targets": [{"label": "1R", "price": 385, "upsidePct": -4.2}]}]}})"));
        case DowKind::trendline:
            // The row has no level; its move is measured from projected, 515 over 508 giving 1.4.
            // The anchors fall from 560 to 530, in line with the negative slope.
            co_return ScanAnswer::fromJson(dowCanned(R"({"date": "2025-12-05", "requestedDate": "2025-12-06",
                "counts": {"breaksResistance": 1},
                "lists": {"breaksResistance": [{"symbol": "API", "kind": "breaksResistance", "ltp": 515, "changePct": 3,
                    "projected": 508, "slopePerBar": -0.8, "trendlineAgeDays": 40, "brokeOn": "2025-12-05",
                    "brokeDaysAgo": 0, "breakoutMovePct": 1.4, "volumeConfirmed": true,
                    "anchorA": {"date": "2025-09-20", "price": 560}, "anchorB": {"date": "2025-11-01", "price": 530}}]}})"));
        case DowKind::range:
            // brokenEdge equals the zone's high because the break is upward, and 531 over 525
            // gives the move of 1.1. widthPct is the 25 points between low and high taken against
            // the high, about 4.8.
            co_return ScanAnswer::fromJson(dowCanned(R"({"date": "2025-12-04",
                "counts": {"breakoutZone": 1},
                "lists": {"breakoutZone": [{"symbol": "BOX", "kind": "breakoutZone", "ltp": 531, "changePct": 2.2,
                    "brokenEdge": 525, "breakoutMovePct": 1.1, "direction": "up", "scope": "",
                    "zone": {"window": 10, "low": 500, "high": 525, "widthPct": 4.8, "indecisionBars": 5,
                             "fromDate": "2025-11-10", "toDate": "2025-12-01"}}]}})"));
        }
        // Reached only by a value outside the four cases, since each of them returns.
        co_return ScanAnswer();
    }
};

// 90 daily closes up to 4 December 2025, a slow wave.
class DowPrices : public PriceChartRepository {
public:
    // Only the symbol is used, and merely echoed: every symbol and range gets the same 90 points.
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        OhlcSeries series;
        series.symbol = symbol;
        for (int i = 0; i < 90; ++i) {
            // Dividing by 9.0 keeps the step fractional; an integer division would turn the wave
            // into stairs. Closes stay between 485 and 535, and one full wave takes about 57
            // points.
            const double close = 510 + 25 * std::sin(i / 9.0);
            // The offset runs from -89 to 0, so points go from oldest to newest, 6 September to 4
            // December. These are calendar days, weekends included.
            series.points.append({QDate(2025, 12, 4).addDays(i - 89), close - 3, close + 5, close - 6, close, 1000});
        }
        co_return series;
    }
};

const test::QmlTestOverride cannedDow("features/dow_theory", [](ProviderContainer &container) {
    container.overrideWithValue<DowRepository>(dowRepositoryProvider, std::make_shared<CannedDow>());
    container.overrideWithValue<PriceChartRepository>(priceChartRepositoryProvider, std::make_shared<DowPrices>());
});

} // namespace
