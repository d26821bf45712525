/*
 * Turns the stock list, market summary and index list into the groups, breadth, loading flag and
 * subtitle of the heatmap. Any source's signal leads to readInputs(), which takes the current
 * values of all three and passes them to show(); that stores them and calls rebuild(). A scope
 * change skips the reading and rebuilds from the stored values. The derived fields are written
 * only in rebuild(), which ends with groupsChanged.
 */
#include "features/market_heatmap/marketheatmapmodel.h"

#include "market/models/marketasof.h"
#include "market/notifiers/stocknotifier.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketsummarystream.h"
#include "market/utils/marketindexutils.h"

namespace tessaron {

MarketHeatmapModel::MarketHeatmapModel(QObject *parent) : QObject(parent)
{
    // Gives the subtitle and the other derived fields their values before any source is set.
    rebuild();
}

MarketHeatmapModel::~MarketHeatmapModel() = default;

StockNotifier *MarketHeatmapModel::stocks() const
{
    return m_stockSource;
}

MarketSummaryStream *MarketHeatmapModel::summaries() const
{
    return m_summarySource;
}

MarketIndexListStream *MarketHeatmapModel::indices() const
{
    return m_indexSource;
}

void MarketHeatmapModel::setStocks(StockNotifier *stocks)
{
    if (m_stockSource == stocks)
        return;
    m_stockSource = stocks;
    readInputs();
    Q_EMIT inputsChanged();
}

void MarketHeatmapModel::setSummaries(MarketSummaryStream *summaries)
{
    if (m_summarySource == summaries)
        return;
    m_summarySource = summaries;
    readInputs();
    Q_EMIT inputsChanged();
}

void MarketHeatmapModel::setIndices(MarketIndexListStream *indices)
{
    if (m_indexSource == indices)
        return;
    m_indexSource = indices;
    // Comes before readInputs(), which asks this stream for its latest value.
    if (indices)
        indices->listen();
    readInputs();
    Q_EMIT inputsChanged();
}

// Serves both the setters and the sources' signals. It drops all connections and makes them anew,
// so each source is connected once however often this runs, and a replaced source no longer
// reaches the model.
void MarketHeatmapModel::readInputs()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_stockSource)
        m_connections.append(
            connect(m_stockSource, &StateNotifier::stateChanged, this, &MarketHeatmapModel::readInputs));
    if (m_summarySource) {
        m_connections.append(
            connect(m_summarySource, &MarketSummaryStream::summaryChanged, this, &MarketHeatmapModel::readInputs));
    }
    if (m_indexSource) {
        m_connections.append(
            connect(m_indexSource, &MarketIndexListStream::published, this, &MarketHeatmapModel::readInputs));
    }
    // A source that is not set counts as empty: not loading, no stocks, no summary, no indices.
    show(m_stockSource && m_stockSource->state().isLoading(),
        m_stockSource ? m_stockSource->stocks() : QList<StockModel>(),
        m_summarySource ? m_summarySource->latest() : std::nullopt,
        m_indexSource ? m_indexSource->latest().value_or(QList<MarketIndexModel>()) : QList<MarketIndexModel>());
}

void MarketHeatmapModel::show(bool stocksLoading, const QList<StockModel> &stocks,
    const std::optional<MarketSummary> &summary, const QList<MarketIndexModel> &indices)
{
    m_stocksLoading = stocksLoading;
    m_stocks = stocks;
    m_summary = summary;
    m_indices = indices;
    rebuild();
}

void MarketHeatmapModel::setScopeIndex(int index)
{
    // An index of -1 selects the first scope and one past the end the last. scope() relies on
    // this, since at() needs an index within the list.
    index = std::clamp(index, 0, int(heatmapScopes().size()) - 1);
    if (index == m_scopeIndex)
        return;
    m_scopeIndex = index;
    // Runs before scopeChanged, so handlers of that signal already find the groups of the new
    // scope.
    rebuild();
    Q_EMIT scopeChanged();
}

HeatmapScope MarketHeatmapModel::scope() const
{
    return heatmapScopes().at(m_scopeIndex);
}

QStringList MarketHeatmapModel::scopeLabels() const
{
    QStringList labels;
    for (HeatmapScope scope : heatmapScopes())
        labels.append(heatmapScopeLabel(scope));
    return labels;
}

QString MarketHeatmapModel::turnoverText() const
{
    return QStringLiteral("Rs ") + MarketIndexUtils::formatTurnover(m_breadth.turnover);
}

void MarketHeatmapModel::rebuild()
{
    // The limit is applied here, so the breadth below and turnoverText() cover only the stocks in
    // scope: with the top 10 chosen, up, down and flat add up to 10 at most.
    m_groups = MarketHeatmap::build(m_stocks, heatmapScopeLimit(scope()));
    m_breadth = HeatmapBreadth::of(m_groups);
    // A reload with stocks still in hand does not count as loading, so the page keeps its content.
    m_loading = m_stocksLoading && m_stocks.isEmpty();
    if (m_loading) {
        m_subtitle = QStringLiteral("Loading...");
    } else if (m_summary && m_summary->isOpen()) {
        m_subtitle = QStringLiteral("Live · updates as trades happen");
    } else {
        // Without a summary the market is treated as not open. If no date can be found, the text
        // is just "Last session".
        const std::optional<QString> asOf = marketAsOf(nepseIndexIn(m_indices), m_summary);
        m_subtitle = QStringLiteral("Last session") + (asOf ? QStringLiteral(" · ") + *asOf : QString());
    }
    Q_EMIT groupsChanged();
}

} // namespace tessaron

#include "moc_marketheatmapmodel.cpp"
