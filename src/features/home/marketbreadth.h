#pragma once

#include <QList>
#include <QString>

namespace tessaron {

struct StockModel;

// The five breadth counts of the home cards and the live market figures,
// counted from the stock list (never from the summary's own totals).
struct MarketBreadth {
    int advanced = 0;
    int declined = 0;
    int unchanged = 0;
    int positiveCircuit = 0; // at least +14.75 % from the previous close
    int negativeCircuit = 0; // at most -14.75 %

    static MarketBreadth of(const QList<StockModel> &stocks);
    bool operator==(const MarketBreadth &) const = default;
};

// A move of at least +14.75 % (or at most -14.75 %) from a previous close above 0.
bool isPositiveCircuit(const StockModel &stock);
bool isNegativeCircuit(const StockModel &stock);

// The change summary's five groups, in tab order: advanced, declined,
// unchanged, positive circuit, negative circuit. A tab index from a link is
// clamped into them.
namespace changesummary {
inline constexpr int TabCount = 5;
int clampTab(int index);
QList<StockModel> stocksOf(int tab, const QList<StockModel> &stocks);
} // namespace changesummary

// Texts of the home market summary block.
namespace homesummary {
// The market's one money style: "Rs 234.57 Cr", "Rs 100.00 L", "Rs 1.0 K".
QString formatTurnover(double rupees);
// Indian grouping: 12345678 -> "1,23,45,678".
QString formatNumber(qint64 value);
} // namespace homesummary

} // namespace tessaron
