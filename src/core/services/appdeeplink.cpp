/*
 * Maps link targets to names and router locations. A table indexed by the enum value holds the
 * fixed paths, and appLinkLocation() handles the targets whose location depends on a symbol or on
 * the portfolio path before it falls back to that table. A compile-time check keeps the table and
 * the enum in step, since lookups do not search.
 */
#include "core/services/appdeeplink.h"

#include "core/routers/plainroutes.h"
#include "core/routers/typedroutes.h"

#include <QUrl>

#include <array>

namespace tessaron {

namespace {

// One target's fixed data, found by position; the target field is there for the order check below.
struct TargetRow {
    AppLinkTarget target;
    const char *name;
    const char *location; // a route's path; null: built from the link or opened otherwise
};

// Rows must stay in enum order. A location is not unique to a target: services and tools open the
// same page.
constexpr std::array<TargetRow, 25> targetTable {{
    {AppLinkTarget::home, "home", HomePageRoute::spec.path},
    {AppLinkTarget::liveMarket, "liveMarket", LiveNepseRoute::spec.path},
    {AppLinkTarget::stockDetail, "stockDetail", nullptr},
    {AppLinkTarget::advanceChart, "advanceChart", nullptr},
    {AppLinkTarget::portfolio, "portfolio", nullptr},
    {AppLinkTarget::watchlist, "watchlist", WatchlistRoute::spec.path},
    {AppLinkTarget::stockAlerts, "stockAlerts", StockAlertsRoute::spec.path},
    {AppLinkTarget::ipoResult, "ipoResult", IpoResultRoute::spec.path},
    {AppLinkTarget::services, "services", ServicesRoute::spec.path},
    {AppLinkTarget::scannerRsi, "scannerRsi", RsiFilterRoute::spec.path},
    {AppLinkTarget::scannerMacd, "scannerMacd", MacdSignalRoute::spec.path},
    {AppLinkTarget::scannerBollinger, "scannerBollinger", BollingerScannerRoute::spec.path},
    {AppLinkTarget::scannerVolume, "scannerVolume", VolumeScannerRoute::spec.path},
    {AppLinkTarget::scannerCandlestick, "scannerCandlestick", nullptr},
    {AppLinkTarget::scannerSupportResistance, "scannerSupportResistance", SupportResistanceLevelsRoute::spec.path},
    {AppLinkTarget::scannerFibonacci, "scannerFibonacci", FibonacciLevelsRoute::spec.path},
    {AppLinkTarget::smartMoney, "smartMoney", SmcHubRoute::spec.path},
    {AppLinkTarget::accumulationDistribution, "accumulationDistribution", AccumulationDistributionRoute::spec.path},
    {AppLinkTarget::bulkTransactions, "bulkTransactions", BulkTransactionsRoute::spec.path},
    {AppLinkTarget::floorSheet, "floorSheet", FloorSheetRoute::spec.path},
    {AppLinkTarget::brokerAnalysis, "brokerAnalysis", BrokerAnalysisRoute::spec.path},
    {AppLinkTarget::marketHeatmap, "marketHeatmap", MarketHeatmapRoute::spec.path},
    {AppLinkTarget::paperTrading, "paperTrading", TorvaPaperTradingRoute::spec.path},
    {AppLinkTarget::news, "news", NewsRoute::spec.path},
    {AppLinkTarget::tools, "tools", ServicesRoute::spec.path},
}};

// Compares each row's target with its index. Too few rows are caught as well: the rest of the
// array is zero-filled, so their target reads as home, which is 0 and not their index.
constexpr bool tableFollowsEnumeration()
{
    for (std::size_t i = 0; i < targetTable.size(); ++i) {
        if (static_cast<std::size_t>(targetTable[i].target) != i)
            return false;
    }
    return true;
}
static_assert(tableFollowsEnumeration(), "one row per target, in enumeration order");

// The enum value is the index; at() throws std::out_of_range for a value past the last row.
const TargetRow &row(AppLinkTarget target)
{
    return targetTable.at(static_cast<std::size_t>(target));
}

QString withSymbol(const char *path, const QString &symbol)
{
    // Encoding keeps a symbol with reserved characters in one piece: "M&M" becomes
    // "?symbol=M%26M". The encoded bytes are plain ASCII, so the Latin-1 conversion loses nothing.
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
    // The namespace is spelled out because the member toString() hides the free function of the
    // same name.
    QString text = QStringLiteral("AppDeepLink(") + tessaron::toString(target);
    if (symbol)
        text += QStringLiteral(", symbol: ") + *symbol;
    return text + QLatin1Char(')');
}

std::optional<QString> appLinkLocation(const AppDeepLink &link, const QString &portfolioPath)
{
    switch (link.target) {
    case AppLinkTarget::stockDetail:
        // A detail page needs a symbol, and an empty one counts as missing.
        if (!hasSymbol(link))
            return std::nullopt;
        return withSymbol(StockDetailRoute::spec.path, *link.symbol);
    case AppLinkTarget::advanceChart:
        // The chart, unlike the detail page, always has a location: without a symbol it opens
        // "NEPSE".
        return withSymbol(AdvanceChartRoute::spec.path, hasSymbol(link) ? *link.symbol : QStringLiteral("NEPSE"));
    case AppLinkTarget::portfolio: return portfolioPath;
    default: break;
    }
    // Targets with a null location that were not handled above, such as scannerCandlestick, end
    // with no location.
    if (const char *location = row(link.target).location)
        return QString::fromLatin1(location);
    return std::nullopt;
}

} // namespace tessaron
