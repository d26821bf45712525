import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A rule's short label as a pill in its kind's colour.
Rectangle {
    id: chip

    property string text
    property color tint: AppColors.brandGreen

    implicitWidth: label.implicitWidth + DesignMetrics.w(16)
    implicitHeight: label.implicitHeight + DesignMetrics.w(8)
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.12)
    border.width: 1
    border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.28)

    AppText {
        id: label
        objectName: "ruleChipText"
        anchors.centerIn: parent
        text: chip.text
        textFormat: Text.PlainText
        style: AppTextStyle.text11Bold.color(chip.tint)
    }
}
