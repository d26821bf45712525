/*
 * Draws the dashboard's pulse from three live providers: the market summary, the stock list and
 * the main indices. subscribe takes all three and follows their signals, and recompute reads what
 * each holds at that moment and sets every figure anew. No figure is carried over from an earlier
 * run, so the order in which the three answer does not matter.
 */
#include "features/home/homepulse.h"

#include "features/home/marketbreadth.h"
#include "market/models/marketasof.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/notifiers/stocknotifier.h"
#include "market/notifiers/stockproviders.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"

namespace tessaron {

HomePulseSource::HomePulseSource(QObject *parent) : MarketPageSource(parent) { }

HomePulseSource::~HomePulseSource() = default;

void HomePulseSource::subscribe(ProviderContainer &container)
{
    m_summaries = container.subscribe(marketSummaryStreamProvider);
    m_stocks = container.subscribe(stockProvider);
    m_indices = container.subscribe(marketIndicesProvider);
    follow(m_summaries.get(), &MarketSummaryStream::summaryChanged);
    follow(m_stocks.get(), &StateNotifier::stateChanged);
    follow(m_indices.get(), &MarketIndexListStream::published);
}

void HomePulseSource::recompute()
{
    m_summary = m_summaries ? m_summaries->latest() : std::nullopt;
    const std::optional<QList<StockModel>> stocks
        = m_stocks ? m_stocks->state().data() : std::optional<QList<StockModel>>();
    m_breadthKnown = true;
    if (stocks) {
        const MarketBreadth breadth = MarketBreadth::of(*stocks);
        m_advanced = breadth.advanced;
        m_declined = breadth.declined;
        m_unchanged = breadth.unchanged;
        m_upperCircuit = breadth.positiveCircuit;
        m_lowerCircuit = breadth.negativeCircuit;
    } else if (m_summary) {
        m_advanced = int(m_summary->increased);
        m_declined = int(m_summary->declined);
        m_unchanged = int(m_summary->unchanged);
        // The circuits go back to -1 here, or the counts of an earlier stock list would stay
        // beside the summary's breadth.
        m_upperCircuit = m_lowerCircuit = -1;
    } else {
        m_breadthKnown = false;
        m_advanced = m_declined = m_unchanged = 0;
        m_upperCircuit = m_lowerCircuit = -1;
    }

    const QList<MarketIndexModel> indices
        = m_indices ? m_indices->latest().value_or(QList<MarketIndexModel>()) : QList<MarketIndexModel>();
    // The pointer leads into the local list, so m_nepse takes a copy that outlives this call.
    const MarketIndexModel *nepse = nepseIndexIn(indices);
    m_nepse = nepse ? std::optional(*nepse) : std::nullopt;
    QList<MarketIndexModel> others;
    for (const MarketIndexModel &index : indices) {
        // Compared by address, which leaves out just the entry found above; with none found the
        // pointer is null and matches no entry. The type is lowercased first, so "Sector" and
        // "SECTOR" are left out too.
        if (&index != nepse && index.type.toLower() != u"sector")
            others.append(index);
    }
    m_others.setRows(others);
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_homepulse.cpp"
