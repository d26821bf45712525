import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DowTheory

// The signal type's sentence in a box tinted in its colour.
Rectangle {
    id: blurb
    objectName: "trendlineBlurb"

    property string type: ""
    readonly property color tone: DowKit.isBullish(type) ? AppColors.gain : AppColors.loss
    readonly property alias text: words.text

    implicitHeight: words.implicitHeight + DesignMetrics.w(24)
    radius: DesignMetrics.w(12)
    color: AppColors.withOpacityFactor(tone, 0.07)
    border.color: AppColors.withOpacityFactor(tone, 0.18)

    AppIcon {
        id: icon
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        name: DowKit.isBreak(blurb.type) ? (DowKit.isBullish(blurb.type) ? "trending-up" : "trending-down") : "crosshair"
        size: DesignMetrics.sp(15)
        color: blurb.tone
    }
    AppText {
        id: words
        x: icon.x + icon.width + DesignMetrics.w(10)
        y: DesignMetrics.w(12)
        width: parent.width - x - DesignMetrics.w(12)
        wrapMode: Text.WordWrap
        text: DowKit.signalBlurb(blurb.type)
        style: AppTextStyle.text12Regular.textSecondary
    }
}
