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
    QList<DowSignal> rows = answer() ? answer()->listFor<DowSignal>(activeSignal()) : QList<DowSignal>();
    // Another type's list goes in whole, as one reset: a table redraws its
    // shown rows either way, and diffing two lists row by row costs more than
    // the frame has. A new answer for the type on view updates it in place.
    if (m_shownSignal == activeSignal()) {
        m_rows.setRows(std::move(rows));
    } else {
        m_shownSignal = activeSignal();
        m_rows.resetRows(std::move(rows));
    }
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
