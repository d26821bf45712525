import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One condition of the chosen scanner, tinted and checked when chosen.
Rectangle {
    id: tile

    property var option: ({})
    property bool selected: false
    property color accent: "#009E72"

    signal tapped()

    objectName: "optionTile"
    implicitHeight: label.implicitHeight + DesignMetrics.w(24)
    radius: DesignMetrics.w(12)
    color: selected ? Qt.rgba(accent.r, accent.g, accent.b, 0.12) : AppColors.card
    border.width: 1
    border.color: selected ? Qt.rgba(accent.r, accent.g, accent.b, 0.5) : AppColors.border
    Accessible.role: Accessible.RadioButton
    Accessible.name: option.label || ""
    Accessible.checked: selected

    AppText {
        id: label
        objectName: "optionLabel"
        x: DesignMetrics.w(14)
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 2 * x - DesignMetrics.sp(15)
        elide: Text.ElideRight
        text: tile.option.label || ""
        style: tile.selected ? AppTextStyle.text13SemiBold.color(tile.accent) : AppTextStyle.text13SemiBold.textPrimary
    }
    AppIcon {
        anchors.right: parent.right
        anchors.rightMargin: DesignMetrics.w(14)
        anchors.verticalCenter: parent.verticalCenter
        visible: tile.selected
        name: "check"
        size: DesignMetrics.sp(15)
        color: tile.accent
    }
    TapHandler { onTapped: tile.tapped() }
}
