import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A label, a rounded bar over the fraction of its track (never less than a
// thin strip) and the value at the right.
Item {
    id: barRow

    property string label
    property string value
    property real fraction: 0
    property color tone: AppColors.gain

    implicitHeight: Math.max(12, valueText.implicitHeight)

    AppText { width: DesignMetrics.w(44); anchors.verticalCenter: parent.verticalCenter; text: barRow.label; style: AppTextStyle.text11Medium.textSecondary }
    Rectangle {
        id: track
        x: DesignMetrics.w(48)
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - DesignMetrics.w(72)
        height: 12
        radius: 6
        color: AppColors.surface
        Rectangle {
            objectName: "pvaVolBarFill"
            height: parent.height
            radius: parent.radius
            width: parent.width * Math.max(0.02, Math.min(1, barRow.fraction))
            color: barRow.tone
        }
    }
    AppText {
        id: valueText
        objectName: "pvaVolBarValue"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: DesignMetrics.w(64)
        horizontalAlignment: Text.AlignRight
        text: barRow.value
        style: AppTextStyle.text11SemiBold.textPrimary
    }
}
