import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// Placeholders: the whole body (pulse, switch, filters and five cards), or
// with `cardsOnly` the five cards.
ScannerShimmer {
    id: skeleton
    property bool cardsOnly: false
    Column {
        width: skeleton.width
        spacing: DesignMetrics.w(12)
        Repeater {
            model: skeleton.cardsOnly ? [] : [150, 34, 44]
            ScannerBone { required property int modelData; width: skeleton.width; height: DesignMetrics.w(modelData); radius: DesignMetrics.w(14) }
        }
        Repeater {
            model: 5
            ScannerBone { width: skeleton.width; height: DesignMetrics.w(108); radius: DesignMetrics.w(16) }
        }
    }
}
