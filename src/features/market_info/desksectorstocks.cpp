/*
 * Narrows the live stock list to one sector, then to the search text, and hands the result to the
 * base class as rows. The setters for the id and the query store their input and call recompute(),
 * which rebuilds the derived fields together from the stock state and the sub-index list. Breadth
 * and stock count come from the whole sector, while the title, the first symbol and the rows
 * follow the search.
 */
#include "features/market_info/desksectorstocks.h"

#include "features/home/livemarket.h"
#include "kits/desk/deskformat.h"
#include "market/models/stockmodel.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/notifiers/stockproviders.h"
#include "market/repositories/marketindexliststream.h"

#include <algorithm>

namespace tessaron {

namespace desksectors {

QList<MarketIndexModel> sectorsOf(const QList<MarketIndexModel> &indices)
{
    QList<MarketIndexModel> sectors;
    for (const MarketIndexModel &index : indices) {
        if (index.type.toLower() == QLatin1String("sector") && index.id > 0)
            sectors.append(index);
    }
    // Stable, so sectors whose desktop names compare equal keep the order they came in.
    std::stable_sort(sectors.begin(), sectors.end(), [](const MarketIndexModel &a, const MarketIndexModel &b) {
        return deskSectorName(a.index) < deskSectorName(b.index);
    });
    return sectors;
}

// The flat count is what remains after up and down, so the three add up to the list's size: 10
// stocks with 4 up and 3 down give {4, 3, 3}.
QList<int> breadth(const QList<StockModel> &stocks)
{
    const auto up = std::count_if(stocks.cbegin(), stocks.cend(), [](const StockModel &s) { return s.change > 0; });
    const auto down = std::count_if(stocks.cbegin(), stocks.cend(), [](const StockModel &s) { return s.change < 0; });
    return {int(up), int(stocks.size() - up - down), int(down)};
}

QList<StockModel> searched(const QList<StockModel> &stocks, const QString &query)
{
    // A query of spaces alone trims to nothing and so returns the whole list.
    const QString needle = query.trimmed().toLower();
    if (needle.isEmpty())
        return stocks;
    QList<StockModel> kept;
    for (const StockModel &stock : stocks) {
        if (stock.symbol.toLower().contains(needle) || stock.companyName.toLower().contains(needle))
            kept.append(stock);
    }
    return kept;
}

} // namespace desksectors

DeskSectorStocksModel::DeskSectorStocksModel(QObject *parent) : DeskStockListSource(false, parent)
{
    restartSort();
}

DeskSectorStocksModel::~DeskSectorStocksModel() = default;

void DeskSectorStocksModel::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT changed();
}

void DeskSectorStocksModel::setSubIndexId(int id)
{
    if (id == m_id)
        return;
    m_id = id;
    // A new sector restarts the sort before the rows are rebuilt; a new query leaves the sort
    // alone.
    restartSort();
    recompute();
}

void DeskSectorStocksModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    recompute();
}

void DeskSectorStocksModel::chooseSector(int id, const QString &name)
{
    m_name = name;
    setSubIndexId(id);
    // setSubIndexId() returns early for an unchanged id, so the name is announced here in any
    // case.
    Q_EMIT changed();
}

QList<std::pair<DeskMarketColumn, int>> DeskSectorStocksModel::columnPairs() const
{
    using F = DeskMarketColumn;
    return {{F::symbol, 0}, {F::ltp, 0}, {F::ch, 1}, {F::chPct, 0}, {F::pClose, 5}, {F::high, 3}, {F::low, 3},
        {F::volume, 2}, {F::turnover, 4}, {F::range, 6}};
}

void DeskSectorStocksModel::subscribe(ProviderContainer &container)
{
    DeskStockListSource::subscribe(container);
    m_sectorStream = container.subscribe(sectorsProvider);
    // Followed before listen(), so that a list published as soon as listening starts is not
    // missed.
    follow(m_sectorStream.get(), &MarketIndexListStream::published);
    m_sectorStream->listen();
}

void DeskSectorStocksModel::recompute()
{
    // The setters can get here before subscribe() has run; the input is then kept for the first
    // full pass.
    if (!m_stocks || !m_sectorStream)
        return;
    const StockNotifier::State &state = m_stocks->state();
    m_status = livemarket::statusOf(state);
    const std::optional<QList<StockModel>> data = state.data();
    const LoadPhase phase = m_stocks->phase();
    m_failed = phase == LoadPhase::failed;
    m_loading = phase == LoadPhase::loading;

    QList<StockModel> sector;
    for (const StockModel &stock : data.value_or(QList<StockModel>())) {
        if (stock.subIndexId == m_id)
            sector.append(stock);
    }
    m_breadth = desksectors::breadth(sector);
    const QList<StockModel> shown = desksectors::searched(sector, m_query);
    m_stockCount = int(sector.size());
    // Without the first branch a list still loading would read "0 stocks". With 12 stocks in the
    // sector and one match, the title is "1 stock" while m_stockCount stays 12.
    m_title = m_loading || m_failed
        ? QStringLiteral("Stocks")
        : QString::number(shown.size()) + (shown.size() == 1 ? QStringLiteral(" stock") : QStringLiteral(" stocks"));
    m_first.clear();
    for (const StockModel &stock : shown) {
        if (m_first.isEmpty() || stock.symbol < m_first)
            m_first = stock.symbol;
    }

    m_index.reset();
    m_sectors.clear();
    for (const MarketIndexModel &index :
        desksectors::sectorsOf(m_sectorStream->latest().value_or(QList<MarketIndexModel>()))) {
        // The first sector with the id wins. An m_id of 0 finds none, as sectorsOf() drops ids
        // below 1, and hasIndex() is then false.
        if (index.id == m_id && !m_index)
            m_index = index;
        m_sectors.append(QVariantMap {{QStringLiteral("id"), index.id}, {QStringLiteral("name"), index.index},
            {QStringLiteral("label"), deskSectorName(index.index)}, {QStringLiteral("perChange"), index.perChange}});
    }
    // The line break keeps id and query apart: id 1 with "2x" and id 12 with "x" would otherwise
    // both give "12x".
    setRows(shown, QString::number(m_id) + u'\n' + m_query);
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_desksectorstocks.cpp"
