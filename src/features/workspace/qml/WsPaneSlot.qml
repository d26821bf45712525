import QtQuick

// Where one pane's item is shown; the item moves here and back to the page
// when the slot lets it go.
Item {
    id: slot

    property Item workspace: null
    property string paneId: ""
    property Item held: null

    function claim() {
        release()
        if (workspace === null || paneId === "")
            return
        const item = workspace.paneItem(paneId)
        item.parent = slot
        item.x = 0
        item.y = 0
        item.width = Qt.binding(() => slot.width)
        item.height = Qt.binding(() => slot.height)
        item.visible = true
        held = item
    }

    function release() {
        if (held !== null && held.parent === slot) {
            held.width = 0
            held.height = 0
            held.visible = false
            held.parent = workspace
        }
        held = null
    }

    onPaneIdChanged: claim()
    Component.onCompleted: claim()
    Component.onDestruction: release()
}
