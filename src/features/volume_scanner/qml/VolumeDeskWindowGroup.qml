import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// The spike view's window: the live list or a settled scan.
DeskScanFilterGroup {
    id: filters

    required property var scanner // VolumeScannerNotifier
    required property bool marketOpen
    readonly property int modeIndex: scanner.isLive ? 0 : scanner.timeframe === "1W" ? 2 : scanner.timeframe === "1M" ? 3 : 1

    DeskScanSubLabel { text: "Window" }
    DeskOptionList {
        objectName: "deskWindow"
        dense: true
        selected: filters.modeIndex
        options: [
            { value: 0, label: "Live", icon: "radio", color: filters.marketOpen ? DeskPalette.gain : undefined },
            { value: 1, label: "Daily", icon: "calendar-days" },
            { value: 2, label: "Weekly", icon: "calendar-days" },
            { value: 3, label: "Monthly", icon: "calendar-days" }
        ]
        changeAction: v => filters.scanner.setViewMode(["live", "1D", "1W", "1M"][v] ?? "1D")
    }
}
