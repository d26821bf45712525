import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The factor watchlist's card: card colour, a one-pixel border, rounded corners.
Rectangle {
    id: panel

    default property alias content: holder.data
    property real inset: DesignMetrics.w(14)

    implicitHeight: holder.childrenRect.height + 2 * inset
    radius: DesignMetrics.w(16)
    color: AppColors.card
    border.color: AppColors.border
    border.width: 1

    Item {
        id: holder
        x: panel.inset
        y: panel.inset
        width: panel.width - 2 * panel.inset
        height: childrenRect.height
    }
}
