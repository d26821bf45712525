/*
 * Connects the shared scan notifier to the channel endpoint. The base class calls the overrides
 * here: defaults fill m_query, fetchScan sends it, and showRows puts the active band's part of the
 * answer into m_rows.
 */
#include "features/parallel_channel/channelnotifier.h"

namespace tessaron {

QCoro::Task<ScanDiscovery> ChannelRepository::fetchDiscovery()
{
    // m_requests is empty after the protected default constructor, so a subclass built that way
    // must override both calls.
    return m_requests->discovery(channelEndpoint());
}

QCoro::Task<ScanAnswer> ChannelRepository::scan(ChannelQuery query)
{
    return m_requests->scan(channelEndpoint(), query.toQueryParameters());
}

ChannelNotifier::ChannelNotifier(ChannelRepository &repository, QObject *parent)
    : ServerScanNotifier(channelBands().first(), parent), m_repository(repository)
{
}

ChannelNotifier::~ChannelNotifier() = default;

QCoro::Task<ScanDiscovery> ChannelNotifier::fetchDiscovery()
{
    return m_repository.fetchDiscovery();
}

QCoro::Task<ScanAnswer> ChannelNotifier::fetchScan()
{
    return m_repository.scan(m_query);
}

void ChannelNotifier::adoptDefaults(const ScanDiscovery *discovery)
{
    m_query = discovery ? ChannelQuery::fromDiscovery(*discovery) : ChannelQuery::builtIn();
}

void ChannelNotifier::showRows()
{
    // Without an answer the list is emptied, so no rows of an earlier scan stay.
    m_rows.setRows(answer() ? answer()->listFor<ChannelRow>(activeSignal()) : QList<ChannelRow>());
}

} // namespace tessaron

#include "moc_channelnotifier.cpp"
