/*
 * Forwards both calls to m_requests, which a default-constructed fake leaves empty, so a fake must
 * override them.
 */
#include "features/trend_continuation/trendrepository.h"

namespace tessaron {

QCoro::Task<ScanDiscovery> TrendRepository::fetchDiscovery()
{
    return m_requests->discovery(trendEndpoint());
}

QCoro::Task<ScanAnswer> TrendRepository::scan(TrendQuery query)
{
    return m_requests->scan(trendEndpoint(), query.toQueryParameters());
}

} // namespace tessaron
