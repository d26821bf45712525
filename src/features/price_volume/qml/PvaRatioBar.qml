import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PriceVolume

// The volume ratio on a scale of 0 to 6 times the average, a dashed marker
// at the 1x point, and the ratio in a chip at the right.
Row {
    id: bar
    objectName: "pvaRatioBar"

    property real ratio: 0
    property bool confirmed: false
    property color tone: AppColors.gain

    spacing: DesignMetrics.w(8)

    Item {
        id: track
        objectName: "pvaRatioTrack"
        width: bar.width - chip.width - bar.spacing
        height: 22
        anchors.verticalCenter: parent.verticalCenter
        readonly property real markerX: width / 6

        Rectangle { anchors.fill: parent; radius: height / 2; color: AppColors.surface }
        Rectangle {
            objectName: "pvaRatioFill"
            readonly property real fillWidth: PvaKit.ratioFraction(bar.ratio) * track.width
            visible: fillWidth > 1
            width: fillWidth
            height: parent.height
            radius: height / 2
            color: AppColors.withOpacityFactor(bar.tone, 0.9)
        }
        Repeater {
            objectName: "pvaRatioMarker"
            model: Math.ceil(track.height / 5)
            Rectangle {
                required property int index
                x: track.markerX - 0.7
                y: index * 5
                width: 1.4
                height: Math.min(3, track.height - y)
                color: AppColors.textTertiary
            }
        }
        Text {
            id: avgLabel
            objectName: "pvaRatioAvg"
            x: track.markerX + 3
            anchors.verticalCenter: parent.verticalCenter
            visible: track.markerX + implicitWidth + 4 < track.width
            text: "avg"
            font.pixelSize: 8
            font.weight: Font.Medium
            color: AppColors.textTertiary
        }
    }
    Rectangle {
        id: chip
        objectName: "pvaRatioChip"
        anchors.verticalCenter: parent.verticalCenter
        width: chipRow.implicitWidth + DesignMetrics.w(14)
        height: chipRow.implicitHeight + DesignMetrics.w(6)
        radius: height / 2
        color: AppColors.withOpacityFactor(bar.tone, bar.confirmed ? 0.16 : 0.10)
        border.color: AppColors.withOpacityFactor(bar.tone, bar.confirmed ? 0.40 : 0.20)
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: DesignMetrics.w(3)
            AppText { objectName: "pvaRatioText"; text: PvaKit.trimNum(bar.ratio) + "\u00d7"; style: AppTextStyle.text12Bold.color(bar.tone) }
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: bar.confirmed
                name: "check"
                size: DesignMetrics.sp(12)
                color: bar.tone
            }
        }
    }
}
