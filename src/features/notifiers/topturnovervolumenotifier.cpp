/*
 * Rebuilds the leader lists from the shared stock notifier's state on each of its stateChanged
 * signals, and signals in turn only when the result differs. A separate helper, inSector, narrows
 * a stock list to one sector.
 */
#include "features/notifiers/topturnovervolumenotifier.h"

#include "features/notifiers/stocknotifier.h"

namespace tessaron {

TopTurnoverVolumeNotifier::TopTurnoverVolumeNotifier(std::shared_ptr<StockNotifier> stocks, QObject *parent)
    : QObject(parent), m_stocks(std::move(stocks))
{
    connect(m_stocks.get(), &StockNotifier::stateChanged, this, &TopTurnoverVolumeNotifier::build);
    // The stock list may have loaded before the connection was made, so the present state is read
    // once without waiting for a signal.
    build();
}

TopTurnoverVolumeNotifier::~TopTurnoverVolumeNotifier() = default;

void TopTurnoverVolumeNotifier::build()
{
    TopTurnoverVolumeState next = m_stocks->state().when([] { return TopTurnoverVolumeState::loading(); },
        [] { return TopTurnoverVolumeState::loading(); },
        [](const QList<StockModel> &stocks) { return TopTurnoverVolumeState::fromStocks(stocks); },
        [](const ApiError &error) {
            TopTurnoverVolumeState failed;
            failed.error = error.message;
            return failed;
        });
    // Stops a stock signal that leaves the derived state equal from reaching the views.
    if (next == m_state)
        return;
    m_state = std::move(next);
    Q_EMIT stateChanged();
}

} // namespace tessaron

#include "features/notifiers/topturnovervolumeproviders.h"

namespace tessaron::topturnovervolume {

// Keeps the order of the input, so a sorted list stays sorted. The sector name must match exactly,
// and a sector without stocks gives an empty list.
QList<StockModel> inSector(const QList<StockModel> &stocks, const QString &sector)
{
    if (sector == QLatin1String(SectorFilter::All))
        return stocks;
    QList<StockModel> matching;
    for (const StockModel &stock : stocks) {
        if (stock.sectorName == sector)
            matching.append(stock);
    }
    return matching;
}

} // namespace tessaron::topturnovervolume
