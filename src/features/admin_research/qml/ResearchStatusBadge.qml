import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small pill: its text in its tone on a 15 % tint of it.
Rectangle {
    property alias text: label.text
    property color tone: AppColors.gain
    implicitWidth: label.implicitWidth + 14
    implicitHeight: label.implicitHeight + 6
    width: implicitWidth
    height: implicitHeight
    radius: 6
    color: Qt.alpha(tone, 0.15)
    AppText { id: label; anchors.centerIn: parent; style: AppTextStyle.text11SemiBold; color: parent.tone }
}
