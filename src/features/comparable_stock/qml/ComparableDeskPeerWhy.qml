import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.ComparableStock

// The selected peer beside the picked stock: the match and a head-to-head
// table of the price and the six figures with the peer's verdicts.
DeskScanWhy {
    id: why
    objectName: "comparableDeskPeerWhy"

    required property var row
    required property Item owner
    property var target: null

    readonly property real similarity: row ? row.similarity : 0

    DeskScanCallout {
        objectName: "comparableDeskMatchCallout"
        icon: "scale"
        title: why.similarity.toFixed(0) + "% match"
        body: (why.row ? why.row.metricsCompared : 0) + " of " + 6 + " metrics"
        tint: why.owner.toneOf(ComparableKit.similarityTone(why.similarity))
    }
    DeskShape {
        implicitHeight: table.implicitHeight
        radius: 8
        color: "transparent"
        borderColor: DeskPalette.border
        borderWidth: 1
        Column {
            id: table
            width: parent.width
            ComparableDeskCompareRow {
                width: parent.width
                header: true
                leftText: why.target ? why.target.symbol : ""
                rightText: why.row ? why.row.symbol : ""
            }
            ComparableDeskCompareRow {
                width: parent.width
                label: "Price"
                leftText: DeskFormat.price(why.target ? why.target.ltp : null)
                rightText: DeskFormat.price(why.row ? why.row.ltp : null)
            }
            Repeater {
                model: ComparableKit.metricKeys()
                delegate: ComparableDeskCompareRow {
                    required property string modelData
                    required property int index
                    readonly property var metric: why.row ? ComparableKit.metricOf(why.row.metrics, modelData) : undefined
                    width: table.width
                    last: index === 5
                    label: ComparableKit.deskMetricLabel(modelData)
                    leftText: why.owner.metricText(why.target, modelData)
                    rightText: why.owner.metricText(why.row, modelData)
                    caption: metric ? metric.caption : ""
                    captionColor: metric && metric.tone.length > 0 ? why.owner.toneOf(metric.tone) : DeskPalette.textMuted
                }
            }
        }
    }
}
