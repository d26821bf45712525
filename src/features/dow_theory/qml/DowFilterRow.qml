import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DowTheory

// "How recent" (breaks of the level, swing and trendline kinds) and "Sort"
// with its direction, side by side.
Row {
    id: filters
    objectName: "dowFilters"

    property var notifier: null
    property string kind: "level"
    // (title, options [{ value, label }], current, chosen) opens the picker.
    property var pickAction: null

    readonly property var n: notifier

    signal selectionClick()
    readonly property bool showsRecency: n !== null && kind !== "range" && DowKit.isBreak(n.activeSignal)
    readonly property var sortKeys: n && n.hasDiscovery ? n.sortKeys : ["change"]

    spacing: DesignMetrics.w(10)

    function recencyText(days) {
        return days === 1 ? "Today" : days + " days"
    }
    function pickRecency() {
        const options = [1, 2, 3, 5, 10].map(d => ({ value: d, label: d === 1 ? "Today" : "Last " + d + " days" }))
        pickAction("How recent was the break?", options, n.recency, d => n.setRecency(d))
    }
    function pickSort() {
        const keys = filters.sortKeys
        const current = keys.indexOf(n.sort) >= 0 ? n.sort : (keys.length > 0 ? keys[0] : null)
        pickAction("Sort by", keys.map(k => ({ value: k, label: DowKit.sortLabel(k) })), current, k => n.setSort(k))
    }

    DowMiniSelect {
        objectName: "dowRecency"
        visible: filters.showsRecency
        width: (filters.width - filters.spacing) / 2
        icon: "clock-3"
        caption: "How recent"
        value: filters.n ? filters.recencyText(filters.n.recency) : ""
        tapAction: () => filters.pickRecency()
    }
    DowMiniSelect {
        objectName: "dowSort"
        width: filters.showsRecency ? (filters.width - filters.spacing) / 2 : filters.width
        icon: "arrow-up-down"
        caption: "Sort"
        value: filters.n ? DowKit.sortLabel(filters.n.shownSort) : ""
        tapAction: () => filters.pickSort()
        trailingIcon: filters.n && filters.n.direction === "asc" ? "arrow-up-narrow-wide" : "arrow-down-wide-narrow"
        trailingAction: () => {
            filters.selectionClick()
            filters.n.flipDirection()
        }
    }
}
