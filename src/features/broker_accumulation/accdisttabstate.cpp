#include "features/broker_accumulation/accdisttabstate.h"

#include "core/di/providerwatch.h"

#include <QQmlEngine>

namespace tessaron {

namespace {

std::optional<QString> nonEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

AccDistTabState::AccDistTabState(QObject *parent) : QObject(parent) { }

AccDistTabState::AccDistTabState(
    AccDistNotifier &accDist, AccDistSubIndexFilter &filter, SubIndexMap &subIndexMap, QObject *parent)
    : QObject(parent)
{
    attach(accDist, filter, subIndexMap);
}

AccDistTabState::~AccDistTabState() = default;

void AccDistTabState::componentComplete()
{
    if (m_accDist)
        return;
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    if (!container) {
        qWarning("AccDistTabState: no provider container is set for this engine");
        return;
    }
    m_heldAccDist = container->read(accDistProvider);
    m_heldFilter = container->read(accDistSubIndexFilterProvider);
    m_heldMap = container->read(symbolToSubIndexMapProvider);
    attach(*m_heldAccDist, *m_heldFilter, *m_heldMap);
}

void AccDistTabState::attach(AccDistNotifier &accDist, AccDistSubIndexFilter &filter, SubIndexMap &subIndexMap)
{
    m_accDist = &accDist;
    m_filter = &filter;
    m_subIndexMap = &subIndexMap;
    connect(m_accDist, &AccDistNotifier::stateChanged, this, &AccDistTabState::rebuild);
    connect(m_filter, &AccDistSubIndexFilter::stateChanged, this, &AccDistTabState::rebuild);
    connect(m_subIndexMap, &ComputedSignal::changed, this, &AccDistTabState::rebuild);
    rebuild();
    if (m_active)
        scheduleFetch();
}

void AccDistTabState::setSide(int side)
{
    const auto kind = side == 1 ? AccDistTableKind::distribution : AccDistTableKind::accumulation;
    if (kind == m_kind)
        return;
    m_kind = kind;
    Q_EMIT inputsChanged();
    rebuild();
}

int AccDistTabState::timeframeIndex() const
{
    return int(accdisttimeframe::apiSupported().indexOf(m_timeframe));
}

void AccDistTabState::setTimeframeIndex(int index)
{
    const auto &all = accdisttimeframe::apiSupported();
    if (index >= 0 && index < all.size())
        setTimeframe(all[index]);
}

void AccDistTabState::setTimeframe(AccDistTimeframe timeframe)
{
    if (timeframe == m_timeframe)
        return;
    m_timeframe = timeframe;
    Q_EMIT inputsChanged();
    if (m_active)
        scheduleFetch();
}

void AccDistTabState::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT inputsChanged();
    if (m_active)
        scheduleFetch(); // a switch to this tab fetches its side
}

void AccDistTabState::setSymbol(const QString &symbol)
{
    const QString trimmed = symbol.trimmed();
    if (trimmed == m_symbol)
        return;
    m_symbol = trimmed;
    Q_EMIT inputsChanged();
    if (m_active)
        scheduleFetch();
}

void AccDistTabState::setDateText(const QString &text)
{
    setDate(text.isEmpty() ? QDate() : QDate::fromString(text, Qt::ISODate));
}

void AccDistTabState::setDate(QDate date)
{
    if (date == m_date)
        return;
    m_date = date;
    Q_EMIT inputsChanged();
    if (m_active)
        scheduleFetch();
}

void AccDistTabState::setSector(const QString &sector)
{
    if (sector == m_sector)
        return;
    m_sector = sector;
    Q_EMIT inputsChanged();
    if (m_active)
        scheduleFetch();
}

int AccDistTabState::sortColumn() const
{
    if (!m_sort.column || m_sort.order == AccDistSortOrder::none)
        return -1;
    if (*m_sort.column == AccDistColumn::symbol)
        return 0;
    return int(accdisttable::columns(m_kind).indexOf(*m_sort.column)) + 1;
}

bool AccDistTabState::showsMoreRow() const
{
    if (!m_accDist || m_rows.size() == 0)
        return false;
    return m_accDist->isLoadingMore() || (m_filter->state() == 0 && m_accDist->hasMore());
}

bool AccDistTabState::ready() const
{
    return m_accDist && m_accDist->state().isSuccess();
}

bool AccDistTabState::loading() const
{
    return !m_accDist || (!ready() && error().isEmpty());
}

QString AccDistTabState::error() const
{
    if (!m_accDist)
        return {};
    return m_accDist->state().when([] { return QString(); }, [] { return QString(); },
        [](const AccDistResponse &) { return QString(); }, [](const ApiError &e) { return e.message; });
}

QString AccDistTabState::emptyText() const
{
    if (m_date.isValid())
        return QStringLiteral("No trading data for this date");
    return m_kind == AccDistTableKind::distribution ? QStringLiteral("No distribution data available")
                                                    : QStringLiteral("No accumulation data available");
}

QString AccDistTabState::emptyHint() const
{
    return m_date.isValid() ? QStringLiteral("NEPSE is closed on Saturdays and public holidays.\nTry another date.")
                            : QString();
}

QString AccDistTabState::dateRange() const
{
    return m_accDist ? m_accDist->dateRange() : QString();
}

void AccDistTabState::tapHeader(int column)
{
    const auto columns = accdisttable::columns(m_kind);
    if (column < 0 || column > columns.size())
        return;
    const AccDistColumn tapped = column == 0 ? AccDistColumn::symbol : columns[column - 1];
    m_sort = accdisttable::afterTap(m_sort, tapped, m_kind);
    applySort();
}

void AccDistTabState::scrolledNearEnd(double remaining)
{
    // The sub-index filter does not stop paging: later pages may hold its stocks.
    if (!m_accDist || remaining > 200 || m_accDist->isLoadingMore() || !m_accDist->hasMore())
        return;
    m_accDist->loadMore();
}

void AccDistTabState::retry()
{
    fetchNow();
}

void AccDistTabState::scheduleFetch()
{
    if (m_fetchScheduled || !m_accDist)
        return;
    m_fetchScheduled = true;
    // Inputs arrive one by one while the owner rebuilds: one fetch for all of them.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_fetchScheduled = false;
            if (m_active)
                fetchNow();
        },
        Qt::QueuedConnection);
}

