import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Swing

// One of the room card's two distances: "Clear" when nothing bounds the price.
Row {
    id: gap

    property string label
    property var value: null
    property color tint: AppColors.gain
    property int icon: 0

    spacing: DesignMetrics.w(9)
    Rectangle {
        width: DesignMetrics.w(28)
        height: width
        radius: DesignMetrics.w(9)
        color: AppColors.withOpacityFactor(gap.tint, 0.12)
        SwingIcon { anchors.centerIn: parent; code: gap.icon; size: DesignMetrics.sp(14); color: gap.tint }
    }
    Column {
        width: gap.width - DesignMetrics.w(28) - gap.spacing
        spacing: DesignMetrics.w(2)
        AppText {
            width: parent.width
            text: gap.label
            maximumLineCount: 1
            style: AppTextStyle.text10Regular.textTertiary
        }
        AppText {
            objectName: "gapValue"
            width: parent.width
            text: gap.value === null || gap.value === undefined ? "Clear" : SwingKit.pct(gap.value)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            maximumLineCount: 1
            style: AppTextStyle.text14SemiBold.color(gap.tint)
        }
    }
}
