#pragma once

#include "core/base/decimal.h"
#include "market/portfolio/dailycloses.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

struct StockTransaction;

enum class HistoryRange { OneMonth, ThreeMonths, SixMonths, OneYear, All };

constexpr HistoryRange DefaultHistoryRange = HistoryRange::ThreeMonths;
QString historyRangeLabel(HistoryRange range); // "1M", "3M", "6M", "1Y", "All"
// Whole days shown before today; none for All.
std::optional<int> historyRangeWindowDays(HistoryRange range);

// One day of the value chart: the units held at the end of the Nepal day at
// that day's price, against what they cost as the holdings count it.
struct PortfolioPoint {
    QDate date;
    Decimal value;
    Decimal invested; // never below 0

    friend bool operator==(const PortfolioPoint &, const PortfolioPoint &) = default;
};

// Replays a portfolio's transactions day by day from the first one to today,
// valuing what is held at the last close seen (today: the live price).
namespace PortfolioHistoryBuilder {

// `live` holds the last traded price of every listed stock, 0 included.
QList<PortfolioPoint> build(const ClosesBySymbol &closes, const QHash<QString, Decimal> &live, HistoryRange range,
    const QList<StockTransaction> &transactions, const QDateTime &now);
// The chart's points while closes load: none until the first closes arrive
// and none for an empty map.
QList<PortfolioPoint> fromLoadedCloses(const std::optional<ClosesBySymbol> &closes, const QHash<QString, Decimal> &live,
    HistoryRange range, const QList<StockTransaction> &transactions, const QDateTime &now);

} // namespace PortfolioHistoryBuilder
} // namespace tessaron
