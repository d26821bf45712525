import QtQuick

// One item per column, made from `delegate` (its root declares `column` and
// `position`). A page writes a new column list one element at a time, so a
// change goes through every step between the two sets: items are kept, not
// destroyed. An item stays with its column; a column that has none takes a
// spare item of the same key (keyOf(column), null: none), else one is made.
// Spare items are hidden with position -1.
Item {
    id: pool

    property var columns: null
    property Component delegate: null
    property var keyOf: column => null
    // Shown, by position.
    readonly property var items: placed

    property var placed: []
    property var spare: []
    property bool ready: false

    function sync() {
        if (!ready || !delegate)
            return
        const count = columns ? columns.length : 0
        const free = placed.concat(spare)
        const next = new Array(count).fill(null)
        const wanted = []
        for (let i = 0; i < count; ++i) {
            const column = columns[i]
            const at = free.findIndex(item => item.column === column)
            if (at >= 0)
                next[i] = free.splice(at, 1)[0]
            else
                wanted.push(i)
        }
        for (const i of wanted) {
            const column = columns[i]
            const key = column ? keyOf(column) : null
            const at = key === null ? -1 : free.findIndex(item => item.column && keyOf(item.column) === key)
            if (at >= 0) {
                next[i] = free.splice(at, 1)[0]
                next[i].column = column
            } else {
                next[i] = delegate.createObject(pool, { column: column, position: i })
            }
        }
        for (let i = 0; i < count; ++i) {
            next[i].position = i
            next[i].visible = true
        }
        for (const item of free) {
            item.position = -1
            item.visible = false
        }
        placed = next
        spare = free
    }

    Component.onCompleted: {
        ready = true
        sync()
    }
    onColumnsChanged: sync()
    onDelegateChanged: {
        for (const item of placed.concat(spare))
            item.destroy()
        placed = []
        spare = []
        sync()
    }
}
