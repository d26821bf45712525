#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// The slow-changing profile of one listed security, as far as its readers
// need it: every figure optional, every part present (empty when the reply
// lacks it).
struct StockDetailPerformance {
    std::optional<double> oneYearYield, eps, peRatio, bookValue, pbv;
};

struct StockDetailOwnership {
    std::optional<double> publicShares, promoterShares, totalListedShares, publicPercentage, promoterPercentage;
};

struct StockDetailGeneral {
    std::optional<QString> companyName, sector, listingDate;
    std::optional<double> paidUpCapital, faceValue, marketCapitalization;
    std::optional<double> fiftyTwoWeekHigh, fiftyTwoWeekLow, average120Days, average180Days;
};

struct StockDetailDividend {
    std::optional<QString> fiscalYearAd, fiscalYearBs, bookClosureDateAd;
    std::optional<double> bonusPct, cashPct, totalDividendPct;
};

struct StockDetail {
    QString symbol; // the reply's own, empty when it has none
    std::optional<qint64> totalTrades; // of today's part
    StockDetailPerformance performance;
    StockDetailOwnership ownership;
    StockDetailGeneral general;
    QList<StockDetailDividend> recentDividends;

    // The first recent dividend's total; none without dividends.
    std::optional<double> latestDividendPct() const;

    // Never fails: a part that is not an object reads as an empty part,
    // unreadable figures as absent.
    static StockDetail fromJson(const QJsonObject &json);
};

} // namespace tessaron
