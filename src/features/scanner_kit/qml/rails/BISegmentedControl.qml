import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A compact text-only segmented control (timeframe, tier, band): equal
// segments on a surface track, the selected one on a thumb (brand green
// unless `thumbColor`). Choosing another value reports changed(value).
Rectangle {
    id: control

    property var segments: []
    property var selected
    property var labelOf: v => String(v)
    property bool compact: false
    property color thumbColor: AppColors.brandGreen

    signal changed(var value)
    signal selectionClick()

    readonly property int selectedIndex: segments.indexOf(selected)
    readonly property real inset: DesignMetrics.w(3)
    readonly property real share: segments.length > 0 ? (width - 2 * inset) / segments.length : 0

    implicitWidth: parent ? parent.width : 240
    implicitHeight: DesignMetrics.w(compact ? 30 : 34)
    radius: DesignMetrics.w(9)
    color: AppColors.surface

    Rectangle {
        objectName: "segmentedThumb"
        visible: control.selectedIndex >= 0
        x: control.inset + Math.max(0, control.selectedIndex) * control.share
        y: control.inset
        width: control.share
        height: control.height - 2 * control.inset
        radius: DesignMetrics.w(7)
        color: control.thumbColor
        Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }
    Row {
        x: control.inset
        y: control.inset
        Repeater {
            model: control.segments
            delegate: Item {
                id: segment
                required property var modelData
                required property int index
                readonly property bool isSelected: index === control.selectedIndex
                readonly property real pad: DesignMetrics.w(control.compact ? 8 : 12)
                objectName: "segmented" + index
                width: control.share
                height: control.height - 2 * control.inset
                AppText {
                    id: label
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, segment.width - 2 * segment.pad)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: control.labelOf(segment.modelData)
                    style: AppTextStyle.base.size(DesignMetrics.sp(control.compact ? 12 : 13)).height(1.0)
                           .weight(segment.isSelected ? 600 : 500)
                    color: segment.isSelected ? "white" : AppColors.textSecondary
                }
                TapHandler {
                    onTapped: {
                        if (segment.isSelected)
                            return
                        control.selectionClick()
                        control.changed(segment.modelData)
                    }
                }
            }
        }
    }
}
