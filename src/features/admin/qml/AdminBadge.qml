import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small pill: the label in its colour on that colour at 12 %.
Rectangle {
    id: badge
    property string text
    property color tint: AppColors.info

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.12)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    AppText {
        id: label
        objectName: "badgeLabel"
        anchors.centerIn: parent
        text: badge.text
        style: AppTextStyle.text11SemiBold
        color: badge.tint
    }
}
