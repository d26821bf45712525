import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small rounded figure on a coloured fill, in white.
Rectangle {
    id: pill
    property alias text: label.text
    property color fill: AppColors.info

    implicitWidth: label.implicitWidth + 16
    implicitHeight: 26
    width: implicitWidth
    height: implicitHeight
    radius: 6
    color: fill

    AppText {
        id: label
        anchors.centerIn: parent
        style: AppTextStyle.text12SemiBold
        color: "white"
    }
}
