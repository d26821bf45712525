import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// The index's figures of the day under a hairline: equal cells with dividers,
// the 52-week range last with a double share.
Item {
    id: strip
    objectName: "homeIndexStats"

    property var stats: []
    property var index: null

    implicitHeight: row.implicitHeight + 12 + 14

    Rectangle {
        width: parent.width
        height: 1
        color: DeskPalette.hairline
    }
    RowLayout {
        id: row
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 0
        // By count: a live tick updates the cells instead of making them anew.
        Repeater {
            model: strip.stats.length
            RowLayout {
                id: cell
                required property int index
                readonly property var stat: strip.stats[index] ?? ({})
                readonly property bool last: index === strip.stats.length - 1
                Layout.fillWidth: true
                Layout.preferredWidth: last ? 2 : 1
                spacing: 0
                DeskStat {
                    objectName: "homeIndexStat_" + (cell.stat.label ?? "")
                    Layout.fillWidth: true
                    visible: !cell.stat.range
                    label: cell.stat.label ?? ""
                    value: cell.stat.value ?? ""
                }
                DeskRangeBar {
                    Layout.fillWidth: true
                    visible: !!cell.stat.range
                    label: cell.stat.label ?? ""
                    low: strip.index ? strip.index.fiftyTwoWeekLow : 0
                    high: strip.index ? strip.index.fiftyTwoWeekHigh : 0
                    current: strip.index ? strip.index.currentValue : 0
                }
                Rectangle {
                    visible: !cell.last
                    Layout.leftMargin: 14
                    Layout.rightMargin: 14
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 28
                    color: DeskPalette.hairline
                }
            }
        }
    }
}
