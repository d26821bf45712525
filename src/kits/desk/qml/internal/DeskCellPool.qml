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
    // Items and, beside them, their columns (read here, not from the items:
    // a list being written calls sync once per element).
    property var placed: []
    property var placedColumns: []
    property var spare: []
    property var spareColumns: []
    property bool ready: false

    function place(item, column, position) {
        item.position = position
        item.visible = true
        placed.push(item)
        placedColumns.push(column)
    }

    // The spare item of that column, else one of the same key, else a new one.
    function take(column, position) {
        let at = spareColumns.indexOf(column)
        if (at < 0 && column) {
            const key = keyOf(column)
            if (key !== null)
                at = spareColumns.findIndex(c => c && keyOf(c) === key)
        }
        if (at < 0)
            return delegate.createObject(pool, { column: column, position: position })
        const item = spare.splice(at, 1)[0]
        if (spareColumns.splice(at, 1)[0] !== column)
            item.column = column
        return item
    }

    function sync() {
        if (!ready || !delegate)
            return
        const count = columns ? columns.length : 0
        const wanted = []
        for (let i = 0; i < count; ++i)
            wanted.push(columns[i])
        let kept = 0
        while (kept < placed.length && kept < count && placedColumns[kept] === wanted[kept])
            ++kept
        // Positions past the kept ones go spare, then the rest is placed:
        // the shown columns keep their items wherever they move.
        for (let i = placed.length - 1; i >= kept; --i) {
            placed[i].position = -1
            placed[i].visible = false
            spare.push(placed[i])
            spareColumns.push(placedColumns[i])
        }
        placed.length = kept
        placedColumns.length = kept
        for (let i = kept; i < count; ++i)
            place(take(wanted[i], i), wanted[i], i)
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
        placedColumns = []
        spare = []
        spareColumns = []
        sync()
    }
}
