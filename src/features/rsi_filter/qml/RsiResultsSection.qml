import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.RsiFilter

// The results once a scan has started: "Scanning stocks...", the error with
// "Try again", or the count with its freshness over one tile per stock (or
// the empty card naming what to relax).
Column {
    id: section

    property var rsi
    property bool marketOpen: false

    signal retry()
    signal open(var row)
    signal changeFilters()

    readonly property string state: {
        if (rsi.isScanning && !rsi.hasResponse)
            return "loading"
        if (rsi.scanError.length > 0 && !rsi.hasResponse)
            return "error"
        return rsi.hasResponse ? "results" : "none"
    }

    spacing: DesignMetrics.w(10)

    ScannerLoadingCard {
            objectName: "rsiScanLoading"
            width: parent.width
            visible: section.state === "loading"
            message: "Scanning stocks..."
        }
        ScannerErrorCard {
            objectName: "rsiScanError"
            width: parent.width
            visible: section.state === "error"
            title: "Scan did not finish"
            message: section.rsi.scanError
            onRetry: section.retry()
        }

    LiveResultHeader {
        objectName: "rsiResultHeader"
        width: parent.width
        visible: section.state === "results"
        count: section.rsi.count
        noun: "stock"
        isLive: section.rsi.responseLive
        marketOpen: section.marketOpen
        refreshing: section.rsi.isScanning
        fetchedAt: section.rsi.fetchedAt
        marketDate: section.rsi.responseDate
    }

    Column {
        objectName: "rsiTiles"
        width: parent.width
        spacing: DesignMetrics.w(8)
        visible: section.state === "results" && section.rsi.rows.count > 0
        opacity: section.rsi.isScanning ? 0.45 : 1
        Behavior on opacity { NumberAnimation { duration: 180 } }
        Repeater {
            id: tiles
            objectName: "rsiTileRepeater"
            model: section.rsi.rows
            RsiResultTile {
                required property var modelData
                width: parent.width
                row: modelData
                onTapped: section.open(modelData)
            }
        }
    }

    RsiEmptyCard {
        objectName: "rsiEmpty"
        width: parent.width
        visible: section.state === "results" && section.rsi.rows.count === 0
        copy: section.rsi.emptyCopy
        onRelax: section.rsi.relaxNarrowestFilter()
        onChangeFilters: section.changeFilters()
    }
}
