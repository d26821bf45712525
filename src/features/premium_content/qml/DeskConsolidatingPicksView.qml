import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PremiumContent

// Consolidating picks in the trade lab: each range, its width and how long
// the stock has held it.
DeskResearchView {
    id: view
    objectName: "deskConsolidatingPicksView"
    title: "Consolidating Picks"
    icon: "minus"
    kind: "strong_consolidation"
    emptyText: "No consolidating picks found"
    columns: [
        DeskScanColumn { kind: "stock"; role: "stockSymbol"; nameOf: row => row.stockName; priority: 0 },
        DeskScanColumn { kind: "ltp"; width: 80; priority: 0; value: view.liveLtp },
        DeskScanColumn { kind: "number"; label: "Lower"; role: "consolidationRangeLower"; width: 90; priority: 0; format: v => ResearchFormat.fixed(v, 2) },
        DeskScanColumn { kind: "number"; label: "Upper"; role: "consolidationRangeUpper"; width: 90; priority: 0; format: v => ResearchFormat.fixed(v, 2) },
        DeskScanColumn { kind: "text"; label: "Range Width"; role: "rangeWidthDisplay"; width: 100; priority: 1 },
        DeskScanColumn { kind: "number"; label: "Days"; role: "consolidationDays"; width: 60; priority: 2; format: v => v > 0 ? String(v) : "-" },
        DeskScanColumn { kind: "text"; label: "Date"; role: "dateDisplay"; width: 100; priority: 4 }
    ]
    why: Component {
        DeskResearchLevels {
            required property var row
            record: row
            ltp: view.ltpOf(row.stockSymbol)
            extraFacts: [
                { label: "Range Width", value: row.rangeWidthDisplay },
                { label: "Days in range", value: String(row.consolidationDays) },
                { label: "Upper / Lower Touches", value: row.upperRangeTouches + " / " + row.lowerRangeTouches }
            ]
            levels: [
                { label: "Upper Range (Resistance)", level: row.consolidationRangeUpper, side: "" },
                { label: "Lower Range (Support)", level: row.consolidationRangeLower, side: "" },
                { label: "Next Support", level: row.nextSupport, side: "" },
                { label: "Next Resistance", level: row.nextResistance, side: "" }
            ]
        }
    }
}
