import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// The page's shape while the first reply loads: the mode rail, three pills,
// a line, the two filters and five cards.
ScannerShimmer {
    id: skeleton
    objectName: "pvaSkeleton"
    Column {
        width: skeleton.width
        spacing: DesignMetrics.w(12)
        ScannerBone { width: skeleton.width; height: DesignMetrics.w(40); radius: DesignMetrics.w(12) }
        Row {
            spacing: DesignMetrics.w(8)
            Repeater { model: [104, 96, 112]; ScannerBone { required property int modelData; width: DesignMetrics.w(modelData); height: DesignMetrics.w(34); radius: DesignMetrics.w(17) } }
        }
        ScannerBone { width: DesignMetrics.w(240); height: DesignMetrics.w(11); radius: 4 }
        Row {
            spacing: DesignMetrics.w(10)
            Repeater { model: 2; ScannerBone { width: (skeleton.width - DesignMetrics.w(10)) / 2; height: DesignMetrics.w(48); radius: DesignMetrics.w(12) } }
        }
        Repeater {
            model: 5
            ScannerBone { width: skeleton.width; height: DesignMetrics.w(112); radius: DesignMetrics.w(16) }
        }
    }
}
