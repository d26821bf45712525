import QtQuick
import Tessaron.Core
import Tessaron.Theme

// "Shape quality" and its grade over a thin bar filled to the fraction.
Column {
    id: meter

    property real fraction: 0
    property string label
    property color tone: AppColors.brandGreen

    objectName: "strengthMeter"
    spacing: DesignMetrics.w(5)

    Item {
        width: meter.width
        height: gradeText.implicitHeight
        AppText {
            text: "Shape quality"
            style: AppTextStyle.base.size(11).textSecondary
        }
        AppText {
            id: gradeText
            objectName: "strengthGrade"
            anchors.right: parent.right
            text: meter.label
            style: AppTextStyle.base.size(11).weight(600).color(meter.tone)
        }
    }
    Rectangle {
        width: meter.width
        height: DesignMetrics.w(4)
        radius: height / 2
        color: Qt.alpha(meter.tone, 0.16)
        Rectangle {
            objectName: "strengthFill"
            width: parent.width * Math.max(0, Math.min(1, meter.fraction))
            height: parent.height
            radius: height / 2
            color: meter.tone
        }
    }
}
