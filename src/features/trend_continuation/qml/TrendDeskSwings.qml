import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.TrendContinuation

// The inspector's swing table: the peaks and the valleys, older, latest and move.
Rectangle {
    id: table
    objectName: "trendDeskSwings"

    required property var row

    readonly property color hairline: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"

    function codeColor(code) {
        const tone = TrendKit.seqTone(code)
        return tone === "gain" ? DeskPalette.gain : tone === "loss" ? DeskPalette.loss : DeskPalette.textSecondary
    }

    implicitHeight: column.implicitHeight + 2
    radius: 8
    color: "transparent"
    border.width: 1
    border.color: DeskPalette.border

    component Line: Item {
        id: line
        property string label
        property var code
        property var older
        property var latest
        property var move
        readonly property color codeTone: table.codeColor(code)
        width: parent.width
        height: 38
        Row {
            x: 12
            width: parent.width - 24
            height: parent.height
            Row {
                width: parent.width * 4 / 13
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                AppText { text: line.label; style: DeskText.label }
                AppText { text: typeof line.code === "string" && line.code.length > 0 ? line.code : "-"; style: DeskText.numberSmall.weight(700).color(line.codeTone) }
            }
            AppText {
                width: parent.width * 3 / 13; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight
                text: DeskFormat.price(line.older); style: DeskText.numberSmall.weight(500).color(DeskPalette.textSecondary)
            }
            AppText {
                width: parent.width * 3 / 13; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight
                text: DeskFormat.price(line.latest); style: DeskText.numberSmall.weight(600).color(DeskPalette.text)
            }
            AppText {
                objectName: "trendDeskMove"
                width: parent.width * 3 / 13; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight
                text: ScanKit.pct1(line.move); style: DeskText.numberSmall.weight(600).color(line.codeTone)
            }
        }
    }

    Column {
        id: column
        x: 1
        y: 1
        width: parent.width - 2
        Item {
            width: parent.width
            height: 30
            Row {
                id: headerRow
                x: 12
                width: parent.width - 24
                height: parent.height
                Item { width: headerRow.width * 4 / 13; height: 1 }
                Repeater {
                    model: ["Older", "Latest", "Move"]
                    AppText {
                        required property string modelData
                        width: headerRow.width * 3 / 13
                        height: headerRow.height
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignRight
                        text: modelData
                        style: DeskText.overline
                    }
                }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: table.hairline }
        }
        Line { label: "High"; code: table.row.highSeq; older: table.row.highOld; latest: table.row.highNew; move: table.row.highMovePct }
        Rectangle { width: parent.width; height: 1; color: table.hairline }
        Line { label: "Low"; code: table.row.lowSeq; older: table.row.lowOld; latest: table.row.lowNew; move: table.row.lowMovePct }
    }
}
