import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small chip: an icon and a text in one colour, on a tint of it.
Rectangle {
    id: hint
    property string icon
    property string text
    property color tone: AppColors.textSecondary

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8
    radius: 6
    color: AppColors.withOpacityFactor(tone, 0.1)
    border.width: 1
    border.color: AppColors.withOpacityFactor(tone, 0.35)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: hint.icon; size: 12; color: hint.tone }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: hint.text
            style: AppTextStyle.text11Medium
            color: hint.tone
        }
    }
}
