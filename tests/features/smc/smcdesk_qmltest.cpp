/*
 * Supplies canned data to the QML tests of the SMC desk, in place of a server. The scans and the
 * discovery are JSON texts sent through the same fromJson parsers as real replies, so the odd
 * values in them exercise the parsing too; the candles are computed. Both fakes are stateless, and
 * a registration object at the end puts them into a container. Three symbols recur, NABIL, HBL and
 * UPPER, and their candles give the chart a full, a nearly empty and a failed case.
 */
#include "features/chart/pricechartrepository.h"
#include "features/smc/smcrepository.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>

namespace {

using namespace tessaron;

// Text that does not parse yields an empty object and no error, so a slip in one of the literals
// shows up as a desk without rows.
QJsonObject smcCannedJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The discovery of every concept: two sectors; structure offers the bearish
// bias only.
const char *const smcCannedDiscovery = R"({
    "sectors": [{"slug": "commercial-banks", "displayName": "Commercial Banks"},
                {"slug": "hydro-power", "displayName": "Hydro Power"}],
    "defaults": {"direction": "asc", "limit": 50}, "biases": ["bearish"]})";

// One reply per concept, shaped as the server's: structure by event lists,
// the others as results; order blocks count more than they list, liquidity
// counts nothing.
const char *smcCannedScan(SmcConcept kind)
{
    switch (kind) {
    // The three events cover different gaps in a row: NABIL has everything, HBL has no swings, and
    // UPPER has an empty company name, no broken level and no distance.
    case SmcConcept::structure:
        return R"({"counts": {"BOS": 1, "CHoCH": 1, "rangeBreak": 1}, "lists": {
            "BOS": [{"symbol": "NABIL", "companyName": "Nabil Bank", "sector": "Commercial Banks", "ltp": 512.4,
                     "changePct": 1.2, "event": "BOS", "trend": "up", "brokenLevel": 505, "distancePct": 1.47,
                     "barsSinceBreak": 2, "lastSwingHigh": 505, "lastSwingLow": 470,
                     "swings": [{"date": "2024-11-20", "price": 470}, {"date": "2024-11-28", "price": 505}]}],
            "CHoCH": [{"symbol": "HBL", "companyName": "Himalayan Bank", "sector": "Commercial Banks", "ltp": 230,
                       "changePct": -0.8, "event": "CHoCH", "trend": "down", "brokenLevel": 236.5,
                       "distancePct": -3.46, "barsSinceBreak": 5, "lastSwingHigh": 244, "lastSwingLow": 236.5}],
            "rangeBreak": [{"symbol": "UPPER", "companyName": "", "sector": "Hydro Power", "ltp": 1210,
                            "changePct": 0, "event": "rangeBreak", "trend": "sideways", "barsSinceBreak": 1}]}})";
    // Distances are per cent of the last price: (520 - 512.4) / 512.4 is 1.48%. HBL gives its
    // price under "price" where the other rows use "ltp", and it has no buy side at all.
    case SmcConcept::liquidity:
        return R"({"results": [
            {"symbol": "NABIL", "companyName": "Nabil Bank", "sector": "Commercial Banks", "ltp": 512.4, "changePct": 1.2,
             "nearestBuy": {"level": 520, "distancePct": 1.48, "touches": 3},
             "nearestSell": {"level": 500, "distancePct": -2.4, "touches": 2},
             "pools": [{"level": 500, "side": "sell", "distancePct": -2.4, "touches": 2, "unswept": true},
                       {"level": 520, "side": "buy", "distancePct": 1.48, "touches": 3, "unswept": false}]},
            {"symbol": "HBL", "companyName": "Himalayan Bank", "sector": "Commercial Banks", "price": 230,
             "changePct": -0.8, "nearestSell": {"level": 226, "distancePct": -1.7, "touches": 2},
             "pools": [{"level": 226, "side": "sell", "distancePct": -1.7, "touches": 2, "unswept": true}]}]})";
    // UPPER's nearest block is empty and its list opens with the number 7, so the focus has to
    // fall through to the first real object, 1150 to 1180. The count of 4 stands against two rows.
    case SmcConcept::orderBlocks:
        return R"({"counts": {"bullish": 4}, "results": [
            {"symbol": "NABIL", "companyName": "Nabil Bank", "sector": "Commercial Banks", "ltp": 512.4, "changePct": 1.2,
             "nearestBullish": {"low": 495, "high": 503.5, "distancePct": -1.7, "impulsePct": 4.6},
             "orderBlocks": [{"low": 495, "high": 503.5, "distancePct": -1.7, "kind": "bullish", "tested": true}]},
            {"symbol": "UPPER", "companyName": "Upper Tamakoshi", "sector": "Hydro Power", "ltp": 1210, "changePct": 2.5,
             "nearestBullish": {}, "orderBlocks": [7, {"low": 1150, "high": 1180, "distancePct": -2.5,
                                                       "kind": "bullish", "impulsePct": 6.1}]}]})";
    // The gap lies above the price, which is the side a bearish row takes its focus from.
    case SmcConcept::fvg:
        return R"({"counts": {"bullish": 0, "bearish": 1}, "results": [
            {"symbol": "HBL", "companyName": "Himalayan Bank", "sector": "Commercial Banks", "ltp": 230, "changePct": -0.8,
             "nearestUnfilledAbove": {"low": 234, "high": 239.5, "distancePct": 1.7, "fillPct": 25},
             "fvgs": [{"low": 234, "high": 239.5, "distancePct": 1.7, "kind": "bearish", "fillPct": 25}]}]})";
    // "tested" is the string "true" and not a boolean, so the desk does not mark this zone as
    // used.
    case SmcConcept::zones:
        return R"({"counts": {"demand": 1, "supply": 0}, "results": [
            {"symbol": "NABIL", "companyName": "Nabil Bank", "sector": "Commercial Banks", "ltp": 512.4, "changePct": 1.2,
             "nearestDemand": {"low": 490, "high": 498, "distancePct": -2.8, "pattern": "Drop Base Rally"},
             "zones": [{"low": 490, "high": 498, "distancePct": -2.8, "type": "demand", "pattern": "Drop Base Rally",
                        "tested": "true"}]}]})";
    // "latest" repeats the first trap, as the table reads the one and the list of events reads the
    // other. The second trap was not reclaimed in any stated number of bars, so that figure shows
    // a dash.
    case SmcConcept::falseBreakout:
        return R"({"counts": {"bullish": 1, "bearish": 0}, "results": [
            {"symbol": "UPPER", "companyName": "Upper Tamakoshi", "sector": "Hydro Power", "ltp": 1210, "changePct": 2.5,
             "latest": {"kind": "bullish", "level": 1180, "piercePct": 0.5, "reclaimBars": 2, "barsAgo": 3},
             "traps": [{"kind": "bullish", "level": 1180, "piercePct": 0.5, "reclaimBars": 2, "barsAgo": 3},
                       {"kind": "bearish", "level": 1260, "piercePct": 0.8, "barsAgo": 9}]}]})";
    // The wick is a fraction, 0.634, which the desk shows as 63%.
    case SmcConcept::sweep:
        return R"({"counts": {"bullish": 0, "bearish": 1}, "results": [
            {"symbol": "HBL", "companyName": "Himalayan Bank", "sector": "Commercial Banks", "ltp": 230, "changePct": -0.8,
             "latest": {"kind": "bearish", "level": 244, "piercePct": 0.4, "wickFrac": 0.634, "barsAgo": 1},
             "sweeps": [{"kind": "bearish", "level": 244, "piercePct": 0.4, "wickFrac": 0.634, "barsAgo": 1}]}]})";
    }
    // Reached only by a value outside the cases above. The switch has no default, so compilers
    // that check enums can point out a concept without a reply.
    return "{}";
}

