import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit

// A crossover scanner's desktop frame over its notifier: the freshness pill of
// the answer's day (`asOf`), Refresh (the document again, then a scan once one
// was applied) and the live prices the table and the inspector show
// (`livePrices`). The tool adds its filters and results.
DeskScannerFrame {
    id: frame

    property var notifier: null
    property var asOf: new Date(NaN)

    readonly property var n: notifier
    readonly property bool ready: n !== null && n.hasDiscovery
    readonly property DeskScanPrices livePrices: prices

    freshness: n !== null && n.hasResponse ? freshnessPill : null
    refreshAction: () => Tasks.promise(frame.n.loadDiscovery()).then(() => frame.n && frame.n.hasApplied ? Tasks.promise(frame.n.scan()) : undefined)

    DeskScanFreshness {
        id: freshnessPill
        live: false
        asOf: frame.asOf
    }

    StockWatch { id: stockWatch }
    DeskScanPrices { id: prices; stocks: stockWatch.value ? stockWatch.value.stocks : null }
}
