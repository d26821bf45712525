#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace tessaron::standin {

class MarketData;

// A security's figures of its latest filing at a price, as the fundamental
// scan, the peer comparison and the movers read them.
struct StockFundamentals {
    bool filed = false; // debentures file no per-share figures
    double price = 0;
    double eps = 0, bookValue = 0;
    std::optional<double> pe, pb; // none without positive earnings or book value
    double marketCap = 0, netProfit = 0;
    double listedShares = 0, floatedShares = 0;
    QString fiscalYear, quarter; // of the filing, "2081/82" and "Q2"
};
StockFundamentals stockFundamentals(MarketData &data, int security, double price, QDate day);

// The fundamental scan's row: symbol, names, "ltp", the eight metrics and the filing.
QJsonObject fundamentalRow(MarketData &data, int security, const StockFundamentals &figures);
// The value of a metric key ("eps", "pe", "pb", "bvps", "mcap",
// "netProfitAnnual", "listedShares", "floatedShares") as the row sends it, to
// two decimals; none when missing.
std::optional<double> fundamentalMetric(const StockFundamentals &figures, const QString &key);

} // namespace tessaron::standin
