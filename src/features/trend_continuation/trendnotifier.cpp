/*
 * Supplies the trend-specific steps of a server scan: adoptDefaults fills m_query, fetchScan sends
 * it, and showRows puts the answer's rows for the active signal into m_rows.
 */
#include "features/trend_continuation/trendnotifier.h"

namespace tessaron {

TrendNotifier::TrendNotifier(TrendRepository &repository, QObject *parent)
    : ServerScanNotifier(QStringLiteral("uptrend"), parent), m_repository(repository)
{
}

TrendNotifier::~TrendNotifier() = default;

QCoro::Task<ScanDiscovery> TrendNotifier::fetchDiscovery()
{
    return m_repository.fetchDiscovery();
}

QCoro::Task<ScanAnswer> TrendNotifier::fetchScan()
{
    return m_repository.scan(m_query);
}

void TrendNotifier::adoptDefaults(const ScanDiscovery *discovery)
{
    m_query = discovery ? TrendQuery::fromDiscovery(*discovery) : TrendQuery::builtIn();
}

// Without an answer the list is emptied, so isEmpty() becomes true.
void TrendNotifier::showRows()
{
    m_rows.setRows(answer() ? answer()->listFor<TrendRow>(activeSignal()) : QList<TrendRow>());
}

} // namespace tessaron

#include "moc_trendnotifier.cpp"
