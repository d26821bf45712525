import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme

// The stock page's volume reading: today's volume as a multiple of the usual
// one over a track whose tick at one third marks "normal" and which is full
// at three times normal. The card decides the colour and may give the text and
// fill its own reading computed.
Column {
    id: bar

    property real ratio: 0
    property color color: AppColors.brandGreen

    property string ratioText: ratio.toFixed(1) + "x"
    property real fillFraction: Math.min(1.0, Math.max(0.02, ratio / 3))

    spacing: DesignMetrics.w(8)

    RowLayout {
        spacing: DesignMetrics.w(6)
        AppText {
            objectName: "edgeRatioText"
            Layout.alignment: Qt.AlignBottom
            text: bar.ratioText
            style: AppTextStyle.text20Bold
            color: bar.color
        }
        AppText {
            Layout.alignment: Qt.AlignBottom
            Layout.bottomMargin: DesignMetrics.w(2)
            text: "of usual volume"
            style: AppTextStyle.text10Medium.textTertiary
        }
    }
    Item {
        id: strip
        width: bar.width
        height: DesignMetrics.w(16)

        Rectangle {
            y: DesignMetrics.w(5)
            width: strip.width
            height: DesignMetrics.w(6)
            radius: height / 2
            color: AppColors.border
        }
        Rectangle {
            objectName: "edgeRatioFill"
            y: DesignMetrics.w(5)
            width: strip.width * bar.fillFraction
            height: DesignMetrics.w(6)
            radius: height / 2
            color: bar.color
        }
        Rectangle {
            objectName: "edgeRatioTick"
            x: strip.width / 3 - 0.5
            y: DesignMetrics.w(1)
            width: 1.5
            height: DesignMetrics.w(14)
            color: AppColors.textTertiary
        }
        AppText {
            objectName: "edgeRatioNormal"
            x: strip.width / 3 + 3
            text: "normal"
            style: AppTextStyle.text10Medium.textTertiary
        }
    }
}
