#pragma once

#include <QtCore/qobjectdefs.h>

namespace tessaron {

// Stores one of a chart item's properties and emits its change signal only
// when the value differs: each change repaints the chart.
template <typename Item, typename T> void setChartLook(Item *item, void (Item::*changed)(), T &slot, const T &value)
{
    if (slot == value)
        return;
    slot = value;
    Q_EMIT(item->*changed)();
}

} // namespace tessaron
