import QtQuick

// Where one pane's item is shown; the item moves here and back to the page
// when the slot lets it go.
Item {
    id: slot

    property var workspace: null
    property string paneId: ""
    property var held: null

    function claim() {
        release()
        if (!workspace || paneId === "")
            return
        const item = workspace.paneItem(paneId)
        item.parent = slot
        item.anchors.fill = slot
        item.visible = true
        held = item
    }

    function release() {
        if (held && held.parent === slot) {
            held.anchors.fill = undefined
            held.visible = false
            held.parent = workspace
        }
        held = null
    }

    onPaneIdChanged: claim()
    Component.onCompleted: claim()
    Component.onDestruction: release()
}
