import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The content of a band choice: an optional icon and the title over the band.
Column {
    id: tile

    property string title
    property string subtitle
    property string icon: ""
    property bool selected: false

    readonly property color tint: selected ? AppColors.brandGreen : AppColors.textPrimary

    spacing: DesignMetrics.w(4)
    Row {
        spacing: DesignMetrics.w(6)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: tile.icon.length > 0
            name: tile.icon.length > 0 ? tile.icon : "info"
            size: 14
            color: tile.selected ? AppColors.brandGreen : AppColors.textSecondary
        }
        AppText { text: tile.title; style: AppTextStyle.text13SemiBold.color(tile.tint) }
    }
    AppText {
        objectName: "bandSubtitle"
        width: tile.width
        text: tile.subtitle
        elide: Text.ElideRight
        maximumLineCount: 1
        style: AppTextStyle.text12Bold.color(tile.tint)
    }
}
