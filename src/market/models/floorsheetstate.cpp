/*
 * Builds the next floor-sheet state from a copy of the current one, and hands the trades to QML as
 * a list of variants.
 */
#include "market/models/floorsheetstate.h"

#include <QVariant>

namespace tessaron {

FloorSheetState FloorSheetState::copyWith(bool loading, const Changes &changes) const
{
    FloorSheetState next = *this;
    next.isLoading = loading;
    if (changes.filters)
        next.filters = *changes.filters;
    if (changes.error)
        next.error = changes.error;
    // Runs after the assignment above, so clearError wins when the changes also carry an error;
    // clearSort wins over a sort in the same way.
    if (changes.clearError)
        next.error.reset();
    if (changes.currentPage)
        next.currentPage = *changes.currentPage;
    if (changes.sort)
        next.sort = changes.sort;
    if (changes.clearSort)
        next.sort.reset();
    return next;
}

QVariantList FloorSheetState::itemList() const
{
    QVariantList list;
    list.reserve(items.size());
    for (const FloorSheetItem &item : items)
        list.append(QVariant::fromValue(item));
    return list;
}

} // namespace tessaron

#include "moc_floorsheetstate.cpp"
