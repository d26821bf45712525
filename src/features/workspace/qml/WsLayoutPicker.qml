import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Workspace

// The seven layouts as tiles, the current one marked.
Item {
    id: picker
    objectName: "layoutPicker"

    property string current: "grid4"
    property var pick: name => {}

    implicitHeight: flow.implicitHeight + 16

    Flow {
        id: flow
        x: 8
        y: 8
        width: picker.width - 16
        spacing: 6
        Repeater {
            model: WsSplitMath.layouts()
            delegate: DeskHover {
                required property var modelData
                readonly property bool isCurrent: picker.current === modelData.name
                objectName: "layout_" + modelData.name
                width: 76
                height: 74
                radius: 8
                selected: isCurrent
                selectedColor: Qt.rgba(DeskPalette.brandGreen.r, DeskPalette.brandGreen.g, DeskPalette.brandGreen.b, 0.14)
                accessibleName: modelData.label
                checkable: true
                checked: isCurrent
                tapAction: () => picker.pick(modelData.name)
                Column {
                    anchors.centerIn: parent
                    spacing: 8
                    WsLayoutGlyph {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 46
                        height: 32
                        gap: 2.5
                        cornerRadius: 3
                        layout: modelData.name
                        color: isCurrent ? DeskPalette.brandGreen
                                         : Qt.rgba(DeskPalette.textMuted.r, DeskPalette.textMuted.g, DeskPalette.textMuted.b, 0.55)
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.label
                        style: DeskText.caption.size(11).weight(isCurrent ? 600 : 500)
                                        .color(isCurrent ? DeskPalette.text : DeskPalette.textSecondary)
                    }
                }
            }
        }
    }
}
