import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PremiumContent

// One level against the reference price: the label, the level and its
// distance (gain colour from zero up). A support or resistance row marks
// the level once the price has reached it; a plain row never does.
Rectangle {
    id: row

    property string label
    property color tone: AppColors.gain
    property real level: 0
    property real reference: 0
    // "support", "resistance" or "" (no reached mark)
    property string side: ""

    readonly property var measure: ResearchFormat.measure(level, reference, side === "support")
    readonly property bool reached: side !== "" && measure.reached

    width: parent ? parent.width : 0
    implicitHeight: DesignMetrics.w(36)
    radius: DesignMetrics.w(8)
    color: Qt.alpha(tone, reached ? 0.12 : 0.05)
    border.width: reached ? 1 : 0
    border.color: Qt.alpha(tone, 0.35)

    Row {
        x: DesignMetrics.w(10)
        anchors.verticalCenter: parent.verticalCenter
        width: (row.width - DesignMetrics.w(90)) * 3 / 5
        spacing: DesignMetrics.w(4)
        AppText {
            text: row.label
            style: AppTextStyle.base.size(11).textSecondary
        }
        AppIcon {
            objectName: "levelReached"
            visible: row.reached
            name: "check-circle"
            size: DesignMetrics.sp(12)
            color: row.tone
        }
    }
    AppText {
        objectName: "levelValue"
        anchors.right: distance.left
        anchors.rightMargin: DesignMetrics.w(8)
        anchors.verticalCenter: parent.verticalCenter
        text: ResearchFormat.rupees(row.level)
        style: AppTextStyle.base.size(12).weight(600).color(row.tone)
    }
    AppText {
        id: distance
        objectName: "levelDistance"
        anchors.right: parent.right
        anchors.rightMargin: DesignMetrics.w(10)
        anchors.verticalCenter: parent.verticalCenter
        width: DesignMetrics.w(70)
        horizontalAlignment: Text.AlignRight
        text: row.measure.text
        style: AppTextStyle.base.size(11).weight(500)
                   .color(row.measure.distance >= 0 ? AppColors.gain : AppColors.loss)
    }
}
