#include "market/notifiers/topturnovervolumenotifier.h"

#include "market/notifiers/stocknotifier.h"

#include <utility>

namespace tessaron {

TopTurnoverVolumeNotifier::TopTurnoverVolumeNotifier(StockNotifier &stocks, QObject *parent)
    : StateNotifier(parent), m_stocks(stocks)
{
    connect(&m_stocks, &StockNotifier::stateChanged, this, &TopTurnoverVolumeNotifier::build);
    build();
}

TopTurnoverVolumeNotifier::~TopTurnoverVolumeNotifier() = default;

void TopTurnoverVolumeNotifier::build()
{
    TopTurnoverVolumeState next = m_stocks.state().when([] { return TopTurnoverVolumeState::loading(); },
        [] { return TopTurnoverVolumeState::loading(); },
        [](const QList<StockModel> &stocks) { return TopTurnoverVolumeState::fromStocks(stocks); },
        [](const ApiError &error) {
            TopTurnoverVolumeState failed;
            failed.error = error.message;
            return failed;
        });
    if (next != m_state) {
        m_state = std::move(next);
        for (Leaders *leaders : {&m_topTurnover, &m_topVolume, &m_topTraded}) {
            if (leaders->followed)
                leaders->model.setRows(m_state.*leaders->rows);
        }
        notify();
    }
    const QString error = m_state.error.value_or(QString());
    if (m_state.isLoading)
        setLoading(true);
    else if (loading() || error != this->error())
        finishWith(error);
}

GadgetListModel *TopTurnoverVolumeNotifier::follow(Leaders &leaders)
{
    if (!std::exchange(leaders.followed, true))
        leaders.model.setRows(m_state.*leaders.rows);
    return &leaders.model;
}

QCoro::Task<> TopTurnoverVolumeNotifier::load()
{
    // The lists follow the stock list, whose reload reaches them through build().
    m_stocks.refresh();
    setLoading(m_state.isLoading);
    co_return;
}

} // namespace tessaron

#include "market/notifiers/topturnovervolumeproviders.h"

namespace tessaron::topturnovervolume {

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

#include "moc_topturnovervolumenotifier.cpp"
