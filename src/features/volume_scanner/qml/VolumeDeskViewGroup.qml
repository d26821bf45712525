import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// The desktop filter group choosing the view (the page's tab).
DeskScanFilterGroup {
    id: filters

    required property bool trend
    signal tabRequested(int index)

    DeskScanSubLabel { text: "View" }
    DeskSegmented {
        objectName: "deskView"
        dense: true
        values: [0, 1]
        selected: filters.trend ? 1 : 0
        labelOf: v => v === 1 ? "Trend" : "Spiking now"
        changeAction: v => filters.tabRequested(v)
    }
}
