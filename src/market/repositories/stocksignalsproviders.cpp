/*
 * Starts the first load as soon as a notifier is built, once the symbol and repository that
 * fetch() reads are set.
 */
#include "market/repositories/stocksignalsproviders.h"

namespace tessaron {

StockSignalsNotifier::StockSignalsNotifier(QString symbol, StockSignalsRepository &repository)
    : m_symbol(std::move(symbol)), m_repository(repository)
{
    reload();
}

StockSignalsNotifier::~StockSignalsNotifier() = default;

} // namespace tessaron

#include "moc_stocksignalsproviders.cpp"
