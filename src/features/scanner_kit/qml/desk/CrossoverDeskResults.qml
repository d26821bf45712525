import QtQuick
import Tessaron.Desk
import Tessaron.ScannerKit

// A crossover scanner's results record over its notifier: the rows once a scan
// was applied and answered, loading while the document or the first scan
// loads, refreshing over shown rows, and "Ready to scan" with Scan
// (`scanAction`) before the first scan. The tool adds the rest.
DeskScanResults {
    id: record

    property var notifier: null
    property var scanAction: null

    readonly property var n: notifier
    readonly property bool ready: n !== null && n.hasDiscovery

    rows: n !== null && n.hasApplied && n.hasResponse ? n.rows : null
    loading: n !== null && ((n.isLoadingDiscovery && !n.hasDiscovery) || (n.isScanning && !n.hasResponse))
    refreshing: n !== null && n.isScanning && n.hasResponse
    idle: Component {
        DeskEmpty {
            objectName: "deskIdle"
            icon: "scan-search"
            title: "Ready to scan"
            actionLabel: record.ready ? "Scan" : ""
            action: record.ready ? (() => record.scanAction()) : null
        }
    }
}
