import QtQuick
import Tessaron.Desk
import Tessaron.BollingerScanner

// No stock matched: the title for none, and a way to widen the scan when a
// filter narrows it.
DeskEmpty {
    id: empty

    property BollingerScannerNotifier scanner: null
    property var applyAction: null

    readonly property string widen: {
        if (!scanner)
            return ""
        if (scanner.isLive && scanner.crossingKey !== null)
            return "crossing"
        if (scanner.sector !== null)
            return "sector"
        if (!scanner.isLive && scanner.minHoldDays !== null && scanner.minHoldDays >= 2)
            return "hold"
        return ""
    }

    objectName: "bollingerEmpty"
    icon: "search-x"
    title: scanner ? scanner.resultTitle(0) : ""
    actionLabel: ({ crossing: "All stocks", sector: "All sectors", hold: "Any hold" })[widen] ?? ""
    action: widen.length === 0 ? null : (() => {
        if (widen === "crossing")
            scanner.setCrossing(null)
        else if (widen === "sector")
            scanner.setSector(null)
        else
            scanner.setMinHoldDays(null)
        if (typeof applyAction === "function")
            applyAction()
    })
}
