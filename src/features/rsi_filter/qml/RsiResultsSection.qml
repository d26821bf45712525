import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.RsiFilter

// The results once a scan has started: "Scanning stocks...", the error with
// "Try again", or the count with its freshness over one tile per stock (or
// the empty card naming what to relax). A change of state, of the row count
// or of the reply's date cross-fades.
Item {
    id: section

    property var rsi
    property bool marketOpen: false

    signal retry()
    signal open(var row)
    signal changeFilters()

    readonly property string state_: {
        if (rsi.isScanning && !rsi.hasResponse)
            return "loading"
        if (rsi.scanError.length > 0 && !rsi.hasResponse)
            return "error"
        return rsi.hasResponse ? "results" : "none"
    }
    readonly property string shellKey: state_ === "results"
        ? "rsi-results-" + rsi.rows.count + "-" + (rsi.responseDate ? rsi.responseDate.getTime() : "")
        : "rsi-" + state_

    implicitHeight: state_ === "none" ? 0 : shell.implicitHeight
    height: implicitHeight

    ScannerResultShell {
        id: shell
        width: section.width
        visible: section.state_ !== "none"
        contentKey: section.shellKey
        content: ({ loading: loadingCard, error: errorCard, results: resultList })[section.state_] ?? null
    }

    Component {
        id: loadingCard
        ScannerLoadingCard { objectName: "rsiScanLoading"; message: "Scanning stocks..." }
    }
    Component {
        id: errorCard
        ScannerErrorCard {
            objectName: "rsiScanError"
            title: "Scan did not finish"
            message: section.rsi.scanError
            onRetry: section.retry()
        }
    }
    Component {
        id: resultList
        Column {
            spacing: DesignMetrics.w(10)

            LiveResultHeader {
                objectName: "rsiResultHeader"
                width: parent.width
                count: section.rsi.count
                noun: "stock"
                isLive: section.rsi.responseLive
                marketOpen: section.marketOpen
                refreshing: section.rsi.isScanning
                fetchedAt: section.rsi.fetchedAt
                marketDate: section.rsi.responseDate
            }

            Column {
                id: tiles
                objectName: "rsiTiles"
                width: parent.width
                spacing: DesignMetrics.w(8)
                visible: section.rsi.rows.count > 0
                opacity: section.rsi.isScanning ? 0.45 : 1
                Behavior on opacity { NumberAnimation { duration: 180 } }
                Repeater {
                    objectName: "rsiTileRepeater"
                    model: section.rsi.rows
                    RsiResultTile {
                        required property var modelData
                        width: tiles.width
                        row: modelData
                        onTapped: section.open(modelData)
                    }
                }
            }

            RsiEmptyCard {
                objectName: "rsiEmpty"
                width: parent.width
                visible: section.rsi.rows.count === 0
                copy: section.rsi.emptyCopy
                onRelax: section.rsi.relaxNarrowestFilter()
                onChangeFilters: section.changeFilters()
            }
        }
    }
}
