import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A loading row shaped like an inbox row: the icon tile, a title bar with the
// time at its right, two body bars, the second shorter. The title and first
// body widths change with the index so that rows do not look alike.
Item {
    id: row
    property int rowIndex: 0
    property bool divider: true

    readonly property var titleFractions: [0.62, 0.48, 0.7, 0.55]
    readonly property var bodyFractions: [0.92, 0.8, 0.96, 0.86]

    implicitHeight: DesignMetrics.w(40) + 2 * DesignMetrics.w(12)

    NotificationShimmer {
        objectName: "rowShimmer"
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(12)
        width: row.width - 2 * x
        height: DesignMetrics.w(40)

        Rectangle {
            objectName: "iconBlock"
            width: DesignMetrics.w(40)
            height: width
            radius: DesignMetrics.w(10)
        }
        Item {
            id: texts
            x: DesignMetrics.w(52)
            width: parent.width - x
            height: parent.height
            Rectangle {
                objectName: "titleBar"
                width: Math.max(0, Math.min(1, row.titleFractions[row.rowIndex % 4])) * (texts.width - time.width - DesignMetrics.w(8))
                height: DesignMetrics.w(12)
                radius: DesignMetrics.w(4)
            }
            Rectangle {
                id: time
                objectName: "timeBar"
                anchors.right: parent.right
                width: DesignMetrics.w(40)
                height: DesignMetrics.w(10)
                radius: DesignMetrics.w(4)
            }
            Rectangle {
                objectName: "bodyBar"
                y: DesignMetrics.w(19)
                width: Math.max(0, Math.min(1, row.bodyFractions[row.rowIndex % 4])) * texts.width
                height: DesignMetrics.w(9)
                radius: DesignMetrics.w(4)
            }
            Rectangle {
                objectName: "shortBodyBar"
                y: DesignMetrics.w(31)
                width: 0.5 * texts.width
                height: DesignMetrics.w(9)
                radius: DesignMetrics.w(4)
            }
        }
    }
    Rectangle {
        objectName: "rowDivider"
        visible: row.divider
        x: DesignMetrics.w(16) + DesignMetrics.w(52)
        anchors.bottom: parent.bottom
        width: row.width - x - DesignMetrics.w(16)
        height: 0.5
        color: Qt.alpha(AppColors.border, 0.6)
    }
}
