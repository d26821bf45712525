import QtQuick
import Tessaron.Core
import Tessaron.Theme

// An icon on a brand-tinted tile above the view's title.
Column {
    id: header
    property string icon
    property string title

    spacing: 18

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 64
        height: 64
        radius: 20
        color: Qt.rgba(0, 0.62, 0.447, 0.12)
        border.color: Qt.rgba(0, 0.62, 0.447, 0.25)
        border.width: 1

        AppIcon {
            anchors.centerIn: parent
            name: header.icon
            size: 30
            color: AppColors.brandGreen
        }
    }

    AppText {
        width: parent.width
        text: header.title
        style: AppTextStyle.text24Bold.spaceGrotesk
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}
