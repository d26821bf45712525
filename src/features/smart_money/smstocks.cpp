/*
 * Keeps a hash of the stock notifier's list by upper-case symbol and rebuilds it whole at each
 * state change. The look-ups all go through find, which raises the case of the symbol in the same
 * way.
 */
#include "features/smart_money/smstocks.h"

#include "market/notifiers/stocknotifier.h"

namespace tessaron {

SmStocksBySymbol::SmStocksBySymbol(StockNotifier &stocks, QObject *parent) : QObject(parent), m_stocks(stocks)
{
    connect(&stocks, &StateNotifier::stateChanged, this, &SmStocksBySymbol::rebuild);
    // Fills the map at once, without waiting for the first state change.
    rebuild();
}

void SmStocksBySymbol::rebuild()
{
    QHash<QString, StockModel> bySymbol;
    if (const auto list = m_stocks.state().data()) {
        bySymbol.reserve(list->size());
        for (const StockModel &stock : *list)
            bySymbol.insert(stock.symbol.toUpper(), stock);
    }
    m_bySymbol = std::move(bySymbol);
    // Raised on every rebuild, so a QML binding that reads revision runs its look-ups again.
    ++m_revision;
    Q_EMIT changed();
}

// The pointer leads into m_bySymbol and is good only until the next rebuild, so it must not be
// kept.
const StockModel *SmStocksBySymbol::find(const QString &symbol) const
{
    const auto it = m_bySymbol.constFind(symbol.toUpper());
    return it == m_bySymbol.cend() ? nullptr : &*it;
}

QVariant SmStocksBySymbol::stock(const QString &symbol) const
{
    const auto *found = find(symbol);
    // A variant holding nullptr reaches QML as null; an empty variant would be undefined.
    return found ? QVariant::fromValue(*found) : QVariant::fromValue(nullptr);
}

QVariant SmStocksBySymbol::ltp(const QString &symbol) const
{
    const auto *found = find(symbol);
    return found ? QVariant(found->ltp) : QVariant::fromValue(nullptr);
}

QVariant SmStocksBySymbol::changePercent(const QString &symbol) const
{
    const auto *found = find(symbol);
    return found ? QVariant(found->changePercent) : QVariant::fromValue(nullptr);
}

} // namespace tessaron

#include "moc_smstocks.cpp"
