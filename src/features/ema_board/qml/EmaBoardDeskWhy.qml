import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.EmaBoard

// The inspector of one stock: its class, the averages, gap and last cross,
// and 90 days of prices with both averages drawn in over 900 ms.
DeskScanWhy {
    id: why
    objectName: "emaDeskWhy"

    property var signalRow: null
    property int fast: 9
    property int slow: 30

    readonly property string signal_: signalRow ? signalRow.signal : "hold"
    readonly property string word: EmaBoardWords.signalName(signal_)

    function signedTone(v) {
        return v === null || v === undefined || v === 0 ? AppColors.textSecondary : v > 0 ? AppColors.gain : AppColors.loss
    }

    DeskScanCallout {
        objectName: "emaDeskCallout"
        title: why.word + " signal"
        icon: why.signal_ === "buy" ? "trending-up" : why.signal_ === "sell" ? "trending-down" : "minus"
        tint: EmaBoardWords.signalColor(why.signal_, AppColors.gain, AppColors.loss)
    }
    DeskScanFacts {
        objectName: "emaDeskFacts"
        facts: {
            const r = why.signalRow
            if (!r)
                return []
            const list = [
                { label: "EMA " + why.fast, value: DeskFormat.price(r.fast) },
                { label: "EMA " + why.slow, value: DeskFormat.price(r.slow) },
                { label: "Gap", value: DeskFormat.percent(r.gapPct), color: why.signedTone(r.gapPct) }
            ]
            if (r.signalPrice !== null && r.signalPrice !== undefined)
                list.push({ label: why.word + " at", value: DeskFormat.price(r.signalPrice) })
            if (r.fromSignalPct !== null && r.fromSignalPct !== undefined)
                list.push({ label: "From signal", value: DeskFormat.percent(r.fromSignalPct), color: why.signedTone(r.fromSignalPct) })
            if (r.recentCrossDate)
                list.push({ label: "Last cross", value: DeskFormat.date(r.recentCrossDate) })
            return list
        }
    }
    Rectangle {
        objectName: "emaDeskChart"
        width: parent ? parent.width : 300
        height: chartColumn.implicitHeight + 20
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: DeskPalette.border
        Column {
            id: chartColumn
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 8
            Item {
                width: parent.width
                height: Math.max(overline.implicitHeight, legend.implicitHeight)
                AppText { id: overline; anchors.verticalCenter: parent.verticalCenter; text: "90 days"; style: DeskText.overline }
                EmaBoardLegend {
                    id: legend
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    labelStyle: DeskText.caption
                    entries: [{ color: EmaBoardWords.fastColor, label: "EMA " + why.fast },
                              { color: EmaBoardWords.slowColor, label: "EMA " + why.slow }]
                }
            }
            EmaBoardChartBody { width: parent.width; row: why.signalRow; duration: 900; chartHeight: 200 }
        }
    }
}
