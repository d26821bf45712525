import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small tinted chip under the stock's name: sector, trading status or web address.
Rectangle {
    id: chip
    objectName: "infoChip"

    property string label
    property string kind
    readonly property color tone: kind === "tradable" ? AppColors.gain
                                : kind === "notTradable" ? AppColors.loss : AppColors.textSecondary

    implicitWidth: row.implicitWidth + 12
    implicitHeight: row.implicitHeight + 8
    radius: 6
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.10)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            size: 12
            color: chip.tone
            name: chip.kind === "sector" ? "layout-grid" : chip.kind === "tradable" ? "check-circle"
                : chip.kind === "notTradable" ? "ban" : "globe"
        }
        AppText {
            objectName: "infoChipLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 180)
            text: chip.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            style: AppTextStyle.text11Medium.color(chip.tone)
        }
    }
}