// Answers at once; a sector narrows every scan to nothing, a class keeps
// the rows of that class (the counts stay those of every class).
class CannedSmc : public SmcRepository {
public:
    QCoro::Task<SmcDiscovery> fetchDiscovery(SmcConcept) override
    {
        co_return SmcDiscovery::fromJson(smcCannedJson(smcCannedDiscovery));
    }
    // The query is taken by value because a coroutine's frame keeps its own copy; the lambda below
    // can then refer to it.
    QCoro::Task<SmcResponse> scan(SmcConcept kind, SmcQuery query) override
    {
        SmcResponse response = SmcResponse::fromJson(kind, smcCannedJson(smcCannedScan(kind)));
        // Whichever sector is asked for, the rows go and the counts stay. That gives the page an
        // empty result whose class counts are not zero.
        if (query.sector)
            response.rows.clear();
        // Without a class the optional is empty and every row is kept. The dereference in the
        // lambda is reached only past this check.
        if (query.bucket)
            response.rows.removeIf([&](const SmcRow &row) { return row.bucket != *query.bucket; });
        co_return response;
    }
};

// NABIL has its 90 bars, HBL only two whole ones, and UPPER's request fails.
class CannedSmcCandles : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        // Thrown inside a coroutine, the exception is held in the task and comes out where the
        // task is awaited, as a failed request would.
        if (symbol == QLatin1String("UPPER"))
            throw AppException(AppExceptionKind::server, QStringLiteral("Chart data is not available for this stock."));
        OhlcSeries series;
        series.symbol = symbol;
        const int bars = symbol == QLatin1String("HBL") ? 3 : 90;
        for (int i = 0; i < bars; ++i) {
            // Opens climb from 480 to 504 in steps of 3 and start over every nine bars. Closes are
            // 4 below, equal to and 4 above the open in turn, so falling, flat and rising candles
            // all appear. Bar 0 opens at 480, closes at 476 and ranges from 474 to 482.
            const double open = 480 + (i % 9) * 3;
            const double close = open + ((i % 3) - 1) * 4;
            OhlcPoint point {QDate(2024, 8, 1).addDays(i), open, std::max(open, close) + 2, std::min(open, close) - 2,
                close, 1000, false};
            // Holds for HBL alone. Its third bar loses the close, which leaves two whole bars out
            // of three.
            if (bars == 3 && i == 2)
                point.close.reset();
            series.points.append(point);
        }
        co_return series;
    }
};

// Constructed with the program's other globals, so the override is registered before main runs.
// The lambda makes new fakes for each container it is given. Scans and candles come from separate
// repositories, and both need replacing to keep the desk off the network.
const test::QmlTestOverride cannedSmc("features/smc", [](ProviderContainer &container) {
    container.overrideWithValue<SmcRepository>(smcRepositoryProvider, std::make_shared<CannedSmc>());
    container.overrideWithValue<PriceChartRepository>(
        priceChartRepositoryProvider, std::make_shared<CannedSmcCandles>());
});

} // namespace
