import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.Smc

// Why the selected stock matched: its signal, the pattern over its last
// daily candles, then the concept's details (the break's facts, the nearest
// levels, or the latest events).
DeskScanWhy {
    id: why
    objectName: "smcDeskWhy"

    required property var row

    readonly property string side: row ? SmcKit.bucketSide(row.bucket) : "neutral"
    readonly property var body: row ? SmcDeskKit.body(row) : ({ kind: "", title: "", items: [] })

    SmcDeskTone { id: tones }
    function facts(list) {
        return list.map(fact => ({ label: fact.label, value: fact.value, color: tones.of(fact.tone) }))
    }

    DeskScanCallout {
        id: callout
        objectName: "signalCallout"
        readonly property string tip: why.row ? SmcDeskKit.captionTip(why.row) : ""
        title: why.row ? SmcDeskKit.sentence(why.row.bucketLabel) : ""
        tint: why.row ? tones.of(why.row.bucketTone) : null
        icon: why.side === "bullish" ? "trending-up" : why.side === "bearish" ? "trending-down"
              : why.row ? SmcKit.icon(why.row.concept) : "info"
        HoverHandler { id: calloutHover }
        ToolTip.text: tip
        ToolTip.delay: 500
        ToolTip.visible: tip.length > 0 && calloutHover.hovered
    }

    SmcDeskPatternChart {
        objectName: "patternChart"
        row: why.row
    }

    DeskScanFacts {
        objectName: "structureFacts"
        visible: why.body.kind === "facts"
        facts: why.body.kind === "facts" ? why.facts(why.body.items) : []
    }

    SmcDeskLevels {
        objectName: "levelList"
        visible: why.body.kind === "levels" && levels.length > 0
        title: why.body.title
        levels: why.body.kind === "levels" ? why.body.items : []
    }

    Column {
        objectName: "eventList"
        readonly property var events: why.body.kind === "events" ? why.body.items : []
        visible: events.length > 0
        spacing: 8
        DeskSubhead { text: why.body.title }
        Repeater {
            model: parent.events
            delegate: DeskScanFacts {
                required property var modelData
                width: parent ? parent.width : 0
                facts: why.facts(modelData)
            }
        }
    }
}
