/*
 * Turns the two market streams and the strip's width into what the bars show. A stream's signal,
 * or a change of stream, leads to refresh(), which reads both latest values, compares them with
 * the stored ones, stores them, rebuilds the chips and then emits the signals that apply. A change
 * of width touches only the chips and the fill.
 */
#include "desktop/shell/deskbarsmarket.h"

#include "market/models/marketasof.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketsummarystream.h"

namespace tessaron {

DeskBarsMarket::DeskBarsMarket(QObject *parent) : QObject(parent), m_chips(this) { }

DeskBarsMarket::~DeskBarsMarket() = default;

MarketSummaryStream *DeskBarsMarket::summaries() const
{
    return m_summaries;
}

MarketIndexListStream *DeskBarsMarket::indices() const
{
    return m_indices;
}

void DeskBarsMarket::setSummaries(MarketSummaryStream *summaries)
{
    if (m_summaries == summaries)
        return;
    // The old stream must no longer trigger refresh(); disconnecting an empty connection does
    // nothing.
    disconnect(m_summaryConnection);
    m_summaries = summaries;
    if (summaries)
        m_summaryConnection = connect(summaries, &MarketSummaryStream::summaryChanged, this, &DeskBarsMarket::refresh);
    Q_EMIT summariesChanged();
    // The new stream may already hold a value, and without a stream the old figures must go: with
    // no summary the status returns to "Connecting".
    refresh();
}

void DeskBarsMarket::setIndices(MarketIndexListStream *indices)
{
    if (m_indices == indices)
        return;
    disconnect(m_indicesConnection);
    m_indices = indices;
    if (indices)
        m_indicesConnection = connect(indices, &MarketIndexListStream::published, this, &DeskBarsMarket::refresh);
    Q_EMIT indicesChanged();
    refresh();
}

void DeskBarsMarket::setStripWidth(double width)
{
    if (qFuzzyCompare(m_stripWidth, width))
        return;
    // fill() is worked out from the members on each call, so the old result has to be taken before
    // the width is stored.
    const DeskStatusFill before = fill();
    m_stripWidth = width;
    Q_EMIT stripWidthChanged();
    showChips();
    if (fill() != before)
        Q_EMIT fillChanged();
}

QString DeskBarsMarket::statusText() const
{
    return deskMarketStatusText(m_summary);
}

bool DeskBarsMarket::showsBreadth() const
{
    return fill().breadth;
}

bool DeskBarsMarket::showsTurnover() const
{
    return fill().turnover;
}

DeskStatusFill DeskBarsMarket::fill() const
{
    // Counts m_main, which is capped at four, not the full index list.
    return deskStatusFill(m_stripWidth, m_summary.has_value(), int(m_main.size()));
}

void DeskBarsMarket::showChips()
{
    // fill() allows no more chips than m_main has entries, which keeps at(i) below in range.
    const int shown = fill().chips;
    QList<DeskStatusChips::Chip> chips;
    chips.reserve(shown);
    for (int i = 0; i < shown; ++i) {
        const MarketIndexModel &index = m_main.at(i);
        chips.append({deskIndexChipName(index.index), index.currentValue, index.perChange});
    }
    m_chips.setChips(chips);
}

void DeskBarsMarket::refresh()
{
    // A list that has not come yet counts as empty.
    const QList<MarketIndexModel> list
        = m_indices && m_indices->latest() ? *m_indices->latest() : QList<MarketIndexModel> {};
    std::optional<MarketSummary> summary = m_summaries ? m_summaries->latest() : std::nullopt;
    const MarketIndexModel *nepse = nepseIndexIn(list);
    // Copied, because nepse points into the local list and the member must outlive it.
    std::optional<MarketIndexModel> nepseModel = nepse ? std::optional<MarketIndexModel>(*nepse) : std::nullopt;
    // Has to run before summary is moved into its member below.
    QString asOf = marketAsOf(nepse, summary).value_or(QString());
    // Live updates republish mostly the same figures: only what changed is
    // announced, so a bar re-reads only the figures that moved.
    const bool statusSame
        = summary.has_value() == m_summary.has_value() && (!summary || summary->isOpen() == m_summary->isOpen());
    // The comparisons need both old and new values, so they come before the moves.
    const bool summarySame = summary == m_summary;
    const bool nepseSame = nepseModel == m_nepse;
    const bool asOfSame = asOf == m_asOf;
    const DeskStatusFill fillBefore = fill();
    m_summary = std::move(summary);
    m_nepse = std::move(nepseModel);
    m_main = deskMainIndices(list);
    m_asOf = std::move(asOf);
    // Runs on each refresh, even with the same number of chips, because their prices may have
    // moved. It needs the new m_summary and m_main, and comes before the signals so that handlers
    // find all members up to date.
    showChips();
    if (!statusSame)
        Q_EMIT statusChanged();
    if (!summarySame)
        Q_EMIT summaryChanged();
    if (!nepseSame)
        Q_EMIT nepseChanged();
    if (!asOfSame)
        Q_EMIT asOfChanged();
    // When the first list brings three indices at a width of 800 with a summary, the chips go from
    // 0 to 3 and this fires.
    if (fill() != fillBefore)
        Q_EMIT fillChanged();
}

} // namespace tessaron

#include "moc_deskbarsmarket.cpp"
