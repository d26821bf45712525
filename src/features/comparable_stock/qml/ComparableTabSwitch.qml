import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The two tabs in one rounded bar; the chosen one on brand green. A tap
// reports its index, also on the chosen one.
Rectangle {
    id: bar
    objectName: "comparableTabSwitch"

    property int selectedIndex: 0
    property var segments: [{ label: "Comparable Stock", icon: "scale" }, { label: "Top Movers", icon: "flame" }]

    signal changed(int index)

    implicitHeight: DesignMetrics.w(44)
    radius: DesignMetrics.w(12)
    color: AppColors.surface
    border.width: 1
    border.color: AppColors.border

    Row {
        anchors.fill: parent
        anchors.margins: DesignMetrics.w(4)
        Repeater {
            model: bar.segments
            delegate: Rectangle {
                id: segment
                required property var modelData
                required property int index
                readonly property bool selected: index === bar.selectedIndex
                objectName: "comparableTab" + index
                width: (bar.width - DesignMetrics.w(8)) / bar.segments.length
                height: parent.height
                radius: DesignMetrics.w(9)
                color: selected ? AppColors.brandGreen : "transparent"
                Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }
                Row {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, segment.width - DesignMetrics.w(12))
                    spacing: DesignMetrics.w(6)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: segment.modelData.icon
                        size: DesignMetrics.sp(15)
                        color: segment.selected ? "white" : AppColors.textSecondary
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, segment.width - DesignMetrics.w(40))
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        text: segment.modelData.label
                        style: (segment.selected ? AppTextStyle.text13SemiBold : AppTextStyle.text13Medium)
                               .color(segment.selected ? "white" : AppColors.textSecondary)
                    }
                }
                TapHandler { onTapped: bar.changed(segment.index) }
            }
        }
    }
}
