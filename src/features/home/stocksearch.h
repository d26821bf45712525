#pragma once

#include <QList>
#include <QString>

namespace tessaron {

struct StockModel;

// The stock search of the search page, the picker sheet and the select-stock
// page: on the device, over the live list, no server call.
namespace stocksearch {

// The stocks whose symbol, company name or security name contains the query
// (trimmed, any letter case), in list order; a blank query keeps every stock.
QList<StockModel> filterStocks(const QList<StockModel> &stocks, const QString &query);
bool matches(const StockModel &stock, const QString &query);
// "NABIL - Nabil Bank Limited": the security name, else the company name;
// the symbol alone without either.
QString stockTitle(const StockModel &stock);

} // namespace stocksearch

} // namespace tessaron
