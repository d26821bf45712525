/*
 * Follows the shared notifier for the slow-accumulation table and adds the page's own period,
 * band, sector and sort. Period and band change what is asked and go through reload(); load()
 * fetches them and notes which choice the answer is for. Sector and sort work on loaded entries,
 * through rebuild() and applySort(). follow() passes the notifier's state on as loading, success
 * or error, so a fetch started elsewhere on the same notifier shows here too.
 */
#include "features/broker_accumulation/slowaccumulationnotifier.h"

namespace tessaron {

namespace {

QString errorOf(const AccDistNotifier::State &state)
{
    // Empty for every state but an error, which lets follow() tell a failure from a wait.
    return state.when([] { return QString(); }, [] { return QString(); },
        [](const AccDistResponse &) { return QString(); }, [](const ApiError &error) { return error.message; });
}

} // namespace

SlowAccumulationNotifier::SlowAccumulationNotifier(
    AccDistNotifier &accDist, SubIndexMap &subIndexMap, SubIndices &subIndices, QObject *parent)
    : StateNotifier(parent), m_accDist(accDist), m_subIndexMap(subIndexMap), m_subIndices(subIndices)
{
    connect(&m_accDist, &AccDistNotifier::stateChanged, this, &SlowAccumulationNotifier::follow);
    connect(&m_subIndexMap, &ComputedSignal::changed, this, &SlowAccumulationNotifier::rebuild);
    // No row depends on the names of the sub-indices, so listeners are told but nothing is
    // rebuilt.
    connect(&m_subIndices, &ComputedSignal::changed, this, &SlowAccumulationNotifier::notify);
    rebuild();
}

SlowAccumulationNotifier::~SlowAccumulationNotifier() = default;

const QList<std::optional<AccQtyBand>> &SlowAccumulationNotifier::bandOptions()
{
    // bandIndex(), setBandIndex() and bandLabels() share these positions: index 0 is no band,
    // index 2 is 20000 to 26000. Reordering the list changes what a stored index means.
    static const QList<std::optional<AccQtyBand>> options {std::nullopt,
        AccQtyBand {5000, 11000, QStringLiteral("5K \u2013 11K")},
        AccQtyBand {20000, 26000, QStringLiteral("20K \u2013 26K")},
        AccQtyBand {40000, 51000, QStringLiteral("40K \u2013 51K")}};
    return options;
}

const QList<AccDistTimeframe> &SlowAccumulationNotifier::periods()
{
    static const QList<AccDistTimeframe> list {
        AccDistTimeframe::oneDay, AccDistTimeframe::oneWeek, AccDistTimeframe::oneMonth};
    return list;
}

void SlowAccumulationNotifier::setPeriodIndex(int index)
{
    if (index < 0 || index >= periods().size())
        return;
    m_timeframe = periods()[index];
    notify();
    reload();
}

void SlowAccumulationNotifier::selectTimeframe(int value)
{
    // indexOf() gives -1 for a period this page does not offer, such as threeMonth, and
    // setPeriodIndex() ignores it.
    setPeriodIndex(int(periods().indexOf(AccDistTimeframe(value))));
}

QStringList SlowAccumulationNotifier::periodLabels() const
{
    QStringList labels;
    for (const auto timeframe : periods())
        labels.append(accdisttable::shortTimeframeLabel(timeframe));
    return labels;
}

int SlowAccumulationNotifier::bandIndex() const
{
    // A band that is not among the options reads as index 0, "All".
    return int(std::max<qsizetype>(0, bandOptions().indexOf(m_band)));
}

void SlowAccumulationNotifier::setBandIndex(int index)
{
    if (index < 0 || index >= bandOptions().size())
        return;
    m_band = bandOptions()[index];
    notify();
    reload();
}

QStringList SlowAccumulationNotifier::bandLabels() const
{
    QStringList labels;
    for (const auto &band : bandOptions())
        labels.append(band ? band->label : QStringLiteral("All"));
    return labels;
}

void SlowAccumulationNotifier::setSector(int id)
{
    if (id == m_sector)
        return;
    // The loaded entries are narrowed again; nothing is fetched.
    m_sector = id;
    rebuild();
}

QVariantList SlowAccumulationNotifier::sectorOptions() const
{
    // Id 0 stands for no sector, the value sectorEntries() and showsMoreRow() test for.
    QVariantList options {QVariantMap {{QStringLiteral("id"), 0}, {QStringLiteral("name"), QStringLiteral("All")}}};
    for (const auto &index : m_subIndices.value())
        options.append(QVariantMap {{QStringLiteral("id"), index.id}, {QStringLiteral("name"), index.index}});
    return options;
}

int SlowAccumulationNotifier::sortColumn() const
{
    if (!m_sort.column || m_sort.order == AccDistSortOrder::none)
        return -1;
    if (*m_sort.column == AccDistColumn::symbol)
        return 0;
    // One more than the position in columns(), as 0 is the frozen symbol: percent, at index 3,
    // reports 4.
    return int(accdisttable::columns(AccDistTableKind::slow).indexOf(*m_sort.column)) + 1;
}

bool SlowAccumulationNotifier::showsMoreRow() const
{
    return m_rows.size() > 0 && (m_accDist.isLoadingMore() || (m_sector == 0 && m_accDist.hasMore()));
}

QList<AccDistEntry> SlowAccumulationNotifier::sectorEntries() const
{
    const auto response = m_accDist.state().data();
    if (!response)
        return {};
    // A list of its own, so the removal below leaves the response whole for the next sector
    // choice.
    QList<AccDistEntry> entries = response->accumulators();
    if (m_sector == 0)
        return entries;
    const auto &map = m_subIndexMap.value();
    entries.removeIf([&](const AccDistEntry &entry) {
        const auto found = map.constFind(entry.symbol);
        // A symbol missing from the map is dropped too: for sector 3, a stock mapped to 3 stays,
        // while one mapped to 5 or not at all goes.
        return found == map.constEnd() || *found != m_sector;
    });
    return entries;
}

void SlowAccumulationNotifier::tapHeader(int column)
{
    const auto columns = accdisttable::columns(AccDistTableKind::slow);
    if (column < 0 || column > columns.size())
        return;
    // Column 9, the last one here, maps to index 8, which is sellAmt.
    const AccDistColumn tapped = column == 0 ? AccDistColumn::symbol : columns[column - 1];
    m_sort = accdisttable::afterTap(m_sort, tapped, AccDistTableKind::slow);
    applySort();
}

void SlowAccumulationNotifier::scrolledNearEnd(double remaining)
{
    // The sector filter does not stop paging: later pages may hold its stocks.
    if (remaining > 200 || m_accDist.isLoadingMore() || !m_accDist.hasMore())
        return;
    // Reached only with 200 or less remaining, more to load and no page under way, since scrolling
    // can call this many times.
    m_accDist.loadMore();
}

QCoro::Task<> SlowAccumulationNotifier::load()
{
    // Noted before the wait, as period and band may change before the answer comes.
    const QString asked = QString::number(int(m_timeframe)) + u'\n' + QString::number(bandIndex());
    auto result = co_await m_call.run(this, m_accDist.fetchAccumulators(m_timeframe, m_band));
    if (!result)
        co_return; // a newer choice fetches, or the page is gone
    // Must be set before follow(), whose rebuild() sees the new choice by it and resets the rows.
    m_fetchedFor = asked;
    follow();
}

void SlowAccumulationNotifier::follow()
{
    const auto &state = m_accDist.state();
    // A state with neither success nor a message counts as loading. On success finishWith() gets
    // an empty text.
    if (state.isSuccess() || !errorOf(state).isEmpty())
        finishWith(errorOf(state));
    else
        setLoading(true);
    rebuild();
}

void SlowAccumulationNotifier::rebuild()
{
    m_entries = sectorEntries();
    m_formatted.clear();
    m_formatted.reserve(m_entries.size());
    m_deskEntries.clear();
    m_deskEntries.reserve(m_entries.size());
    for (const auto &entry : std::as_const(m_entries)) {
        // The three lists start out parallel. applySort() orders a copy of the texts, while
        // m_deskEntries stays in the order of m_entries.
        m_formatted.append(accdisttable::rowOf(entry, AccDistTableKind::slow));
        m_deskEntries.append(QVariant::fromValue(entry));
    }
    // Another period's, band's or sector's rows are a new list: a diff would
    // keep a view's survivors where they stood, below an emptied top. A next
    // page or a reload of the same choice is diffed, so the view stays put.
    const QString shownFor = m_fetchedFor + u'\n' + QString::number(m_sector);
    // With the band at index 2 and all sectors, the text ends in the lines "2" and "0"; picking
    // sector 5 turns the 0 into 5, so the rows are reset.
    const Rows rows = shownFor == m_rowsFor ? Rows::diffed : Rows::anew;
    m_rowsFor = shownFor;
    applySort(rows);
}

void SlowAccumulationNotifier::applySort(Rows anew)
{
    QList<AccDistTableRow> rows;
    rows.reserve(m_formatted.size());
    // Positions refer to m_entries and m_formatted alike, so a tap reorders finished texts without
    // making them again.
    for (const qsizetype position : accdisttable::order(m_entries, AccDistTableKind::slow, m_sort.column, m_sort.order))
        rows.append(m_formatted[position]);
    if (anew == Rows::anew)
        m_rows.resetRows(rows);
    else
        m_rows.setRows(rows);
    notify();
}

} // namespace tessaron

#include "moc_slowaccumulationnotifier.cpp"
