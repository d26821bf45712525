import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// A context menu at the pointer: rows of icon and label (destructive ones in
// the loss colour), dividers where an entry has no label. Arrow keys move,
// Enter chooses, Escape or a click outside closes. The chosen row's action
// is reported once the menu has gone.
//   menu.openAt(item, point, [{ label: "Open", icon: "arrow-up-right", action: "open" }, { label: "" }])
Popup {
    id: menu

    property var entries: []
    property string chosenAction: ""
    property real widest: 0

    signal chosen(string action)

    function openAt(item, point, list) {
        entries = list
        chosenAction = ""
        // Lay the new rows out now: the size below and the first clicks need them.
        rowsColumn.forceLayout()
        widest = 0
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i)
            if (row)
                widest = Math.max(widest, row.contentWidth)
        }
        const at = item.mapToItem(parent, point.x, point.y)
        x = Math.max(0, Math.min(at.x, parent.width - width))
        y = Math.max(0, Math.min(at.y, parent.height - height))
        open()
    }

    // The row of an action, for tests and keyboard focus.
    function row(action) {
        for (let i = 0; i < rows.count; ++i) {
            const slot = rows.itemAt(i)
            if (slot && slot.isRow && slot.modelData.action === action)
                return slot
        }
        return null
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

    parent: Overlay.overlay
    width: Math.max(200, Math.min(280, widest + 24))
    height: rowsColumn.implicitHeight + topPadding + bottomPadding
    topPadding: 5
    bottomPadding: 5
    leftPadding: 0
    rightPadding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onOpened: focusRow(0, 1)
    onClosed: {
        const action = chosenAction
        chosenAction = ""
        if (action.length > 0)
            chosen(action)
    }

    background: Item {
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
                readonly property bool isRow: modelData.label.length > 0
                readonly property real contentWidth: isRow ? 15 + 10 + labelText.implicitWidth : 0
                readonly property color tint: modelData.destructive ? DeskPalette.loss : DeskPalette.text
                readonly property alias surface: row

                objectName: isRow ? "menuRow-" + modelData.action : "menuDivider"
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
                    accessibleRole: Accessible.MenuItem
                    accessibleName: slot.isRow ? slot.modelData.label : ""
                    tapAction: () => {
                        menu.chosenAction = slot.modelData.action
                        menu.close()
                    }
                    Keys.onUpPressed: menu.focusRow(slot.index - 1, -1)
                    Keys.onDownPressed: menu.focusRow(slot.index + 1, 1)

                    Item {
                        AppIcon {
                            id: rowIcon
                            anchors.verticalCenter: parent.verticalCenter
                            name: slot.modelData.icon || ""
                            size: 15
                            color: slot.modelData.destructive ? DeskPalette.loss : DeskPalette.textSecondary
                        }
                        AppText {
                            id: labelText
                            anchors.left: rowIcon.right
                            anchors.leftMargin: 10
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: slot.modelData.label
                            style: DeskText.body.weight(500).color(slot.tint)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                }
            }
        }
    }
}
