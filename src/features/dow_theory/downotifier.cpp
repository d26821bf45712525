#include "features/dow_theory/downotifier.h"

namespace tessaron {

DowNotifier::DowNotifier(DowKind kind, DowRepository &repository, QObject *parent)
    : ServerScanNotifier(dowSignalTypes(kind).first(), parent), m_kind(kind), m_repository(repository)
{
}

DowNotifier::~DowNotifier() = default;

QCoro::Task<ScanDiscovery> DowNotifier::fetchDiscovery()
{
    return m_repository.fetchDiscovery(m_kind);
}

QCoro::Task<ScanAnswer> DowNotifier::fetchScan()
{
    return m_repository.scan(m_kind, m_query);
}

void DowNotifier::adoptDefaults(const ScanDiscovery *discovery)
{
    m_query = discovery ? DowQuery::fromDiscovery(m_kind, *discovery) : DowQuery::builtIn();
}

void DowNotifier::showRows()
{
    m_rows.setRows(answer() ? answer()->listFor<DowSignal>(activeSignal()) : QList<DowSignal>());
}

void DowNotifier::setRecency(int days)
{
    m_query.breakoutWithinDays = days;
    rescan();
}

void DowWatch::setKind(const QString &kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    if (const auto dowKind = dowKindFromName(kind))
        watch(dowProvider, *dowKind);
    else
        unwatch(QStringLiteral("dowProvider: no kind \"%1\"").arg(kind));
    Q_EMIT kindChanged();
}

} // namespace tessaron

#include "moc_downotifier.cpp"
