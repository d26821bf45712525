import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Discovery
import Tessaron.TrendingStocks

// One score component, the main driver's drawn strong.
Column {
    id: row

    property var driver: ({})
    readonly property bool main: driver.main === true
    readonly property real value: driver.value !== undefined ? driver.value : 0

    topPadding: 9
    bottomPadding: 9
    spacing: 6

    Item {
        width: parent.width
        height: word.implicitHeight
        AppIcon {
            id: glyph
            anchors.verticalCenter: parent.verticalCenter
            name: row.driver.icon || "activity"
            size: 14
            color: row.main ? DeskPalette.text : DeskPalette.textMuted
        }
        AppText {
            textFormat: Text.PlainText
            id: word
            objectName: "driverWord"
            anchors.left: glyph.right
            anchors.leftMargin: 8
            anchors.right: figure.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: TrendingDesk.driverWord(row.driver.key || "")
            style: row.main ? DeskText.label.weight(600).color(DeskPalette.text) : DeskText.label.weight(500)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppText {
            textFormat: Text.PlainText
            id: figure
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: Math.round(row.value)
            style: DeskText.number
        }
    }
    DiscoBar {
        width: parent.width
        barHeight: 4
        fraction: row.value / 100
        fillColor: row.main ? DeskPalette.brandGreen : Qt.rgba(DeskPalette.textMuted.r, DeskPalette.textMuted.g,
                                                               DeskPalette.textMuted.b, 0.6)
    }
}
