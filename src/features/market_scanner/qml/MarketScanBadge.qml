import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme

// A small pill tinted with its colour, the label in bold in the colour.
Rectangle {
    property string label
    property color tint: AppColors.brandGreen

    implicitWidth: text.implicitWidth + 2 * DesignMetrics.w(8)
    implicitHeight: text.implicitHeight + 2 * DesignMetrics.w(3)
    radius: DesignMetrics.w(8)
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.14)
    border.width: 1
    border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.4)

    AppText {
        id: text
        objectName: "badgeLabel"
        anchors.centerIn: parent
        text: parent.label
        style: AppTextStyle.text11Bold.color(parent.tint)
    }
}
