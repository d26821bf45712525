/*
 * Formats the given entries once, then only reorders the finished rows when a header is tapped.
 * setEntries fills m_entries and m_formatted in step, and applySort uses positions in the first to
 * pick rows from the second. The chosen sort survives new entries.
 */
#include "features/broker_accumulation/accdistdeskrows.h"

namespace tessaron {

AccDistDeskRows::AccDistDeskRows(QObject *parent) : QObject(parent) { }

void AccDistDeskRows::setEntries(const QVariantList &entries)
{
    m_given = entries;
    m_entries.clear();
    m_formatted.clear();
    m_entries.reserve(entries.size());
    m_formatted.reserve(entries.size());
    for (const QVariant &value : entries) {
        // Anything but an entry is no row.
        if (value.metaType() != QMetaType::fromType<AccDistEntry>())
            continue;
        m_entries.append(value.value<AccDistEntry>());
        // Appended together with its entry, as applySort relies on equal indexes in both lists.
        m_formatted.append(accdisttable::rowOf(m_entries.constLast(), AccDistTableKind::slow));
    }
    applySort();
    emit entriesChanged();
}

int AccDistDeskRows::sortColumn() const
{
    if (!m_sort.column || m_sort.order == AccDistSortOrder::none)
        return -1;
    if (*m_sort.column == AccDistColumn::symbol)
        return 0;
    // The first data column has index 0 and gives 1, because 0 means the symbol; tapHeader
    // subtracts the 1 again.
    return int(accdisttable::columns(AccDistTableKind::slow).indexOf(*m_sort.column)) + 1;
}

void AccDistDeskRows::tapHeader(int column)
{
    const auto columns = accdisttable::columns(AccDistTableKind::slow);
    // A column equal to the size is valid: with five data columns, 0 to 5 pass.
    if (column < 0 || column > columns.size())
        return;
    const AccDistColumn tapped = column == 0 ? AccDistColumn::symbol : columns[column - 1];
    m_sort = accdisttable::afterTap(m_sort, tapped, AccDistTableKind::slow);
    applySort();
    emit sortChanged();
}

void AccDistDeskRows::applySort()
{
    QList<AccDistTableRow> rows;
    rows.reserve(m_formatted.size());
    for (const qsizetype position : accdisttable::order(m_entries, AccDistTableKind::slow, m_sort.column, m_sort.order))
        rows.append(m_formatted[position]);
    m_rows.setRows(rows);
}

} // namespace tessaron

#include "moc_accdistdeskrows.cpp"
