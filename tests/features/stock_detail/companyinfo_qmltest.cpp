#include "market/repositories/stockdetailservice.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tessaron::test {

// The company's general block by symbol: INFOFULL has every figure, INFOBARE
// only a name and a sector, INFOTAGS a listing date with markup; any other
// none. The folder's one detail service (stockdetail_qmltest.cpp) asks here
// first.
std::optional<StockDetail> companyInfoDetail(const QString &symbol)
{
    const QString upper = symbol.toUpper();
    QByteArray general;
    if (upper == QLatin1String("INFOFULL"))
        general = R"({"companyName": "Nabil Bank", "sector": "Banks", "marketCapitalization": 138500000000,
                "marketCapitalizationFloat": 60000000000, "paidUpCapital": 27050000000, "faceValue": 100,
                "fiftyTwoWeekHighAdj": 610.5, "fiftyTwoWeekLowAdj": 440, "allTimeHigh": 2300, "allTimeLow": 120,
                "listingDate": "1986-01-01", "unlockingDate": "2082-04-01"})";
    else if (upper == QLatin1String("INFOBARE"))
        general = R"({"companyName": "Bare Ltd", "sector": "Others"})";
    else if (upper == QLatin1String("INFOTAGS"))
        general = R"({"listingDate": "<b>2000-01-01</b>"})";
    else
        return std::nullopt;
    return StockDetail::fromJson(QJsonObject {
        {QStringLiteral("symbol"), upper}, {QStringLiteral("general"), QJsonDocument::fromJson(general).object()}});
}

} // namespace tessaron::test
