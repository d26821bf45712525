/*
 * Keeps the page's list as given for reading back, but passes on only the entries that convert to
 * LockInRow, in order, so the table may hold fewer rows.
 */
#include "features/market_tools/desklockinrows.h"

namespace tessaron {

void DeskLockInRows::setValues(const QVariantList &values)
{
    m_values = values;
    QList<LockInRow> rows;
    rows.reserve(values.size());
    for (const QVariant &value : values) {
        if (value.canConvert<LockInRow>())
            rows.append(value.value<LockInRow>());
    }
    m_rows.setRows(rows);
    Q_EMIT valuesChanged();
}

} // namespace tessaron

#include "moc_desklockinrows.cpp"
