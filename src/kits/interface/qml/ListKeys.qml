import QtQml

// The arrow keys of a list or strip that is one stop of the Tab chain: the
// arrows (Up/Down, or Left/Right across), Home and End move the current entry,
// which wears the ring; Enter or Space chooses it. A tab strip chooses as the
// current entry moves (follows: true, current bound to the chosen index).
//   ListKeys { id: keys; count: model.length; chooseAction: i => pick(i) }
//   Keys.onPressed: event => keys.press(event)
//   onActiveFocusChanged: if (activeFocus) keys.enter(chosenIndex)
QtObject {
    id: keys

    property int count: 0
    property int current: 0
    property bool across: false
    property bool follows: false
    property var chooseAction: null

    // Where the key moves from index, or -1 when it does not move.
    function target(key, index) {
        const last = count - 1
        if (last < 0)
            return -1
        const back = across ? Qt.Key_Left : Qt.Key_Up
        const forth = across ? Qt.Key_Right : Qt.Key_Down
        // A list that shrank may leave the index past its end.
        const at = Math.min(index, last)
        if (key === back)
            return Math.max(0, at - 1)
        if (key === forth)
            return at < 0 ? 0 : Math.min(last, at + 1)
        if (key === Qt.Key_Home)
            return 0
        if (key === Qt.Key_End)
            return last
        return -1
    }

    function choose(index) {
        if (index >= 0 && index < count && typeof chooseAction === "function")
            chooseAction(index)
    }

    // The current entry on entering the list: the chosen one, else the first.
    function enter(chosen) {
        if (!follows)
            current = chosen >= 0 && chosen < count ? chosen : 0
    }

    function press(event) {
        const next = target(event.key, current)
        if (next >= 0) {
            event.accepted = true
            if (follows) {
                if (next !== current)
                    choose(next)
            } else {
                current = next
            }
            return
        }
        const activates = event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space
        if (activates && !follows && count > 0) {
            event.accepted = true
            choose(Math.min(current, count - 1))
        }
    }
}
