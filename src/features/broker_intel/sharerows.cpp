/*
 * Mirrors another list model's rows in a sorted copy, rebuilt whole when the source changes or is
 * swapped.
 */
#include "features/broker_intel/sharerows.h"

#include "core/state/modelchanges.h"

#include <algorithm>

namespace tessaron {

QList<SmShareRow> brokerintel::sharesByQuantity(QList<SmShareRow> rows)
{
    std::stable_sort(
        rows.begin(), rows.end(), [](const SmShareRow &a, const SmShareRow &b) { return a.quantity > b.quantity; });
    return rows;
}

SmShareRowsByQuantity::SmShareRowsByQuantity(QObject *parent) : QObject(parent) { }

void SmShareRowsByQuantity::setSource(GadgetListModel *source)
{
    if (m_source == source)
        return;
    // Without this the old source would still trigger recompute() after the swap.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source)
        onEveryRowChange(source, this, [this] { recompute(); });
    Q_EMIT sourceChanged();
    recompute();
}

void SmShareRowsByQuantity::recompute()
{
    QList<SmShareRow> rows;
    // With a null source the loop never runs, so the list is emptied rather than left with the old
    // rows.
    for (int i = 0; m_source && i < m_source->count(); ++i)
        rows.append(m_source->get(i).value<SmShareRow>());
    m_rows.setRows(brokerintel::sharesByQuantity(std::move(rows)));
}

} // namespace tessaron

#include "moc_sharerows.cpp"
