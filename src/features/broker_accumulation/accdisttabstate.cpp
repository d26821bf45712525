/*
 * Turns a tab's inputs into fetches and the shared notifier's state into sorted table rows. Input
 * setters announce a change and, apart from the side, queue a fetch while the tab is active;
 * fetch() waits for the answer and records what it was for. A change of the notifier, the filter
 * or the symbol map leads to rebuild(), which formats the rows, and then to applySort(), which
 * orders them and emits changed(). Nothing is fetched until a source is attached.
 */
#include "features/broker_accumulation/accdisttabstate.h"

namespace tessaron {

AccDistTabState::AccDistTabState(QObject *parent) : QObject(parent) { }

AccDistTabState::AccDistTabState(
    AccDistNotifier &accDist, AccDistSubIndexFilter &filter, SubIndexMap &subIndexMap, QObject *parent)
    : QObject(parent)
{
    m_source.set(accDist, filter, subIndexMap);
    attach();
}

AccDistTabState::~AccDistTabState() = default;

void AccDistTabState::componentComplete()
{
    // Runs once QML has set the initial properties, so the first fetch sees them together. A tab
    // built from given notifiers is already attached and must not connect twice.
    if (!m_source.attached() && m_source.readFrom(this, "AccDistTabState"))
        attach();
}

void AccDistTabState::attach()
{
    connect(m_source.accDist, &AccDistNotifier::stateChanged, this, &AccDistTabState::rebuild);
    connect(m_source.filter, &AccDistSubIndexFilter::stateChanged, this, &AccDistTabState::rebuild);
    connect(m_source.subIndexMap, &ComputedSignal::changed, this, &AccDistTabState::rebuild);
    // Rows already loaded show at once. An activation that came before the source was there had
    // its fetch refused, and gets it here.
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
    // Kept in step with m_kind, which rebuild() uses to pick the side of the loaded rows.
    m_query.distributors = kind == AccDistTableKind::distribution;
    Q_EMIT inputsChanged();
    rebuild();
}

void AccDistTabState::setTimeframeIndex(int index)
{
    if (const auto timeframe = AccDistQuery::timeframeAt(index))
        setTimeframe(*timeframe);
}

void AccDistTabState::setTimeframe(AccDistTimeframe timeframe)
{
    if (timeframe == m_query.timeframe)
        return;
    m_query.timeframe = timeframe;
    Q_EMIT inputsChanged();
    if (m_active)
        scheduleFetch();
}

void AccDistTabState::setActive(bool active)
{
    if (active == m_active)
        return;
    // Turning the tab off cancels nothing here: a fetch already queued looks at m_active when its
    // turn comes.
    m_active = active;
    Q_EMIT inputsChanged();
    if (m_active)
        scheduleFetch(); // a switch to this tab fetches its side
}

void AccDistTabState::setSymbol(const QString &symbol)
{
    // Trimmed before the comparison, so " NABIL " after "NABIL" is no change and causes no fetch.
    const QString trimmed = symbol.trimmed();
    if (trimmed == m_query.symbol)
        return;
    m_query.symbol = trimmed;
    Q_EMIT inputsChanged();
    if (m_active)
        scheduleFetch();
}

void AccDistTabState::setDateText(const QString &text)
{
    setDate(AccDistQuery::dateOf(text));
}

void AccDistTabState::setDate(QDate date)
{
    // Two invalid dates are equal, so malformed text while no day is set changes nothing.
    if (date == m_query.date)
        return;
    m_query.date = date;
    Q_EMIT inputsChanged();
    if (m_active)
        scheduleFetch();
}

void AccDistTabState::setSector(const QString &sector)
{
    if (sector == m_query.sector)
        return;
    m_query.sector = sector;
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
    // Shifted by one for the frozen symbol column: netAmt is at index 2 of columns(), so it
    // reports 3. tapHeader() undoes the shift.
    return int(accdisttable::columns(m_kind).indexOf(*m_sort.column)) + 1;
}

bool AccDistTabState::showsMoreRow() const
{
    if (!m_source.attached() || m_rows.size() == 0)
        return false;
    // With a sub-index chosen (a filter state other than 0), the row appears just while a page is
    // loading.
    return m_source.accDist->isLoadingMore() || (m_source.filter->state() == 0 && m_source.accDist->hasMore());
}

bool AccDistTabState::ready() const
{
    return m_source.attached() && m_source.accDist->state().isSuccess();
}

bool AccDistTabState::loading() const
{
    return !m_source.attached() || (!ready() && error().isEmpty());
}

QString AccDistTabState::error() const
{
    if (!m_source.attached())
        return {};
    return m_source.accDist->state().when([] { return QString(); }, [] { return QString(); },
        [](const AccDistResponse &) { return QString(); }, [](const ApiError &e) { return e.message; });
}

QString AccDistTabState::emptyText() const
{
    if (m_query.date.isValid())
        return QStringLiteral("No trading data for this date");
    return m_kind == AccDistTableKind::distribution ? QStringLiteral("No distribution data available")
                                                    : QStringLiteral("No accumulation data available");
}

QString AccDistTabState::emptyHint() const
{
    return m_query.date.isValid()
        ? QStringLiteral("NEPSE is closed on Saturdays and public holidays.\nTry another date.")
        : QString();
}

QString AccDistTabState::dateRange() const
{
    return m_source.attached() ? m_source.accDist->dateRange() : QString();
}

void AccDistTabState::tapHeader(int column)
{
    const auto columns = accdisttable::columns(m_kind);
    // A column equal to the size is valid, because 0 is the symbol: with ten columns, 10 is the
    // broker name.
    if (column < 0 || column > columns.size())
        return;
    const AccDistColumn tapped = column == 0 ? AccDistColumn::symbol : columns[column - 1];
    m_sort = accdisttable::afterTap(m_sort, tapped, m_kind);
    applySort();
}

void AccDistTabState::scrolledNearEnd(double remaining)
{
    // The sub-index filter does not stop paging: later pages may hold its stocks.
    if (!m_source.attached() || remaining > 200 || m_source.accDist->isLoadingMore() || !m_source.accDist->hasMore())
        return;
    m_source.accDist->loadMore();
}

void AccDistTabState::retry()
{
    fetchNow();
}

void AccDistTabState::scheduleFetch()
{
    if (m_fetchScheduled || !m_source.attached())
        return;
    m_fetchScheduled = true;
    // Inputs arrive one by one while the owner rebuilds: one fetch for all of them.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the fetch so that a later input can queue another. Symbol, day and
            // sector set in one turn share this one call, and Qt drops it if the tab is destroyed
            // first.
            m_fetchScheduled = false;
            if (m_active)
                fetchNow();
        },
        Qt::QueuedConnection);
}

