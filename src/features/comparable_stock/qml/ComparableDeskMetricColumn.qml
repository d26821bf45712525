import QtQuick
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.ComparableStock

// A peer's figure, coloured and captioned by the server's verdict against
// the picked stock.
DeskScanColumn {
    id: column

    required property Item owner
    property string key
    property var spec: ({ width: 80, priority: 1 })

    kind: "number"
    label: ComparableKit.deskMetricLabel(key)
    width: spec.width
    priority: spec.priority
    numeric: true
    value: row => row[column.key] ?? null
    format: v => column.key === "mcap" ? ComparableKit.deskCap(v ?? null)
               : column.key === "publicShares" ? DeskFormat.compact(v ?? null, 0) : ComparableKit.deskNum(v ?? null)
    tooltipOf: row => {
        const metric = ComparableKit.metricOf(row.metrics ?? [], column.key)
        return metric && metric.caption.length > 0 ? metric.caption + " than the picked stock" : ""
    }
    colorOf: row => {
        const metric = ComparableKit.metricOf(row.metrics ?? [], column.key)
        return metric && metric.tone.length > 0 ? column.owner.toneOf(metric.tone) : null
    }
}
