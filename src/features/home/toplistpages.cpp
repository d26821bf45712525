/*
 * Turns a ranked stock list into table texts, headers and a status for one of four top lists.
 * subscribe picks the providers that belong to the chosen list, and recompute reads them all and
 * rebuilds every shown value before a single changed signal. The free functions in toplists hold
 * no state and do the formatting and the choice of status. The sector choice lives in a shared
 * filter, so chooseSector writes there and the page hears of it through the filter's signal.
 */
#include "features/home/toplistpages.h"

#include "core/time/figureformat.h"
#include "market/models/stockmodel.h"
#include "market/notifiers/sectorfilter.h"
#include "market/notifiers/stocklistproviders.h"
#include "market/notifiers/stocknotifier.h"
#include "market/notifiers/topturnovervolumeproviders.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace toplists {

QString units(double value)
{
    return FigureFormat::compact(value);
}

// The order here must match the cells built in rows(), which are placed by position only.
QStringList headers(TopList list)
{
    switch (list) {
    case TopList::gainers:
    case TopList::losers: return {"SN", "SYM", "CH", "CH%", "LTP"};
    case TopList::turnover: return {"SN", "SYM", "TURNOVER", "LTP", "CH%"};
    case TopList::volume: return {"SN", "SYM", "QTY", "LTP", "CH%"};
    }
    return {};
}

QList<QStringList> rows(TopList list, const QList<StockModel> &stocks)
{
    QList<QStringList> rows;
    rows.reserve(stocks.size());
    int place = 0;
    for (const StockModel &stock : stocks) {
        const QString sn = QString::number(++place);
        // No "+" before a rise: the list and its colours already say which way.
        const QString percent = FigureFormat::price(stock.changePercent) + QLatin1Char('%');
        const QString ltp = FigureFormat::price(stock.ltp);
        switch (list) {
        case TopList::gainers:
        case TopList::losers: rows.append({sn, stock.symbol, FigureFormat::price(stock.change), percent, ltp}); break;
        case TopList::turnover: rows.append({sn, stock.symbol, units(stock.totalTradeValue), ltp, percent}); break;
        case TopList::volume:
            // The quantity is cast because units() takes a double; the trade value above needs no
            // cast.
            rows.append({sn, stock.symbol, units(double(stock.totalTradeQuantity)), ltp, percent});
            break;
        }
    }
    return rows;
}

Content contentOf(TopList list, bool loading, const std::optional<QString> &error, bool empty, const QString &sector)
{
    // Indexed by the list's number, so the order must follow the enum: gainers, losers, turnover,
    // volume.
    static const char *const names[] {"top gainers", "top losers", "turnover", "volume"};
    const bool derived = list == TopList::turnover || list == TopList::volume;
    // Loading is tested before the error, so a retry after a failure shows as loading. With rows
    // present and loading true, gainers fall through to "table" while turnover gives "loading".
    if (loading && (derived || empty))
        return {QStringLiteral("loading"), {}};
    if (error && (derived || empty))
        return {QStringLiteral("error"), QStringLiteral("Error: ") + *error};
    if (empty) {
        QString text = QStringLiteral("No ") + QLatin1String(names[int(list)]) + QStringLiteral(" data available");
        // An empty volume list under the sector "Hydropower" reads "No volume data available for
        // Hydropower"; under "All" the sector is left out.
        if (sector != QLatin1String(SectorFilter::All))
            text += QStringLiteral(" for ") + sector;
        return {QStringLiteral("empty"), text};
    }
    return {QStringLiteral("table"), {}};
}

} // namespace toplists

TopListPageModel::TopListPageModel(QObject *parent) : MarketPageSource(parent) { }

TopListPageModel::~TopListPageModel() = default;

void TopListPageModel::setList(int list)
{
    // Numbers outside the four lists are pulled to the nearest: -1 becomes gainers, 7 becomes
    // volume.
    const auto chosen = toplists::TopList(std::clamp(list, 0, 3));
    if (chosen == m_list)
        return;
    m_list = chosen;
    // Each list reads other providers, so a change of list needs new subscriptions, not just a
    // recompute.
    resubscribe();
}

void TopListPageModel::subscribe(ProviderContainer &container)
{
    // Not followed here; it is held for refresh(), which reloads through it.
    m_stocks = container.subscribe(stockProvider);
    m_filter = container.subscribe(topTradersSectorFilterProvider);
    m_availableSectors = container.subscribe(availableSectorsProvider);
    follow(m_filter.get(), &SectorFilter::sectorChanged);
    follow(m_availableSectors.get(), &ComputedSignal::changed);
    m_stocksLoading = {};
    m_stocksError = {};
    // Must be empty for gainers and losers: recompute takes a set m_leaders as the sign to read
    // loading and error from it, not from the two stock providers.
    m_leaders = {};
    switch (m_list) {
    case toplists::TopList::gainers: m_ranked = container.subscribe(filteredTopGainersProvider); break;
    case toplists::TopList::losers: m_ranked = container.subscribe(filteredTopLosersProvider); break;
    case toplists::TopList::turnover: m_ranked = container.subscribe(filteredTopTurnoverProvider); break;
    case toplists::TopList::volume: m_ranked = container.subscribe(filteredTopVolumeProvider); break;
    }
    follow(m_ranked.get(), &ComputedSignal::changed);
    if (m_list == toplists::TopList::gainers || m_list == toplists::TopList::losers) {
        m_stocksLoading = container.subscribe(stocksLoadingProvider);
        m_stocksError = container.subscribe(stocksErrorProvider);
        follow(m_stocksLoading.get(), &ComputedSignal::changed);
        follow(m_stocksError.get(), &ComputedSignal::changed);
    } else {
        m_leaders = container.subscribe(topTurnoverVolumeProvider);
        follow(m_leaders.get(), &TopTurnoverVolumeNotifier::stateChanged);
    }
}

void TopListPageModel::recompute()
{
    // Nothing is subscribed yet, and the lines below use the subscriptions without further checks.
    if (!m_ranked)
        return;
    const QList<StockModel> ranked = m_ranked->value();
    const QString sector = m_filter->sector();
    const bool loading = m_leaders ? m_leaders->isLoading() : m_stocksLoading->value();
    const std::optional<QString> error = m_leaders ? m_leaders->failure() : m_stocksError->value();
    // Uses the stored sector, not the shown one, because the ranked rows are filtered by the
    // stored choice.
    m_content = toplists::contentOf(m_list, loading, error, ranked.isEmpty(), sector);
    m_rows = toplists::rows(m_list, ranked);
    m_sectors = m_availableSectors->value();
    // Only the display falls back to "All" when the stored sector is not on offer; the shared
    // filter is left unchanged.
    m_shownSector = m_sectors.contains(sector) ? sector : QString::fromLatin1(SectorFilter::All);
    Q_EMIT changed();
}

void TopListPageModel::chooseSector(const QString &sector)
{
    // An empty name is ignored, so "All" has to be passed by its name. There is no filter before
    // the first subscription.
    if (m_filter && !sector.isEmpty())
        m_filter->setSector(sector);
}

QCoro::QmlTask TopListPageModel::refresh()
{
    if (m_stocks)
        return m_stocks->refresh();
    // With no stock notifier subscribed there is nothing to reload, so the step passed on is
    // empty.
    return refreshing([](ProviderContainer &) {});
}

} // namespace tessaron

#include "moc_toplistpages.cpp"
