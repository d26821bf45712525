import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A broker's member number in bold brand green on a light green square.
Rectangle {
    id: badge

    property int memberCode
    property real size: DesignMetrics.w(48)

    width: size
    height: size
    radius: size * 0.25
    color: Qt.rgba(0, 158 / 255, 114 / 255, 0.12)
    AppText {
        objectName: "memberCode"
        anchors.centerIn: parent
        text: String(badge.memberCode)
        style: AppTextStyle.base.size(badge.size * 0.34).weight(700).color("#009E72")
    }
}
