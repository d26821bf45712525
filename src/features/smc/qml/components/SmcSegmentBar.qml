import QtQuick
import Tessaron.ScannerKit

// Two options on a sliding thumb, chosen by label. A value that is neither
// option puts the thumb on the first. A tap reports the half's label, also
// when it is already selected.
ScannerSegmentBar {
    id: bar

    property var options: []
    property string value

    signal picked(string label)

    segments: options
    // Both halves semibold; only the colour tells the chosen one.
    idleWeight: 600
    selectedIndex: Math.max(0, Math.min(1, options.indexOf(value)))
    onChanged: index => bar.picked(bar.options[index])
}
