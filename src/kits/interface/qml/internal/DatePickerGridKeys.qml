import QtQuick

// The keys of a month grid, one stop of the Tab chain: the arrows move the
// chosen day (Left and Right a day, Up and Down a week), into the month
// before or after at the edges while the range has it; Home and End go to
// the month's first and last day; Return or Enter uses the chosen day.
//   DatePickerGridKeys { id: keys; picker: sheet.picker; days: dayRepeater; useAction: () => ... }
//   Keys.onPressed: event => keys.press(event)
QtObject {
    id: keys

    property var picker: null
    property Repeater days: null
    property var useAction: null

    // The cells that can be chosen, in the grid's order: {index, key}.
    function choices() {
        const out = []
        for (let i = 0; days && i < days.count; ++i) {
            const cell = days.itemAt(i)
            if (cell && cell.number > 0 && cell.selectable)
                out.push({ index: i, key: cell.key, selected: cell.isSelected })
        }
        return out
    }

    function chosenIndex() {
        for (let i = 0; days && i < days.count; ++i) {
            const cell = days.itemAt(i)
            if (cell && cell.isSelected)
                return i
        }
        return -1
    }

    // The cell at index when it can be chosen.
    function choosable(index) {
        const cell = index >= 0 && days && index < days.count ? days.itemAt(index) : null
        return cell && cell.number > 0 && cell.selectable ? cell : null
    }

    function move(step) {
        const at = chosenIndex()
        const cell = at >= 0 ? choosable(at + step) : null
        if (cell) {
            picker.pick(cell.key)
            return
        }
        // Past the month's edge (or nothing chosen in it yet): the next
        // month along, on its nearest day.
        const forward = step > 0
        if (at >= 0 && !(forward ? picker.canGoForward : picker.canGoBack)) {
            const inMonth = choices()
            if (inMonth.length > 0)
                picker.pick(inMonth[forward ? inMonth.length - 1 : 0].key)
            return
        }
        if (at >= 0)
            picker.shiftMonth(forward ? 1 : -1)
        const next = choices()
        if (next.length > 0)
            picker.pick(next[forward ? 0 : next.length - 1].key)
    }

    function press(event) {
        if (!picker || !days)
            return
        const plain = event.modifiers === Qt.NoModifier || event.modifiers === Qt.KeypadModifier
        if (!plain)
            return
        switch (event.key) {
        case Qt.Key_Left: move(-1); break
        case Qt.Key_Right: move(1); break
        case Qt.Key_Up: move(-7); break
        case Qt.Key_Down: move(7); break
        case Qt.Key_Home:
        case Qt.Key_End: {
            const inMonth = choices()
            if (inMonth.length > 0)
                picker.pick(inMonth[event.key === Qt.Key_Home ? 0 : inMonth.length - 1].key)
            break
        }
        case Qt.Key_Space: {
            // The chosen day stays chosen; a month without it takes its first.
            if (chosenIndex() < 0)
                move(1)
            break
        }
        case Qt.Key_Return:
        case Qt.Key_Enter:
            if (typeof useAction === "function")
                useAction()
            break
        default:
            return
        }
        event.accepted = true
    }
}
