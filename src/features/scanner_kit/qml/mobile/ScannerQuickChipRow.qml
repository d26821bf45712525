import QtQuick
import Tessaron.Core

// A horizontally scrolling row of chips 8 apart with no outer inset; give it
// a model and a ScannerQuickChip delegate, made as they scroll into view.
ListView {
    highlightMoveDuration: 0
    highlightResizeDuration: 0
    implicitWidth: parent ? parent.width : 343
    implicitHeight: DesignMetrics.w(38)
    orientation: ListView.Horizontal
    // As tall as the row: left unset, the content can keep no height and a
    // chip centred on it is cut at the row's top.
    contentHeight: height
    spacing: DesignMetrics.w(8)
    clip: true
}
