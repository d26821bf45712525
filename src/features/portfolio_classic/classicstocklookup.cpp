/*
 * Builds the stock map for a holding, preferring the live list and falling back to the holding's
 * own texts. Both results have the same keys and give ltp as text, so the caller can read them
 * alike and tell them apart by "listed".
 */
#include "features/portfolio_classic/classicstocklookup.h"

#include "core/base/decimal.h"
#include "market/notifiers/stocknotifier.h"

namespace tessaron {

ClassicStockLookup::ClassicStockLookup(StockNotifier &stocks, QObject *parent) : QObject(parent), m_stocks(stocks) { }

QVariantMap ClassicStockLookup::stockFor(const QString &symbol, const QString &name, const QString &priceText) const
{
    const auto list = m_stocks.state().data();
    if (list) {
        for (const StockModel &stock : *list) {
            if (stock.symbol == symbol) {
                return {{QStringLiteral("symbol"), stock.symbol}, {QStringLiteral("securityName"), stock.securityName},
                    {QStringLiteral("ltp"), Decimal::fromDouble(stock.ltp).value_or(Decimal()).toString()},
                    {QStringLiteral("sectorName"), stock.sectorName}, {QStringLiteral("listed"), true}};
            }
        }
    }
    QString price = priceText;
    // Grouping commas are removed to leave a plain number: "1,234.50" becomes "1234.50".
    price.remove(QLatin1Char(','));
    return {{QStringLiteral("symbol"), symbol}, {QStringLiteral("securityName"), name}, {QStringLiteral("ltp"), price},
        {QStringLiteral("sectorName"), QString()}, {QStringLiteral("listed"), false}};
}

} // namespace tessaron

#include "moc_classicstocklookup.cpp"
