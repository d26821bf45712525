import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.EmaBoard

// "BUY", "SELL" or "HOLD" in the class's colour on a 14 % tint, 40 % border.
Rectangle {
    id: badge
    objectName: "emaBadge"

    property string signal_: "hold"
    readonly property color tone: EmaBoardWords.signalColor(signal_, AppColors.brandGreen, AppColors.loss)

    implicitWidth: word.implicitWidth + 2 * DesignMetrics.w(7)
    implicitHeight: word.implicitHeight + 2 * DesignMetrics.w(2)
    radius: height / 2
    color: AppColors.withOpacityFactor(tone, 0.14)
    border.width: 1
    border.color: AppColors.withOpacityFactor(tone, 0.4)
    AppText {
        id: word
        anchors.centerIn: parent
        text: EmaBoardWords.signalWord(badge.signal_)
        style: AppTextStyle.text10Bold.color(badge.tone)
    }
}
