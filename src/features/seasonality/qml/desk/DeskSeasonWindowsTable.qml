import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.Seasonality

// The best runs of several months, with their move after about 1.4%
// round-trip costs.
Item {
    id: table
    property var windows: []
    function tone(v) {
        return v === null || v === undefined || v === 0 ? DeskPalette.neutral : v > 0 ? DeskPalette.gain : DeskPalette.loss
    }
    height: desk.height
    implicitHeight: desk.height

    readonly property list<DeskColumn> candidates: [
        DeskScanColumn {
            kind: "text"; label: "Window"; flex: 2; priority: 0; sortKey: undefined
            cellType: "season-window"; cellFills: false
            cell: Component {
                Row {
                    required property var row
                    spacing: 6
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: row.entryMonthName + " to " + row.exitMonthName; style: DeskText.body.weight(600); elide: Text.ElideRight }
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; visible: row.significant; name: "check-circle"; size: 13; color: DeskControls.brandText }
                }
            }
        },
        DeskScanColumn { kind: "number"; label: "Months"; width: 70; priority: 2; small: true; value: row => row.spanMonths; format: v => String(v) },
        DeskScanColumn { kind: "number"; label: "Years"; width: 62; priority: 3; small: true; value: row => row.years; format: v => String(v) },
        DeskScanColumn { kind: "number"; label: "Hit rate"; width: 80; priority: 0; value: row => row.hitRatePct; format: v => SeasonKit.deskPlain(v) },
        DeskScanColumn { kind: "number"; label: "Avg move"; width: 88; priority: 0; value: row => row.avgPct; format: v => SeasonKit.deskSigned(v); colorOf: row => table.tone(row.avgPct) },
        DeskScanColumn { kind: "number"; label: "After costs"; width: 96; priority: 1; small: true; tooltip: "After about 1.4% round-trip costs"
                         value: row => row.netAvgPct; format: v => SeasonKit.deskSigned(v); colorOf: row => table.tone(row.netAvgPct) }
    ]

    DeskTable {
        id: desk
        objectName: "seasonWindowsTable"
        width: parent.width
        shrinkWrap: true
        rowHeight: 40
        model: DeskListRows { rows: table.windows }
        columns: ScanKit.fitColumns(table.width, table.candidates, 160)
    }
}
