import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit
import Tessaron.FundamentalScanner

// The desktop layout: ranking, quick scans, sector and ranges in the filter
// pane, the ranked table fitted to its width and the selected company's
// numbers. Every filter scans at once; the search only narrows the rows held.
DeskScannerFrame {
    id: desk

    property var page: null
    property var notifier: null

    readonly property var n: notifier
    readonly property bool ready: n !== null && n.hasDiscovery
    readonly property bool discoveryLoading: n !== null && n.isLoadingDiscovery && !n.hasDiscovery
    readonly property bool discoveryFailed: n !== null && n.discoveryError.length > 0 && !n.hasDiscovery
    readonly property bool offlineShown: ready && n.discoveryError.length > 0
    readonly property bool hiddenShown: n !== null && n.hiddenNoFiling > 0
    readonly property string columnsKey: n ? n.sort + "|" + n.metrics.join(",") + "|" + n.visibleMetrics.join(",") : ""
    property var metricColumns: []

    function scan() {
        return desk.page ? desk.page.scan() : Promise.resolve()
    }
    function rangeChanged(metric, min, max) {
        if (min === null && max === null)
            desk.n.removeRange(metric)
        else
            desk.n.setRange(metric, min, max)
        desk.scan()
    }

    // One column per metric, the ranking one first; made anew when the
    // ranking, the offered metrics or the card metrics change.
    onColumnsKeyChanged: rebuildColumns()
    Component.onCompleted: rebuildColumns()
    function rebuildColumns() {
        const old = desk.metricColumns
        const plan = desk.n ? FundamentalWords.deskColumns(desk.n.sort, desk.n.metrics, desk.n.visibleMetrics) : []
        desk.metricColumns = plan.filter(c => ["rank", "stock", "sector", "ltp"].indexOf(c.key) < 0)
            .map(c => metricColumn.createObject(desk, { metric: c.key, priority: c.priority, ranking: c.ranking }))
        for (const column of old)
            column.destroy()
    }

    DeskScanColumn {
        id: rankColumn
        objectName: "column_rank"
        kind: "number"; label: "#"; width: 44; priority: 5; small: true
        value: row => row.rank ?? null
        format: v => v === null || v === undefined ? "-" : String(v)
        colorOf: row => DeskPalette.textMuted
    }
    DeskScanColumn { id: stockColumn; objectName: "column_stock"; kind: "stock"; priority: 0; nameOf: row => row.companyName }
    DeskScanColumn {
        id: sectorColumn
        objectName: "column_sector"
        kind: "text"; label: "Sector"; width: 170; priority: 9
        value: row => row.sector.length > 0 ? DeskFormat.deskSectorName(row.sector) : "-"
    }
    // The inspector's header reads the live list, so the row's price does too.
    DeskScanColumn {
        id: ltpColumn
        objectName: "column_ltp"
        kind: "ltp"; width: 88; priority: 1
        value: {
            livePrices.ltps // a new function on each tick redraws the cells
            return row => livePrices.ltpOf(row.symbol, row.ltp)
        }
    }
    StockWatch { id: stockWatch }
    DeskScanPrices { id: livePrices; stocks: stockWatch.value ? stockWatch.value.stocks : null }
    Component {
        id: noticeView
        Column {
            objectName: "deskNotices"
            spacing: 8
            FundNotice {
                objectName: "offlineNotice"
                visible: desk.offlineShown
                icon: "cloud-off"
                text: "Offline, using saved options"
            }
            FundNotice {
                objectName: "hiddenNotice"
                visible: desk.hiddenShown
                icon: "file-x"
                text: desk.n ? FundamentalWords.hiddenNotice(desk.n.hiddenNoFiling) : ""
            }
        }
    }
    Component {
        id: metricColumn
        DeskScanColumn {
            property string metric
            property bool ranking: false
            objectName: "column_" + metric
            kind: "number"
            label: FundamentalWords.fundLabel(metric)
            width: FundamentalWords.fundMetricWidth(metric)
            small: !ranking
            value: row => row[metric] ?? null
            format: v => FundamentalWords.fundValue(metric, v)
            colorOf: row => (metric === "eps" || metric === "netProfitAnnual") && row[metric] !== null && row[metric] < 0
                            ? DeskPalette.loss : null
        }
    }

    objectName: "fundamentalDesk"
    title: "Fundamental Scanner"
    icon: "scale"
    refreshAction: () => desk.n.refresh()
    resetAction: desk.ready ? (() => { desk.n.resetFilters(); desk.scan() }) : null

    filters: [
        DeskScanFilterSkeleton { visible: desk.discoveryLoading },
        DeskPaneSection {
            objectName: "deskRankSection"
            visible: desk.ready
            title: "Rank by"
            Column {
                spacing: 8
                DeskDropdown {
                    objectName: "deskSort"
                    width: parent.width
                    expand: true
                    icon: "arrow-up-down"
                    options: desk.ready ? desk.n.sortKeys.map(k => ({ value: k, label: FundamentalWords.fundLabel(k) })) : []
                    selected: desk.n ? desk.n.sort : null
                    changeAction: v => { desk.n.setSort(v); desk.scan() }
                }
                DeskSegmented {
                    objectName: "deskDirection"
                    width: parent.width
                    dense: true
                    values: ["desc", "asc"]
                    labelOf: v => v === "asc" ? "Lowest first" : "Highest first"
                    selected: desk.n && desk.n.direction === "asc" ? "asc" : "desc"
                    changeAction: v => { desk.n.setDirection(v); desk.scan() }
                }
            }
        },
        DeskPaneSection {
            objectName: "deskPresetSection"
            visible: desk.ready
            title: "Quick scans"
            DeskOptionList {
                objectName: "deskPresets"
                dense: true
                options: desk.n ? desk.n.presets.map(p => ({ value: p.key, label: ScanKit.sentenceCase(p.label), icon: p.icon,
                                                              color: DeskPalette.fromApp(desk.page.presetColour(p.tone)) })) : []
                selected: desk.n ? desk.n.presetKey : ""
                changeAction: v => desk.page.applyPreset(v)
            }
        },
        DeskPaneSection {
            objectName: "deskSectorSection"
            visible: desk.ready && desk.n.sectors.length > 0
            title: "Sector"
            DeskChipWrap {
                objectName: "deskSectors"
                options: [{ value: "", label: "All" }].concat((desk.ready ? desk.n.sectors : []).map(
                    s => ({ value: s.slug, label: DeskFormat.deskSectorName(s.displayName, true) })))
                selected: [desk.n ? (desk.n.sector ?? "") : ""]
                toggleAction: v => { desk.n.setSector(v === "" ? null : v); desk.scan() }
            }
        },
        DeskPaneSection {
            objectName: "deskRangeSection"
            visible: desk.ready && desk.n.rangeMetrics.length > 0
            title: "Ranges"
            trailing: DeskCount {
                visible: desk.n !== null && desk.n.ranges.length > 0
                count: desk.n ? desk.n.ranges.length : 0
                active: true
            }
            FundRangeEditor {
                objectName: "deskRangeEditor"
                width: parent.width
                rangeMetrics: desk.n ? desk.n.rangeMetrics : []
                ranges: desk.n ? desk.n.ranges : []
                changeAction: (metric, min, max) => desk.rangeChanged(metric, min, max)
            }
        }
    ]

    results: DeskScanResults {
        rows: desk.ready && desk.n.hasResponse ? desk.n.rows : null
        loading: desk.discoveryLoading || (desk.ready && !desk.n.hasResponse && desk.n.scanError.length === 0)
        refreshing: desk.n !== null && desk.n.isScanning && desk.n.hasResponse
        error: desk.n === null ? "" : desk.discoveryFailed ? desk.n.discoveryError : desk.n.scanError
        retryAction: () => desk.discoveryFailed ? desk.n.loadDiscovery() : desk.scan()
        empty: Component {
            DeskEmpty {
                objectName: "deskEmpty"
                readonly property bool searching: desk.n !== null && desk.n.responseCount > 0 && desk.n.hasSearch
                icon: "search-x"
                title: searching ? "0 matches" : "0 companies"
                actionLabel: searching ? "Clear search" : desk.n !== null && desk.n.hasFilters ? "Clear filters" : ""
                action: searching ? (() => desk.n.setSearchQuery(""))
                      : desk.n !== null && desk.n.hasFilters ? (() => { desk.n.resetFilters(); desk.scan() }) : null
            }
        }
        titleForCount: count => {
            if (desk.n && desk.n.hasResponse && desk.n.hasSearch)
                return count + " of " + desk.n.responseCount
            return FundamentalWords.companies(desk.n && desk.n.hasResponse ? desk.n.total : count)
        }
        headerActions: [
            FundDeskSearch {
                objectName: "deskSearch"
                visible: desk.n !== null && desk.n.responseCount > 0
                width: 176
                text: desk.n ? desk.n.searchQuery : ""
                changeAction: text => desk.n.setSearchQuery(text)
            }
        ]
        notice: desk.offlineShown || desk.hiddenShown ? noticeView : null
        footnote: desk.n && desk.n.hasResponse && !desk.n.hasSearch && desk.n.responseCount < desk.n.total
                  ? "Top " + desk.n.responseCount + " of " + desk.n.total : ""
        minFlexWidth: 176
        tableKey: desk.n ? "fund-" + desk.n.sort + "-" + desk.n.direction : ""
        columns: [rankColumn, stockColumn, sectorColumn, ltpColumn].concat(desk.metricColumns)
        whyTitle: "Fundamentals"
        why: Component {
            FundDeskWhy {
                required property var row
                notifier: desk.n
                prices: livePrices
                symbol: row.symbol
            }
        }
        selectedAction: row => desk.n.loadSymbol(row.symbol)
    }
}
