/*
 * Supplies QML tests of the market scanner with known data in place of a real repository. A
 * namespace-scope object registers a callback during static initialisation; run with a container,
 * the callback binds the repository provider to a new scanner. The scanner's methods are
 * coroutines that choose a JSON literal by scanner kind and hand it to the model types, so the
 * rows a test sees are built by the models' own reading code.
 */
#include "features/market_scanner/marketscannerrepository.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>

namespace {

using namespace tessaron;

// A literal with a syntax error is not reported here: fromJson then gives a null document and
// object() an empty object, so a typo shows up as missing rows.
QJsonObject cannedScanJson(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Answers at once: a discovery document, a few rows and a detail per kind.
class CannedScanner : public MarketScannerRepository {
public:
    // Nothing is awaited in the body, and a QCoro task starts running when it is called, so the
    // result is ready by the time the caller awaits it.
    QCoro::Task<MarketScannerDiscovery> fetchDiscovery(MarketScannerKind kind) override
    {
        switch (kind) {
        case MarketScannerKind::pivot:
            co_return MarketScannerDiscovery::fromJson(cannedScanJson(R"({
                "timeframes":["1D","1W","1M"],"methods":["STD","FIB","CAM"],"levelKeys":["r2","r1","pp","s1","s2"],
                "sectors":[{"slug":"banks","displayName":"Commercial Banks"},{"slug":"hydro","displayName":"Hydro Power"}]})"));
        case MarketScannerKind::capitalization:
            co_return MarketScannerDiscovery::fromJson(cannedScanJson(R"({
                "tiers":["high","mid","low"],"tierSummary":[{"tier":"high","count":12},{"tier":"mid","count":40},{"tier":"low","count":180}],
                "sectors":[{"slug":"banks","displayName":"Commercial Banks"}]})"));
        // The keys under levels repeat the names in modes, so a mode can be used to look up its
        // ratios: three for retracement, two for extension.
        case MarketScannerKind::fibonacci:
            co_return MarketScannerDiscovery::fromJson(cannedScanJson(R"({
                "modes":["retracement","extension"],"levels":{"retracement":[0.382,0.5,0.618],"extension":[1.272,1.618]},
                "tolerances":[0.005,0.01],"lookbacks":[{"key":"3M"},{"key":"6M"}],"swingSizes":[{"key":"all"},{"key":"min20"}]})"));
        case MarketScannerKind::supportResistance:
            co_return MarketScannerDiscovery::fromJson(cannedScanJson(R"({"sectors":[]})"));
        }
        co_return MarketScannerDiscovery();
    }

    QCoro::Task<MarketScannerResponse> scan(MarketScannerKind kind, MarketScannerQuery query) override
    {
        ++scans;
        switch (kind) {
        case MarketScannerKind::pivot:
            // Asking for level s2 is the way for a test to reach the empty state; the other query
            // fields have no effect on the reply.
            if (query.pivotLevel == QLatin1String("s2"))
                co_return MarketScannerResponse::fromJson(cannedScanJson(R"({"results":[]})"));
            // The total of 213 is far above the two rows sent, as on a first page. The second row
            // leaves out changePct, near and several levels, so absent members are covered too.
            co_return MarketScannerResponse::fromJson(cannedScanJson(R"({"date":"2025-01-09","results":[
                {"symbol":"NABIL","companyName":"Nabil Bank Limited","sector":"Commercial Banks","ltp":104,"changePct":1.2,
                 "nearestLevel":"pp","distancePct":0.0123,"near":true,"levels":{"r2":120,"r1":110,"pp":100,"s1":90,"s2":80}},
                {"symbol":"HBL","companyName":"Himalayan Bank","sector":"Commercial Banks","ltp":250,"breakout":true,
                 "nearestLevel":"r1","distancePct":0.02,"levels":{"r1":245,"pp":230}}],"meta":{"total":213}})"));
        // The share figures agree with the values: 16 of 180 million shares is about 8.9%, as is
        // 12 of 135 billion; the second row gives 30% both ways.
        case MarketScannerKind::capitalization:
            co_return MarketScannerResponse::fromJson(cannedScanJson(R"({"results":[
                {"symbol":"NTC","companyName":"Nepal Telecom","ltp":900,"tier":"high","marketCap":135000000000,
                 "floatMarketCap":12000000000,"listedShares":180000000,"floatedShares":16000000},
                {"symbol":"API","companyName":"Api Power","ltp":210,"tier":"low","marketCap":3000000000,
                 "floatMarketCap":900000000,"listedShares":15000000,"floatedShares":4500000}]})"));
        // The numbers fit together: the swing from 150 to 230 is 80 / 150 = 53.3%, its middle is
        // 190, and 180 lies 0.84% above 178.5.
        case MarketScannerKind::fibonacci:
            co_return MarketScannerResponse::fromJson(cannedScanJson(R"({"asOfDate":"2025-01-09",
                "levelCounts":[{"ratio":0.618,"label":"61.8%","count":7}],"results":[
                {"symbol":"UPPER","companyName":"Upper Tamakoshi","ltp":180,"trend":"up","nearestLevel":0.618,
                 "nearestLevelLabel":"61.8%","nearestLevelPrice":178.5,"distancePct":0.84,"swingLow":150,"swingHigh":230,
                 "swingSizePct":53.3,"levels":[{"label":"50%","price":190},{"label":"61.8%","price":178.5}]}]})"));
        case MarketScannerKind::supportResistance:
            co_return MarketScannerResponse::fromJson(cannedScanJson(R"({"results":[
                {"symbol":"NICA","companyName":"NIC Asia","ltp":100,"kind":"support","level":96,"touches":3,"distancePct":1.4,
                 "supportZone":{"low":95,"high":98,"touches":3,"distancePct":1.4,"lastTouch":"2024-12-20"}}]})"));
        }
        co_return MarketScannerResponse();
    }

    QCoro::Task<MarketSymbolDetail> fetchSymbol(MarketScannerKind kind, QString symbol, MarketScannerQuery) override
    {
        // This ladder is the same for whatever symbol is asked. Its distances are fractions of the
        // price: 110 against 100 gives 0.1, and 96 gives 0.04.
        if (kind == MarketScannerKind::supportResistance)
            co_return MarketSymbolDetail(cannedScanJson(R"({"symbol":"NICA","ltp":100,"prevClose":98,"ladder":[
                {"kind":"resistance","price":110,"touches":2,"distancePct":0.1},
                {"kind":"support","price":96,"touches":3,"distancePct":0.04}]})"));
        co_return MarketSymbolDetail(QJsonObject {{QStringLiteral("symbol"), symbol}});
    }

    int scans = 0;
};

// Being a namespace-scope object, it registers itself without any call from a test. Each run of
// the callback makes a new scanner, so containers do not share one.
const test::QmlTestOverride cannedScanner("features/market_scanner", [](ProviderContainer &container) {
    container.overrideWithValue<MarketScannerRepository>(
        marketScannerRepositoryProvider, std::make_shared<CannedScanner>());
});

} // namespace
