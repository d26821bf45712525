import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PremiumContent

// Tradable breakouts in the trade lab, filtered by stage.
DeskResearchView {
    id: view
    objectName: "deskBreakoutTradableView"
    title: "Breakout Tradable"
    icon: "rocket"
    kind: "breakout_stock"
    emptyText: "No tradable breakouts found"
    filterRole: "breakoutType"
    filterValue: ""
    filters: [
        DeskPaneSection {
            objectName: "deskBreakoutStage"
            title: "Stage"
            DeskOptionList {
                width: parent.width
                options: [{ value: "", label: "All" }].concat(["Fresh Breakout", "Retest Done", "Pullback in Progress",
                    "Extended After Breakout"].map(s => ({ value: s, label: s })))
                selected: view.filterValue
                changeAction: v => view.filterValue = v
            }
        }
    ]
    columns: [
        DeskScanColumn { kind: "stock"; role: "stockSymbol"; nameOf: row => row.stockName; priority: 0 },
        DeskScanColumn { kind: "ltp"; width: 80; priority: 0; value: view.liveLtp },
        DeskScanColumn { kind: "number"; label: "Breakout"; role: "breakoutLevel"; width: 90; priority: 0; format: v => v > 0 ? ResearchFormat.fixed(v, 2) : "-" },
        DeskScanColumn { kind: "number"; label: "Next Res."; role: "nextResistance"; width: 90; priority: 1; format: v => ResearchFormat.fixed(v, 2) },
        DeskScanColumn { kind: "number"; label: "Closing Sup."; role: "closingSupport"; width: 100; priority: 2; format: v => ResearchFormat.fixed(v, 2) },
        DeskScanColumn { kind: "tag"; label: "Stage"; role: "breakoutType"; width: 160; priority: 1 },
        DeskScanColumn { kind: "number"; label: "Strength"; role: "confirmationCount"; width: 80; priority: 3; format: v => v + "/5" },
        DeskScanColumn { kind: "text"; label: "Date"; role: "dateDisplay"; width: 100; priority: 4 }
    ]
    why: Component {
        DeskResearchLevels {
            required property var row
            record: row
            ltp: view.ltpOf(row.stockSymbol)
            extraFacts: [
                { label: "Stage", value: row.breakoutType || "-" },
                { label: "Breakout Strength", value: row.confirmationCount + "/5" }
            ]
            levels: [
                { label: "Breakout Level", level: row.breakoutLevel, side: "" },
                { label: "Next Resistance", level: row.nextResistance, side: "" },
                { label: "Closing Support", level: row.closingSupport, side: "" }
            ]
        }
    }
}
