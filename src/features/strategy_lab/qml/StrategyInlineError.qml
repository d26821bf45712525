import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// A reload that failed while older data stays shown: the sentence in the
// loss colour on a faint strip of it, no action.
Rectangle {
    id: strip
    objectName: "inlineError"

    property string message
    readonly property real pad: DesignMetrics.w(12)

    implicitHeight: Math.max(icon.height, text.implicitHeight) + 2 * DesignMetrics.w(10)
    radius: DesignMetrics.w(12)
    color: AppColors.withOpacityFactor(AppColors.loss, 0.10)

    AppIcon { id: icon; x: strip.pad; y: DesignMetrics.w(10); name: "alert-triangle"; size: DesignMetrics.sp(16); color: AppColors.loss }
    AppText {
        id: text
        objectName: "inlineErrorText"
        x: icon.x + icon.width + DesignMetrics.w(8)
        y: DesignMetrics.w(10)
        width: strip.width - x - strip.pad
        text: strip.message
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        style: AppTextStyle.text12Regular.color(AppColors.loss)
    }
}
