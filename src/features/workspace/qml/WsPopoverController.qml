import QtQml

// Opens and closes one popover; `at` hangs it from a point of its anchor
// (a click point) instead of the anchor's box.
QtObject {
    property bool isOpen: false
    property var at: null
    // A press outside the panel closes it before the anchor's click arrives:
    // a toggle right after that keeps it closed.
    property double closedAt: 0

    signal notified()

    function open(point) {
        at = point === undefined ? null : point
        isOpen = true
        notified()
    }
    function close() {
        if (!isOpen)
            return
        isOpen = false
        notified()
    }
    // Closed by a press outside the panel.
    function dismissed() {
        closedAt = Date.now()
        close()
    }
    function toggle() {
        if (isOpen)
            close()
        else if (Date.now() - closedAt > 250)
            open()
    }
}
