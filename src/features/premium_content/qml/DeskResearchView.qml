import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PremiumContent

// A research list in the desktop layout: the scanner frame over the kind's
// reading list, one row a stock, the quick look and the inspector on the
// selected one. A view names its columns, its why-panel and any filters.
DeskScannerFrame {
    id: view

    property string kind
    property string noun: "stock"
    // A filter of the rows by one role ("" shows every row).
    property string filterRole: ""
    property string filterValue: ""
    property list<DeskColumn> columns
    property Component why: null
    property string emptyText

    readonly property var notifier: listWatch.value
    readonly property alias prices: pricesWatch
    function ltpOf(symbol) {
        return pricesWatch.value ? (pricesWatch.value.revision, pricesWatch.value.ltpOf(symbol)) : 0
    }
    // The "LTP" column's value: the live price, none ("-") while the stock
    // list lacks the symbol.
    readonly property var liveLtp: row => {
        const price = view.ltpOf(row.stockSymbol)
        return price > 0 ? price : null
    }

    icon: "flask-conical"
    refreshAction: () => view.notifier ? view.notifier.refresh() : undefined

    ResearchListWatch { id: listWatch; kind: view.kind }
    ResearchPricesWatch { id: pricesWatch }
    ResearchRowFilter {
        id: shown
        source: view.notifier ? view.notifier.rows : null
        role: view.filterRole
        value: view.filterValue
    }

    results: DeskScanResults {
        rows: view.notifier ? shown : null
        rowKey: "stockSymbol"
        loading: view.notifier === null || view.notifier.loading
        error: view.notifier && view.notifier.error !== "" ? "Error: " + view.notifier.error : ""
        retryAction: () => view.notifier.refresh()
        titleForCount: n => n + (n === 1 ? " " + view.noun : " " + view.noun + "s")
        tableKey: view.kind + view.filterValue
        columns: view.columns
        whyTitle: "Research"
        why: view.why
        empty: Component {
            DeskEmpty { title: view.emptyText }
        }
    }
}
