import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small tinted tile: the value large in its accent colour over the label,
// under an icon in that colour when it has one.
Rectangle {
    id: tile
    property string label
    property string value
    property color accent
    property string iconName: ""

    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: Qt.rgba(accent.r, accent.g, accent.b, 0.10)
    border.width: 1
    border.color: Qt.rgba(accent.r, accent.g, accent.b, 0.25)
    Accessible.role: Accessible.StaticText
    Accessible.name: label + " " + value

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 2
        AppIcon {
            visible: tile.iconName !== ""
            name: tile.iconName
            size: 18
            color: tile.accent
        }
        AppText {
            objectName: "statValue"
            width: parent.width
            text: tile.value
            style: AppTextStyle.text20Bold
            color: tile.accent
            elide: Text.ElideRight
        }
        AppText {
            objectName: "statLabel"
            width: parent.width
            text: tile.label
            style: AppTextStyle.text12Regular.textSecondary
            elide: Text.ElideRight
        }
    }
}
