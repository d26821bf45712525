import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.StrongTrend

// The inspector of the selected run: its class with the run counts, the
// moves and last swings, and the newest eight swings.
DeskScanWhy {
    id: why
    objectName: "strongDeskWhy"

    property var proximity: null
    required property var row

    readonly property string cls: row ? row.trend : ""
    readonly property var facts: row ? StrongKit.deskFacts(row, proximity) : []
    readonly property var swings: row ? StrongKit.deskSwings(row) : []

    function colourOf(tone) {
        switch (tone) {
        case "gain": return DeskPalette.gain
        case "loss": return DeskPalette.loss
        case "neutral": return DeskPalette.neutral
        case "amber": return DeskPalette.amber
        case "muted": return DeskPalette.textMuted
        default: return undefined
        }
    }

    DeskScanCallout {
        objectName: "strongWhyCallout"
        title: StrongKit.classLabel(why.cls)
        body: why.row ? StrongKit.calloutBody(why.row) : ""
        icon: why.cls === "strongUptrend" ? "trending-up" : why.cls === "strongDowntrend" ? "trending-down" : "minus"
        tint: why.cls === "strongUptrend" ? AppColors.gain : why.cls === "strongDowntrend" ? AppColors.loss : AppColors.textTertiary
        ToolTip.visible: calloutHover.hovered && ToolTip.text.length > 0
        ToolTip.delay: 500
        ToolTip.text: ScanKit.sentence(StrongKit.classSentence(why.cls))
        HoverHandler { id: calloutHover }
    }
    DeskScanFacts {
        objectName: "strongWhyFacts"
        facts: why.facts.map(f => ({ label: f.label, value: f.value, color: why.colourOf(f.tone) }))
    }
    DeskSubhead { visible: why.swings.length > 0; text: "Swings" }
    DeskScanFacts {
        objectName: "strongWhySwings"
        facts: why.swings.map(f => ({ label: f.label, value: f.value, color: why.colourOf(f.tone) }))
    }
}
