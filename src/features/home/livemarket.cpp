/*
 * Turns shared stock, index, summary, sort and sector state into the ready texts and rows of the
 * live market table. subscribe() takes the providers and follows their change signals; recompute()
 * rebuilds the whole page state from them and announces it once. Taps on a column or sector only
 * alter the shared notifiers, and the page learns of the result through those same signals.
 */
#include "features/home/livemarket.h"

#include "core/time/figureformat.h"
#include "market/models/marketasof.h"
#include "market/models/stockmodel.h"
#include "market/models/turnovervolumeutils.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/notifiers/stocklistproviders.h"
#include "market/notifiers/stockproviders.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"

#include <qcoroqmltask.h>

namespace tessaron {

LiveNepseRow LiveNepseRow::of(const StockModel &stock)
{
    LiveNepseRow row;
    row.symbol = stock.symbol;
    row.ltp = TurnoverVolumeUtils::formatPrice(stock.ltp);
    row.high = TurnoverVolumeUtils::formatPrice(stock.highPrice);
    row.low = TurnoverVolumeUtils::formatPrice(stock.lowPrice);
    // A minus marks a fall; a rise carries no sign, its colour shows it.
    row.change = FigureFormat::price(stock.change);
    row.changePercent = TurnoverVolumeUtils::formatPercent(stock.changePercent);
    row.quantity = FigureFormat::whole(double(stock.totalTradeQuantity));
    row.rising = stock.change >= 0;
    return row;
}

namespace livemarket {

// The column picks a pair of labels and the direction picks one of them: chPercent descending
// gives "Top gainers", ascending "Top losers". Without a column the direction is ignored.
QString sortLabel(const LiveNepseSortState &sort)
{
    const bool up = sort.isAscending();
    switch (sort.column) {
    case SortColumn::none: return QStringLiteral("Unsorted");
    case SortColumn::symbol: return up ? QStringLiteral("A to Z") : QStringLiteral("Z to A");
    case SortColumn::ltp: return up ? QStringLiteral("Lowest price") : QStringLiteral("Highest price");
    case SortColumn::high: return up ? QStringLiteral("Lowest high") : QStringLiteral("Highest high");
    case SortColumn::low: return up ? QStringLiteral("Lowest low") : QStringLiteral("Highest low");
    case SortColumn::ch: return up ? QStringLiteral("Biggest fall") : QStringLiteral("Biggest rise");
    case SortColumn::chPercent: return up ? QStringLiteral("Top losers") : QStringLiteral("Top gainers");
    case SortColumn::pClose: return up ? QStringLiteral("Lowest prev close") : QStringLiteral("Highest prev close");
    }
    return {};
}

// The order of the checks sets the precedence: loading hides everything else, and an open market
// hides the as-of time even when one is given. Only a loaded list in a closed market shows it.
QString subtitle(bool stocksLoading, bool marketOpen, const std::optional<QString> &asOf)
{
    if (stocksLoading)
        return QStringLiteral("Loading...");
    if (marketOpen)
        return QStringLiteral("Live \u00B7 updates as trades happen");
    if (asOf)
        return QStringLiteral("Last session \u00B7 ") + *asOf;
    return QStringLiteral("Last session");
}

QString statusOf(const AppState<QList<StockModel>> &state)
{
    return state.when([] { return QStringLiteral("initial"); }, [] { return QStringLiteral("loading"); },
        [](const QList<StockModel> &) { return QStringLiteral("success"); },
        [](const ApiError &) { return QStringLiteral("error"); });
}

} // namespace livemarket

LiveMarketModel::LiveMarketModel(QObject *parent) : MarketPageSource(parent) { }

LiveMarketModel::~LiveMarketModel() = default;

QList<int> LiveMarketModel::breadth() const
{
    return {m_breadth.advanced, m_breadth.declined, m_breadth.unchanged, m_breadth.positiveCircuit,
        m_breadth.negativeCircuit};
}

// Runs again on each resubscribe(), after the base class has cut the earlier connections. A
// provider that recompute() reads needs a follow() here as well, or its changes would not show
// until another input moves.
void LiveMarketModel::subscribe(ProviderContainer &container)
{
    m_stocks = container.subscribe(stockProvider);
    m_liveStocks = container.subscribe(liveNepseStocksProvider);
    m_availableSectors = container.subscribe(availableSectorsProvider);
    m_sortNotifier = container.subscribe(liveNepseSortProvider);
    m_filter = container.subscribe(sectorFilterProvider);
    m_summaries = container.subscribe(marketSummaryStreamProvider);
    m_indices = container.subscribe(marketIndicesProvider);
    follow(m_stocks.get(), &StockNotifier::stateChanged);
    follow(m_liveStocks.get(), &ComputedSignal::changed);
    follow(m_availableSectors.get(), &ComputedSignal::changed);
    follow(m_sortNotifier.get(), &LiveNepseSort::stateChanged);
    follow(m_filter.get(), &SectorFilter::sectorChanged);
    follow(m_summaries.get(), &MarketSummaryStream::summaryChanged);
    follow(m_indices.get(), &MarketIndexListStream::published);
}

void LiveMarketModel::recompute()
{
    // Before subscribe() there is nothing to read. One check stands for all seven subscriptions,
    // since subscribe() fills them together; the lines below use the others unchecked.
    if (!m_stocks)
        return;
    const StockNotifier::State &state = m_stocks->state();
    m_status = livemarket::statusOf(state);
    // Only the error state yields a value, so any other state resets the text to empty and an old
    // error does not linger.
    m_errorText = state
                      .whenOrNull<QString>(
                          {.error = [](const ApiError &error) { return QStringLiteral("Error: ") + error.toString(); }})
                      .value_or(QString());
    const std::optional<MarketSummary> &summary = m_summaries->latest();
    // Without a summary the market counts as closed.
    m_live = summary && summary->isOpen();
    const QList<MarketIndexModel> indices = m_indices->latest().value_or(QList<MarketIndexModel>());
    m_subtitle = livemarket::subtitle(state.isLoading(), m_live, marketAsOf(nepseIndexIn(indices), summary));

    QList<LiveNepseRow> rows;
    const QList<StockModel> &stocks = m_liveStocks->value();
    rows.reserve(stocks.size());
    for (const StockModel &stock : stocks)
        rows.append(LiveNepseRow::of(stock));
    m_rows.setRows(std::move(rows));
    // Counted over the stock notifier's own list rather than the rows above, so the chosen sector
    // and sort do not enter into it.
    m_breadth = MarketBreadth::of(m_stocks->stocks());

    m_sort = m_sortNotifier->state();
    m_sectors = m_availableSectors->value();
    const QString &chosen = m_filter->sector();
    // Only the shown value falls back to All when the list lacks the chosen sector; the shared
    // filter keeps its choice, which shows again once the list has it.
    m_shownSector = m_sectors.contains(chosen) ? chosen : QString::fromLatin1(SectorFilter::All);
    Q_EMIT changed();
}

// The range test relies on none coming just before the sortable columns and pClose being the last
// of them.
void LiveMarketModel::tapColumn(int column)
{
    // "LTV" and unknown columns sort nothing.
    if (m_sortNotifier && column > int(SortColumn::none) && column <= int(SortColumn::pClose))
        m_sortNotifier->tapColumn(SortColumn(column));
}

void LiveMarketModel::chooseSector(const QString &sector)
{
    // A choice without a value does nothing.
    if (m_filter && !sector.isEmpty())
        m_filter->setSector(sector);
}

QCoro::QmlTask LiveMarketModel::refresh()
{
    return refreshing([](ProviderContainer &container) { container.invalidate(stockProvider); });
}

} // namespace tessaron

#include "moc_livemarket.cpp"
