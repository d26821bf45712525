import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A tier's coloured label: the text in the colour on a 15 % fill with a
// 40 % border.
Rectangle {
    id: badge

    property string text
    property color tone: AppColors.gain

    implicitWidth: label.implicitWidth + 2 * DesignMetrics.w(8)
    implicitHeight: label.implicitHeight + 2 * DesignMetrics.w(3)
    radius: 10
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.15)
    border.width: 1
    border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.4)

    AppText {
        id: label
        objectName: "tierBadgeText"
        anchors.centerIn: parent
        text: badge.text
        textFormat: Text.PlainText
        style: AppTextStyle.base.size(10).weight(600)
        color: badge.tone
    }
}
