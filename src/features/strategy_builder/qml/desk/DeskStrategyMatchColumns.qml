import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit

// The match table's columns: the stock, its live price and change from the
// stock list, the rules' readings and the sector. fitted(width) keeps those
// that fit, dropping Sector first, then Change, then LTP; the stock and the
// readings always stay.
QtObject {
    id: set

    // The live stock list; the app's own unless a page hands another.
    property var stocks: stockWatch.value ? stockWatch.value.stocks : null
    readonly property real minFlexWidth: 170
    readonly property var candidates: [stockColumn, ltpColumn, changeColumn, firstGap, readingsColumn, sectorGap,
        sectorColumn]

    function fitted(width) {
        return ScanKit.fitColumns(width, candidates, minFlexWidth)
    }
    function readingsOf(row) {
        return row && row.reasons && row.reasons.length > 0 ? row.reasons.join("  ·  ") : "-"
    }

    readonly property StockWatch stockWatch: StockWatch {}
    readonly property DeskScanPrices prices: DeskScanPrices { stocks: set.stocks }

    readonly property DeskScanColumn stockColumn: DeskScanColumn {
        kind: "stock"; priority: 0
        nameOf: row => row.companyName === row.symbol ? "" : row.companyName
    }
    readonly property DeskScanColumn ltpColumn: DeskScanColumn {
        kind: "ltp"; width: 92; priority: 1
        value: {
            set.prices.ltps // a new function on each tick redraws the cells
            return row => set.prices.ltpOf(row.symbol, null)
        }
    }
    readonly property DeskScanColumn changeColumn: DeskScanColumn {
        kind: "change"; width: 92; priority: 1
        value: {
            const changes = set.prices.changes
            return row => changes[row.symbol.toUpperCase()] ?? null
        }
    }
    readonly property DeskScanColumn firstGap: DeskScanColumn { kind: "gap"; priority: 0 }
    readonly property DeskScanColumn readingsColumn: DeskScanColumn {
        kind: "text"; label: "Readings"; priority: 0; sortKey: undefined
        value: row => set.readingsOf(row)
    }
    readonly property DeskScanColumn sectorGap: DeskScanColumn { kind: "gap"; priority: 3 }
    readonly property DeskScanColumn sectorColumn: DeskScanColumn {
        kind: "text"; label: "Sector"; width: 130; priority: 3
        value: row => DeskFormat.deskSectorName(row.sector, true)
    }
}
