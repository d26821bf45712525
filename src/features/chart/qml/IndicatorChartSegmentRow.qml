import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A rounded track of equal segments with a highlight that slides to the
// chosen one. A value that is not among the options highlights the first.
// A tap calls chosen(text), also on the segment already chosen.
Rectangle {
    id: row

    property var options: []
    property string selected
    signal chosen(string value)

    readonly property int selectedIndex: Math.max(0, Math.min(options.length - 1, options.indexOf(selected)))
    readonly property real segmentWidth: options.length > 0 ? (width - 8) / options.length : 0

    implicitHeight: DesignMetrics.w(38)
    radius: height / 2
    color: AppColors.container
    border.color: AppColors.border
    border.width: 1

    Rectangle {
        objectName: "segmentHighlight"
        x: 4 + row.selectedIndex * row.segmentWidth
        y: 4
        width: row.segmentWidth
        height: row.height - 8
        radius: height / 2
        color: AppColors.surface
        border.color: AppColors.border
        border.width: 1
        Behavior on x { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
    }

    Row {
        x: 4
        y: 4
        Repeater {
            model: row.options
            delegate: Item {
                id: segment
                required property string modelData
                required property int index
                objectName: "segment_" + modelData
                width: row.segmentWidth
                height: row.height - 8

                AppText {
                    anchors.centerIn: parent
                    text: segment.modelData
                    style: AppTextStyle.text12SemiBold
                    color: segment.index === row.selectedIndex ? AppColors.textPrimary : AppColors.textSecondary
                }
                TapHandler { onTapped: row.chosen(segment.modelData) }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
    }
}