void AccDistTabState::fetchNow()
{
    // The active flag is not tested here: the queued call has tested it, and retry() fetches
    // without it.
    if (m_source.attached())
        fetch();
}

QCoro::Task<> AccDistTabState::fetch()
{
    // Noted before the wait, as the inputs may change meanwhile. The side is left out because
    // rebuild() adds it.
    const QString asked = QString::number(m_query.timeframeIndex()) + u'\n' + m_query.symbol + u'\n'
        + m_query.dateText() + u'\n' + m_query.sector;
    auto result = co_await m_call.run(this, m_query.fetchOn(*m_source.accDist));
    if (!result)
        co_return; // a newer fetch runs, or the tab is gone
    // Must be set before rebuild(), which sees by it that the rows answer a new query.
    m_fetchedFor = asked;
    rebuild();
}

void AccDistTabState::rebuild()
{
    if (!m_source.attached())
        return;
    // Another query's, side's or sub-index's rows are a new list: a diff would
    // keep a view's survivors where they stood, below an emptied top. A next
    // page or a reload of the same choice is diffed, so the view stays put.
    const QString shownFor
        = m_fetchedFor + u'\n' + QString::number(int(m_kind)) + u'\n' + QString::number(m_source.filter->state());
    // One day of NABIL on the accumulation side, unfiltered, gives the lines "0", "NABIL", "", "",
    // "1", "0"; the other side turns the 1 into 2, so the list is reset. The first call resets
    // too, as m_rowsFor holds nothing yet.
    const Rows rows = shownFor == m_rowsFor ? Rows::diffed : Rows::anew;
    m_rowsFor = shownFor;
    const bool accumulators = m_kind != AccDistTableKind::distribution;
    m_entries = accdist::filteredEntries(
        *m_source.accDist, accumulators, m_source.filter->state(), m_source.subIndexMap->value());
    m_formatted.clear();
    m_formatted.reserve(m_entries.size());
    for (const auto &entry : std::as_const(m_entries))
        m_formatted.append(accdisttable::rowOf(entry, m_kind));
    applySort(rows);
}

void AccDistTabState::applySort(Rows anew)
{
    QList<AccDistTableRow> rows;
    rows.reserve(m_formatted.size());
    // One position serves both m_entries and m_formatted, so the two must stay parallel. A header
    // tap rearranges finished texts and formats nothing.
    for (const qsizetype position : accdisttable::order(m_entries, m_kind, m_sort.column, m_sort.order))
        rows.append(m_formatted[position]);
    if (anew == Rows::anew)
        m_rows.resetRows(rows);
    else
        m_rows.setRows(rows);
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_accdisttabstate.cpp"
