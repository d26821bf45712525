#pragma once

#include "market/models/stockmodel.h"
#include "market/models/symbolchangeitem.h"

#include <QList>

namespace tessaron {

// Rows of the home screen's gainers and losers slider.
class TopStockUtils {
public:
    TopStockUtils() = delete;

    // Change, percent (with "%") and price with exactly 2 decimals, no plus
    // sign; positive when the change is 0 or more.
    static SymbolChangeItem toSymbolChangeItem(const StockModel &stock);
    static QList<SymbolChangeItem> toSymbolChangeItems(const QList<StockModel> &stocks);
};

} // namespace tessaron
