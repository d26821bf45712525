#pragma once

class QQuickItem;

namespace tessaron {

// How much of the item's area shows in its window (0 to 1): hidden items,
// items outside the window and parts clipped away by a clipping ancestor (a
// list, a scroll view) count as not shown.
double visibleFraction(const QQuickItem *item);

} // namespace tessaron