void AccDistTabState::fetchNow()
{
    if (m_accDist)
        fetch();
}

QCoro::Task<> AccDistTabState::fetch()
{
    AccDistNotifier &accDist = *m_accDist;
    const auto sector = nonEmpty(m_sector);
    QCoro::Task<> call = [&]() -> QCoro::Task<> {
        if (m_date.isValid())
            return accDist.fetchByDate(m_date, m_timeframe, sector, nonEmpty(m_symbol));
        if (!m_symbol.isEmpty())
            return accDist.fetchBySymbol(m_timeframe, sector, m_symbol);
        if (m_kind == AccDistTableKind::distribution)
            return accDist.fetchDistributors(m_timeframe, sector);
        return accDist.fetchAccumulators(m_timeframe, std::nullopt, sector);
    }();
    auto result = co_await m_call.run(this, std::move(call));
    if (!result)
        co_return; // a newer fetch runs, or the tab is gone
    rebuild();
}

void AccDistTabState::rebuild()
{
    if (!m_accDist)
        return;
    const bool accumulators = m_kind != AccDistTableKind::distribution;
    m_entries = accdist::filteredEntries(*m_accDist, accumulators, m_filter->state(), m_subIndexMap->value());
    m_formatted.clear();
    m_formatted.reserve(m_entries.size());
    for (const auto &entry : std::as_const(m_entries))
        m_formatted.append(accdisttable::rowOf(entry, m_kind));
    applySort();
}

void AccDistTabState::applySort()
{
    QList<AccDistTableRow> rows;
    rows.reserve(m_formatted.size());
    for (const qsizetype position : accdisttable::order(m_entries, m_kind, m_sort.column, m_sort.order))
        rows.append(m_formatted[position]);
    m_rows.setRows(rows);
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_accdisttabstate.cpp"
