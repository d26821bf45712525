/*
 * Sends each kind's requests through m_requests, which is empty in a default-constructed fake, so
 * such a subclass must override both methods.
 */
#include "features/dow_theory/dowrepository.h"

namespace tessaron {

QCoro::Task<ScanDiscovery> DowRepository::fetchDiscovery(DowKind kind)
{
    return m_requests->discovery(dowEndpoint(kind));
}

QCoro::Task<ScanAnswer> DowRepository::scan(DowKind kind, DowQuery query)
{
    return m_requests->scan(dowEndpoint(kind), query.toQueryParameters(kind));
}

} // namespace tessaron
