import QtQuick
import Tessaron.Market
import Tessaron.Home

// While the market is open: the stocks with the most open buying ("Top
// Demand") and selling ("Top Supply") interest. Closed, or before the first
// summary, the section takes no space and asks for nothing.
Item {
    id: section
    objectName: "homeSupplyDemandSection"

    readonly property bool marketOpen: summaryWatch.value !== null && summaryWatch.value.isOpen

    implicitWidth: 360
    implicitHeight: cards.item ? cards.item.implicitHeight : 0
    visible: implicitHeight > 0

    MarketSummaryStreamWatch { id: summaryWatch }

    Loader {
        id: cards
        objectName: "supplyDemandCards"
        width: section.width
        active: section.marketOpen
        sourceComponent: Component { SupplyDemandCards {} }
    }
}
