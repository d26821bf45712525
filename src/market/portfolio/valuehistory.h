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
// that day's price, against what they cost as the holdings count it, and
// the profit the sales up to that day booked (their proceeds after charges
// and tax, less what the units sold cost) and the money the buys up to that
// day put in.
struct PortfolioPoint {
    QDate date;
    Decimal value;
    Decimal invested; // never below 0
    Decimal booked {};
    Decimal paidIn {};

    friend bool operator==(const PortfolioPoint &, const PortfolioPoint &) = default;
};

// The gain of one day: what its holdings were worth over what they cost.
Decimal historyGain(const PortfolioPoint &point);

// What the shown days gained. Money put in or taken out is no gain, a sale's
// booked profit is, so the change is the latest day's gain and booked profit
// less what the first shown day already stood at; a range that takes in the
// first transaction starts from nothing.
struct HistoryChange {
    Decimal gain;
    Decimal base; // the start's value and the money the buys since put in
    Decimal percent() const; // of the base; 0 without one

    friend bool operator==(const HistoryChange &, const HistoryChange &) = default;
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
// The change over points `build` gave for the same range, transactions and
// moment; none for fewer than two points.
std::optional<HistoryChange> change(const QList<PortfolioPoint> &points, HistoryRange range,
    const QList<StockTransaction> &transactions, const QDateTime &now);

} // namespace PortfolioHistoryBuilder
} // namespace tessaron
