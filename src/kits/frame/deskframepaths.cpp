#include "kits/frame/deskframepaths.h"

#include <QLatin1StringView>

#include <algorithm>

namespace tessaron {

const std::array<std::string_view, 84> DeskFullWidthPaths {"/home", "/login", "/signup", "/workspace", "/services",
    "/trading-journal", "/trading-journal/edit", "/notes", "/notes/edit", "/portfolio-v3", "/watchlist",
    "/stock-alerts", "/target-alerts", "/stock-detail", "/sectorwise-broker-data", "/aggressive-accumulators",
    "/distribution-leaders", "/broker-heatmap", "/broker-dominance", "/aggressive-holding", "/matching-buy-sell",
    "/slow-accumulation", "/broker-analysis", "/broker-favourite-stocks", "/accumulation-distribution",
    "/promoter-unlock", "/top-brokers", "/live-nepse", "/live-nepse-sector", "/market-heatmap", "/market-indices",
    "/sector-stocks", "/top-traders", "/change-summary", "/sector-heatmap", "/floor-sheet", "/52w-high-low",
    "/top-gainers", "/top-losers", "/top-turnover", "/top-transactions", "/swing-trades", "/swing-trades/detail",
    "/price-volume", "/dow-signals", "/trendline-breakout", "/trend-continuation", "/rsi-filter", "/ema-scanner",
    "/bollinger-scanner", "/volume-scanner", "/macd-signal", "/ema-sma-scanner", "/pivot-points",
    "/support-resistance-levels", "/fibonacci-levels", "/stock-capitalization", "/fundamental-scanner",
    "/hot-trending-stocks", "/trending-stocks", "/ai-watchlist", "/dividend-leaderboard", "/bulk-transactions", "/news",
    "/notifications", "/profile", "/settings", "/notification-settings", "/strong-trend", "/consolidation",
    "/smart-money-concepts", "/strategy-watchlist", "/strategy-build", "/strategy-detail", "/stocks-near-support",
    "/breakable-resistance", "/strong-consolidation", "/breakout-stock", "/investment-stocks", "/sip-stocks",
    "/calculator", "/risk-reward", "/compare-stocks", "/seasonality"};

namespace {
bool equals(QStringView path, std::string_view listed)
{
    return path == QLatin1StringView(listed.data(), qsizetype(listed.size()));
}
} // namespace

bool isDeskFullWidthPath(QStringView path)
{
    return std::ranges::any_of(DeskFullWidthPaths, [path](std::string_view listed) { return equals(path, listed); });
}

double deskFrameMaxWidth(QStringView path)
{
    const bool narrow = equals(path, "/splash") || equals(path, "/auth/action");
    return narrow ? DeskNarrowFrameWidth : DeskFrameWidth;
}

} // namespace tessaron

#include "moc_deskframepaths.cpp"
