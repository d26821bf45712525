import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.DowTheory
import Tessaron.TrendlineBreakout

// The inspector of the selected stock: which signal, its line on the chart,
// and the line's facts.
DeskScanWhy {
    id: why
    objectName: "trendlineDeskWhy"

    required property var row

    readonly property string type: row ? row.kind : ""
    readonly property color tone: DowKit.isBullish(type) ? DeskPalette.gain : DeskPalette.loss

    function colourOf(tone) {
        switch (tone) {
        case "row": return why.tone
        case "gain": return DeskPalette.gain
        default: return undefined
        }
    }

    DeskScanCallout {
        objectName: "trendlineWhyCallout"
        title: DowKit.signalLabel(why.type)
        icon: !DowKit.isBreak(why.type) ? "crosshair" : DowKit.isBullish(why.type) ? "trending-up" : "trending-down"
        tint: why.tone
    }
    TrendlineDeskChart { width: parent ? parent.width : 0; row: why.row; tone: why.tone }
    DeskScanFacts {
        objectName: "trendlineWhyFacts"
        facts: (why.row ? TrendlineKit.deskFacts(why.row) : []).map(f => ({ label: f.label, value: f.value, color: why.colourOf(f.tone) }))
    }
}
