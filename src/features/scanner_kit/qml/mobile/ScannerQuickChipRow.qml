import QtQuick
import Tessaron.Core

// A horizontally scrolling row of chips 8 apart with no outer inset; give it
// a model and a ScannerQuickChip delegate, made as they scroll into view.
ListView {
    implicitWidth: parent ? parent.width : 343
    implicitHeight: DesignMetrics.w(38)
    orientation: ListView.Horizontal
    spacing: DesignMetrics.w(8)
    clip: true
}
