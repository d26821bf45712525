import QtQuick
import Tessaron.Core

// A crossover phone's "QUICK SCANS" block: its label over a row of the
// tool's quick chips (`model`, `delegate`).
Column {
    id: block

    property var model: []
    property Component delegate: null

    spacing: DesignMetrics.w(8)

    ScannerBlockLabel { text: "QUICK SCANS" }
    ScannerQuickChipRow {
        objectName: "presetChips"
        width: parent.width
        height: DesignMetrics.w(44)
        model: block.model
        delegate: block.delegate
    }
}
