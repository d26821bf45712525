/*
 * Makes the same 600 stocks in memory on each call, so the benches that use them measure equal
 * data from run to run.
 */
#pragma once

#include "market/models/stockmodel.h"

#include <QList>

namespace tessaron::bench {

// More stocks than the exchange lists, a third with holding information.
inline QList<StockModel> listedStocks()
{
    static const char *const kinds[] {"Bank Limited", "Hydropower Company", "Laghubitta Bittiya Sanstha",
        "Life Insurance", "Finance Limited", "Development Bank"};
    QList<StockModel> stocks;
    for (int i = 0; i < 600; ++i) {
        StockModel stock;
        // Padded to three digits, so stock 7 is SYM007 and all symbols are equally long.
        stock.symbol = QStringLiteral("SYM%1").arg(i, 3, 10, QLatin1Char('0'));
        stock.companyName = QStringLiteral("Company %1 %2").arg(i).arg(QLatin1String(kinds[i % 6]));
        stock.securityName = i % 5 ? stock.companyName + QStringLiteral(" Ltd.") : QString();
        if (i % 3 == 0) {
            stock.holdingPublicShares = 1'000'000 + i;
            stock.holdingPromoterShares = 2'000'000 + i;
            // The two shares always add up to 100: stock 9 gets 42.33 and 57.67.
            stock.holdingPublicSharePercent = 33.33 + i % 10;
            stock.holdingPromoterSharePercent = 66.67 - i % 10;
        }
        stocks.append(stock);
    }
    return stocks;
}

} // namespace tessaron::bench
