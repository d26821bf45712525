import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme

// One row of the actions sheet; a disabled row does not react at all.
Rectangle {
    id: tile

    property string icon
    property string label
    property color tint: AppColors.textPrimary

    signal activated()

    Layout.fillWidth: true
    implicitHeight: DesignMetrics.w(50)
    color: area.pressed ? AppColors.withOpacityFactor(tint, 0.08) : "transparent"

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: DesignMetrics.w(20)
        anchors.rightMargin: DesignMetrics.w(20)
        spacing: DesignMetrics.w(14)
        AppIcon { name: tile.icon; size: DesignMetrics.sp(19); color: tile.tint }
        Text {
            objectName: "label"
            Layout.fillWidth: true
            text: tile.label
            color: tile.tint
            font.pixelSize: DesignMetrics.sp(14)
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: tile.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.activated()
    }

    Accessible.role: Accessible.Button
    Accessible.name: label
}
