import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One scanner family in the rule picker: its icon, label and description,
// tinted with its accent when chosen.
Rectangle {
    id: tile

    property var kind: ({})
    property bool selected: false

    signal tapped()

    readonly property color accent: look.kindAccent(kind.index)

    objectName: "kindTile"
    radius: DesignMetrics.w(12)
    color: selected ? look.tint(accent, 0.12) : AppColors.card
    border.width: 1
    border.color: selected ? look.tint(accent, 0.5) : AppColors.border
    Accessible.role: Accessible.Button
    Accessible.name: kind.label || ""

    StrategyLook { id: look }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: DesignMetrics.w(12)
        width: parent.width - 2 * x
        spacing: DesignMetrics.w(8)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: look.kindIcon(tile.kind.index)
            size: DesignMetrics.sp(16)
            color: tile.selected ? tile.accent : AppColors.textSecondary
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - DesignMetrics.sp(16) - DesignMetrics.w(8)
            AppText {
                objectName: "kindLabel"
                width: parent.width
                elide: Text.ElideRight
                maximumLineCount: 1
                text: tile.kind.label || ""
                style: tile.selected ? AppTextStyle.text13SemiBold.color(tile.accent) : AppTextStyle.text13SemiBold.textPrimary
            }
            AppText {
                width: parent.width
                elide: Text.ElideRight
                maximumLineCount: 1
                text: tile.kind.description || ""
                style: AppTextStyle.text11Medium.textTertiary
            }
        }
    }
    TapHandler { onTapped: tile.tapped() }
}
