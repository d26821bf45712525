import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The day's move without a sign: an arrow and the colour say which way.
Rectangle {
    id: pill

    property real change: 0

    readonly property color tone: change > 0 ? AppColors.gain : change < 0 ? AppColors.loss : AppColors.textTertiary
    readonly property string text: Math.abs(change).toFixed(2) + "%"

    implicitWidth: row.implicitWidth + DesignMetrics.w(12)
    implicitHeight: row.implicitHeight + DesignMetrics.w(6)
    radius: height / 2
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.13)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(3)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: pill.change > 0 ? "arrow-up" : pill.change < 0 ? "arrow-down" : "minus"
            size: DesignMetrics.sp(11)
            color: pill.tone
        }
        AppText {
            objectName: "changeText"
            anchors.verticalCenter: parent.verticalCenter
            text: pill.text
            style: AppTextStyle.text11SemiBold.color(pill.tone)
        }
    }
}
