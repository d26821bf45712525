/*
 * Chooses the table columns that fit a width by removing droppable ones until the total is small
 * enough, then adds the spacers.
 */
#include "features/discovery/discofit.h"

namespace tessaron {

namespace {

// A text column right after a fixed one of at least 60 reads as joined to it.
bool needsGap(const QList<DiscoFitColumn> &columns, qsizetype i)
{
    if (i < 1 || columns[i].numeric)
        return false;
    const auto &before = columns[i - 1].fixedWidth;
    return before && *before >= 60;
}

} // namespace

double discoFitTotal(const QList<DiscoFitColumn> &columns)
{
    double total = 24;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        total += columns[i].fixedWidth.value_or(columns[i].minWidth);
        if (needsGap(columns, i))
            total += discoSpacerWidth;
    }
    return total;
}

QList<int> discoFit(const QList<DiscoFitColumn> &columns, double maxWidth)
{
    QList<DiscoFitColumn> kept = columns;
    QList<int> indexes;
    for (int i = 0; i < columns.size(); ++i)
        indexes.append(i);
    // Gaps are counted anew for the remaining neighbours. A fixed 100 and a text column of minimum
    // 120 need 24 + 100 + 120 + 16 = 260; at 250 the second goes if it alone is droppable, leaving
    // 124.
    while (discoFitTotal(kept) > maxWidth) {
        qsizetype drop = -1;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            if (kept[i].priority > 0 && (drop < 0 || kept[i].priority >= kept[drop].priority))
                drop = i;
        }
        // Only columns that must stay are left, so the result may be wider than maxWidth.
        if (drop < 0)
            break;
        kept.removeAt(drop);
        indexes.removeAt(drop);
    }
    QList<int> out;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (needsGap(kept, i))
            out.append(discoSpacer);
        out.append(indexes[i]);
    }
    return out;
}

} // namespace tessaron
