import QtQuick
import Tessaron.MarketScanner
import Tessaron.ScannerKit

// "All sectors" and the discovery's sectors; a choice sets the query's sector.
BIAnimatedPillRow {
    id: pills

    property var notifier: null

    readonly property var sectorList: notifier ? notifier.sectors : []

    objectName: "sectorPills"
    options: [null].concat(sectorList.map(s => s.slug))
    selected: notifier ? notifier.sector : null
    labelOf: value => {
        if (value === null || value === undefined)
            return "All sectors"
        const sector = sectorList.find(s => s.slug === value)
        return sector ? sector.name : String(value)
    }
    onValueSelected: value => notifier.setSector(value)
}
