import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PremiumContent

// SIP picks in the trade lab: the monthly amount, the target and why.
DeskResearchView {
    id: view
    objectName: "deskSipPicksView"
    title: "SIP In Stocks"
    icon: "piggy-bank"
    kind: "sip_stocks"
    emptyText: "No SIP recommendations found"
    columns: [
        DeskScanColumn { kind: "stock"; role: "stockSymbol"; nameOf: row => row.stockName; priority: 0 },
        DeskScanColumn { kind: "ltp"; width: 80; priority: 0; value: view.liveLtp },
        DeskScanColumn { kind: "text"; label: "Suggested SIP"; role: "suggestedSipAmountDisplay"; width: 140; priority: 0 },
        DeskScanColumn { kind: "text"; label: "Target Price"; role: "targetPriceDisplay"; width: 120; priority: 1 },
        DeskScanColumn { kind: "text"; label: "Duration"; role: "targetDuration"; width: 100; priority: 2 }
    ]
    why: Component {
        DeskScanWhy {
            required property var row
            DeskScanCallout { icon: "piggy-bank"; title: row.suggestedSipAmountDisplay; body: row.remarks }
            DeskScanFacts {
                facts: [{ label: "Target Price", value: row.targetPriceDisplay }, { label: "Duration", value: row.targetDuration }]
                    .concat(row.reasons.map((r, i) => ({ label: "Reason " + (i + 1), value: r })))
            }
        }
    }
}
