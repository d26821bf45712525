/*
 * Passes discovery and scan on to m_requests, which stays empty in a subclass built without a
 * client, so such a subclass must override both.
 */
#include "features/strong_trend/strongrepository.h"

namespace tessaron {

QCoro::Task<ScanDiscovery> StrongTrendRepository::fetchDiscovery()
{
    return m_requests->discovery(strongEndpoint());
}

QCoro::Task<ScanAnswer> StrongTrendRepository::scan(StrongQuery query)
{
    return m_requests->scan(strongEndpoint(), query.toQueryParameters());
}

} // namespace tessaron
