import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// One sector sub-index on the desktop home: its short name, a bar diverging
// from the centre by its day's change against the list's largest, and the
// change. A sector without a sub-index id (below 1) does not open.
DeskHover {
    id: row
    objectName: "sectorChangeRow_" + (sector ? sector.id : "")

    property var sector: null // id, index, currentValue, perChange
    property real largestChange: 0
    property var openAction: null // (indexName, subIndexId)

    readonly property real change: sector ? sector.perChange : 0
    readonly property color tone: change > 0 ? DeskPalette.gain : change < 0 ? DeskPalette.loss : DeskPalette.neutral
    readonly property real fraction: largestChange > 0 ? Math.max(0, Math.min(1, Math.abs(change) / largestChange)) : 0
    // The filled share of one half; a change that is not 0 always shows.
    readonly property real fill: change === 0 ? 0 : Math.max(0.04, fraction)

    tapAction: sector && sector.id >= 1 && typeof openAction === "function"
               ? () => row.openAction(row.sector.index, row.sector.id) : null
    tooltip: sector ? DeskFormat.deskSectorName(sector.index) + "  " + DeskFormat.price(sector.currentValue) : ""
    implicitHeight: 34
    Accessible.name: sector ? DeskFormat.deskSectorName(sector.index) + " " + DeskFormat.percent(change) : ""

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 0
        AppText {
            objectName: "sectorShortName"
            Layout.fillWidth: true
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
            style: DeskText.label
            color: DeskPalette.text
            text: row.sector ? DeskFormat.deskSectorName(row.sector.index, true) : ""
        }
        Item { implicitWidth: 8 }
        Item {
            objectName: "divergingBar"
            implicitWidth: 64
            implicitHeight: 14
            readonly property real half: (64 - 1) / 2
            // Only the outer corners are round: the rounded bar runs on under
            // the centre line and is cut there.
            Item {
                objectName: "lossFill"
                visible: row.change < 0
                x: parent.half - width
                anchors.verticalCenter: parent.verticalCenter
                width: parent.half * row.fill
                height: 6
                clip: true
                Rectangle {
                    width: parent.width + radius
                    height: parent.height
                    radius: 3
                    color: Qt.rgba(row.tone.r, row.tone.g, row.tone.b, 0.85)
                }
            }
            Rectangle {
                objectName: "centreLine"
                x: parent.half
                width: 1
                height: 14
                color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0x14 / 255) : Qt.rgba(0x0F / 255, 0x17 / 255, 0x2A / 255, 0x14 / 255)
            }
            Item {
                objectName: "gainFill"
                visible: row.change > 0
                x: parent.half + 1
                anchors.verticalCenter: parent.verticalCenter
                width: parent.half * row.fill
                height: 6
                clip: true
                Rectangle {
                    x: -radius
                    width: parent.width + radius
                    height: parent.height
                    radius: 3
                    color: Qt.rgba(row.tone.r, row.tone.g, row.tone.b, 0.85)
                }
            }
        }
        Item { implicitWidth: 10 }
        AppText {
            objectName: "sectorChange"
            Layout.preferredWidth: 54
            horizontalAlignment: Text.AlignRight
            style: DeskText.numberSmall.semiBold
            color: row.tone
            text: DeskFormat.percent(row.change)
        }
    }
}
