import QtQuick
import Tessaron.Desk

// An icon button of a pane header; without an action it is disabled, its
// icon muted.
DeskIconButton {
    boxSize: 26
    iconSize: 15
    color: pressAction ? null : Qt.rgba(DeskPalette.textMuted.r, DeskPalette.textMuted.g, DeskPalette.textMuted.b, 0.45)
}
