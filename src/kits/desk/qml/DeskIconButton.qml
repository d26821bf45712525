import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A square icon button with a tooltip. Active wears the selection tint; the
// refresh icons with a pressAction also answer the shell's refresh shortcut.
//   DeskIconButton { icon: "refresh-cw"; tooltip: "Refresh"; pressAction: () => reload() }
Item {
    id: root

    property string icon
    property var pressAction: null
    property string tooltip: ""
    property real boxSize: 32
    property real iconSize: 16
    property var color: null // the icon's colour; brand green when active, else secondary text
    property bool active: false
    property Component badge: null // drawn over the icon's top-right area
    property alias accessibleName: hover.accessibleName // the tooltip when empty

    // The two icons that mark refresh buttons.
    readonly property var refreshIcons: ["refresh-cw", "rotate-cw"]
    readonly property bool refreshes: typeof pressAction === "function" && refreshIcons.indexOf(icon) >= 0
    readonly property alias surface: hover
    readonly property color iconColor: color !== null ? color
                                       : active ? DeskPalette.brandGreen : DeskPalette.textSecondary

    implicitWidth: boxSize
    implicitHeight: boxSize

    DeskHover {
        id: hover
        anchors.fill: parent
        radius: 8
        selected: root.active
        tooltip: root.tooltip
        tapAction: root.pressAction

        Item {
            AppIcon {
                anchors.centerIn: parent
                name: root.icon
                size: root.iconSize
                color: root.iconColor
            }
        }
    }

    Loader {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 4
        anchors.rightMargin: 4
        active: root.badge !== null
        sourceComponent: root.badge
    }

    Loader {
        active: root.refreshes
        sourceComponent: DeskRefreshTarget {
            onRefresh: hover.activate()
            Item { }
        }
    }
}
