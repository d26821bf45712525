import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The pop-up list that CustomDropdown.show opens: one entry per item, at the
// anchor, closed by a choice, Escape or a press outside. present() opens it and
// gives the promise of the chosen item (undefined when dismissed). Up and Down
// (Home, End) move the ringed entry and Enter or Space chooses it.
Popup {
    id: menu

    required property Item anchor
    required property var items
    required property var labelOf
    property var initial
    property var entryStyle: AppTextStyle.text14Regular.poppins.textPrimary
    property color fill: AppColors.card
    property real cornerRadius: DesignMetrics.w(8)
    // Taller lists scroll.
    property real maxHeight: Infinity

    property var settle: null
    property var chosen: undefined

    readonly property int selectedIndex: items.indexOf(initial)
    readonly property point place: {
        if (!anchor || !parent)
            return Qt.point(x, y)
        const at = anchor.mapToItem(parent, 0, 0)
        return CustomDropdown.place(Qt.rect(at.x, at.y, anchor.width, anchor.height),
                                    Qt.size(parent.width, parent.height), Qt.size(width, height), selectedIndex)
    }

    function present() {
        const promise = new Promise(resolve => menu.settle = resolve)
        open()
        return promise
    }

    x: place.x
    y: place.y
    width: CustomDropdown.widthFor(widest.implicitWidth + 24)
    height: Math.min(implicitHeight, parent.height - 16, maxHeight)
    padding: 0
    topPadding: 8
    bottomPadding: 8
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // A field that goes away takes its menu with it.
    onAnchorChanged: if (!anchor) close()
    onOpened: {
        keys.enter(selectedIndex)
        entries.forceActiveFocus()
        if (selectedIndex >= 0)
            entries.positionViewAtIndex(selectedIndex, ListView.Contain)
    }

    function choose(index) {
        menu.chosen = menu.items[index]
        menu.close()
    }

    ListKeys {
        id: keys
        count: menu.items.length
        chooseAction: index => menu.choose(index)
        onCurrentChanged: entries.positionViewAtIndex(current, ListView.Contain)
    }
    onClosed: if (settle) settle(chosen)

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 }
    }

    background: Item {
        ModalPressGuard {}
        BoxShadow {
            anchors.fill: surface
            radius: surface.radius
            color: "#40000000"
            blur: 16
            offsetY: 4
        }
        Rectangle {
            id: surface
            anchors.fill: parent
            radius: menu.cornerRadius
            color: menu.fill
        }
        // Measures the labels, for the menu's width.
        Column {
            id: widest
            visible: false
            Repeater {
                model: menu.items.length
                AppText {
                    text: menu.labelOf(menu.items[index])
                    style: menu.entryStyle
                }
            }
        }
    }

    contentItem: ListView {
        id: entries
        objectName: "entries"
        implicitHeight: contentHeight
        clip: true
        model: menu.items.length
        boundsBehavior: Flickable.StopAtBounds
        focus: true
        // The view's own current row would take the keys from the list's.
        currentIndex: -1
        keyNavigationEnabled: false
        Keys.onPressed: event => keys.press(event)
        Accessible.role: Accessible.List
        delegate: CustomDropdownItem {
            objectName: "dropdownEntry" + index
            width: ListView.view.width
            value: menu.items[index]
            label: menu.labelOf(value)
            selected: index === menu.selectedIndex
            ringShown: entries.activeFocus && index === keys.current
            textStyle: menu.entryStyle
            onTap: menu.choose(index)
        }
    }
}
