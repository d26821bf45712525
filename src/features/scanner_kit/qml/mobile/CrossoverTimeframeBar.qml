import QtQuick
import Tessaron.Core

// A crossover phone's "TIMEFRAME" block: its label over a bar of 1D, 1W and
// 1M, whose signals it passes on.
Column {
    id: block

    property int selectedIndex: 0

    signal changed(int index)
    signal selectionClick()

    spacing: DesignMetrics.w(8)

    ScannerBlockLabel { text: "TIMEFRAME" }
    ScannerSegmentBar {
        objectName: "timeframeBar"
        width: parent.width
        segments: ["1D", "1W", "1M"]
        selectedIndex: block.selectedIndex
        onSelectionClick: block.selectionClick()
        onChanged: index => block.changed(index)
    }
}
