import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.Consolidation

// The inspector's box: the band with the coil's tier and score, where the
// price sits between floor and ceiling, and the box's facts.
DeskScanWhy {
    id: why
    objectName: "coilDeskWhy"

    required property var row
    required property Item page

    readonly property color tone: ScanKit.tone(page.bandColor(row ? row.position : ""))
    readonly property color tierTone: {
        const tier = ConsolidationKit.tier(row ? row.score : 0)
        return tier === "tight" ? DeskPalette.gain : tier === "good" ? DeskPalette.brandGreen : DeskPalette.amber
    }

    DeskScanCallout {
        objectName: "coilDeskCallout"
        title: ConsolidationKit.bandLabel(why.row ? why.row.position : "")
        body: ConsolidationKit.tierWord(why.row ? why.row.score : 0) + " coil \u00b7 " + (why.row ? why.row.score : 0)
        icon: why.page.bandIcon(why.row ? why.row.position : "")
        tint: why.tone
    }
    Column {
        width: parent ? parent.width : 0
        spacing: 8
        Item {
            width: parent.width
            height: placeText.implicitHeight
            AppText { text: "In the box"; style: DeskText.label }
            AppText {
                id: placeText
                objectName: "coilDeskPlace"
                anchors.right: parent.right
                text: Math.round(why.row ? why.row.positionPct : 0) + "%"
                style: DeskText.numberSmall.weight(600).color(why.tone)
            }
        }
        DeskRangePositionBar {
            width: parent.width
            expand: true
            position: (why.row ? why.row.positionPct : 0) / 100
            markerColor: why.tone
            lowLabel: DeskFormat.price(why.row ? why.row.lowerRange : null)
            highLabel: DeskFormat.price(why.row ? why.row.upperRange : null)
        }
    }
    DeskScanFacts {
        objectName: "coilDeskFacts"
        facts: (why.row ? ConsolidationKit.facts(why.row) : []).map(f => ({
            label: f.label, value: f.value,
            color: f.tone === "tier" ? why.tierTone : f.tone === "gain" ? DeskPalette.gain : f.tone === "loss" ? DeskPalette.loss : undefined }))
    }
}
