import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A card-shaped placeholder whose blocks shimmer every 1.2 s.
Rectangle {
    id: shimmer
    property bool featured: false
    readonly property real pad: DesignMetrics.w(12)
    implicitHeight: featured ? width * 9 / 16 + DesignMetrics.w(92) : DesignMetrics.w(108)
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border
    clip: true
    property real glow: 0
    SequentialAnimation on glow {
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 600; easing.type: Easing.InOutSine }
        NumberAnimation { from: 1; to: 0; duration: 600; easing.type: Easing.InOutSine }
    }
    readonly property color block: Qt.rgba(AppColors.textTertiary.r, AppColors.textTertiary.g, AppColors.textTertiary.b, 0.12 + 0.1 * glow)
    Rectangle {
        visible: shimmer.featured
        width: parent.width
        height: width * 9 / 16
        color: shimmer.block
    }
    Column {
        x: shimmer.pad
        y: shimmer.featured ? parent.width * 9 / 16 + shimmer.pad : shimmer.pad
        width: parent.width - 2 * shimmer.pad - (shimmer.featured ? 0 : DesignMetrics.w(94))
        spacing: DesignMetrics.w(10)
        Repeater {
            model: 3
            Rectangle {
                width: index === 2 ? parent.width * 0.6 : parent.width
                height: DesignMetrics.w(12)
                radius: height / 2
                color: shimmer.block
            }
        }
    }
    Rectangle {
        visible: !shimmer.featured
        anchors.right: parent.right
        anchors.rightMargin: shimmer.pad
        y: shimmer.pad
        width: DesignMetrics.w(84)
        height: width
        radius: DesignMetrics.w(12)
        color: shimmer.block
    }
}
