import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PremiumContent

// Support setups in the trade lab: each stock's support ladder, its type
// and trend, measured against the live price in the inspector.
DeskResearchView {
    id: view
    objectName: "deskSupportSetupsView"
    title: "Support Setups"
    icon: "magnet"
    kind: "stocks_near_support"
    emptyText: "No support setups found"
    columns: [
        DeskScanColumn { kind: "stock"; role: "stockSymbol"; nameOf: row => row.stockName; priority: 0 },
        DeskScanColumn { kind: "ltp"; width: 80; priority: 0; value: view.liveLtp },
        DeskScanColumn { kind: "number"; label: "Imm. Support"; role: "immediateSupport"; width: 100; priority: 0; format: v => ResearchFormat.fixed(v, 2) },
        DeskScanColumn { kind: "number"; label: "Major Support"; role: "majorSupport"; width: 100; priority: 2; format: v => ResearchFormat.fixed(v, 2) },
        DeskScanColumn { kind: "number"; label: "Imm. Resistance"; role: "immediateResistance"; width: 110; priority: 1; format: v => ResearchFormat.fixed(v, 2) },
        DeskScanColumn { kind: "text"; label: "Support Type"; role: "supportType"; width: 170; priority: 3 },
        DeskScanColumn { kind: "word"; label: "Trend"; role: "trendDirection"; width: 90; priority: 2
                         colorOf: row => row.trendDirection === "Uptrend" ? DeskPalette.gain : row.trendDirection === "Downtrend" ? DeskPalette.loss : null },
        DeskScanColumn { kind: "text"; label: "Date"; role: "dateDisplay"; width: 100; priority: 4 }
    ]
    why: Component {
        DeskResearchLevels {
            required property var row
            levels: [
                { label: "Immediate Support", level: row.immediateSupport, side: "support" },
                { label: "Major Support", level: row.majorSupport, side: "support" },
                { label: "Next Support", level: row.nextSupport, side: "support" },
                { label: "Immediate Resistance", level: row.immediateResistance, side: "resistance" },
                { label: "Major Resistance", level: row.majorResistance, side: "resistance" },
                { label: "Next Resistance", level: row.nextResistance, side: "resistance" }
            ].filter(l => l.level > 0 || l.label.indexOf("Next") < 0)
            record: row
            ltp: view.ltpOf(row.stockSymbol)
        }
    }
}
