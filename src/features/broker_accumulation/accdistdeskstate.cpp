#include "features/broker_accumulation/accdistdeskstate.h"

#include "core/di/providerwatch.h"

#include <QQmlEngine>

namespace tessaron {

namespace {

std::optional<QString> givenOrNone(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

AccDistDeskState::AccDistDeskState(QObject *parent) : QObject(parent) { }

AccDistDeskState::AccDistDeskState(
    AccDistNotifier &accDist, AccDistSubIndexFilter &filter, SubIndexMap &subIndexMap, QObject *parent)
    : QObject(parent)
{
    attach(accDist, filter, subIndexMap);
}

AccDistDeskState::~AccDistDeskState() = default;

void AccDistDeskState::componentComplete()
{
    m_complete = true;
    if (!m_accDist) {
        ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
        if (!container) {
            qWarning("AccDistDeskState: no provider container is set for this engine");
            return;
        }
        m_heldAccDist = container->read(accDistProvider);
        m_heldFilter = container->read(accDistSubIndexFilterProvider);
        m_heldMap = container->read(symbolToSubIndexMapProvider);
        attach(*m_heldAccDist, *m_heldFilter, *m_heldMap);
    }
    scheduleFetch();
}

void AccDistDeskState::attach(AccDistNotifier &accDist, AccDistSubIndexFilter &filter, SubIndexMap &subIndexMap)
{
    m_accDist = &accDist;
    m_filter = &filter;
    m_subIndexMap = &subIndexMap;
    connect(m_accDist, &AccDistNotifier::stateChanged, this, &AccDistDeskState::rebuild);
    connect(m_filter, &AccDistSubIndexFilter::stateChanged, this, &AccDistDeskState::rebuild);
    connect(m_subIndexMap, &ComputedSignal::changed, this, &AccDistDeskState::rebuild);
    rebuild();
}

void AccDistDeskState::setDistributors(bool distributors)
{
    if (distributors == m_distributors)
        return;
    m_distributors = distributors;
    inputChanged();
}

int AccDistDeskState::timeframeIndex() const
{
    return int(accdisttimeframe::apiSupported().indexOf(m_timeframe));
}

void AccDistDeskState::setTimeframeIndex(int index)
{
    const auto &all = accdisttimeframe::apiSupported();
    if (index < 0 || index >= all.size() || all[index] == m_timeframe)
        return;
    m_timeframe = all[index];
    inputChanged();
}

void AccDistDeskState::setSymbol(const QString &symbol)
{
    const QString trimmed = symbol.trimmed();
    if (trimmed == m_symbol)
        return;
    m_symbol = trimmed;
    inputChanged();
}

void AccDistDeskState::setDateText(const QString &text)
{
    const QDate date = text.isEmpty() ? QDate() : QDate::fromString(text, Qt::ISODate);
    if (date == m_date)
        return;
    m_date = date;
    inputChanged();
}

void AccDistDeskState::setSector(const QString &sector)
{
    if (sector == m_sector)
        return;
    m_sector = sector;
    inputChanged();
}

void AccDistDeskState::inputChanged()
{
    Q_EMIT inputsChanged();
    rebuild();
    if (m_complete)
        scheduleFetch();
}

bool AccDistDeskState::success() const
{
    return m_accDist && m_accDist->state().isSuccess();
}

bool AccDistDeskState::failed() const
{
    if (!m_accDist)
        return false;
    return m_accDist->state().when([] { return false; }, [] { return false; },
        [](const AccDistResponse &) { return false; }, [](const ApiError &) { return true; });
}

bool AccDistDeskState::hasMore() const
{
    // A narrowed list could page on without ever showing a new row.
    if (!m_accDist || m_filter->state() != 0)
        return false;
    return m_accDist->hasMore();
}

QString AccDistDeskState::dateRange() const
{
    return m_accDist ? m_accDist->dateRange() : QString();
}

void AccDistDeskState::scheduleFetch()
{
    if (m_fetchScheduled || !m_accDist)
        return;
    m_fetchScheduled = true;
    // Inputs arrive one by one while the page rebuilds: one fetch for all of them.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_fetchScheduled = false;
            Q_EMIT refetched();
            fetch();
        },
        Qt::QueuedConnection);
}

void AccDistDeskState::fetch()
{
    if (m_accDist)
        fetchList();
}

QCoro::Task<> AccDistDeskState::fetchList()
{
    AccDistNotifier &accDist = *m_accDist;
    const auto sector = givenOrNone(m_sector);
    QCoro::Task<> call = [&]() -> QCoro::Task<> {
        if (m_date.isValid())
            return accDist.fetchByDate(m_date, m_timeframe, sector, givenOrNone(m_symbol));
        if (!m_symbol.isEmpty())
            return accDist.fetchBySymbol(m_timeframe, sector, m_symbol);
        if (m_distributors)
            return accDist.fetchDistributors(m_timeframe, sector);
        return accDist.fetchAccumulators(m_timeframe, std::nullopt, sector);
    }();
    auto result = co_await m_call.run(this, std::move(call));
    if (!result)
        co_return; // a newer fetch runs, or the tool is gone
    rebuild();
}

void AccDistDeskState::loadMore()
{
    if (m_loadingMore || !hasMore())
        return;
    m_loadingMore = true;
    Q_EMIT changed();
    // The notifier publishes when the page ends, with its rows or its error;
    // rebuild() then clears the flag.
    m_accDist->loadMore();
    rebuild();
}

void AccDistDeskState::scrolled(double remaining)
{
    if (remaining <= nearEnd)
        loadMore();
}

void AccDistDeskState::rebuild()
{
    if (!m_accDist)
        return;
    if (m_loadingMore && !m_accDist->isLoadingMore())
        m_loadingMore = false;
    if (success())
        m_rows.setRows(
            accdist::filteredEntries(*m_accDist, !m_distributors, m_filter->state(), m_subIndexMap->value()));
    else
        m_rows.setRows({});
    Q_EMIT changed();
}

} // namespace tessaron
