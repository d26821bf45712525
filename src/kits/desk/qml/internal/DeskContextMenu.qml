import QtQuick
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Desk

// The menu DeskDialogs.showDeskContextMenu opens at a point: rows of icon
// and label (destructive ones in the loss colour), a divider for each null
// entry. It is modal: the arrow keys move, Enter chooses, Escape or a click
// outside closes it without a choice. The chosen entry's action runs once
// the menu has gone.
T.Popup {
    id: menu
    objectName: "deskContextMenu"

    property var entries: []
    property int chosenIndex: -1
    property var resolveClosing: null
    property real widest: 0

    function presentMenu(list, globalPoint) {
        entries = list ?? []
        rowsColumn.forceLayout()
        widest = 0
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i)
            if (row)
                widest = Math.max(widest, row.contentWidth)
        }
        const at = parent.mapFromGlobal(globalPoint.x, globalPoint.y)
        x = at.x
        y = at.y
        const closed = new Promise(resolve => menu.resolveClosing = resolve)
        open()
        return closed
    }

    function choose(index) {
        chosenIndex = index
        close()
    }

    function focusRow(index, step) {
        for (let i = index; i >= 0 && i < rows.count; i += step) {
            const row = rows.itemAt(i)
            if (row && row.isRow) {
                row.surface.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
    }

    width: Math.max(200, Math.min(280, widest + 24))
    height: rowsColumn.implicitHeight + topPadding + bottomPadding
    // Kept inside the window near its edges, as a popup menu is.
    margins: 4
    topPadding: 5
    bottomPadding: 5
    modal: true
    dim: false
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    onOpened: focusRow(0, 1)
    onClosed: {
        const index = chosenIndex
        const entry = index >= 0 ? entries[index] : null
        const resolve = resolveClosing
        resolveClosing = null
        if (entry && typeof entry.action === "function")
            entry.action()
        if (resolve)
            resolve(entry ? index : -1)
    }

    background: Item {
        ModalPressGuard {}
        BoxShadow {
            anchors.fill: parent
            radius: 10
            color: Qt.rgba(0, 0, 0, DeskPalette.isDark ? 0.5 : 0.1)
            blur: 14
            offsetY: 4
        }
        DeskShape {
            anchors.fill: parent
            radius: 10
            color: DeskPalette.isDark ? "#1C2738" : "white"
            borderColor: DeskPalette.border
            borderWidth: 1
        }
    }

    contentItem: Column {
        id: rowsColumn

        Repeater {
            id: rows
            model: menu.entries

            Item {
                id: slot

                required property var modelData
                required property int index
                readonly property bool isRow: modelData !== null && modelData !== undefined
                readonly property bool destructive: isRow && modelData.destructive === true
                // A muted row reads as unavailable (it may still be chosen).
                readonly property bool muted: isRow && modelData.muted === true
                readonly property real contentWidth: isRow ? 15 + 10 + labelText.implicitWidth : 0
                readonly property alias surface: row

                objectName: isRow ? "deskMenuRow_" + index : "deskMenuDivider_" + index
                width: menu.availableWidth
                height: isRow ? 32 : 9

                Rectangle {
                    visible: !slot.isRow
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: DeskPalette.border
                }

                DeskHover {
                    id: row
                    anchors.fill: parent
                    visible: slot.isRow
                    enabled: slot.isRow
                    leftPadding: 12
                    rightPadding: 12
                    tapAction: () => menu.choose(slot.index)
                    Keys.onUpPressed: menu.focusRow(slot.index - 1, -1)
                    Keys.onDownPressed: menu.focusRow(slot.index + 1, 1)
                    accessibleRole: Accessible.MenuItem
                    accessibleName: slot.isRow ? slot.modelData.label : ""

                    Item {
                        AppIcon {
                            id: rowIcon
                            anchors.verticalCenter: parent.verticalCenter
                            name: slot.isRow ? slot.modelData.icon || "" : ""
                            size: 15
                            color: slot.muted ? DeskPalette.textMuted : slot.destructive ? DeskPalette.loss : DeskPalette.textSecondary
                        }
                        AppText {
                            id: labelText
                            anchors.left: rowIcon.right
                            anchors.leftMargin: 10
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: slot.isRow ? slot.modelData.label : ""
                            textFormat: Text.PlainText
                            style: DeskText.body.weight(500).color(slot.muted ? DeskPalette.textMuted
                                                                   : slot.destructive ? DeskPalette.loss : DeskPalette.text)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                }
            }
        }
    }
}
