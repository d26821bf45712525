/*
 * Measures an item in scene coordinates, cuts that rectangle down by the window and each clipping
 * ancestor, and returns the remaining share of its area.
 */
#include "kits/interface/visiblefraction.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace tessaron {

double visibleFraction(const QQuickItem *item)
{
    if (!item || !item->window() || !item->isVisible() || item->opacity() <= 0 || item->width() <= 0
        || item->height() <= 0)
        return 0;
    const QRectF whole = item->mapRectToScene(item->boundingRect());
    QRectF shown = whole.intersected(QRectF(QPointF(0, 0), item->window()->size()));
    for (const QQuickItem *above = item->parentItem(); above && !shown.isEmpty(); above = above->parentItem()) {
        // Opacity is not inherited as a property, so a fully transparent ancestor has to be looked
        // for here.
        if (above->opacity() <= 0)
            return 0;
        if (above->clip())
            shown = shown.intersected(above->mapRectToScene(above->boundingRect()));
    }
    // This also keeps a zero area out of the division. A 100 by 200 item with 50 of its height in
    // view gives 5000 / 20000 = 0.25.
    if (shown.isEmpty())
        return 0;
    return (shown.width() * shown.height()) / (whole.width() * whole.height());
}

} // namespace tessaron
