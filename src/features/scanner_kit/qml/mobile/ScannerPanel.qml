import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The common surface of result cards, filter triggers, previews and state
// cards: card-coloured, hairline border, 16 rounded corners, its content
// inset by `inset` (12 on every side unless given).
Rectangle {
    id: panel

    default property alias content: holder.data
    property real inset: DesignMetrics.w(12)

    implicitWidth: parent ? parent.width : holder.childrenRect.width + 2 * inset
    implicitHeight: holder.childrenRect.height + 2 * inset
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border
    radius: DesignMetrics.w(16)

    Item {
        id: holder
        x: panel.inset
        y: panel.inset
        width: panel.width - 2 * panel.inset
        height: panel.height - 2 * panel.inset
    }
}
