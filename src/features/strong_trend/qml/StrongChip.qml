import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The class chip: an arrow and "STRONG UPTREND" or "STRONG DOWNTREND".
Rectangle {
    id: chip
    property string cls: "strongUptrend"
    readonly property bool up: cls === "strongUptrend"
    readonly property color tone: up ? AppColors.gain : cls === "strongDowntrend" ? AppColors.loss : AppColors.textTertiary

    implicitWidth: chipRow.implicitWidth + DesignMetrics.w(16)
    implicitHeight: chipRow.implicitHeight + DesignMetrics.w(8)
    radius: height / 2
    color: AppColors.withOpacityFactor(tone, 0.14)
    Row {
        id: chipRow
        anchors.centerIn: parent
        spacing: DesignMetrics.w(4)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: chip.up ? "arrow-up" : "arrow-down"; size: DesignMetrics.sp(11); color: chip.tone }
        AppText { anchors.verticalCenter: parent.verticalCenter; text: chip.up ? "STRONG UPTREND" : "STRONG DOWNTREND"; style: AppTextStyle.text10Bold.color(chip.tone) }
    }
}
