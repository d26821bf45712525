/*
 * Gives the QML tests for the fundamental scanner a repository with fixed answers, so its pages
 * can be shown without a network. The override object at the end ties the canned class to the
 * provider for that test folder, and pages then reach it through the container like the real one.
 */
#include "features/fundamental_scanner/fundamentalrepository.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace tessaron;

// The built-in options, a ranking of five banks with one loss-maker and two
// companies hidden for want of a filing, and a snapshot with its filings.
class CannedFundamentals : public FundamentalScannerRepository {
public:
    QCoro::Task<FundamentalDiscovery> fetchDiscovery() override { co_return FundamentalDiscovery::builtIn(); }
    QCoro::Task<FundamentalScanResponse> scan(FundamentalDiscovery, FundamentalScanQuery query) override
    {
        // This one sector gives an empty response, which lets a test reach the state without
        // results. Everything else in the query is ignored, so other filters, sorting and offsets
        // all get the same five rows.
        if (query.sector == QStringLiteral("finance"))
            co_return FundamentalScanResponse();
        // The total of 212 is far above the five rows sent, so the list looks as if more pages
        // follow. The loss-maker has negative earnings and a null pe, and the last three rows
        // leave out book value and profit. The other ratios agree with their rows: 720 / 15 = 48.
        co_return FundamentalScanResponse::fromJson(QJsonDocument::fromJson(R"({
            "params": {"offset": 0}, "meta": {"total": 212, "hiddenNoFiling": 2},
            "results": [
              {"symbol": "NABIL", "companyName": "Nabil Bank Limited", "sector": "Commercial Banks", "ltp": 512.3,
               "eps": 30.12, "pe": 17.01, "pb": 2.1, "bvps": 243.5, "mcap": 138500000000, "netProfitAnnual": 8120000000,
               "listedShares": 270500000, "floatedShares": 135250000, "epsFiscalYear": "2081/82", "epsQuarter": "Q2"},
              {"symbol": "HBL", "companyName": "Himalayan Bank Limited", "sector": "Commercial Banks", "ltp": 198,
               "eps": -3.2, "pe": null, "pb": 1.1, "bvps": 180, "mcap": 43000000000, "netProfitAnnual": -690000000},
              {"symbol": "UPPER", "companyName": "Upper Tamakoshi Hydropower", "sector": "Hydro Power", "ltp": 215,
               "eps": 4.5, "pe": 47.8, "pb": 1.9, "mcap": 22700000000},
              {"symbol": "NLIC", "companyName": "Nepal Life Insurance", "sector": "Life Insurance", "ltp": 720,
               "eps": 15, "pe": 48, "pb": 3.2, "mcap": 51000000000},
              {"symbol": "CIT", "companyName": "Citizen Investment Trust", "sector": "Investment", "ltp": 1980,
               "eps": 28, "pe": 70.7, "pb": 6.1, "mcap": 98000000000}
            ]})")
                                                        .object());
    }
    QCoro::Task<FundamentalStock> fetchSymbol(QString symbol) override
    {
        FundamentalStock stock = FundamentalStock::fromJson(QJsonDocument::fromJson(R"({
            "companyName": "Snapshot Co", "ltp": 520, "eps": 31, "pe": 16.8, "netProfitFiscalYear": "2080/81",
            "netProfitQuarter": "Q4", "epsFiscalYear": "2081/82", "epsQuarter": "Q2"})")
                                                                .object());
        // The JSON has no symbol, so the requested one is filled in and any company can be opened.
        // Its profit and earnings periods differ on purpose of display: 2080/81 Q4 against 2081/82
        // Q2.
        stock.symbol = symbol;
        co_return stock;
    }
};

// Built during static initialisation, so no test has to call it; each container it is applied to
// gets a repository of its own.
const test::QmlTestOverride cannedFundamentals("features/fundamental_scanner", [](ProviderContainer &container) {
    container.overrideWithValue<FundamentalScannerRepository>(
        fundamentalScannerRepositoryProvider, std::make_shared<CannedFundamentals>());
});

} // namespace
