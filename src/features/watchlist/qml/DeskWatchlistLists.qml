import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The "Watchlists" section's rows: the default list starred, the selected
// one bold with its stock count; a hovered row shows "More" in place of the
// count. Click selects, double click renames, right click opens the menu.
// From the keyboard a row renames on F2 and opens the menu on the Menu key
// or Shift+F10, as the desk's other rows with a menu do.
Column {
    id: pane
    objectName: "deskWatchlistLists"

    property var lists: null // WatchlistsNotifier
    property string selectedId: ""
    property int count: -1 // the shown list's rows; -1 while not loaded
    property var selectAction: null
    property var renameAction: null
    property var menuAction: null // (watchlist, global point)

    readonly property bool hasLists: lists !== null && (lists.count > 0 || (!lists.loading && lists.error === ""))
    // The row that last took the keyboard focus.
    property Item focusedRow: null

    spacing: 2

    // The rows' keys reach the pane, which their own handler leaves them to.
    Keys.onPressed: event => {
        const row = pane.focusedRow
        if (!row || !row.activeFocus)
            return
        const plain = (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)) === 0
        if (event.key === Qt.Key_F2 && event.modifiers === Qt.NoModifier && typeof pane.renameAction === "function") {
            event.accepted = true
            pane.renameAction(row.modelData)
        } else if (((event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier) && plain)
                    || (event.key === Qt.Key_Menu && event.modifiers === Qt.NoModifier))
                   && typeof pane.menuAction === "function") {
            event.accepted = true
            pane.menuAction(row.modelData, row.mapToGlobal(8, row.height + 2))
        }
    }

    DeskLinkButton {
        objectName: "deskWatchlistsRetry"
        visible: pane.lists !== null && !pane.hasLists && pane.lists.error !== ""
        label: "Retry"
        icon: "refresh-cw"
        clickAction: () => pane.lists.refresh()
    }
    Repeater {
        model: pane.lists !== null && !pane.hasLists && pane.lists.error === "" ? 3 : 0
        DeskSkeleton { width: pane.width; height: 14; radius: 6 }
    }
    Repeater {
        model: pane.hasLists ? pane.lists.lists : null
        DeskHover {
            id: row
            required property var modelData
            required property string id
            required property string name
            required property bool isDefault
            readonly property bool chosen: id === pane.selectedId
            objectName: "deskWatchlistRow_" + id
            width: pane.width
            height: 34
            radius: 7
            leftPadding: 10
            rightPadding: 4
            selected: chosen
            tooltip: isDefault ? "Default list" : ""
            tapAction: () => { if (typeof pane.selectAction === "function") pane.selectAction(row.id) }
            doubleTapAction: () => { if (typeof pane.renameAction === "function") pane.renameAction(row.modelData) }
            secondaryTapAction: point => { if (typeof pane.menuAction === "function") pane.menuAction(row.modelData, row.mapToGlobal(point.x, point.y)) }
            onActiveFocusChanged: if (activeFocus) pane.focusedRow = row
            Accessible.role: Accessible.ListItem
            Accessible.name: name
            Item {
                AppIcon {
                    id: listIcon
                    anchors.verticalCenter: parent.verticalCenter
                    name: row.isDefault ? "star" : "list"
                    size: row.isDefault ? 17 : 16
                    color: row.isDefault ? DeskPalette.amber : row.chosen ? DeskPalette.brandGreen : DeskPalette.textSecondary
                }
                AppText {
                    anchors.left: listIcon.right
                    anchors.leftMargin: 8
                    anchors.right: trailing.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: DeskText.body.weight(row.chosen ? 600 : 500).color(row.chosen ? DeskPalette.text : DeskPalette.textSecondary)
                }
                Item {
                    id: trailing
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 26
                    height: 26
                    DeskIconButton {
                        objectName: "deskWatchlistMore_" + row.id
                        anchors.centerIn: parent
                        visible: row.hovering
                        icon: "ellipsis"
                        tooltip: "More"
                        boxSize: 26
                        iconSize: 14
                        pressAction: () => {
                            if (typeof pane.menuAction === "function")
                                pane.menuAction(row.modelData, row.mapToGlobal(0, row.height + 2))
                        }
                    }
                    DeskCount {
                        objectName: "deskWatchlistCount_" + row.id
                        anchors.right: parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !row.hovering && row.chosen && pane.count >= 0
                        count: Math.max(pane.count, 0)
                        active: row.chosen
                    }
                }
            }
        }
    }
}
