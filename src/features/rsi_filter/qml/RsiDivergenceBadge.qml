import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.RsiFilter

// The divergence icon of a key on a round tint of its colour.
Rectangle {
    property var divergence: null
    readonly property string key: divergence === null || divergence === undefined ? "" : String(divergence)
    readonly property bool bullish: key === "bullish_divergence" || key === "bullish_confirmation"
    readonly property bool bearish: key === "bearish_divergence" || key === "bearish_confirmation"
    readonly property color tone: bullish ? AppColors.gain : bearish ? AppColors.loss : AppColors.textTertiary
    readonly property string icon: RsiKit.divergenceIcon(divergence)
    width: DesignMetrics.w(30)
    height: width
    radius: width / 2
    color: Qt.alpha(tone, 0.12)
    AppIcon { anchors.centerIn: parent; name: parent.icon; size: DesignMetrics.sp(14); color: parent.tone }
}
