import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.Seasonality

// Every month of a report in a table; a click selects it. Narrow, the least
// needed columns go first (Worst, Best, Years, then Reliability).
Item {
    id: table
    property var months: []
    property int todayMonth: 1
    property int selectedMonth: 0
    property var selectAction: null
    readonly property var gradeRank: ({ strong: 3, moderate: 2, weak: 1 })
    function tone(v) {
        return v === null || v === undefined || v === 0 ? DeskPalette.neutral : v > 0 ? DeskPalette.gain : DeskPalette.loss
    }
    function gradeTone(grade) {
        const t = SeasonKit.reliabilityTone(grade)
        return t === "brand" ? DeskControls.brandText : t === "amber" ? DeskPalette.amber : DeskPalette.textMuted
    }
    height: desk.height
    implicitHeight: desk.height

    readonly property list<DeskColumn> candidates: [
        DeskScanColumn {
            kind: "text"; label: "Month"; flex: 2; priority: 0; sortKey: row => row.bsMonth
            cellType: "season-month"; cellFills: false
            cell: Component {
                Row {
                    required property var row
                    spacing: 6
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: row.monthName; style: DeskText.title }
                    AppText { anchors.verticalCenter: parent.verticalCenter; visible: row.monthNameNe !== ""; text: row.monthNameNe; style: DeskText.caption }
                    DeskScanTag { anchors.verticalCenter: parent.verticalCenter; visible: row.bsMonth === table.todayMonth; text: "Now"; color: DeskControls.brandText }
                }
            }
        },
        DeskScanColumn { kind: "number"; label: "Avg move"; width: 88; priority: 0; tooltip: "Median when one year skews the average"
                         value: row => row.headlinePct; format: v => SeasonKit.deskSigned(v); colorOf: row => table.tone(row.headlinePct) },
        DeskScanColumn { kind: "number"; label: "Hit rate"; width: 80; priority: 0; tooltip: "Years the month closed higher"
                         value: row => row.hitRatePct; format: v => SeasonKit.deskPlain(v) },
        DeskScanColumn { kind: "number"; label: "Years"; width: 62; priority: 2; small: true; value: row => row.years; format: v => String(v) },
        DeskScanColumn { kind: "number"; label: "Best"; width: 76; priority: 3; small: true; value: row => row.bestPct
                         format: v => SeasonKit.deskSigned(v); colorOf: row => DeskPalette.gain },
        DeskScanColumn { kind: "number"; label: "Worst"; width: 76; priority: 3; small: true; value: row => row.worstPct
                         format: v => SeasonKit.deskSigned(v); colorOf: row => DeskPalette.loss },
        DeskScanColumn { kind: "tag"; label: "Reliability"; width: 132; priority: 1; numeric: true
                         value: row => { const g = (row.reliabilityRaw || "").toLowerCase(); return table.gradeRank[g] ? g.charAt(0).toUpperCase() + g.slice(1) : "Insufficient" }
                         sortKey: row => table.gradeRank[(row.reliabilityRaw || "").toLowerCase()] ?? 0
                         colorOf: row => table.gradeTone(row.reliabilityRaw)
                         iconOf: row => SeasonKit.reliabilityIcon(row.reliabilityRaw) }
    ]

    DeskTable {
        id: desk
        objectName: "seasonMonthTable"
        width: parent.width
        shrinkWrap: true
        rowHeight: 40
        model: DeskListRows { rows: table.months }
        columns: ScanKit.fitColumns(table.width, table.candidates, 150)
        rowTap: row => { if (typeof table.selectAction === "function") table.selectAction(row.bsMonth) }
        isSelected: row => row.bsMonth === table.selectedMonth
    }
}
