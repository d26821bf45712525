import QtQuick
import Tessaron.Core
import Tessaron.ScannerKit

// The placeholder of the first load (with the filter blocks) or of the list
// alone: four card-high blocks.
Column {
    id: skeleton
    property bool withFilters: false
    spacing: DesignMetrics.w(12)
    ScannerShimmer {
        width: skeleton.width
        height: column.implicitHeight
        Column {
            id: column
            width: skeleton.width
            spacing: DesignMetrics.w(12)
            ScannerBone { visible: skeleton.withFilters; width: parent.width; height: DesignMetrics.w(44); radius: DesignMetrics.w(12) }
            ScannerBone { visible: skeleton.withFilters; width: parent.width; height: DesignMetrics.w(38); radius: DesignMetrics.w(12) }
            Repeater {
                model: 4
                delegate: ScannerBone { width: column.width; height: DesignMetrics.w(268); radius: DesignMetrics.w(16) }
            }
        }
    }
}
