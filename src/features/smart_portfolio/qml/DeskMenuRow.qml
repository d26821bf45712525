import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// One entry of a desktop context menu: its icon and label on one line; a
// destructive entry draws both in the loss colour. The menu handles the
// choice; the row only draws.
RowLayout {
    id: row
    objectName: "deskMenuRow"

    property var entry: ({}) // label, icon, destructive

    readonly property color labelColor: entry.destructive ? DeskPalette.loss : DeskPalette.text
    readonly property color iconColor: entry.destructive ? DeskPalette.loss : DeskPalette.textSecondary

    spacing: 10
    AppIcon {
        objectName: "menuIcon"
        name: row.entry.icon || ""
        size: 15
        color: row.iconColor
    }
    AppText {
        objectName: "menuLabel"
        Layout.fillWidth: true
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
        style: DeskText.body.medium
        color: row.labelColor
        text: row.entry.label || ""
    }
}
