import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small tinted pill with one line of text and an optional leading icon.
Rectangle {
    id: chip

    property string text
    property color tint: AppColors.textSecondary
    property string icon
    property real maxWidth: 10000

    implicitWidth: Math.min(maxWidth, row.implicitWidth + 2 * DesignMetrics.w(8))
    implicitHeight: row.implicitHeight + 2 * DesignMetrics.w(4)
    radius: height / 2
    color: AppColors.withOpacityFactor(tint, 0.10)
    border.width: 1
    border.color: AppColors.withOpacityFactor(tint, 0.22)

    Row {
        id: row
        x: DesignMetrics.w(8)
        anchors.verticalCenter: parent.verticalCenter
        spacing: DesignMetrics.w(4)
        AppIcon {
            visible: chip.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: chip.icon || "info"
            size: DesignMetrics.sp(12)
            color: chip.tint
        }
        AppText {
            width: Math.min(implicitWidth, chip.maxWidth - 2 * DesignMetrics.w(8) - (chip.icon !== "" ? DesignMetrics.w(16) : 0))
            anchors.verticalCenter: parent.verticalCenter
            maximumLineCount: 1
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: chip.text
            style: AppTextStyle.base.size(11).weight(600).color(chip.tint)
        }
    }
}
