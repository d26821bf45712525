import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Shell
import Tessaron.SnackBar

// The sidebar's "My trading" group: the Trading Desk's fixed and pinned
// tools. A tool that stands for a destination behaves as that destination's
// item under the tool's title; any other tool opens by its own action. A
// right click offers "Open", "Remove from desk" for pinned tools, and "Edit
// Trading Desk".
Column {
    id: group

    property bool collapsed: false
    property string activeId: ""

    signal destinationRequested(string id)
    signal toolRequested(string title)
    signal editorRequested()

    readonly property alias menu: contextMenu

    DeskTradingDeskWatch { id: deskWatch }
    Connections {
        target: deskWatch.value
        function onTold(message, error) {
            if (error)
                SnackBar.showErrorSnackBar(group, message)
            else
                SnackBar.showSuccessSnackBar(group, message)
        }
    }

    DeskTradingDeskEntries {
        id: desk
        desk: deskWatch.value
    }

    // The pinned tools load once, after the first frame.
    Timer {
        interval: 0
        running: true
        onTriggered: if (deskWatch.value) deskWatch.value.init()
    }

    SidebarGroupLabel {
        width: parent.width
        visible: group.collapsed
        title: "Trading Desk"
        collapsed: true
    }

    Item {
        objectName: "tradingDeskHeader"
        width: parent.width
        height: 10 + Math.max(heading.implicitHeight, editButton.height)
        visible: !group.collapsed

        AppText {
            id: heading
            x: 10
            anchors.verticalCenter: editButton.verticalCenter
            width: editButton.x - x - 6
            text: "Trading Desk"
            style: DeskText.overline.weight(600).size(11.5)
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        DeskIconButton {
            id: editButton
            objectName: "tradingDeskEdit"
            y: 10
            anchors.right: parent.right
            anchors.rightMargin: 2
            icon: "pencil"
            tooltip: "Edit Trading Desk"
            boxSize: 24
            iconSize: 13
            pressAction: () => group.editorRequested()
        }
    }

    Repeater {
        model: desk.entries

        SidebarNavItem {
            id: entry

            required property var modelData

            objectName: "tradingDesk-" + modelData.title
            width: group.width
            label: modelData.title
            icon: modelData.icon
            heavy: modelData.heavy
            image: modelData.image
            collapsed: group.collapsed
            tool: modelData.destinationId.length === 0
            active: !tool && modelData.destinationId === group.activeId
            tapAction: () => entry.tool ? group.toolRequested(entry.modelData.title)
                                        : group.destinationRequested(entry.modelData.destinationId)
            secondaryTapAction: (point) => contextMenu.openFor(entry.surface, point, entry.modelData.title)
        }
    }

    SidebarContextMenu {
        id: contextMenu

        property string title

        function openFor(item, point, entryTitle) {
            title = entryTitle
            openAt(item, point, desk.menu(entryTitle))
        }

        onChosen: (action) => {
            if (action === "open")
                group.toolRequested(title)
            else if (action === "remove" && deskWatch.value)
                deskWatch.value.togglePin(title)
            else if (action === "edit")
                group.editorRequested()
        }
    }
}
