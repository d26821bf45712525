import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small rounded figure of a search result.
Rectangle {
    id: pill

    property string text
    property color textColor: AppColors.textPrimary
    property color fill: AppColors.container

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 6
    color: fill

    AppText {
        id: label
        anchors.centerIn: parent
        text: pill.text
        style: AppTextStyle.text11Medium.color(pill.textColor)
    }
}
