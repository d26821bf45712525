/*
 * Replaces the stock detail service for this feature's QML tests with one that answers from fixed
 * data, so the screens get the same figures on each run.
 */
#include "market/repositories/stockdetailservice.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace tessaron;

// Every symbol's document: a bank with its facts and one dividend.
class CannedStockDetails : public StockDetailService {
public:
    // The symbol is taken by value, so the coroutine keeps its own copy for as long as it runs.
    QCoro::Task<std::optional<StockDetail>> getDetail(QString symbol) override
    {
        QJsonObject reply = QJsonDocument::fromJson(R"({
            "performance": {"eps": 31.5, "peRatio": 16.2, "bookValue": 243.5, "pbv": 2.1, "oneYearYield": 4.5},
            "ownership": {"totalListedShares": 270500000},
            "general": {"companyName": "Canned Bank Limited", "sector": "Commercial Banks", "listingDate": "1986-01-01",
                        "paidUpCapital": 27050000000, "faceValue": 100, "marketCapitalization": 138500000000,
                        "fiftyTwoWeekHigh": 620, "fiftyTwoWeekLow": 450, "average120Days": 510, "average180Days": 505.5},
            "recentDividends": [{"totalDividendPct": 15.5}]})")
                                .object();
        // The fixed text has no symbol, so the requested one is added in upper case.
        reply.insert(QStringLiteral("symbol"), symbol.toUpper());
        co_return StockDetail::fromJson(reply);
    }
};

// Constructing this namespace-level object hands over the callback, so no test has to call it by
// name.
const test::QmlTestOverride cannedStockDetails("features/trade_calculators", [](ProviderContainer &container) {
    container.overrideWithValue<StockDetailService>(stockDetailServiceProvider, std::make_shared<CannedStockDetails>());
});

} // namespace
