import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A text button, filled in its colour when primary, neutral otherwise.
// Without a pressAction it is disabled: muted label, no hover, focus or click.
//   DeskButton { label: "Save"; icon: "check"; primary: true; pressAction: () => save() }
DeskHover {
    id: root

    property string label
    property var pressAction: null
    property string icon: ""
    property bool primary: false
    property bool compact: false
    property color accent: DeskPalette.brandGreen

    readonly property bool active: typeof pressAction === "function"
    readonly property bool filled: primary && active
    readonly property color labelColor: filled ? "white" : active ? DeskPalette.text : DeskPalette.textMuted

    tapAction: pressAction
    // A reader hears a muted button as disabled, not as one that does nothing.
    enabled: active
    accessibleName: root.label
    radius: compact ? 7 : 8
    leftPadding: compact ? 11 : 14
    rightPadding: leftPadding
    topPadding: compact ? 5 : 8
    bottomPadding: topPadding
    color: filled ? accent : DeskControls.neutralFill
    hoverColor: primary ? DeskControls.darkened(accent) : DeskControls.neutralHover
    // A disabled primary button keeps full opacity; a disabled plain one fades.
    opacity: active || primary ? 1 : 0.7

    Item {
        readonly property real iconSpace: root.icon !== "" ? (root.compact ? 14 : 15) + 6 : 0
        // From the parts' natural sizes: the label's own width follows the space left.
        implicitWidth: iconSpace + label.implicitWidth
        implicitHeight: Math.max(label.implicitHeight, root.compact ? 14 : 15)

        Row {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: root.icon !== "" ? 6 : 0

            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.icon !== ""
                width: visible ? size : 0
                name: root.icon
                size: root.compact ? 14 : 15
                color: root.labelColor
            }
            AppText {
                id: label
                objectName: "deskButtonLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, row.parent.width - row.parent.iconSpace)
                text: root.label
                elide: Text.ElideRight
                maximumLineCount: 1
                style: DeskText.label.size(root.compact ? 12.5 : 13).weight(600).color(root.labelColor)
            }
        }
    }
}
