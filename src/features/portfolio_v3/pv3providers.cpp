/*
 * Retries by invalidating the portfolio list provider in this object's container; with no
 * container, nothing happens.
 */
#include "features/portfolio_v3/pv3providers.h"

#include <QQmlEngine>

namespace tessaron {

void Pv3PortfolioWatch::retry()
{
    if (ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this)))
        container->invalidate(portfolioListProvider);
}

} // namespace tessaron

#include "moc_pv3providers.cpp"
