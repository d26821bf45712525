import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Seasonality

// A month's average move in each era of its history, as bars about a centre line.
Column {
    id: rows
    property var eras: []
    readonly property real scale: {
        let m = 0
        for (const e of eras)
            m = Math.max(m, Math.abs(e.avgPct ?? 0))
        return m > 0 ? m : 1
    }
    spacing: 4
    Repeater {
        model: rows.eras
        Row {
            required property var modelData
            readonly property real avg: modelData.avgPct ?? 0
            readonly property real track: rows.width - 118 - 58 - 34
            width: rows.width
            height: 20
            AppText { width: 118; anchors.verticalCenter: parent.verticalCenter; text: modelData.label; elide: Text.ElideRight; style: DeskText.label.color(DeskPalette.textSecondary) }
            Item {
                width: parent.track
                height: 14
                anchors.verticalCenter: parent.verticalCenter
                Rectangle { x: parent.width / 2; width: 1; height: parent.height; color: DeskPalette.hairline }
                Rectangle {
                    readonly property real length: Math.max(2, Math.abs(parent.parent.avg) / rows.scale * (parent.width / 2 - 2))
                    x: parent.parent.avg >= 0 ? parent.width / 2 : parent.width / 2 - length
                    y: 3
                    width: length
                    height: 8
                    radius: 2
                    opacity: 0.8
                    color: parent.parent.avg >= 0 ? DeskPalette.gain : DeskPalette.loss
                }
            }
            AppText { width: 58; horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: SeasonKit.deskSigned(modelData.avgPct); style: DeskText.numberSmall.color(DeskPalette.tones.change(parent.avg)) }
            AppText { width: 34; horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: modelData.years + "y"; style: DeskText.numberSmall.color(DeskPalette.textMuted) }
        }
    }
}
