import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Swing

// A label and its word over five segments filled to `fraction` (0 to 1),
// growing over 750 ms.
Column {
    id: meter

    property string label
    property string valueText
    property real fraction: 0
    property color tint: AppColors.brandGreen

    spacing: DesignMetrics.w(7)

    Item {
        width: meter.width
        height: word.implicitHeight
        AppText {
            id: caption
            anchors.left: parent.left
            width: Math.min(implicitWidth, parent.width / 2)
            text: meter.label
            elide: Text.ElideRight
            maximumLineCount: 1
            style: AppTextStyle.text11Regular.textSecondary
        }
        AppText {
            id: word
            objectName: "meterWord"
            anchors.right: parent.right
            width: Math.min(implicitWidth, parent.width - caption.width - DesignMetrics.w(6))
            horizontalAlignment: Text.AlignRight
            text: meter.valueText
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 7
            style: AppTextStyle.text11SemiBold.color(meter.tint)
        }
    }
    SwingSegmentsPlot {
        objectName: "meterSegments"
        width: meter.width
        height: DesignMetrics.w(7)
        color: meter.tint
        trackColor: AppColors.border
        value: 0
        Component.onCompleted: value = Qt.binding(() => Math.max(0, Math.min(1, meter.fraction)))
        Behavior on value {
            NumberAnimation { duration: 750; easing.type: Easing.Bezier; easing.bezierCurve: [0.215, 0.61, 0.355, 1, 1, 1] }
        }
    }
}
