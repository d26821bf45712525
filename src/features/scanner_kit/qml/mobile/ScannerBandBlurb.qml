import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One band's sentence in a full-width box tinted in the band's colour, with
// the band's icon: the channel and range scanners' explanation of a band.
Rectangle {
    id: blurb
    objectName: "scannerBandBlurb"

    property color tone: AppColors.brandGreen
    property string icon: "minus"
    property string text: ""

    implicitHeight: words.implicitHeight + DesignMetrics.w(24)
    radius: DesignMetrics.w(12)
    color: AppColors.withOpacityFactor(tone, 0.07)
    border.color: AppColors.withOpacityFactor(tone, 0.18)

    AppIcon {
        id: glyph
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        name: blurb.icon
        size: DesignMetrics.sp(15)
        color: blurb.tone
    }
    AppText {
        id: words
        objectName: "scannerBandBlurbText"
        x: glyph.x + glyph.width + DesignMetrics.w(10)
        y: DesignMetrics.w(12)
        width: parent.width - x - DesignMetrics.w(12)
        wrapMode: Text.WordWrap
        lineHeight: 1.3
        text: blurb.text
        style: AppTextStyle.text12Regular.textSecondary
    }
}
