/*
 * Ranks the stock list by turnover, volume and trades, doing the sorting only on demand. Every
 * change of the stock list runs build, which copies the stocks, marks the three rankings stale and
 * refills the models already in use. Readers then reach leaders, which sorts a stale ranking once
 * and keeps it. The sector filter at the end works on such a ranking.
 */
#include "market/notifiers/topturnovervolumenotifier.h"

#include "market/notifiers/stocknotifier.h"

#include <utility>

namespace tessaron {

TopTurnoverVolumeNotifier::TopTurnoverVolumeNotifier(StockNotifier &stocks, QObject *parent)
    : StateNotifier(parent), m_stocks(stocks)
{
    connect(&m_stocks, &StockNotifier::stateChanged, this, &TopTurnoverVolumeNotifier::build);
    // The signal brings later changes only, so the state the stock list already has is taken over
    // here.
    build();
}

TopTurnoverVolumeNotifier::~TopTurnoverVolumeNotifier() = default;

const QList<StockModel> &TopTurnoverVolumeNotifier::leaders(LeaderFigure figure) const
{
    Leaders &leaders = m_leaders[size_t(figure)];
    // The exchange marks the ranking current and returns the old flag, so only the first read
    // after a change sorts. The returned reference points into m_leaders, and its contents change
    // when build next sees other stocks.
    if (!std::exchange(leaders.current, true))
        leaders.ranked = leadersBy(m_stocksShown, figure);
    return leaders.ranked;
}

void TopTurnoverVolumeNotifier::build()
{
    QList<StockModel> stocks;
    bool isLoading = false;
    std::optional<QString> failure;
    // The first two states both count as loading. While loading or failed, stocks stays empty,
    // which clears the rankings too.
    m_stocks.state().when([&] { isLoading = true; }, [&] { isLoading = true; },
        [&](const QList<StockModel> &list) { stocks = list; }, [&](const ApiError &error) { failure = error.message; });
    // The lists hold every stock, so they stay exactly while the stocks do.
    const bool sameStocks = stocks == m_stocksShown;
    if (!sameStocks || isLoading != m_isLoading || failure != m_failure) {
        m_isLoading = isLoading;
        m_failure = std::move(failure);
        if (!sameStocks) {
            m_stocksShown = std::move(stocks);
            for (size_t at = 0; at < m_leaders.size(); ++at) {
                Leaders &leaders = m_leaders[at];
                // The flag must drop before the leaders call below, or that call would hand back
                // the list just cleared. m_stocksShown is replaced before the loop for the same
                // reason: it is what gets ranked.
                leaders.current = false;
                leaders.ranked.clear();
                if (leaders.followed)
                    leaders.model.setRows(this->leaders(LeaderFigure(at)));
            }
        }
        notify();
    }
    // Runs even when nothing changed above, but finishes only if loading is still on or the error
    // text differs.
    const QString error = m_failure.value_or(QString());
    if (m_isLoading)
        setLoading(true);
    else if (loading() || error != this->error())
        finishWith(error);
}

GadgetListModel *TopTurnoverVolumeNotifier::follow(LeaderFigure figure)
{
    Leaders &leaders = m_leaders[size_t(figure)];
    // The first request fills the model; from then on build keeps it up to date.
    if (!std::exchange(leaders.followed, true))
        leaders.model.setRows(this->leaders(figure));
    return &leaders.model;
}

QCoro::Task<> TopTurnoverVolumeNotifier::load()
{
    // The lists follow the stock list, whose reload reaches them through build().
    m_stocks.refresh();
    // Uses what build last saw. A reload that keeps the shown stock list leaves this false, so the
    // rankings stay readable meanwhile.
    setLoading(m_isLoading);
    co_return;
}

} // namespace tessaron

#include "market/notifiers/topturnovervolumeproviders.h"

namespace tessaron::topturnovervolume {

// Matches the sector name exactly, including case, and keeps the order of the input, so a ranked
// list stays ranked.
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
