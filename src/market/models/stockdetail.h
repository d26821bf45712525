#pragma once

#include "market/models/dividendentry.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// The slow-changing profile of one listed security: every figure optional,
// every part present (empty when the reply lacks it). Readers take the live
// quote's value where it has one and fall back on this.
struct StockDetailToday {
    std::optional<qint64> totalTrades;
};

struct StockDetailPerformance {
    std::optional<double> oneYearYield, eps, peRatio, bookValue, pbv;
};

// Share counts are carried as reals, as the server sends them.
struct StockDetailOwnership {
    std::optional<double> publicShares, promoterShares, totalListedShares, publicPercentage, promoterPercentage;
};

// The company's reference figures. Dates stay the server's text.
struct StockDetailGeneral {
    std::optional<QString> companyName, sector;
    std::optional<double> marketCapitalization, marketCapitalizationFloat, paidUpCapital, faceValue;
    std::optional<double> fiftyTwoWeekHigh, fiftyTwoWeekLow, fiftyTwoWeekHighAdj, fiftyTwoWeekLowAdj;
    std::optional<double> average120Days, average180Days, allTimeHigh, allTimeLow;
    std::optional<QString> listingDate, unlockingDate;

    // Any figure, or a non-empty listing or unlocking date; the name and
    // sector alone do not count.
    bool hasAnyData() const;

    // Texts in their text form, numbers through the tolerant real reader; a
    // malformed field is absent and never stops the others.
    static StockDetailGeneral fromJson(const QJsonObject &json);
};

struct StockDetail {
    QString symbol; // the reply's own, empty when it has none
    StockDetailToday today;
    StockDetailPerformance performance;
    StockDetailOwnership ownership;
    StockDetailGeneral general;
    QList<DividendEntry> recentDividends; // in the reply's order

    // The first recent dividend's total; none without dividends.
    std::optional<double> latestDividendPct() const;

    // Never fails: a part that is not an object reads as an empty part,
    // unreadable figures as absent.
    static StockDetail fromJson(const QJsonObject &json);
};

} // namespace tessaron
