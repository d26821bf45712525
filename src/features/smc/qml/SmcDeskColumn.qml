import QtQuick
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.Smc

// One column of the desktop smart-money table, made from the kit's column
// record ({id, label, width, priority, tooltip}); the concept's own cells
// come from the kit, read off the row's reply object.
DeskScanColumn {
    id: smcColumn

    required property var spec
    readonly property string columnId: spec.id

    readonly property SmcDeskTone tones: SmcDeskTone {}
    function isGap() {
        return columnId === "trendGap" || columnId === "patternGap" || columnId === "sectorGap"
    }

    kind: {
        switch (columnId) {
        case "stock": return "stock"
        case "ltp": return "ltp"
        case "change": return "change"
        case "signal": return "tag"
        case "trendGap":
        case "patternGap":
        case "sectorGap": return "gap"
        case "trend":
        case "pattern":
        case "sector": return "text"
        default: return "number"
        }
    }
    label: spec.label
    width: spec.width
    priority: spec.priority
    tooltip: spec.tooltip
    small: columnId === "band"
    // The signal stands at the right of its column, clear of the change pill.
    numeric: kind !== "stock" && kind !== "text" && kind !== "gap"
    cell: columnId === "signal" ? signalCell : defaultCell

    property Component defaultCell: Component { DeskScanCell { column: smcColumn } }
    property Component signalCell: Component {
        Item {
            required property var row
            implicitHeight: 44
            DeskScanTag {
                objectName: "signalTag"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width)
                text: smcColumn.textOf(parent.row)
                color: smcColumn.colorOf(parent.row) ?? DeskPalette.textSecondary
            }
        }
    }
    nameOf: row => row.subtitle
    value: {
        switch (columnId) {
        case "stock": return row => row.symbol
        case "ltp": return row => row.ltp
        case "change": return row => row.changePct
        case "signal": return row => SmcDeskKit.sentence(row.bucketLabel)
        case "sector": return row => DeskFormat.deskSectorName(row.sector, true)
        case "trendGap":
        case "patternGap":
        case "sectorGap": return row => null
        default: return row => SmcDeskKit.cell(smcColumn.columnId, row).text
        }
    }
    format: v => v
    colorOf: {
        switch (columnId) {
        case "signal": return row => smcColumn.tones.of(row.bucketTone)
        case "distance": return row => smcColumn.tones.of(SmcDeskKit.cell(smcColumn.columnId, row).tone)
        default: return null
        }
    }
    sortKey: {
        switch (columnId) {
        case "stock": return row => row.symbol
        case "ltp": return row => row.ltp
        case "change": return row => row.changePct
        case "signal": return row => row.bucketLabel
        case "sector": return row => {
            const name = DeskFormat.deskSectorName(row.sector, true)
            return name.length > 0 ? name : null
        }
        case "trendGap":
        case "patternGap":
        case "sectorGap": return undefined
        default: return row => {
            const key = SmcDeskKit.cell(smcColumn.columnId, row).sortKey
            return key === undefined ? null : key
        }
        }
    }
}
