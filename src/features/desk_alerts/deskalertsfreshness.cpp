/*
 * Turns the market summary and the index list into the chip's state. The setters swap a stream and
 * its connection, then call update(), which both streams' own signals run as well. It reads the
 * two streams anew each time and emits changed() only when the outcome differs.
 */
#include "features/desk_alerts/deskalertsfreshness.h"

#include "features/desk_alerts/deskalertkit.h"
#include "market/models/marketasof.h"

namespace tessaron {

void DeskAlertsFreshnessSource::setSummary(MarketSummaryStream *summary)
{
    if (m_summary == summary)
        return;
    // The old stream's link is cut first, or its signals would go on running update().
    // Disconnecting a link that was never made does nothing.
    disconnect(m_summaryLink);
    m_summary = summary;
    if (summary)
        m_summaryLink
            = connect(summary, &MarketSummaryStream::summaryChanged, this, &DeskAlertsFreshnessSource::update);
    Q_EMIT sourcesChanged();
    update();
}

void DeskAlertsFreshnessSource::setIndices(MarketIndexListStream *indices)
{
    if (m_indices == indices)
        return;
    disconnect(m_indicesLink);
    m_indices = indices;
    if (indices)
        m_indicesLink = connect(indices, &MarketIndexListStream::published, this, &DeskAlertsFreshnessSource::update);
    Q_EMIT sourcesChanged();
    update();
}

void DeskAlertsFreshnessSource::update()
{
    const std::optional<MarketSummary> summary = m_summary ? m_summary->latest() : std::nullopt;
    // A list not yet published counts as an empty one, so the summary alone still decides `known`
    // and `live`.
    const QList<MarketIndexModel> indices
        = m_indices && m_indices->latest() ? *m_indices->latest() : QList<MarketIndexModel>();
    const bool known = summary.has_value();
    const bool live = known && summary->marketStatus == QLatin1String("open");
    const std::optional<QString> asOf = known ? marketAsOf(nepseIndexIn(indices), summary) : std::nullopt;
    const QString part = asOf ? deskFreshnessPart(*asOf, live).value_or(QString()) : QString();
    if (known == m_known && live == m_live && part == m_part)
        return;
    m_known = known;
    m_live = live;
    m_part = part;
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_deskalertsfreshness.cpp"
