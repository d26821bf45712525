import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The approval wait: a pulsing dot, what the gate waits for, the countdown,
// and the time bar under them.
Rectangle {
    id: card
    property string title
    property string countdownLabel
    property real fraction: 0

    implicitHeight: column.implicitHeight + 28
    radius: 14
    color: "transparent"
    border.color: AppColors.border
    border.width: 1

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
        spacing: 12

        Row {
            width: parent.width
            spacing: 10
            PulseDot { anchors.verticalCenter: parent.verticalCenter }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 9 - 20 - countdown.implicitWidth
                text: card.title
                style: AppTextStyle.text13Medium.poppins.textSecondary
                wrapMode: Text.WordWrap
            }
            AppText {
                id: countdown
                anchors.verticalCenter: parent.verticalCenter
                text: card.countdownLabel
                style: AppTextStyle.text13Medium.semiBold.tabular.poppins
                color: AppColors.brandGreen
            }
        }

        GateTimeBar {
            width: parent.width
            fraction: card.fraction
        }
    }
}
