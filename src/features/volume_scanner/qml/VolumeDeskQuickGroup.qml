import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// The quick scans of the desktop filter column.
DeskScanFilterGroup {
    id: filters

    required property var scanner // VolumeScannerNotifier
    required property bool trend

    // Each change, then the trend when it shows.
    function apply(change) {
        change()
        if (trend)
            scanner.ensureTrend()
    }

    DeskScanSubLabel { text: "Quick scans" }
    DeskChipWrap {
        objectName: "deskQuickScans"
        selected: [filters.scanner.quickScan]
        options: [
            { value: "active", label: "All spikes", icon: "bar-chart-3", color: DeskPalette.fromApp(AppColors.brandGreen), caption: "2\u00d7+, any direction" },
            { value: "big", label: "Big spikes", icon: "flame", color: DeskPalette.amber, caption: "3\u00d7+, any direction" },
            { value: "bullish", label: "Buying", icon: "trending-up", color: DeskPalette.gain, caption: "2\u00d7+, price up" },
            { value: "bearish", label: "Selling", icon: "trending-down", color: DeskPalette.loss, caption: "2\u00d7+, price down" }
        ]
        toggleAction: v => filters.apply(() => filters.scanner.applyQuickScan(v))
    }
}
