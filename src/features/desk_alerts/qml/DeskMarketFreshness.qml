import QtQuick
import Tessaron.Desk
import Tessaron.Market
import Tessaron.DeskAlerts

// The freshness chip of the alert pages' headers: "Live · 2:55 PM" while the
// market is open, the day while it is shut; nothing before a market summary.
Item {
    id: chip
    objectName: "deskAlertsFreshness"

    readonly property alias source: source

    implicitWidth: source.known ? pill.implicitWidth : 0
    implicitHeight: source.known ? pill.implicitHeight : 0
    visible: source.known

    MarketSummaryStreamWatch { id: summaryWatch }
    MarketIndicesWatch { id: indicesWatch }
    DeskAlertsFreshnessSource {
        id: source
        summary: summaryWatch.value
        indices: indicesWatch.value
    }
    DeskFreshness {
        id: pill
        live: source.live
        asOf: source.part
    }
}
