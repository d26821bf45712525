import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// A note of the explainer: an icon in its colour and the text, on a tint of it.
Rectangle {
    id: box

    property string icon
    property color tone: AppColors.info
    property string text
    readonly property real pad: DesignMetrics.w(12)

    implicitHeight: Math.max(glyph.height, label.implicitHeight) + 2 * pad
    radius: DesignMetrics.w(12)
    color: AppColors.withOpacityFactor(tone, 0.10)

    AppIcon { id: glyph; x: box.pad; y: box.pad; name: box.icon; size: DesignMetrics.sp(16); color: box.tone }
    AppText {
        id: label
        objectName: "infoText"
        x: glyph.x + glyph.width + DesignMetrics.w(10)
        y: box.pad
        width: box.width - x - box.pad
        text: box.text
        wrapMode: Text.WordWrap
        style: AppTextStyle.text12Regular.textSecondary
    }
}
