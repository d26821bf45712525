/*
 * Supplies the smart-money scan pages' QML tests with fixed data in place of the real
 * repositories. One fake returns discovery options and scan replies parsed from JSON text, so the
 * production parsers run as well; the other computes a smooth, repeatable price series. Special
 * sector, bucket and symbol values select the empty, failing and short outcomes. A static object
 * at the end registers both fakes for the test directory.
 */
#include "features/chart/chartexceptions.h"
#include "features/chart/pricechartrepository.h"
#include "features/smc/smcrepository.h"
#include "qmltestoverrides.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {

using namespace tessaron;

// Malformed text gives an empty object rather than an error, so a slip in a canned reply shows up
// as missing data.
QJsonObject cannedSmcJson(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Answers at once for every concept: a discovery with two sectors (structure
// also offers its biases) and two or three rows in the reply's own shape. A
// sector "empty" answers no rows; a bucket "fail" fails the scan.
class CannedSmc : public SmcRepository {
public:
    QCoro::Task<SmcDiscovery> fetchDiscovery(SmcConcept kind) override
    {
        // The "empty" sector has no displayName, so the parser also meets an entry with only a
        // slug.
        QJsonObject json = cannedSmcJson(R"({"sectors":[{"slug":"banks","displayName":"Commercial Banks"},
            {"slug":"hydro","displayName":"Hydro Power"},{"slug":"empty"}],"defaults":{"direction":"asc","limit":50}})");
        if (kind == SmcConcept::structure)
            json.insert(QStringLiteral("biases"), QJsonArray {QStringLiteral("bullish"), QStringLiteral("bearish")});
        co_return SmcDiscovery::fromJson(json);
    }

    QCoro::Task<SmcResponse> scan(SmcConcept kind, SmcQuery query) override
    {
        // Checked before the sector, so a query with both "fail" and "empty" fails. The exception
        // leaves through the task and reaches whoever awaits it.
        if (query.bucket == QLatin1String("fail"))
            throw SmcException(QStringLiteral("Please choose a valid filter."));
        if (query.sector == QLatin1String("empty")) {
            const char *none = R"({"counts":{},"results":[],"lists":{}})";
            co_return SmcResponse::fromJson(kind, cannedSmcJson(none), none);
        }
        // The parser gets the parsed object and the text it came from, so both must come from the
        // same reply.
        co_return SmcResponse::fromJson(kind, cannedSmcJson(replyOf(kind)), replyOf(kind));
    }

private:
    static const char *replyOf(SmcConcept kind)
    {
        switch (kind) {
        case SmcConcept::structure:
            // Only this concept groups its rows into lists by event; the others use one results
            // array. The distance is the price against the broken level: (512.4 - 505) / 505 =
            // 1.47 %. The HBL row leaves out the swings and the level's date, and rangeBreak has a
            // count of 0 but no list.
            return R"({"counts":{"BOS":1,"CHoCH":1,"rangeBreak":0},"lists":{
                "BOS":[{"symbol":"NABIL","companyName":"Nabil Bank Limited","sector":"Commercial Banks","ltp":512.4,
                  "changePct":1.25,"event":"BOS","trend":"up","brokenLevel":505,"brokenLevelDate":"2026-03-02",
                  "barsSinceBreak":3,"distancePct":1.47,"lastSwingHigh":505,"lastSwingLow":470,
                  "swings":[{"date":"2026-02-10","price":470,"type":"low"},{"date":"2026-03-02","price":505,"type":"high"}]}],
                "CHoCH":[{"symbol":"HBL","companyName":"Himalayan Bank","sector":"Commercial Banks","ltp":1250,
                  "changePct":-0.8,"event":"CHoCH","trend":"down","brokenLevel":1262,"barsSinceBreak":1,"distancePct":-0.95}]}})";
        case SmcConcept::liquidity:
            // Here the distance runs from the price to the level: (184 - 180) / 180 = 2.2 %. NICA
            // has an empty company name and no nearestBuy, so the page must manage with one side
            // only.
            return R"({"counts":{"buy":1,"sell":1},"results":[
                {"symbol":"UPPER","companyName":"Upper Tamakoshi","sector":"Hydro Power","ltp":180,"changePct":0,
                 "nearestBuy":{"side":"buy","level":184,"touches":3,"unswept":true,"distancePct":2.2},
                 "nearestSell":{"side":"sell","level":176,"touches":2,"unswept":true,"distancePct":-2.4},
                 "pools":[{"side":"buy","level":184,"touches":3,"unswept":true,"distancePct":2.2},
                          {"side":"sell","level":176,"touches":2,"unswept":true,"distancePct":-2.4}]},
                {"symbol":"NICA","companyName":"","sector":"Commercial Banks","ltp":300,"changePct":2,
                 "nearestSell":{"side":"sell","level":296,"touches":2,"unswept":true,"distancePct":-1.3},
                 "pools":[{"side":"sell","level":296,"touches":2,"unswept":true,"distancePct":-1.3}]}]})";
        case SmcConcept::orderBlocks:
            // From here on the rows carry no sector. The second block also has no date and is
            // marked mitigated, where the first says it is untested.
            return R"({"counts":{"bullish":1,"bearish":1},"results":[
                {"symbol":"NABIL","companyName":"Nabil Bank Limited","ltp":512.4,"changePct":1.25,
                 "nearestBullish":{"kind":"bullish","low":498,"high":503,"impulsePct":4.2,"distancePct":-0.9},
                 "orderBlocks":[{"kind":"bullish","low":498,"high":503,"impulsePct":4.2,"tested":false,"distancePct":-0.9,"date":"2026-02-20"}]},
                {"symbol":"HBL","companyName":"Himalayan Bank","ltp":1250,"changePct":-0.8,
                 "nearestBearish":{"kind":"bearish","low":1270,"high":1290,"impulsePct":3.4,"distancePct":1.6},
                 "orderBlocks":[{"kind":"bearish","low":1270,"high":1290,"impulsePct":3.4,"mitigated":true,"distancePct":1.6}]}]})";
        case SmcConcept::fvg:
            // A gap filled by 35 % still counts as not filled. The distance goes to its nearer
            // edge: (174 - 180) / 180 = -3.3 %.
            return R"({"counts":{"bullish":1,"bearish":0},"results":[
                {"symbol":"UPPER","companyName":"Upper Tamakoshi","ltp":180,"changePct":0.5,
                 "nearestUnfilledBelow":{"kind":"bullish","low":170,"high":174,"fillPct":35,"gapPct":2.3,"distancePct":-3.3},
                 "fvgs":[{"kind":"bullish","low":170,"high":174,"fillPct":35,"gapPct":2.3,"filled":false,"distancePct":-3.3}]}]})";
        case SmcConcept::zones:
            // Distances again go to the nearer edge: 294 against 300 is -2 %, and 1280 against
            // 1250 is 2.4 %. The supply zone leaves out "tested".
            return R"({"counts":{"demand":1,"supply":1},"results":[
                {"symbol":"NICA","companyName":"NIC Asia","ltp":300,"changePct":2,
                 "nearestDemand":{"type":"demand","pattern":"rally-base-rally","low":290,"high":294,"distancePct":-2},
                 "zones":[{"type":"demand","pattern":"rally-base-rally","low":290,"high":294,"tested":true,"distancePct":-2}]},
                {"symbol":"HBL","companyName":"Himalayan Bank","ltp":1250,"changePct":-0.8,
                 "nearestSupply":{"type":"supply","pattern":"drop-base-drop","low":1280,"high":1300,"distancePct":2.4},
                 "zones":[{"type":"supply","pattern":"drop-base-drop","low":1280,"high":1300,"distancePct":2.4}]}]})";
        case SmcConcept::falseBreakout:
            // The latest trap is repeated as the only entry of the full list, so both views of the
            // row agree.
            return R"({"counts":{"bullish":1,"bearish":0},"results":[
                {"symbol":"NABIL","companyName":"Nabil Bank Limited","ltp":512.4,"changePct":1.25,
                 "latest":{"kind":"bullish","level":500,"piercePct":0.5,"reclaimBars":2,"barsAgo":4,"pierceDate":"2026-03-01"},
                 "traps":[{"kind":"bullish","level":500,"piercePct":0.5,"reclaimBars":2,"barsAgo":4,"pierceDate":"2026-03-01"}]}]})";
        case SmcConcept::sweep:
            // wickFrac is a fraction of 1, while piercePct beside it is already in percent.
            return R"({"counts":{"bullish":0,"bearish":1},"results":[
                {"symbol":"HBL","companyName":"Himalayan Bank","ltp":1250,"changePct":-0.8,
                 "latest":{"kind":"bearish","level":1262,"piercePct":0.4,"wickFrac":0.634,"barsAgo":2,"sweepDate":"2026-03-04"},
                 "sweeps":[{"kind":"bearish","level":1262,"piercePct":0.4,"wickFrac":0.634,"barsAgo":2,"sweepDate":"2026-03-04"}]}]})";
        }
        // Reached only for a value outside the cases above; it parses as an object without rows.
        return "{}";
    }
};

