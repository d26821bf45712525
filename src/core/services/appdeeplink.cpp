#include "core/services/appdeeplink.h"

#include <QUrl>

#include <array>

namespace tessaron {

namespace {

struct TargetRow {
    AppLinkTarget target;
    const char *name;
    const char *location; // null: built from the link or opened otherwise
};

constexpr std::array<TargetRow, 25> targetTable {{
    {AppLinkTarget::home, "home", "/home"},
    {AppLinkTarget::liveMarket, "liveMarket", "/live-nepse"},
    {AppLinkTarget::stockDetail, "stockDetail", nullptr},
    {AppLinkTarget::advanceChart, "advanceChart", nullptr},
    {AppLinkTarget::portfolio, "portfolio", nullptr},
    {AppLinkTarget::watchlist, "watchlist", "/watchlist"},
    {AppLinkTarget::stockAlerts, "stockAlerts", "/stock-alerts"},
    {AppLinkTarget::ipoResult, "ipoResult", "/ipo-result"},
    {AppLinkTarget::services, "services", "/services"},
    {AppLinkTarget::scannerRsi, "scannerRsi", "/rsi-filter"},
    {AppLinkTarget::scannerMacd, "scannerMacd", "/macd-signal"},
    {AppLinkTarget::scannerBollinger, "scannerBollinger", "/bollinger-scanner"},
    {AppLinkTarget::scannerVolume, "scannerVolume", "/volume-scanner"},
    {AppLinkTarget::scannerCandlestick, "scannerCandlestick", nullptr},
    {AppLinkTarget::scannerSupportResistance, "scannerSupportResistance", "/support-resistance-levels"},
    {AppLinkTarget::scannerFibonacci, "scannerFibonacci", "/fibonacci-levels"},
    {AppLinkTarget::smartMoney, "smartMoney", "/smart-money-concepts"},
    {AppLinkTarget::accumulationDistribution, "accumulationDistribution", "/accumulation-distribution"},
    {AppLinkTarget::bulkTransactions, "bulkTransactions", "/bulk-transactions"},
    {AppLinkTarget::floorSheet, "floorSheet", "/floor-sheet"},
    {AppLinkTarget::brokerAnalysis, "brokerAnalysis", "/broker-analysis"},
    {AppLinkTarget::marketHeatmap, "marketHeatmap", "/market-heatmap"},
    {AppLinkTarget::paperTrading, "paperTrading", "/torva-paper-trading"},
    {AppLinkTarget::news, "news", "/news"},
    {AppLinkTarget::tools, "tools", "/services"},
}};

constexpr bool tableFollowsEnumeration()
{
    for (std::size_t i = 0; i < targetTable.size(); ++i) {
        if (static_cast<std::size_t>(targetTable[i].target) != i)
            return false;
    }
    return true;
}
static_assert(tableFollowsEnumeration(), "one row per target, in enumeration order");

const TargetRow &row(AppLinkTarget target)
{
    return targetTable.at(static_cast<std::size_t>(target));
}

QString withSymbol(const char *path, const QString &symbol)
{
    return QLatin1String(path) + QStringLiteral("?symbol=") + QString::fromLatin1(QUrl::toPercentEncoding(symbol));
}

bool hasSymbol(const AppDeepLink &link)
{
    return link.symbol && !link.symbol->isEmpty();
}

} // namespace

QString toString(AppLinkTarget target)
{
    return QStringLiteral("AppLinkTarget.") + QLatin1String(row(target).name);
}

QString AppDeepLink::toString() const
{
    QString text = QStringLiteral("AppDeepLink(") + tessaron::toString(target);
    if (symbol)
        text += QStringLiteral(", symbol: ") + *symbol;
    return text + QLatin1Char(')');
}

std::optional<QString> appLinkLocation(const AppDeepLink &link, const QString &portfolioPath)
{
    switch (link.target) {
    case AppLinkTarget::stockDetail:
        if (!hasSymbol(link))
            return std::nullopt;
        return withSymbol("/stock-detail", *link.symbol);
    case AppLinkTarget::advanceChart:
        return withSymbol("/advance-chart", hasSymbol(link) ? *link.symbol : QStringLiteral("NEPSE"));
    case AppLinkTarget::portfolio: return portfolioPath;
    default: break;
    }
    if (const char *location = row(link.target).location)
        return QString::fromLatin1(location);
    return std::nullopt;
}

} // namespace tessaron
