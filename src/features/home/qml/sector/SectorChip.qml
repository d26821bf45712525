import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One index of the sector strip: its label and its percent change; the
// selected one in brand green.
Rectangle {
    id: chip

    property string label
    property string percent
    property bool rising: true
    property bool selected: false

    signal tapped()

    implicitWidth: content.implicitWidth + 2 * DesignMetrics.w(12)
    implicitHeight: DesignMetrics.w(32)
    radius: height / 2
    color: selected ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.12) : AppColors.surface
    border.width: selected ? 1.5 : 1
    border.color: selected ? AppColors.brandGreen : AppColors.divider
    Behavior on color { ColorAnimation { duration: 200 } }
    Behavior on border.color { ColorAnimation { duration: 200 } }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: DesignMetrics.w(6)
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.label
            style: chip.selected ? AppTextStyle.text12Bold : AppTextStyle.text12Medium
            color: chip.selected ? AppColors.brandGreen : AppColors.textPrimary
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.percent
            style: AppTextStyle.text11SemiBold
            color: chip.rising ? AppColors.gain : AppColors.loss
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.tapped()
    }
}
