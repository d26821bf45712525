/*
 * Keeps the clock and the dashboard freshness in step with two streams and an optional label
 * override. Stream signals and setters all lead to update(), which reads the latest values afresh
 * and emits clockChanged only when a result differs. No order of setting the sources is needed.
 */
#include "features/desk_market/deskmarketclocksource.h"

#include "market/models/marketasof.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketsummarystream.h"

namespace tessaron {

DeskMarketClockSource::DeskMarketClockSource(QObject *parent) : QObject(parent) { }

DeskMarketClockSource::~DeskMarketClockSource() = default;

void DeskMarketClockSource::setSummary(MarketSummaryStream *summary)
{
    if (m_summary == summary)
        return;
    // Without this the replaced stream would go on triggering updates. On the first call the link
    // is empty and nothing happens.
    disconnect(m_summaryLink);
    m_summary = summary;
    if (summary)
        m_summaryLink = connect(summary, &MarketSummaryStream::summaryChanged, this, &DeskMarketClockSource::update);
    Q_EMIT sourcesChanged();
    update();
}

void DeskMarketClockSource::setIndices(MarketIndexListStream *indices)
{
    if (m_indices == indices)
        return;
    disconnect(m_indicesLink);
    m_indices = indices;
    if (indices)
        m_indicesLink = connect(indices, &MarketIndexListStream::published, this, &DeskMarketClockSource::update);
    Q_EMIT sourcesChanged();
    update();
}

void DeskMarketClockSource::setAsOf(const QString &asOf)
{
    if (m_asOf == asOf)
        return;
    m_asOf = asOf;
    update();
}

QString DeskMarketClockSource::label() const
{
    return (open() ? m_clock.time() : m_clock.day()).value_or(QString());
}

void DeskMarketClockSource::update()
{
    // The QPointer turns null when the stream is destroyed, which then counts as no summary.
    const std::optional<MarketSummary> summary = m_summary ? m_summary->latest() : std::nullopt;
    const QList<MarketIndexModel> indices
        = m_indices && m_indices->latest() ? *m_indices->latest() : QList<MarketIndexModel>();
    const std::optional<QString> marketLabel = marketAsOf(nepseIndexIn(indices), summary);
    DeskMarketClock clock;
    if (summary) {
        clock.open = summary->marketStatus == QLatin1String("open");
        // The override reaches only the clock; the dashboard below keeps using the market's own
        // label. Without a summary the clock stays empty, so known() is false.
        clock.asOf = m_asOf.isEmpty() ? marketLabel : std::optional(m_asOf);
    }
    const HomeFreshness home
        = homeMarketFreshness(summary.has_value(), summary ? summary->marketStatus : QString(), marketLabel);
    // Both results are compared because their properties share one notify signal.
    if (clock == m_clock && home == m_home)
        return;
    m_clock = clock;
    m_home = home;
    Q_EMIT clockChanged();
}

} // namespace tessaron

#include "moc_deskmarketclocksource.cpp"
