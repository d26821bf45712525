import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One plain-language read: its lean's mark beside the sentence.
Row {
    id: read
    property string sentence
    property string tone: "neutral"
    readonly property color toneColor: tone === "bullish" ? AppColors.gain
                                     : tone === "bearish" ? AppColors.loss : AppColors.textSecondary

    spacing: DesignMetrics.w(10)
    Rectangle {
        width: DesignMetrics.w(22)
        height: width
        radius: DesignMetrics.w(7)
        color: Qt.alpha(read.toneColor, 0.14)
        AppIcon {
            anchors.centerIn: parent
            name: read.tone === "bullish" ? "trending-up" : read.tone === "bearish" ? "trending-down" : "minus"
            size: DesignMetrics.sp(13)
            color: read.toneColor
        }
    }
    AppText {
        objectName: "readText"
        width: read.width - DesignMetrics.w(32)
        wrapMode: Text.WordWrap
        text: read.sentence
        style: AppTextStyle.base.size(12).weight(500).height(1.3).textPrimary
    }
}
