import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small rounded chip tinted and bordered in its colour, with an icon and one line.
Rectangle {
    id: chip
    property string label: ""
    property string icon: ""
    property color tint: AppColors.textSecondary
    property real maxWidth: 0

    readonly property real pad: DesignMetrics.w(8)
    implicitWidth: Math.min(row.implicitWidth + 2 * pad, maxWidth > 0 ? maxWidth : 10000)
    implicitHeight: row.implicitHeight + DesignMetrics.w(8)
    radius: height / 2
    color: AppColors.withOpacityFactor(tint, 0.12)
    border.color: AppColors.withOpacityFactor(tint, 0.30)
    border.width: 1

    Row {
        id: row
        x: chip.pad
        anchors.verticalCenter: parent.verticalCenter
        spacing: DesignMetrics.w(4)
        AppIcon { id: glyph; anchors.verticalCenter: parent.verticalCenter; name: chip.icon; size: DesignMetrics.sp(12); color: chip.tint; visible: chip.icon !== "" }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            // Only a width limit cuts the label; the chip grows with it otherwise.
            width: chip.maxWidth > 0 ? Math.min(implicitWidth, chip.maxWidth - 2 * chip.pad - (glyph.visible ? glyph.width + row.spacing : 0))
                                     : implicitWidth
            text: chip.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            style: AppTextStyle.text11Medium.color(chip.tint)
        }
    }
}
