import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.DowTheory

// The inspector of the selected signal: which signal fired, its chart, the
// kind's facts and, for swings, the targets and the stop.
DeskScanWhy {
    id: why
    objectName: "dowDeskWhy"

    property string kind: "level"
    required property var row

    readonly property string type: row ? row.kind : ""
    readonly property color tone: DowKit.isBullish(type) ? DeskPalette.gain : DeskPalette.loss
    readonly property var facts: row ? DowKit.deskFacts(kind, row) : []
    readonly property var targets: row ? DowKit.deskTargets(kind, row) : []

    function colourOf(tone) {
        switch (tone) {
        case "row": return why.tone
        case "gain": return DeskPalette.gain
        case "loss": return DeskPalette.loss
        default: return undefined
        }
    }

    DeskScanCallout {
        objectName: "dowWhyCallout"
        title: DowKit.signalLabel(why.type)
        icon: !DowKit.isBreak(why.type) ? "crosshair" : DowKit.isBullish(why.type) ? "trending-up" : "trending-down"
        tint: why.tone
    }
    DowDeskChart { width: parent ? parent.width : 0; kind: why.kind; row: why.row; tone: why.tone }
    DeskScanFacts {
        objectName: "dowWhyFacts"
        facts: why.facts.map(f => ({ label: f.label, value: f.value, color: why.colourOf(f.tone) }))
    }
    DeskSubhead { visible: why.targets.length > 0; text: "Targets" }
    DeskScanFacts {
        objectName: "dowWhyTargets"
        facts: why.targets.map(f => ({ label: f.label, value: f.value, color: why.colourOf(f.tone) }))
    }
}