// Ninety daily bars ending 2026-03-06 for any symbol; "FAIL" fails and
// "SHORT" has only two complete bars.
class CannedSmcPrices : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(
        QString symbol, QString, std::optional<QDateTime>, std::optional<int> limit) override
    {
        if (symbol == u"FAIL")
            throw PriceChartException(QStringLiteral("Chart data is not available for this stock."));
        OhlcSeries series {symbol, {}};
        // The caller's limit sets the number of bars, with 90 when none is given. SHORT ignores
        // the limit and has 2.
        const int count = symbol == u"SHORT" ? 2 : limit.value_or(90);
        double close = 480;
        for (int i = 0; i < count; ++i) {
            // Each bar opens at the previous close, so the series has no gaps. A close moves at
            // most 2 % from its open; for i = 0 the sine is 0, and the first bar opens and closes
            // at 480.
            const double open = close;
            close = open * (1 + 0.02 * std::sin(i * 0.45));
            // The last bar, i = count - 1, falls on 6 March 2026; with 90 bars the first is 7
            // December 2025. Days are consecutive, weekends included. The 3 added above and below
            // the body keeps high over low even on a flat bar, which here spans 477 to 483.
            series.points.append({QDate(2026, 3, 6).addDays(i - count + 1), open, std::max(open, close) + 3,
                std::min(open, close) - 3, close, 1000 + i, false});
        }
        co_return series;
    }
};

// Constructed at start-up, before main runs. The function makes new fakes each time it is given a
// container, so containers share no repository objects.
const test::QmlTestOverride cannedSmc("features/smc", [](ProviderContainer &container) {
    container.overrideWithValue<SmcRepository>(smcRepositoryProvider, std::make_shared<CannedSmc>());
    container.overrideWithValue<PriceChartRepository>(
        priceChartRepositoryProvider, std::make_shared<CannedSmcPrices>());
});

} // namespace
