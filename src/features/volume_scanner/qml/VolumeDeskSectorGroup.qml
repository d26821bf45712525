import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// One sector or all, on the desktop.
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

    visible: filters.scanner.sectors.length > 0

    DeskScanSubLabel { text: "Sector" }
    DeskChipWrap {
        objectName: "deskSectors"
        selected: [filters.scanner.sector ?? ""]
        options: [{ value: "", label: "All" }].concat(filters.scanner.sectors.map(s => ({ value: s, label: DeskFormat.deskSectorName(s, true) })))
        toggleAction: v => filters.apply(() => filters.scanner.setSector(v === "" ? null : v))
    }
}
