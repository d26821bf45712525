import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The symbol in the brand green on a light tint of it.
Rectangle {
    objectName: "newsSymbolChip"
    property string symbol
    implicitWidth: label.implicitWidth + DesignMetrics.w(10)
    implicitHeight: label.implicitHeight + DesignMetrics.w(4)
    radius: DesignMetrics.w(4)
    color: Qt.rgba(0, 0x9E / 255, 0x72 / 255, 0.12)
    AppText {
        id: label
        anchors.centerIn: parent
        text: parent.symbol
        textFormat: Text.PlainText
        color: AppColors.brandGreen
        style: AppTextStyle.text10Bold
    }
}
