import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A few short options in equal shares of a track, the selected one on a
// sliding thumb. An index outside the list marks the nearest end. A tap
// reports its index through changed(), also on the selected segment.
Rectangle {
    id: bar

    property var segments: []
    property int selectedIndex: 0
    // The weight of the labels off the thumb (the thumb's is semibold).
    property int idleWeight: 500

    signal changed(int index)
    signal selectionClick()

    readonly property int shownIndex: Math.max(0, Math.min(segments.length - 1, selectedIndex))
    readonly property real share: segments.length > 0 ? (width - 8) / segments.length : 0

    implicitWidth: parent ? parent.width : 300
    implicitHeight: DesignMetrics.w(42)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border
    radius: DesignMetrics.w(12)

    // The thumb's soft shadow: black at 5 %, one pixel down.
    BoxShadow {
        objectName: "segmentThumbShadow"
        anchors.fill: thumb
        radius: thumb.radius
        color: "#0d000000"
        blur: 6
        offsetY: 1
    }
    Rectangle {
        id: thumb
        objectName: "segmentThumb"
        x: 4 + bar.shownIndex * bar.share
        y: 4
        width: bar.share
        height: bar.height - 8
        radius: DesignMetrics.w(10)
        color: AppColors.surface
        Behavior on x { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
        Behavior on width { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
    }
    Row {
        x: 4
        y: 4
        Repeater {
            model: bar.segments
            delegate: Item {
                id: segment
                required property string modelData
                required property int index
                objectName: "segment" + index
                readonly property bool selected: index === bar.shownIndex
                width: bar.share
                height: bar.height - 8

                AppText {
                    objectName: "segmentLabel"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 8)
                    elide: Text.ElideRight
                    text: segment.modelData
                    style: AppTextStyle.base.size(DesignMetrics.sp(13)).height(1.0).weight(segment.selected ? 600 : bar.idleWeight)
                           .color(segment.selected ? AppColors.textPrimary : AppColors.textSecondary)
                }
                TapHandler {
                    onTapped: {
                        bar.selectionClick()
                        bar.changed(segment.index)
                    }
                }
            }
        }
    }
}
