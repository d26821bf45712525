import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ParallelChannel

// A band's pill: a dot and the band's short name in its colour.
Rectangle {
    id: chip
    objectName: "channelBandChip"

    property string band: ""
    property color tone: AppColors.textTertiary

    implicitWidth: chipRow.implicitWidth + DesignMetrics.w(12)
    implicitHeight: chipRow.implicitHeight + DesignMetrics.w(6)
    radius: height / 2
    color: AppColors.withOpacityFactor(tone, 0.13)
    border.color: AppColors.withOpacityFactor(tone, 0.3)
    Row {
        id: chipRow
        anchors.centerIn: parent
        spacing: DesignMetrics.w(4)
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 6; height: 6; radius: 3; color: chip.tone }
        AppText { anchors.verticalCenter: parent.verticalCenter; text: ChannelKit.bandName(chip.band); style: AppTextStyle.text10Bold.color(chip.tone) }
    }
}
