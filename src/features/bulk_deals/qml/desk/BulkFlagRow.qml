import QtQuick
import Tessaron.Desk
import Tessaron.Discovery

// A deal's tags side by side; the last one shrinks to fit.
Row {
    id: flags

    property var flags: []

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    spacing: 4
    Repeater {
        model: flags.flags
        delegate: DiscoTag {
            required property var modelData
            required property int index
            label: modelData.text
            tint: modelData.tone === "blue" ? DeskPalette.blue : DeskPalette.textSecondary
            width: index === flags.flags.length - 1 ? Math.min(implicitWidth, Math.max(0, flags.width - x)) : implicitWidth
        }
    }
}
