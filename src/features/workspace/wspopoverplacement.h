#pragma once

#include <QObject>
#include <QRectF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// Where a popover's panel goes in an overlay of `overlay` size, hanging from
// `anchor` (a point has no size): below unless the room above is larger and
// the room below is under min(maxHeight, 220); kept 8 px inside the overlay
// sideways, 6 px off the anchor, at least 120 px high.
struct WsPopoverPlacement {
    double x = 0;
    double y = 0; // the top when below, else the bottom edge minus the height
    double width = 0;
    double maxHeight = 0;
    bool below = true;
    double anchorTop = 0; // above: the panel's bottom is 6 px over this
};
WsPopoverPlacement wsPlacePopover(
    const QRectF &anchor, const QSizeF &overlay, double width, double maxHeight, bool rightAligned, bool atPoint);

class WsPopoverMath : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // {x, width, maxHeight, below, top (below) or bottom (above)}.
    Q_INVOKABLE QVariantMap place(const QRectF &anchor, double overlayWidth, double overlayHeight, double width,
        double maxHeight, bool rightAligned, bool atPoint) const;
};

} // namespace tessaron
