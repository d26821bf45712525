import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// A drop-down chooser over DeskOption objects. The trigger shows the label of
// the selected option (empty when none matches) and opens or closes the menu;
// choosing an item, the selected one included, closes the menu and calls
// changeAction with its value. Keys in the menu: Up and Down move, Enter
// chooses, Escape closes. With expand the trigger fills its row. A reader
// hears it by accessibleName (a DeskFormRow's label), else by its choice.
//   DeskDropdown { options: timeframes; selected: page.tf; changeAction: (v) => page.tf = v }
Item {
    id: root

    property var options: []
    property var selected: null
    property var changeAction: null
    property string icon: ""
    property bool expand: false
    property string accessibleName: ""
    readonly property int selectedIndex: DeskOptions.indexOf(options || [], selected)
    readonly property string selectedLabel: selectedIndex >= 0 ? options[selectedIndex].label : ""
    readonly property alias menu: menu
    readonly property alias trigger: trigger

    function choose(value) {
        menu.close()
        if (typeof changeAction === "function")
            changeAction(value)
    }

    implicitWidth: trigger.implicitWidth
    implicitHeight: 30
    Layout.fillWidth: expand

    DeskHover {
        id: trigger
        objectName: "trigger"
        anchors.fill: parent
        radius: 7
        leftPadding: 10
        rightPadding: 10
        color: DeskControls.neutralFill
        hoverColor: DeskControls.neutralHover
        tapAction: () => menu.visible ? menu.close() : menu.open()
        accessibleRole: Accessible.ComboBox
        accessibleName: root.accessibleName !== "" ? root.accessibleName : root.selectedLabel
        Accessible.description: root.accessibleName !== "" ? root.selectedLabel : ""

        Item {
            implicitWidth: (leading.visible ? leading.width + 6 : 0) + label.implicitWidth + 6 + indicator.width
            implicitHeight: 30

            AppIcon {
                id: leading
                visible: root.icon.length > 0
                anchors.verticalCenter: parent.verticalCenter
                name: root.icon
                size: 14
                color: DeskPalette.textMuted
            }
            AppText {
                id: label
                objectName: "label"
                x: leading.visible ? leading.width + 6 : 0
                width: parent.width - x - 6 - indicator.width
                anchors.verticalCenter: parent.verticalCenter
                text: root.selectedLabel
                elide: Text.ElideRight
                maximumLineCount: 1
                style: DeskText.label.weight(600).color(DeskPalette.text)
            }
            AppIcon {
                id: indicator
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-down"
                size: 13
                color: DeskPalette.textMuted
            }
        }
    }

    Popup {
        id: menu
        objectName: "menu"

        // Every item is as wide as the widest, within the menu's bounds.
        property real itemWidth: 160
        // Its items are made when it first opens: most menus never do.
        property bool made: false

        function measure() {
            let widest = 160
            for (let i = 0; i < items.count; ++i)
                widest = Math.max(widest, items.itemAt(i).implicitWidth)
            itemWidth = Math.min(widest, 360 - 2 * padding)
        }
        function focusItem(index) {
            const item = items.itemAt(Math.max(0, Math.min(items.count - 1, index)))
            if (item)
                item.forceActiveFocus(Qt.TabFocusReason)
        }

        y: root.height + 4
        padding: 5
        modal: true
        dim: false
        focus: true
        width: itemWidth + 2 * padding
        height: Math.min(column.implicitHeight + 2 * padding, 420)
        onAboutToShow: {
            made = true
            // Sized before it shows, not at the next polish.
            column.forceLayout()
            measure()
        }
        onOpened: focusItem(root.selectedIndex)
        // Keys go back to the trigger, without a focus ring after a click;
        // with it after a key (Enter on a choice, Escape).
        onClosed: trigger.forceActiveFocus(keyboard.focusReason(Qt.PopupFocusReason))
        // Made with the chooser, so that it has read the keys that close the menu.
        readonly property QtObject keyboard: DeskKeyboard

        background: Item {
            ModalPressGuard {}
            BoxShadow {
                anchors.fill: parent
                radius: 10
                color: Qt.rgba(0, 0, 0, DeskPalette.isDark ? 0.6 : 0.2)
                blur: 16
                offsetY: 4
            }
            DeskShape {
                anchors.fill: parent
                radius: 10
                color: DeskControls.thumbFill
                borderColor: DeskPalette.border
                borderWidth: 1
            }
        }

        contentItem: Flickable {
            clip: true
            contentWidth: width
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                // By count: a new list of as many options (a live tick
                // recomputes them) updates the items instead of making them
                // anew.
                Repeater {
                    id: items
                    model: menu.made ? (root.options || []).length : 0

                    DeskDropdownItem {
                        required property int index
                        readonly property var modelData: root.options[index] ?? ({})

                        objectName: "item" + index
                        width: menu.itemWidth
                        label: modelData.label
                        icon: modelData.icon || ""
                        isSelected: index === root.selectedIndex
                        tapAction: () => root.choose(modelData.value)
                        Keys.onUpPressed: menu.focusItem(index - 1)
                        Keys.onDownPressed: menu.focusItem(index + 1)
                    }
                }
            }
        }
    }
}
