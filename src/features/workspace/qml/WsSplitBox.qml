import QtQuick
import Tessaron.Desk
import Tessaron.Workspace

// One split of the arrangement: its children along its axis with 6 px gaps,
// a draggable divider in each gap. A drag moves only the two neighbours and
// reaches the store once, on release; a double click forgets the split's
// fractions.
Item {
    id: box

    property var workspace: null
    property var node: null
    readonly property bool isLeaf: !!node && typeof node.pane === "number" && node.pane >= 0
    readonly property bool horizontal: !!node && node.horizontal === true
    readonly property var children_: !!node && !isLeaf && !!node.children ? node.children : []
    property var liveFractions: null
    readonly property var fractions: liveFractions !== null ? liveFractions
                                                            : (!!node && !isLeaf && !!node.fractions ? node.fractions : [])
    readonly property real extent: horizontal ? width : height
    readonly property real room: extent - Math.max(0, children_.length - 1) * 6
    property int hoveredDivider: -1
    property int draggedDivider: -1

    // While a rebuild hands over a new node, an index may briefly outrun it.
    function share(index) {
        const f = fractions[index]
        return typeof f === "number" && isFinite(f) ? f : 0
    }

    function startOf(index) {
        let at = 0
        for (let i = 0; i < index; ++i)
            at += share(i) * room + 6
        return at
    }

    WsPaneSlot {
        anchors.fill: parent
        visible: box.isLeaf
        workspace: box.workspace
        paneId: box.isLeaf && !!box.workspace && box.node.pane < box.workspace.visiblePanes.length
                ? box.workspace.visiblePanes[box.node.pane].id : ""
    }

    Repeater {
        model: box.children_.length
        delegate: Loader {
            id: childLoader
            required property int index
            readonly property var childNode: index < box.children_.length ? box.children_[index] : null
            x: box.horizontal ? box.startOf(index) : 0
            y: box.horizontal ? 0 : box.startOf(index)
            width: box.horizontal ? Math.max(0, box.share(index) * box.room) : box.width
            height: box.horizontal ? box.height : Math.max(0, box.share(index) * box.room)
            source: Qt.resolvedUrl("WsSplitBox.qml")
            Binding {
                when: childLoader.item !== null
                target: childLoader.item
                property: "workspace"
                value: box.workspace
            }
            Binding {
                when: childLoader.item !== null
                target: childLoader.item
                property: "node"
                value: childLoader.childNode
            }
        }
    }

    Repeater {
        model: Math.max(0, box.children_.length - 1)
        delegate: MouseArea {
            id: divider
            required property int index
            objectName: "divider_" + index
            Accessible.role: Accessible.Separator
            Accessible.name: "Resize panes"
            readonly property real gapStart: box.startOf(index + 1) - 6
            x: box.horizontal ? gapStart - 3 : 0
            y: box.horizontal ? 0 : gapStart - 3
            width: box.horizontal ? 12 : box.width
            height: box.horizontal ? box.height : 12
            z: 1
            hoverEnabled: true
            cursorShape: box.horizontal ? Qt.SplitHCursor : Qt.SplitVCursor
            property real last: 0

            onEntered: {
                box.hoveredDivider = index
                if (box.workspace)
                    box.workspace.dividerHovered = true
            }
            onExited: {
                if (box.hoveredDivider === index)
                    box.hoveredDivider = -1
                if (box.workspace)
                    box.workspace.dividerHovered = false
            }
            onPressed: (mouse) => {
                box.draggedDivider = index
                if (box.workspace)
                    box.workspace.resizing = true
                last = box.horizontal ? mapToItem(box, mouse.x, 0).x : mapToItem(box, 0, mouse.y).y
                // The script heap's garbage from earlier work is collected
                // here, where nothing moves yet, rather than in a step of the
                // drag (which itself leaves little).
                gc()
            }
            onPositionChanged: (mouse) => {
                if (!pressed)
                    return
                const at = box.horizontal ? mapToItem(box, mouse.x, 0).x : mapToItem(box, 0, mouse.y).y
                const delta = at - last
                last = at
                box.liveFractions = WsSplitMath.drag(box.fractions, index, delta, box.room)
            }
            onReleased: {
                const live = box.liveFractions
                box.draggedDivider = -1
                box.liveFractions = null
                if (box.workspace) {
                    box.workspace.resizing = false
                    // The page at rest is drawn live at once, not once the pointer leaves.
                    box.workspace.dividerHovered = false
                }
                if (live !== null && box.workspace)
                    box.workspace.book.setRatios(box.node.key, live)
            }
            onCanceled: if (box.workspace) box.workspace.resizing = false
            // A layout change mid-drag takes the divider away before its release.
            Component.onDestruction: {
                if (box.draggedDivider === index && box.workspace)
                    box.workspace.resizing = false
                if (containsMouse && box.workspace)
                    box.workspace.dividerHovered = false
            }
            onDoubleClicked: if (box.workspace) box.workspace.book.resetRatios(box.node.key)

            Rectangle {
                readonly property bool lit: box.hoveredDivider === divider.index || box.draggedDivider === divider.index
                anchors.centerIn: parent
                width: box.horizontal ? 2 : (lit ? 36 : 0)
                height: box.horizontal ? (lit ? 36 : 0) : 2
                radius: 1
                color: DeskPalette.brandGreen
                opacity: lit ? 0.7 : 0
                Behavior on width { NumberAnimation { duration: 120 } }
                Behavior on height { NumberAnimation { duration: 120 } }
                Behavior on opacity { NumberAnimation { duration: 120 } }
            }
        }
    }
}
