import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A count beside a label: grouped as every figure is, tabular figures; brighter when
// its row is active. Leaves 6 pixels to what stands before it.
AppText {
    property int count: 0
    property bool active: false

    leftPadding: 6
    text: DeskFormat.whole(count)
    style: DeskText.numberSmall.size(11.5).weight(500).color(active ? DeskPalette.textSecondary
                                                                      : DeskPalette.textMuted)
}
