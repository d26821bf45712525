import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small pill in one colour: tinted fill, edge and text, an optional icon.
Rectangle {
    id: pill

    property string text
    property string icon: ""
    property color tint: AppColors.brandGreen
    property real fill: 0.12
    property real edge: 0.35

    implicitWidth: content.implicitWidth + DesignMetrics.w(14)
    implicitHeight: content.implicitHeight + DesignMetrics.w(6)
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, fill)
    border.width: 1
    border.color: Qt.rgba(tint.r, tint.g, tint.b, edge)

    Row {
        id: content
        anchors.centerIn: parent
        spacing: DesignMetrics.w(4)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: pill.icon.length > 0
            name: pill.icon.length > 0 ? pill.icon : "info"
            size: 12
            color: pill.tint
        }
        AppText {
            objectName: "pillText"
            text: pill.text
            style: AppTextStyle.text11SemiBold.color(pill.tint)
        }
    }
}
