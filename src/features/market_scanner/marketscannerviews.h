#pragma once

#include "features/market_scanner/marketscannermodels.h"

#include <QDateTime>
#include <QVariantMap>

#include <optional>

// What the stock sheet, the level preview and the desktop inspector of one
// row show, as plain maps for their QML: texts already worded, colours as
// tone names, icons as icon names.
namespace tessaron::scanviews {

// The phone's stock sheet (header, headline figures, the kind's body).
// `detail` is the symbol's detail once fetched; `loading` while it is.
QVariantMap stockSheet(
    MarketScannerKind kind, const MarketScannerRow &row, const std::optional<MarketSymbolDetail> &detail, bool loading);

// The sheet's animated preview: the read-out and the painter's inputs.
QVariantMap preview(MarketScannerKind kind, const MarketScannerQuery &query,
    const std::optional<MarketScannerDiscovery> &discovery, const MarketScannerRow &row);

// The desktop inspector's sections, in order.
struct DeskWhyInput {
    MarketScannerKind kind = MarketScannerKind::pivot;
    MarketScannerQuery query;
    const MarketScannerResponse *response = nullptr;
    std::optional<MarketSymbolDetail> detail;
    bool loading = false;
    bool detailFailed = false;
    QDateTime now;
};
QVariantMap deskWhy(const DeskWhyInput &input, const MarketScannerRow &row);

// The icon of each kind in both layouts.
QString kindIcon(MarketScannerKind kind);

} // namespace tessaron::scanviews
