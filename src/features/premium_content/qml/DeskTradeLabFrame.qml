import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.DeskMarket
import Tessaron.PremiumContent

// The trade lab: one published research list on the desktop. Each pick is
// joined to its stock's live quote and filtered in the side pane (each
// section counting under the others' choices); a strip sums up the shown
// picks, and every level is measured from the live price or, with "From"
// set to "Alert price", from the price the pick was published at. A view
// names its kind, nouns, filters, columns and setup block.
DeskScannerFrame {
    id: frame

    property string kind
    property string singular: "pick"
    property string pluralNoun: "picks"
    // [{title, role, choices: [{value, label, color}]}]; at most two.
    property var filterDefs: []
    // The row's member holding the price the pick was published at; "" for
    // lists measured from the live price alone.
    property string alertRole: ""
    // row => Date or null: when the pick was made.
    property var dateOf: row => row.date ?? null
    property list<DeskColumn> columns
    // The inspector block: a Component with `required property var row` and
    // `required property real reference`.
    property Component setup: null
    property string setupTitle: "Setup"

    // The state of the page: the chosen value of each filter ("All" passes
    // everything) and what levels are measured from.
    property var chosen: filterDefs.map(() => "All")
    onFilterDefsChanged: chosen = filterDefs.map(() => "All")
    property bool useAlertPrice: false
    readonly property bool dirty: chosen.some(c => c !== "All")

    readonly property var notifier: listWatch.value
    readonly property var items: {
        const n = frame.notifier
        if (!n)
            return []
        n.count // re-read when the list changes
        const out = []
        for (let i = 0; i < n.rows.rowCount(); ++i)
            out.push(n.rows.get(i))
        return out
    }
    readonly property int total: items.length
    readonly property int shownCount: shown.count

    function quoteOf(symbol) {
        if (!prices.value)
            return null
        prices.value.revision
        return prices.value.quoteOf(symbol)
    }
    function ltpOf(symbol) {
        const q = quoteOf(symbol)
        return q && q.ltp > 0 ? q.ltp : 0
    }
    function alertOf(row) {
        return frame.alertRole !== "" && row ? (row[frame.alertRole] || 0) : 0
    }
    // What the row's levels are measured from.
    function refOf(row) {
        return row ? TradeLab.refPrice(frame.alertOf(row), frame.useAlertPrice, frame.ltpOf(row.stockSymbol)) : 0
    }
    function distanceOf(row, level) {
        return TradeLab.distanceTo(level, frame.refOf(row))
    }
    function passes(item, skip) {
        for (let i = 0; i < frame.filterDefs.length; ++i) {
            if (i !== skip && frame.chosen[i] !== "All" && item[frame.filterDefs[i].role] !== frame.chosen[i])
                return false
        }
        return true
    }
    function countFor(index, value) {
        const role = frame.filterDefs[index].role
        return frame.items.filter(item => frame.passes(item, index) && (value === "All" || item[role] === value)).length
    }
    function choose(index, value) {
        const next = frame.chosen.slice()
        next[index] = value
        frame.chosen = next
    }
    function reset() {
        frame.chosen = frame.filterDefs.map(() => "All")
    }
    function countLabel(n) {
        return TradeLab.plural(n, frame.singular, frame.pluralNoun)
    }
    // The live LTP and change columns' values: none without a quote. A new
    // function for every new list: the table's cells read it again then.
    readonly property var liveLtp: {
        void (prices.value ? prices.value.revision : 0)
        return row => { const p = frame.ltpOf(row.stockSymbol); return p > 0 ? p : null }
    }
    readonly property var liveChange: {
        void (prices.value ? prices.value.revision : 0)
        return row => { const q = frame.quoteOf(row.stockSymbol); return q ? q.changePercent : null }
    }

    icon: "flask-conical"
    previewWidth: 440
    refreshAction: () => frame.notifier ? frame.notifier.refresh() : undefined
    // How fresh the market data is: the main index's time, live while the market trades.
    headerTrailing: DeskMarketFreshness { objectName: "tradeLabFreshness" }
    resetAction: frame.dirty ? () => frame.reset() : null
    filters: frame.filterDefs.length === 0 ? [] : frame.filterDefs.length === 1 ? [firstFilter] : [firstFilter, secondFilter]

    ResearchListWatch { id: listWatch; kind: frame.kind }
    ResearchPricesWatch { id: prices }
    ResearchRowFilter {
        id: firstPass
        source: frame.notifier ? frame.notifier.rows : null
        role: frame.filterDefs.length > 0 ? frame.filterDefs[0].role : ""
        value: frame.chosen.length > 0 && frame.chosen[0] !== "All" ? frame.chosen[0] : ""
    }
    ResearchRowFilter {
        id: shown
        source: firstPass
        role: frame.filterDefs.length > 1 ? frame.filterDefs[1].role : ""
        value: frame.chosen.length > 1 && frame.chosen[1] !== "All" ? frame.chosen[1] : ""
    }

    component FilterSection: DeskPaneSection {
        id: section
        property int index: 0
        readonly property var def: frame.filterDefs[index] ?? null
        title: def ? def.title : ""
        DeskOptionList {
            width: parent.width
            dense: true
            options: section.def ? [{ value: "All", label: "All", count: frame.notifier ? frame.countFor(section.index, "All") : undefined }]
                .concat(section.def.choices.map(c => ({ value: c.value, label: c.label, color: c.color,
                                                        count: frame.notifier ? frame.countFor(section.index, c.value) : undefined }))) : []
            selected: frame.chosen[section.index] ?? "All"
            changeAction: v => frame.choose(section.index, v)
        }
    }
    property Item firstFilter: FilterSection { objectName: "tradeLabFilter0"; index: 0 }
    property Item secondFilter: FilterSection { objectName: "tradeLabFilter1"; index: 1 }

    results: DeskScanResults {
        rows: frame.notifier ? shown : null
        // A stock can be picked more than once: each pick is its own row.
        rowKey: "id"
        symbolRole: "stockSymbol"
        loading: frame.notifier === null || (frame.notifier.loading && frame.total === 0)
        error: frame.notifier && frame.notifier.error !== "" && frame.total === 0 ? "Error: " + frame.notifier.error : ""
        retryAction: () => frame.notifier.refresh()
        titleForCount: n => n === frame.total ? frame.countLabel(frame.total) : n + " of " + frame.countLabel(frame.total)
        tableKey: frame.kind + frame.chosen.join("|")
        minFlexWidth: 140
        columns: frame.columns
        whyTitle: frame.setupTitle
        why: frame.setupFor
        headerActions: frame.alertRole !== "" && frame.shownCount > 0 ? [fromSwitch] : []
        notice: frame.shownCount > 0 ? statsStrip : null
        empty: Component {
            DeskEmpty {
                icon: frame.total === 0 ? frame.icon : "search-x"
                title: frame.total === 0 ? frame.countLabel(0) : "No matches"
                actionLabel: frame.total === 0 ? "" : "Clear filters"
                action: frame.total === 0 ? null : () => frame.reset()
            }
        }
    }

    property Item fromSwitch: Row {
        objectName: "tradeLabFrom"
        spacing: 8
        AppText { anchors.verticalCenter: parent.verticalCenter; text: "From"; style: DeskText.caption.size(12) }
        DeskSegmented {
            dense: true
            values: [false, true]
            selected: frame.useAlertPrice
            labelOf: v => v ? "Alert price" : "LTP"
            changeAction: v => frame.useAlertPrice = v
        }
    }

    readonly property Component statsStrip: Component {
        TradeLabStatsStrip {
            stats: TradeLab.stats(Array.from({ length: frame.shownCount }, (_, i) => {
                const row = shown.get(i)
                const q = frame.quoteOf(row.stockSymbol)
                const d = frame.dateOf(row)
                return { symbol: row.stockSymbol, change: q ? q.changePercent : null,
                         date: d && !isNaN(d.getTime()) ? d.getTime() : null }
            }))
        }
    }

    // The setup block with the row's reference price; a fresh one per row.
    readonly property Component setupFor: Component {
        Loader {
            required property var row
            readonly property real reference: frame.refOf(row)
            width: parent ? parent.width : 0
            sourceComponent: frame.setup
            onLoaded: {
                item.row = Qt.binding(() => row)
                item.reference = Qt.binding(() => reference)
            }
        }
    }
}
