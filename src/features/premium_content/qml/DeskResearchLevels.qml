import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PremiumContent

// The inspector's body for a level item: the research date, the prices it
// is measured from, each level's distance from the live price, and the
// analyst's remark.
DeskScanWhy {
    id: why

    property var record
    property real ltp: 0
    // {label, level, side}
    property var levels: []
    property var extraFacts: []

    DeskScanCallout {
        icon: "flask-conical"
        title: why.record ? why.record.stockSymbol + " · " + why.record.dateDisplay : ""
        body: why.record && why.record.remarks ? why.record.remarks : ""
    }
    DeskScanFacts {
        facts: [
            { label: "LTP", value: why.ltp > 0 ? ResearchFormat.rupees(why.ltp) : "-" },
            { label: "Alert Time LTP", value: why.record && why.record.entryPrice > 0 ? ResearchFormat.rupees(why.record.entryPrice) : "-" }
        ].concat(why.extraFacts).concat(why.levels.map(l => ({
            label: l.label,
            value: ResearchFormat.rupees(l.level) + "  " + ResearchFormat.measure(l.level, why.ltp, l.side === "support").text
        })))
    }
}
