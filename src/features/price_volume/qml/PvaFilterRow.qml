import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PriceVolume

// "Volume strength" and "Sort" with its direction, side by side.
Row {
    id: filters
    objectName: "pvaFilters"

    property var notifier: null
    // (title, options [{ value, label }], current, chosen) opens the picker.
    property var pickAction: null
    property var flipAction: null

    readonly property var n: notifier

    spacing: DesignMetrics.w(10)

    function pickStrength() {
        const options = [1.2, 1.5, 2.0, 3.0].map(v => ({ value: v, label: PvaKit.trimNum(v) + "\u00d7 the average" }))
        const current = options.find(o => PvaKit.sameMultiplier(o.value, n.volMultiplier))
        pickAction("How much volume counts as \u201cconfirmed\u201d?", options, current ? current.value : null,
                   v => n.setVolMultiplier(v))
    }
    function pickSort() {
        const keys = n.offeredSortKeys
        const current = keys.indexOf(n.sort) >= 0 ? n.sort : keys[0]
        pickAction("Sort by", keys.map(k => ({ value: k, label: PvaKit.sortLabel(k) })), current, k => n.setSort(k))
    }

    PvaMiniSelect {
        objectName: "pvaStrength"
        width: (filters.width - filters.spacing) / 2
        icon: "gauge"
        caption: "Volume strength"
        value: filters.n ? PvaKit.trimNum(filters.n.volMultiplier) + "\u00d7 avg" : ""
        tapAction: () => filters.pickStrength()
    }
    PvaMiniSelect {
        objectName: "pvaSort"
        width: (filters.width - filters.spacing) / 2
        icon: "arrow-up-down"
        caption: "Sort"
        value: filters.n ? PvaKit.sortLabel(filters.n.shownSort) : ""
        tapAction: () => filters.pickSort()
        trailingIcon: filters.n && filters.n.direction === "asc" ? "arrow-up-narrow-wide" : "arrow-down-wide-narrow"
        trailingAction: () => { if (filters.flipAction) filters.flipAction() }
    }
}
