/*
 * Names the sort columns and orders as text and moves the live table's sort on when a header is
 * tapped. tapColumn() checks the column, lets tapped() work out the next state, stores it and
 * signals.
 */
#include "market/notifiers/livenepsesort.h"

namespace tessaron {

QString toString(SortColumn column)
{
    // Indexed by the enum's number without a check, so the entries must follow SortColumn's order.
    static const char *const names[] = {"none", "symbol", "ltp", "high", "low", "ch", "chPercent", "pClose"};
    return QStringLiteral("SortColumn.") + QLatin1String(names[int(column)]);
}

QString toString(SortOrder order)
{
    return order == SortOrder::ascending ? QStringLiteral("SortOrder.ascending")
                                         : QStringLiteral("SortOrder.descending");
}

LiveNepseSortState LiveNepseSortState::tapped(SortColumn tappedColumn) const
{
    // From chPercent descending, tapping ltp gives ltp descending, and tapping it again gives ltp
    // ascending.
    if (tappedColumn == column)
        return {column, order == SortOrder::ascending ? SortOrder::descending : SortOrder::ascending};
    return {tappedColumn, tappedColumn == SortColumn::symbol ? SortOrder::ascending : SortOrder::descending};
}

LiveNepseSort::LiveNepseSort(QObject *parent) : QObject(parent) { }

LiveNepseSort::~LiveNepseSort() = default;

void LiveNepseSort::tapColumn(SortColumn column)
{
    // QML may hand over any number.
    if (column < SortColumn::none || column > SortColumn::pClose) {
        qWarning("LiveNepseSort: no column %d", int(column));
        return;
    }
    m_state = m_state.tapped(column);
    Q_EMIT stateChanged();
}

} // namespace tessaron

#include "moc_livenepsesort.cpp"
