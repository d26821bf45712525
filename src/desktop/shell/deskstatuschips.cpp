/*
 * Keeps the status chips as a flat list model and turns a whole new list into row changes by
 * position. setChips() shrinks, updates the rows both lists share, then grows, so views can keep
 * their delegates while values tick. Rows are matched by index, so a reordered list appears as
 * changed roles.
 */
#include "desktop/shell/deskstatuschips.h"

#include <algorithm>

namespace tessaron {

int DeskStatusChips::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a chip, and chips have no children.
    return parent.isValid() ? 0 : int(m_chips.size());
}

QVariant DeskStatusChips::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Chip &chip = m_chips.at(index.row());
    switch (role) {
    case NameRole: return chip.name;
    case ValueRole: return chip.value;
    case PercentRole: return chip.percent;
    default: return {};
    }
}

QHash<int, QByteArray> DeskStatusChips::roleNames() const
{
    return {{NameRole, "chipName"}, {ValueRole, "chipValue"}, {PercentRole, "chipPercent"}};
}

void DeskStatusChips::setChips(const QList<Chip> &chips)
{
    const int kept = int(std::min(m_chips.size(), chips.size()));
    // Going from 5 chips to 3 removes rows 3 to 4, always at the end.
    if (chips.size() < m_chips.size()) {
        beginRemoveRows({}, kept, int(m_chips.size()) - 1);
        m_chips.resize(kept);
        endRemoveRows();
    }
    for (int row = 0; row < kept; ++row) {
        Chip &shown = m_chips[row];
        const Chip &next = chips.at(row);
        QList<int> roles;
        if (shown.name != next.name)
            roles.append(NameRole);
        if (shown.value != next.value)
            roles.append(ValueRole);
        if (shown.percent != next.percent)
            roles.append(PercentRole);
        if (roles.isEmpty())
            continue;
        shown = next;
        Q_EMIT dataChanged(index(row), index(row), roles);
    }
    // After a removal the sizes are equal, so one call never both removes and inserts.
    if (chips.size() > m_chips.size()) {
        beginInsertRows({}, kept, int(chips.size()) - 1);
        m_chips.append(chips.mid(kept));
        endInsertRows();
    }
}

} // namespace tessaron

#include "moc_deskstatuschips.cpp"
