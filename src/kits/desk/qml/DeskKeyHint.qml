import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A key combination beside what it triggers, quieter than the label it
// follows.
//   DeskKeyHint { text: "Ctrl K" }
AppText {
    readonly property color muted: DeskPalette.textMuted

    style: DeskText.caption.weight(500).color(Qt.rgba(muted.r, muted.g, muted.b, 0.8))
    maximumLineCount: 1
}
