import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A small icon toggle beside a form field. It shows as on only while its
// value is set and it is enabled; a tap runs tapAction and the page flips the
// value. Disabled, it is faded and takes no clicks.
//   DeskFormToggle { icon: "bell"; activeIcon: "bell-ring"; value: page.remind
//                    tooltip: "Remind me"; tapAction: () => page.remind = !page.remind }
DeskHover {
    id: root

    property string icon
    property string activeIcon: ""
    property bool value: false
    // tooltip and enabled are the surface's own.

    readonly property bool on: value && enabled
    readonly property color glyphColor: on ? DeskControls.brandText : DeskPalette.textMuted

    checkable: true
    checked: root.on
    radius: 7
    opacity: enabled ? 1 : 0.4
    color: DeskFormLook.toggleFill(on, false, DeskPalette.isDark)
    hoverColor: DeskFormLook.toggleFill(on, true, DeskPalette.isDark)

    Item {
        implicitWidth: 30
        implicitHeight: 30

        AppIcon {
            objectName: "deskFormToggleGlyph"
            anchors.centerIn: parent
            name: root.on && root.activeIcon.length > 0 ? root.activeIcon : root.icon
            size: 15
            color: root.glyphColor
        }
    }
}
