#pragma once

#include <QString>

#include <optional>

namespace tessaron {

// The screens an in-app link can open, in table order.
enum class AppLinkTarget {
    home,
    liveMarket,
    stockDetail,
    advanceChart,
    portfolio,
    watchlist,
    stockAlerts,
    ipoResult,
    services,
    scannerRsi,
    scannerMacd,
    scannerBollinger,
    scannerVolume,
    scannerCandlestick,
    scannerSupportResistance,
    scannerFibonacci,
    smartMoney,
    accumulationDistribution,
    bulkTransactions,
    floorSheet,
    brokerAnalysis,
    marketHeatmap,
    paperTrading,
    news,
    tools,
};

// "AppLinkTarget." followed by the target's name.
QString toString(AppLinkTarget target);

// An in-app link: a target screen and, for some targets, a symbol.
struct AppDeepLink {
    AppLinkTarget target = AppLinkTarget::home;
    std::optional<QString> symbol;

    // "AppDeepLink(AppLinkTarget.stockDetail, symbol: NABIL)"; the symbol part only when present.
    QString toString() const;
    bool operator==(const AppDeepLink &) const = default;
};

// The location a link opens, or none (a stock link without a symbol, the
// candlestick scanner). portfolioPath: the current portfolio page's path.
std::optional<QString> appLinkLocation(const AppDeepLink &link, const QString &portfolioPath);

} // namespace tessaron
