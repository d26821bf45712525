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

    // The spare item of that column, else one of the same key, else a new
    // one; `free` and `freeColumns` lose the item taken.
    function take(column, position, free, freeColumns) {
        let at = freeColumns.indexOf(column)
        if (at < 0 && column) {
            const key = keyOf(column)
            if (key !== null)
                at = freeColumns.findIndex(c => c && keyOf(c) === key)
        }
        if (at < 0)
            return delegate.createObject(pool, { column: column, position: position })
        const item = free.splice(at, 1)[0]
        if (freeColumns.splice(at, 1)[0] !== column)
            item.column = column
        return item
    }

    // Tab follows the children's order: an item taken for a column further
    // left than it stood goes after the kept ones with the rest, in order.
    function inColumnOrder(items, kept) {
        const order = Array.from(pool.children)
        let last = -1
        for (const item of items) {
            const at = order.indexOf(item)
            if (at < last) {
                for (const moved of items.slice(kept)) {
                    moved.parent = null
                    moved.parent = pool
                }
                return
            }
            last = at
        }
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
        // the shown columns keep their items wherever they move. The items
        // are sorted first and moved after, so one shown again is never
        // hidden and narrowed to nothing on the way.
        const free = spare.slice()
        const freeColumns = spareColumns.slice()
        for (let i = placed.length - 1; i >= kept; --i) {
            free.push(placed[i])
            freeColumns.push(placedColumns[i])
        }
        const items = placed.slice(0, kept)
        for (let i = kept; i < count; ++i)
            items.push(take(wanted[i], i, free, freeColumns))
        for (const item of free) {
            item.position = -1
            item.visible = false
        }
        for (let i = kept; i < count; ++i) {
            items[i].position = i
            items[i].visible = true
        }
        inColumnOrder(items, kept)
        placed.length = 0
        placedColumns.length = 0
        spare.length = 0
        spareColumns.length = 0
        for (let i = 0; i < count; ++i) {
            placed.push(items[i])
            placedColumns.push(wanted[i])
        }
        for (let i = 0; i < free.length; ++i) {
            spare.push(free[i])
            spareColumns.push(freeColumns[i])
        }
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
