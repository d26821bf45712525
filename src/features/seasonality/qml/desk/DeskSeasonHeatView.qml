import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Seasonality

// The heatmap with its pointer: hovering lightens a cell and tells its
// move, a click opens it.
DeskSeasonHeatmap {
    id: heat
    objectName: "seasonHeatmap"
    property var cellAction: null
    property string tip: ""

    height: contentHeight
    implicitHeight: contentHeight
    todayMonth: grid && grid.todayMonth ? grid.todayMonth : 0
    gainColor: DeskPalette.gain
    lossColor: DeskPalette.loss
    secondaryColor: DeskPalette.textSecondary
    textColor: DeskPalette.text
    mutedColor: DeskPalette.textMuted
    faintColor: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"
    fontFamily: DeskText.body.font.family

    HoverHandler {
        id: pointer
        onPointChanged: {
            heat.hover(point.position.x, point.position.y)
            const c = heat.cellAt(point.position.x, point.position.y)
            heat.tip = c.tooltip ?? ""
        }
        onHoveredChanged: if (!hovered) { heat.leave(); heat.tip = "" }
        cursorShape: heat.tip !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    TapHandler {
        onTapped: point => {
            const c = heat.cellAt(point.position.x, point.position.y)
            if (c.row !== undefined && typeof heat.cellAction === "function")
                heat.cellAction(c.row, c.cell)
        }
    }
    ToolTip.visible: tip !== ""
    ToolTip.delay: 500
    ToolTip.text: tip
}
