import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PremiumContent

// Next breakouts in the trade lab: the resistance that may break and the
// levels around it.
DeskResearchView {
    id: view
    objectName: "deskNextBreakoutsView"
    title: "Next Breakouts"
    icon: "trending-up"
    kind: "breakable_resistance"
    emptyText: "No next breakouts found"
    columns: [
        DeskScanColumn { kind: "stock"; role: "stockSymbol"; nameOf: row => row.stockName; priority: 0 },
        DeskScanColumn { kind: "ltp"; width: 80; priority: 0; value: view.liveLtp },
        DeskScanColumn { kind: "number"; label: "Breakable"; role: "breakableResistanceLevel"; width: 100; priority: 0; format: v => ResearchFormat.fixed(v, 2) },
        DeskScanColumn { kind: "number"; label: "Closing Res."; role: "closingResistance"; width: 100; priority: 1; format: v => ResearchFormat.fixed(v, 2) },
        DeskScanColumn { kind: "number"; label: "Next Res."; role: "nextResistance"; width: 100; priority: 2; format: v => ResearchFormat.fixed(v, 2) },
        DeskScanColumn { kind: "number"; label: "Closing Sup."; role: "closingSupport"; width: 100; priority: 2; format: v => ResearchFormat.fixed(v, 2) },
        DeskScanColumn { kind: "number"; label: "Entry"; role: "entryPrice"; width: 90; priority: 3; format: v => v > 0 ? ResearchFormat.fixed(v, 2) : "-" },
        DeskScanColumn { kind: "text"; label: "Date"; role: "dateDisplay"; width: 100; priority: 4 }
    ]
    why: Component {
        DeskResearchLevels {
            required property var row
            record: row
            ltp: view.ltpOf(row.stockSymbol)
            levels: [
                { label: "Closing Resistance", level: row.closingResistance, side: "" },
                { label: "Next Resistance", level: row.nextResistance, side: "" },
                { label: "Closing Support", level: row.closingSupport, side: "" },
                { label: "Next Support", level: row.nextSupport, side: "" }
            ]
        }
    }
}
