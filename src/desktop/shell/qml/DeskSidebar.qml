import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.Kit
import Tessaron.Shell

// The desktop layout's main navigation along the left edge: the brand row,
// the "Market" places, the Trading Desk, the tool sections and the account
// footer; 236 wide, or 72 with icons only when collapsed. The host decides
// which and navigates: the sidebar only reports what was asked for.
//   DeskSidebar { collapsed: narrow; activeId: DeskNav.activeId; onDestinationRequested: (id) => DeskNav.open(id) }
Rectangle {
    id: sidebar

    property bool collapsed: false
    property string activeId: ""

    signal toggleRequested()
    signal settingsRequested()
    signal profileRequested()
    signal destinationRequested(string id)
    signal toolRequested(string title)
    signal tradingDeskEditorRequested()

    // The width the sidebar is heading for; its contents take it at once and
    // the animating width only clips them.
    readonly property real targetWidth: collapsed ? 72 : 236
    readonly property alias tradingDesk: tradingDeskGroup

    implicitWidth: targetWidth
    implicitHeight: 600
    color: DeskPalette.chrome
    clip: true

    Behavior on implicitWidth {
        NumberAnimation {
            duration: 220
            easing.type: Easing.OutCubic
        }
    }

    DeskSidebarModel { id: groups }

    Item {
        id: content
        objectName: "sidebarContent"
        width: sidebar.targetWidth
        height: sidebar.height

        DeskTitlebarStrip {
            id: strip
            width: parent.width
            height: implicitHeight
            color: DeskPalette.chrome
        }

        SidebarBrand {
            id: brand
            anchors.top: strip.bottom
            width: parent.width
            height: implicitHeight
            collapsed: sidebar.collapsed
            toggleAction: () => sidebar.toggleRequested()
        }

        DashainBandOverlay {
            id: listArea
            anchors.top: brand.bottom
            anchors.bottom: footer.top
            width: parent.width

            Flickable {
                id: list
                objectName: "sidebarList"
                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: groupsColumn.implicitHeight + 4 + 12
                // The last entries can scroll clear of the festive band.
                bottomMargin: listArea.bottomInset
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick

                Column {
                    id: groupsColumn
                    x: 12
                    y: 4
                    width: list.width - 24

                    SidebarGroupLabel {
                        width: parent.width
                        title: "Market"
                        collapsed: sidebar.collapsed
                    }

                    Repeater {
                        model: groups.market
                        delegate: destinationItem
                    }

                    SidebarTradingDeskGroup {
                        id: tradingDeskGroup
                        width: parent.width
                        collapsed: sidebar.collapsed
                        activeId: sidebar.activeId
                        onDestinationRequested: (id) => sidebar.destinationRequested(id)
                        onToolRequested: (title) => sidebar.toolRequested(title)
                        onEditorRequested: sidebar.tradingDeskEditorRequested()
                    }

                    SidebarGroupLabel {
                        width: parent.width
                        title: "Tools"
                        collapsed: sidebar.collapsed
                    }

                    Repeater {
                        model: groups.tools
                        delegate: destinationItem
                    }
                }
            }
        }

        SidebarFooter {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: implicitHeight
            collapsed: sidebar.collapsed
            activeId: sidebar.activeId
            settingsAction: () => sidebar.settingsRequested()
            accountAction: () => sidebar.profileRequested()
        }
    }

    Component {
        id: destinationItem

        SidebarNavItem {
            id: entry

            required property var modelData

            objectName: "destination-" + modelData.id
            width: groupsColumn.width
            label: modelData.label
            icon: modelData.icon
            heavy: modelData.heavy
            image: modelData.image
            collapsed: sidebar.collapsed
            active: modelData.id === sidebar.activeId
            tapAction: () => sidebar.destinationRequested(entry.modelData.id)
        }
    }

    // The hairline along the right edge, over the clipped contents.
    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: DeskPalette.border
    }
}
