import QtQuick
import Tessaron.Core
import Tessaron.ScannerKit

// Shimmering blocks in the page's shape: the overview, the tabs and the
// filters over five cards (`list` alone: the five cards).
ScannerShimmer {
    id: skeleton
    objectName: list ? "coilListSkeleton" : "coilSkeleton"

    property bool list: false

    implicitHeight: blocks.implicitHeight
    Column {
        id: blocks
        width: skeleton.width
        spacing: DesignMetrics.w(12)
        Repeater {
            model: skeleton.list ? [] : [[150, 16], [34, 10], [60, 12]]
            delegate: ScannerBone { required property var modelData; width: skeleton.width; height: DesignMetrics.w(modelData[0]); radius: DesignMetrics.w(modelData[1]) }
        }
        Repeater {
            model: 5
            delegate: ScannerBone { width: skeleton.width; height: DesignMetrics.w(124); radius: DesignMetrics.w(14) }
        }
    }
}
