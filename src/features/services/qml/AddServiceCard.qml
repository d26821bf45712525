import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The desk grid's last cell: a dashed outline around "Edit", which opens
// the Trading Desk editor.
Item {
    id: card
    objectName: "addServiceCard"

    signal tapped()

    readonly property real corner: DesignMetrics.w(12)

    Canvas {
        id: outline
        anchors.fill: parent
        readonly property color stroke: AppColors.textTertiary
        onStrokeChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = stroke
            ctx.lineWidth = 1.2
            ctx.setLineDash([4, 3])
            ctx.beginPath()
            ctx.roundedRect(0.6, 0.6, width - 1.2, height - 1.2, card.corner, card.corner)
            ctx.stroke()
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: DesignMetrics.w(6)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "plus"
            size: DesignMetrics.w(24)
            color: AppColors.textSecondary
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Edit"
            color: AppColors.textSecondary
            font.pixelSize: DesignMetrics.sp(11)
        }
    }

    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: card.tapped() }
    Accessible.role: Accessible.Button
    Accessible.name: "Edit"
}
