import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PremiumContent

// Investment picks in the trade lab: the fundamentals and the rationale.
DeskResearchView {
    id: view
    objectName: "deskInvestmentPicksView"
    title: "Investment Picks"
    icon: "gem"
    kind: "investment_stocks"
    emptyText: "No investment picks found"
    columns: [
        DeskScanColumn { kind: "stock"; role: "stockSymbol"; nameOf: row => row.stockName; priority: 0 },
        DeskScanColumn { kind: "ltp"; width: 80; priority: 0; value: view.liveLtp },
        DeskScanColumn { kind: "text"; label: "EPS"; role: "epsDisplay"; width: 80; priority: 0 },
        DeskScanColumn { kind: "text"; label: "P/E"; role: "peDisplay"; width: 70; priority: 0 },
        DeskScanColumn { kind: "text"; label: "Div Yield"; role: "divYieldDisplay"; width: 90; priority: 1 }
    ]
    why: Component {
        DeskScanWhy {
            required property var row
            DeskScanCallout { icon: "gem"; title: "Investment Rationale"; body: row.reason }
            DeskScanFacts {
                facts: [{ label: "EPS", value: row.epsDisplay }, { label: "P/E", value: row.peDisplay },
                    { label: "Div Yield", value: row.divYieldDisplay }]
            }
            DeskScanCallout { visible: row.remarks !== ""; icon: "alert-triangle"; title: "Remark"; body: row.remarks }
        }
    }
}
