import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit

// The inspector's levels, highest first, with the last price between the
// levels above and below it; the marked level reads "Nearest".
MarketScanDeskBox {
    id: ladder

    property var rows: []
    // "Close" when the levels are of a past trading day.
    property string priceLabel: "LTP"

    MarketScanTones { id: tones }

    objectName: "deskLadder"

    Column {
        Repeater {
            model: ladder.rows
            delegate: Item {
                id: ladderRow
                required property var modelData
                required property int index
                readonly property color tone: tones.desk(modelData.tone)
                objectName: "ladderRow" + index
                width: (parent ? parent.width : 0)
                height: modelData.isPrice ? 26 : 28
                Rectangle {
                    visible: !modelData.isPrice && modelData.marked
                    anchors.fill: parent
                    radius: 6
                    color: tones.alpha(ladderRow.tone, DeskPalette.isDark ? 0.12 : 0.08)
                }
                Row {
                    visible: !modelData.isPrice
                    anchors.verticalCenter: parent.verticalCenter
                    x: 4
                    spacing: 8
                    Item {
                        width: 52
                        height: tag.implicitHeight
                        DeskScanTag {
                            id: tag
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.label
                            color: ladderRow.tone
                            mapped: false
                        }
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.price
                        style: modelData.marked ? DeskText.number.weight(700) : DeskText.number
                    }
                    AppText {
                        objectName: "ladderNote"
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.note
                        style: modelData.marked ? DeskText.caption.weight(600).color(ladderRow.tone) : DeskText.caption
                    }
                }
                AppText {
                    visible: !modelData.isPrice
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.distance
                    style: DeskText.numberSmall.color(DeskPalette.textMuted)
                }
                Row {
                    objectName: "ltpRow"
                    visible: modelData.isPrice
                    anchors.verticalCenter: parent.verticalCenter
                    width: (parent ? parent.width : 0)
                    spacing: 8
                    AppText {
                        width: 56
                        anchors.verticalCenter: parent.verticalCenter
                        text: ladder.priceLabel
                        style: DeskText.overline.weight(600).color(DeskPalette.text)
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: (parent ? parent.width : 0) - 56 - ltpPrice.implicitWidth - 2 * (parent ? parent.spacing : 0)
                        height: 1.5
                        color: tones.alpha(DeskPalette.text, 0.55)
                    }
                    AppText {
                        id: ltpPrice
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.price
                        style: DeskText.number
                    }
                }
            }
        }
    }
}
