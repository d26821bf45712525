import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The journal totals strip: equal cells of labelled figures, each left-aligned
// 16 in, a hairline (inset 16 top and bottom) between neighbours; 72 high on
// the panel colour. Each cell is { label, value, sub, valueColor, subColor }.
//   DeskSummaryStrip { cells: [{ label: "Capital", value: "Rs 1.2 L", sub: "2 active" }] }
DeskSurface {
    id: strip
    objectName: "deskSummaryStrip"

    property var cells: []
    readonly property real share: cells.length > 0 ? width / cells.length : 0

    implicitHeight: 72
    radius: 12
    borderWidth: 1
    shadowStrength: DeskPalette.isDark ? 0 : 0.5

    Repeater {
        model: strip.cells
        Item {
            required property var modelData
            required property int index
            x: index * strip.share
            width: strip.share
            height: strip.height
            Rectangle {
                objectName: "deskSummaryDivider"
                visible: index > 0
                y: 16
                width: 1
                height: parent.height - 32
                color: DeskPalette.border
            }
            DeskStat {
                objectName: "deskSummaryCell" + index
                x: 16
                width: parent.width - 32
                anchors.verticalCenter: parent.verticalCenter
                label: modelData.label
                value: modelData.value
                sub: modelData.sub ?? ""
                valueColor: modelData.valueColor ?? "transparent"
                subColor: modelData.subColor ?? "transparent"
            }
        }
    }
}
