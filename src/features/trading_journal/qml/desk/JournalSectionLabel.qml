import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A section's overline title with an optional muted count.
Row {
    property string title
    property string count
    spacing: 6
    AppText { text: parent.title; style: DeskText.overline.weight(600).color(DeskPalette.textSecondary) }
    AppText { visible: parent.count !== ""; text: parent.count; style: DeskText.overline.color(DeskPalette.textMuted) }
}
