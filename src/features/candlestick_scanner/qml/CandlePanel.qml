import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A card of the scanner: its contents inset on every side.
Rectangle {
    id: panel

    property real inset: DesignMetrics.w(14)
    property real insetLeft: inset
    property real insetTop: inset
    property real insetRight: inset
    property real insetBottom: inset
    default property alias content: holder.data

    implicitHeight: holder.childrenRect.height + insetTop + insetBottom
    color: AppColors.card
    border.color: AppColors.border
    border.width: 1
    radius: DesignMetrics.w(16)

    Item {
        id: holder
        x: panel.insetLeft
        y: panel.insetTop
        width: panel.width - panel.insetLeft - panel.insetRight
        height: childrenRect.height
    }
}
