import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The inbox's first load: a day chip and eight loading rows, the last one
// without a divider, in a list that can always be pulled.
ListView {
    id: list
    objectName: "notificationsLoading"
    highlightMoveDuration: 0
    highlightResizeDuration: 0
    readonly property int rowCount: 8

    interactive: true
    boundsBehavior: Flickable.DragOverBounds
    flickableDirection: Flickable.VerticalFlick
    model: rowCount
    header: Item {
        width: list.width
        height: DesignMetrics.w(36)
        NotificationShimmer {
            objectName: "dateChipShimmer"
            anchors.centerIn: parent
            width: DesignMetrics.w(76)
            height: DesignMetrics.w(22)
            Rectangle { anchors.fill: parent; radius: DesignMetrics.w(12) }
        }
    }
    delegate: NotificationLoadingRowSkeleton {
        required property int index
        rowIndex: index
        width: list.width
        divider: index < list.rowCount - 1
    }
}
