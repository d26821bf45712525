import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The pop-up list that CustomDropdown.show opens: one entry per item, at the
// anchor, closed by a choice, Escape or a press outside. present() opens it and
// gives the promise of the chosen item (undefined when dismissed).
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
    onOpened: if (selectedIndex >= 0) entries.positionViewAtIndex(selectedIndex, ListView.Contain)
    onClosed: if (settle) settle(chosen)

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 }
    }

    background: Item {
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
        delegate: CustomDropdownItem {
            objectName: "dropdownEntry" + index
            width: ListView.view.width
            value: menu.items[index]
            label: menu.labelOf(value)
            selected: index === menu.selectedIndex
            textStyle: menu.entryStyle
            onTap: {
                menu.chosen = value
                menu.close()
            }
        }
    }
}
