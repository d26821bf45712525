import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// The "Edit" tile that closes the Trading Desk grid: a dotted outline, the
// edit glyph over "Edit", green while hovered or focused.
Item {
    id: tile
    objectName: "deskEditDeskTile"

    property var editAction: null
    readonly property bool active: hover.hovered || activeFocus
    readonly property color tone: active ? DeskControls.brandText : AppColors.textTertiary

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: "Edit Trading Desk"
    Keys.onReturnPressed: tile.run()
    Keys.onEnterPressed: tile.run()
    Keys.onSpacePressed: tile.run()
    function run() {
        if (typeof editAction === "function")
            editAction()
    }

    scale: tap.pressed ? 0.97 : hover.hovered ? 1.03 : 1.0
    Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }

    // Dashes of 5, 4 apart, along the rounded edge.
    Canvas {
        anchors.fill: parent
        readonly property color stroke: tile.active ? Qt.rgba(0, 0.62, 0.447, 0.7)
                                                    : Qt.rgba(AppColors.textTertiary.r, AppColors.textTertiary.g, AppColors.textTertiary.b, 0.4)
        onStrokeChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = stroke
            ctx.lineWidth = 1.5
            ctx.setLineDash([5, 4])
            ctx.beginPath()
            ctx.roundedRect(0.75, 0.75, width - 1.5, height - 1.5, 10, 10)
            ctx.stroke()
        }
    }
    Column {
        anchors.centerIn: parent
        spacing: 4
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "pencil"; size: 22; color: tile.tone }
        AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Edit"; style: AppTextStyle.text11Regular.poppins.color(tile.tone) }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { id: tap; onTapped: tile.run() }
}
