import QtQuick
import Tessaron.ScannerKit

// A crossover phone's sector pills over its notifier, "All sectors" (null)
// first; hidden until the document names sectors.
BIAnimatedPillRow {
    property var notifier: null

    readonly property bool ready: notifier !== null && notifier.hasDiscovery

    objectName: "sectorPills"
    visible: ready && notifier.sectors.length > 0
    options: ready ? [null].concat(notifier.sectors) : []
    // No sector comes as undefined: "All sectors" is the choice then.
    selected: ready && notifier.sector !== undefined && notifier.sector !== "" ? notifier.sector : null
    labelOf: v => v === null || v === undefined ? "All sectors" : String(v)
}
