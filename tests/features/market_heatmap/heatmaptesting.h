/*
 * Builds a stock with a plain company name and a price of 100, so that sector, turnover and change
 * decide how the heatmap treats it.
 */
#pragma once

#include "market/models/stockmodel.h"

namespace tessaron::test {

// An ordinary share traded today.
inline StockModel traded(const QString &symbol, const QString &sector, double turnover, double percent = 1)
{
    StockModel stock;
    stock.symbol = symbol;
    stock.companyName = symbol + QStringLiteral(" Limited");
    stock.sectorName = sector;
    stock.totalTradeValue = turnover;
    stock.changePercent = percent;
    stock.ltp = 100;
    return stock;
}

} // namespace tessaron::test
