import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.Theme
import Tessaron.ScannerKit

// The results of a mobile scanner page from the same DeskScanResults record
// its desktop frame takes: "Scanning stocks..." while the first scan runs,
// the error with "Try again", then the count line (with the freshness of
// `freshness`) over one tile per row, or the empty card. Each state fades in
// under its own key; a re-scan over shown rows dims them to 45 %. A tap on
// a tile runs the record's openAction, else opens the stock.
//   ScannerResultsSection { results: rsiResults; freshness: rsiFreshness; noun: "stock" }
Item {
    id: section

    property DeskScanResults results: null
    property DeskScanFreshness freshness: null
    property string noun: "stock"
    property string loadingMessage: "Scanning stocks..."
    property string errorTitle: "Scan did not finish"
    property string emptyTitle: "No matches right now"
    property string emptyMessage: "Nothing matches these filters at the moment."
    // How many columns besides the stock, price and change a tile shows,
    // the lowest priorities first.
    property int statCount: 3

    // A tile's tap, for haptic feedback.
    signal selectionClick()

    readonly property int count: rowReader.count
    // The case the section shows: "loading", "error", "idle" or "results".
    readonly property string resultsState: {
        const hasRows = results?.rows !== null && results?.rows !== undefined
        if (results?.loading && !hasRows)
            return "loading"
        if ((results?.error ?? "").length > 0 && count === 0)
            return "error"
        return hasRows ? "results" : "idle"
    }
    readonly property string contentKey: resultsState === "results"
                                         ? "results-" + (results?.tableKey ?? "") + "-" + count : resultsState

    // The columns a tile draws, found by kind.
    readonly property var columns: {
        const found = { stock: null, ltp: null, change: null, stats: [] }
        const columns = results?.columns ?? []
        for (let i = 0; i < columns.length; ++i) {
            const column = columns[i]
            const kind = column.kind
            if (kind === undefined || kind === "gap")
                continue
            if ((kind === "stock" || kind === "ltp" || kind === "change") && found[kind] === null)
                found[kind] = column
            else
                found.stats.push({ column: column, order: i })
        }
        found.stats.sort((a, b) => a.column.priority - b.column.priority || a.order - b.order)
        found.stats = found.stats.slice(0, Math.max(0, statCount)).map(entry => entry.column)
        return found
    }

    implicitWidth: parent ? parent.width : 343
    implicitHeight: shell.implicitHeight

    function open(row) {
        if (!row)
            return
        if (typeof results?.openAction === "function")
            results.openAction(row)
        else if (router.value)
            router.value.pushLocation(RouteLocations.stockDetail(String(row[results?.rowKey ?? "symbol"])))
    }

    AppRouterWatch { id: router }

    // The page's rows in their own order.
    DeskTableRows {
        id: rowReader
        source: section.results?.rows ?? null
    }

    ScannerResultShell {
        id: shell
        width: section.width
        contentKey: section.contentKey
        content: ({ loading: loadingCard, error: errorCard, results: resultList })[section.resultsState] ?? null
    }

    Component {
        id: loadingCard
        ScannerLoadingCard { objectName: "resultsLoading"; message: section.loadingMessage }
    }

    Component {
        id: errorCard
        ScannerErrorCard {
            objectName: "resultsError"
            title: section.errorTitle
            message: section.results?.error ?? ""
            onRetry: {
                if (typeof section.results?.retryAction === "function")
                    section.results.retryAction()
            }
        }
    }

    Component {
        id: resultList
        Column {
            spacing: DesignMetrics.w(12)

            LiveResultHeader {
                objectName: "resultsHeader"
                readonly property bool live: section.freshness !== null && section.freshness.live
                width: parent.width
                count: section.count
                noun: section.noun
                isLive: live
                marketOpen: section.freshness !== null && section.freshness.marketOpen
                refreshing: section.results?.refreshing ?? false
                fetchedAt: live ? section.freshness.asOf : null
                marketDate: section.freshness !== null && !live ? section.freshness.asOf : null
            }

            Loader {
                objectName: "resultsEmpty"
                width: parent.width
                active: section.count === 0
                visible: active
                sourceComponent: section.results?.empty ?? defaultEmpty
            }

            Column {
                objectName: "resultsTiles"
                width: parent.width
                spacing: DesignMetrics.w(8)
                opacity: section.results?.refreshing ? 0.45 : 1
                Behavior on opacity { NumberAnimation { duration: 180 } }
                Repeater {
                    model: rowReader
                    delegate: ScannerResultTile {
                        width: parent ? parent.width : 0
                        stockColumn: section.columns.stock
                        priceColumn: section.columns.ltp
                        changeColumn: section.columns.change
                        statColumns: section.columns.stats
                        onSelectionClick: section.selectionClick()
                        tapAction: () => section.open(row)
                    }
                }
            }
        }
    }

    Component {
        id: defaultEmpty
        ScannerEmptyCard { title: section.emptyTitle; message: section.emptyMessage; icon: "search-x" }
    }
}
