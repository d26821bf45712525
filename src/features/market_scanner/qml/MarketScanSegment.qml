import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme

// A sliding segmented control over values; a selected value that is not
// among them shows the first as selected.
Rectangle {
    id: segment

    property var values: []
    property var selected
    property var labelOf: v => String(v)
    property var changeAction: null

    readonly property int shownIndex: Math.max(0, values.indexOf(selected))
    readonly property real share: values.length > 0 ? (width - 6) / values.length : 0

    visible: values.length > 0
    implicitWidth: parent ? parent.width : 300
    implicitHeight: visible ? DesignMetrics.w(36) : 0
    radius: DesignMetrics.w(10)
    color: AppColors.surface

    Rectangle {
        x: 3 + segment.shownIndex * segment.share
        y: 3
        width: segment.share
        height: segment.height - 6
        radius: DesignMetrics.w(8)
        color: AppColors.brandGreen
        Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }
    Row {
        x: 3
        y: 3
        Repeater {
            model: segment.values
            delegate: Item {
                required property var modelData
                required property int index
                objectName: "segment" + index
                width: segment.share
                height: segment.height - 6
                AppText {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, (parent ? parent.width : 0) - 4)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    text: segment.labelOf(modelData)
                    style: AppTextStyle.base.size(12).weight(index === segment.shownIndex ? 600 : 500)
                               .color(index === segment.shownIndex ? "white" : AppColors.textPrimary)
                    maximumLineCount: 1
                }
                TapHandler {
                    onTapped: if (typeof segment.changeAction === "function") segment.changeAction(modelData)
                }
            }
        }
    }
}
