import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PriceVolume

// The inspector of the selected stock: the verdict, today's volume against
// the usual one, and the facts behind the bucket.
DeskScanWhy {
    id: why
    objectName: "pvaDeskWhy"

    required property var row
    property bool projected: false

    readonly property string bucket: row ? (row.bucket ?? "") : ""
    readonly property int direction: PvaKit.direction(bucket)
    readonly property color tone: ScanKit.tone(direction > 0 ? AppColors.gain : direction < 0 ? AppColors.loss : AppColors.textTertiary)
    readonly property real volume: row ? (row.volume ?? 0) : 0
    readonly property real usual: row ? (row.avgVolume ?? 0) : 0
    readonly property real larger: Math.max(volume, usual)
    readonly property real change: row ? (row.volumeChangePct ?? 0) : 0
    readonly property bool confirmed: row !== null && row.volumeConfirmed === true

    DeskScanCallout {
        objectName: "pvaWhyCallout"
        title: PvaKit.verdictTitle(why.bucket)
        body: why.row && why.row.stale === true ? "No trades today" : ""
        icon: why.direction > 0 ? "trending-up" : why.direction < 0 ? "trending-down" : "minus"
        tint: why.tone
    }
    Rectangle {
        objectName: "pvaWhyVolumes"
        width: parent ? parent.width : 0
        height: bars.implicitHeight + 20
        radius: 8
        color: DeskPalette.surfaceAlt
        border.color: DeskPalette.hairline
        Column {
            id: bars
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 9
            Repeater {
                model: [
                    { name: "pvaWhyToday", label: why.projected ? "Today (est.)" : "Today", value: why.volume, color: why.tone },
                    { name: "pvaWhyUsual", label: "Usual", value: why.usual, color: Qt.alpha(DeskPalette.textMuted, 0.6) }
                ]
                Item {
                    id: barRow
                    required property var modelData
                    objectName: modelData.name
                    width: bars.width
                    height: 16
                    readonly property real space: width - 84 - 64 - 8
                    AppText { objectName: "pvaWhyBarLabel"; width: 84; anchors.verticalCenter: parent.verticalCenter; text: barRow.modelData.label; style: DeskText.caption }
                    Rectangle {
                        objectName: "pvaWhyBar"
                        x: 84
                        anchors.verticalCenter: parent.verticalCenter
                        height: 8
                        radius: 4
                        width: why.larger > 0 ? Math.max(2, Math.min(barRow.space, barRow.modelData.value / why.larger * barRow.space)) : 2
                        color: barRow.modelData.color
                    }
                    AppText {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 64
                        horizontalAlignment: Text.AlignRight
                        text: DeskFormat.compact(barRow.modelData.value, 2)
                        style: DeskText.number
                    }
                }
            }
        }
    }
    DeskScanFacts {
        objectName: "pvaWhyFacts"
        facts: {
            if (!why.row)
                return []
            const out = [
                { label: "Vs usual", value: PvaKit.trimNum(why.row.volumeRatio ?? 0) + "\u00d7", color: why.tone },
                { label: "Vs yesterday", value: ScanKit.pct1(why.change),
                  color: why.change === 0 ? DeskPalette.neutral : why.change > 0 ? DeskPalette.gain : DeskPalette.loss },
                { label: "Heavy volume", value: why.confirmed ? "Yes" : "No", color: why.confirmed ? why.tone : DeskPalette.textMuted }
            ]
            if ((why.row.turnover ?? 0) > 0)
                out.push({ label: "Turnover", value: DeskFormat.rupees(why.row.turnover, 2) })
            return out
        }
    }
}
