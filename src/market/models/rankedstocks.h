#pragma once

#include "market/models/stockmodel.h"

#include <QList>

namespace tessaron {

// A ranked list of stocks in the one ranked order (core/base/rankedorder.h):
// by the figure, highest first unless `descending` is false, not-a-number
// last either way, equal figures by symbol. With `keep`, only the stocks it
// keeps are ranked.
QList<StockModel> rankedStocks(const QList<StockModel> &stocks, double (*figure)(const StockModel &),
    bool descending = true, bool (*keep)(const StockModel &) = nullptr);
// The same ranking as places in `stocks`, for a reader that takes a few
// fields of each and needs no copy of the stocks.
QList<qsizetype> rankedPlaces(const QList<StockModel> &stocks, double (*figure)(const StockModel &),
    bool descending = true, bool (*keep)(const StockModel &) = nullptr);

} // namespace tessaron
