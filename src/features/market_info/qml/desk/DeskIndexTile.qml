import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// One index as a card tinted by the day's change; a sector's card opens the
// sector's stocks.
DeskHover {
    id: tile

    // A DeskIndexRow.
    required property var row
    property var openAction: row => {}

    readonly property real strength: Math.min(Math.abs(row.percent) / 3, 1)
    readonly property bool tinted: row.change !== 0
    readonly property color tone: DeskPalette.tones.change(tinted ? row.percent : 0)
    readonly property color resting: tinted
        ? Qt.tint(DeskPalette.surface, Qt.rgba(tone.r, tone.g, tone.b,
            DeskPalette.isDark ? strength * 0.32 + 0.05 : 0.24 * strength + 0.04))
        : DeskPalette.surface

    height: 140
    radius: 12
    clip: true
    color: resting
    hoverColor: Qt.tint(resting, DeskPalette.hover)
    // Only a sector with an id opens anything; every other tile is still.
    accessibleName: row.sector ? DeskFormat.deskSectorName(row.index) : row.index
    tapAction: row.opens ? () => tile.openAction(tile.row) : null

    Item {
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: "transparent"
            border.width: 1
            border.color: tile.tinted ? Qt.rgba(tile.tone.r, tile.tone.g, tile.tone.b, tile.strength * 0.32 + 0.1)
                                      : DeskPalette.border
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.topMargin: 14
            anchors.rightMargin: 16
            anchors.bottomMargin: 12
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                AppText {
                    objectName: "deskIndexTileName"
                    Layout.fillWidth: true
                    text: tile.row.sector ? DeskFormat.deskSectorName(tile.row.index) : tile.row.index
                    textFormat: Text.PlainText
                    style: DeskText.title
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                DeskChangePill { value: tile.row.percent; compact: true; showIcon: false }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 8
                AppText {
                    id: value
                    Layout.alignment: Qt.AlignBottom
                    text: tile.row.currentValue !== 0 ? DeskFormat.price(tile.row.currentValue) : "-"
                    style: DeskText.numberLarge.size(20)
                }
                DeskChangeText {
                    Layout.alignment: Qt.AlignBottom
                    Layout.bottomMargin: 2
                    value: tile.row.change
                    percent: false
                    textStyle: DeskText.numberSmall
                }
                Item { Layout.fillWidth: true }
                AppIcon {
                    objectName: "deskIndexTileChevron"
                    Layout.alignment: Qt.AlignBottom
                    visible: tile.row.opens
                    name: "chevron-right"
                    size: 14
                    color: DeskPalette.textMuted
                }
            }
            Item { Layout.fillHeight: true }
            Repeater {
                model: [
                    ["Turnover", tile.row.turnover > 0 ? DeskFormat.rupees(tile.row.turnover) : "-", true],
                    ["Vol", tile.row.volume > 0 ? DeskFormat.compact(tile.row.volume) : "-", true],
                    ["Trades", DeskFormat.whole(tile.row.transactions), tile.row.transactions > 0]
                ]
                RowLayout {
                    required property var modelData
                    visible: modelData[2]
                    Layout.fillWidth: true
                    Layout.topMargin: 5
                    AppText { text: modelData[0]; style: DeskText.caption.size(11.5) }
                    Item { Layout.fillWidth: true }
                    AppText {
                        text: modelData[1]
                        style: DeskText.numberSmall.color(DeskPalette.text)
                    }
                }
            }
        }
    }
}
