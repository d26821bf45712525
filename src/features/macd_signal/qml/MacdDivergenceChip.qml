import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.MacdSignal

// "Bull div" or "Bear div" in the divergence's colour.
Rectangle {
    id: chip

    property string key

    readonly property color tone: MacdWords.divergenceTone(key) === "loss" ? AppColors.loss : AppColors.brandGreen
    readonly property string text: MacdWords.divergenceChip(key)

    implicitWidth: row.implicitWidth + DesignMetrics.w(16)
    implicitHeight: row.implicitHeight + DesignMetrics.w(8)
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: Qt.alpha(tone, 0.14)
    border.width: 1
    border.color: Qt.alpha(tone, 0.35)
    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(4)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: MacdWords.divergenceIcon(chip.key); size: DesignMetrics.sp(12); color: chip.tone }
        AppText { objectName: "chipText"; text: chip.text; style: AppTextStyle.text11SemiBold.color(chip.tone) }
    }
}
