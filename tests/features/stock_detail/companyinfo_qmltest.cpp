#include "market/repositories/stockdetailservice.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace tessaron;

// The company's general block by symbol: NABIL has every figure, BARE only a
// name and a sector, TAGS a listing date with markup; any other has none.
class CannedCompanyDetails : public StockDetailService {
public:
    QCoro::Task<std::optional<StockDetail>> getDetail(QString symbol) override
    {
        const QString upper = symbol.toUpper();
        QByteArray general;
        if (upper == QLatin1String("NABIL"))
            general = R"({"companyName": "Nabil Bank", "sector": "Banks", "marketCapitalization": 138500000000,
                "marketCapitalizationFloat": 60000000000, "paidUpCapital": 27050000000, "faceValue": 100,
                "fiftyTwoWeekHighAdj": 610.5, "fiftyTwoWeekLowAdj": 440, "allTimeHigh": 2300, "allTimeLow": 120,
                "listingDate": "1986-01-01", "unlockingDate": "2082-04-01"})";
        else if (upper == QLatin1String("BARE"))
            general = R"({"companyName": "Bare Ltd", "sector": "Others"})";
        else if (upper == QLatin1String("TAGS"))
            general = R"({"listingDate": "<b>2000-01-01</b>"})";
        else
            co_return std::nullopt;
        co_return StockDetail::fromJson(QJsonObject {
            {QStringLiteral("symbol"), upper}, {QStringLiteral("general"), QJsonDocument::fromJson(general).object()}});
    }
};

const test::QmlTestOverride cannedCompanyDetails("features/stock_detail", [](ProviderContainer &container) {
    container.overrideWithValue<StockDetailService>(
        stockDetailServiceProvider, std::make_shared<CannedCompanyDetails>());
});

} // namespace
