#include "features/broker_accumulation/accdistdeskstate.h"

namespace tessaron {

AccDistDeskState::AccDistDeskState(QObject *parent) : QObject(parent) { }

AccDistDeskState::AccDistDeskState(
    AccDistNotifier &accDist, AccDistSubIndexFilter &filter, SubIndexMap &subIndexMap, QObject *parent)
    : QObject(parent)
{
    m_source.set(accDist, filter, subIndexMap);
    attach();
}

AccDistDeskState::~AccDistDeskState() = default;

void AccDistDeskState::componentComplete()
{
    m_complete = true;
    if (!m_source.attached()) {
        if (!m_source.readFrom(this, "AccDistDeskState"))
            return;
        attach();
    }
    scheduleFetch();
}

void AccDistDeskState::attach()
{
    connect(m_source.accDist, &AccDistNotifier::stateChanged, this, &AccDistDeskState::rebuild);
    connect(m_source.filter, &AccDistSubIndexFilter::stateChanged, this, &AccDistDeskState::rebuild);
    connect(m_source.subIndexMap, &ComputedSignal::changed, this, &AccDistDeskState::rebuild);
    rebuild();
}

void AccDistDeskState::setDistributors(bool distributors)
{
    if (distributors == m_query.distributors)
        return;
    m_query.distributors = distributors;
    inputChanged();
}

void AccDistDeskState::setTimeframeIndex(int index)
{
    const auto timeframe = AccDistQuery::timeframeAt(index);
    if (!timeframe || *timeframe == m_query.timeframe)
        return;
    m_query.timeframe = *timeframe;
    inputChanged();
}

void AccDistDeskState::setSymbol(const QString &symbol)
{
    const QString trimmed = symbol.trimmed();
    if (trimmed == m_query.symbol)
        return;
    m_query.symbol = trimmed;
    inputChanged();
}

void AccDistDeskState::setDateText(const QString &text)
{
    const QDate date = AccDistQuery::dateOf(text);
    if (date == m_query.date)
        return;
    m_query.date = date;
    inputChanged();
}

void AccDistDeskState::setSector(const QString &sector)
{
    if (sector == m_query.sector)
        return;
    m_query.sector = sector;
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
    return m_source.attached() && m_source.accDist->state().isSuccess();
}

bool AccDistDeskState::failed() const
{
    if (!m_source.attached())
        return false;
    return m_source.accDist->state().when([] { return false; }, [] { return false; },
        [](const AccDistResponse &) { return false; }, [](const ApiError &) { return true; });
}

bool AccDistDeskState::hasMore() const
{
    // A narrowed list could page on without ever showing a new row.
    if (!m_source.attached() || m_source.filter->state() != 0)
        return false;
    return m_source.accDist->hasMore();
}

QString AccDistDeskState::dateRange() const
{
    return m_source.attached() ? m_source.accDist->dateRange() : QString();
}

void AccDistDeskState::scheduleFetch()
{
    if (m_fetchScheduled || !m_source.attached())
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
    if (m_source.attached())
        fetchList();
}

QCoro::Task<> AccDistDeskState::fetchList()
{
    const QString asked = QString::number(m_query.timeframeIndex()) + u'\n' + m_query.symbol + u'\n'
        + m_query.dateText() + u'\n' + m_query.sector;
    auto result = co_await m_call.run(this, m_query.fetchOn(*m_source.accDist));
    if (!result)
        co_return; // a newer fetch runs, or the tool is gone
    m_fetchedFor = asked;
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
    m_source.accDist->loadMore();
    rebuild();
}

void AccDistDeskState::scrolled(double remaining)
{
    if (remaining <= nearEnd)
        loadMore();
}

void AccDistDeskState::rebuild()
{
    if (!m_source.attached())
        return;
    AccDistNotifier &accDist = *m_source.accDist;
    if (m_loadingMore && !accDist.isLoadingMore())
        m_loadingMore = false;
    QList<AccDistEntry> rows;
    if (success())
        rows = accdist::filteredEntries(
            accDist, !m_query.distributors, m_source.filter->state(), m_source.subIndexMap->value());
    // Another query's, side's or sub-index's rows are a new list: a diff would
    // keep a view's survivors where they stood, below an emptied top. A next
    // page or a reload of the same choice is diffed, so the view stays put.
    const QString shownFor = m_fetchedFor + u'\n' + QString::number(int(m_query.distributors)) + u'\n'
        + QString::number(m_source.filter->state());
    if (m_rowsFor == shownFor) {
        m_rows.setRows(std::move(rows));
    } else {
        m_rowsFor = shownFor;
        m_rows.resetRows(std::move(rows));
    }
    Q_EMIT changed();
}

} // namespace tessaron
