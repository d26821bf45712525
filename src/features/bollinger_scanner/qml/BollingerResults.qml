import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.BollingerScanner

// The phone's results: "Scanning stocks..." for a first scan, the error with
// a retry when nothing was shown, else the count line over one card per
// stock; a rescan over shown cards dims them.
Item {
    id: section

    property BollingerScannerNotifier scanner: null
    property bool marketOpen: false
    property var retryAction: null
    property var openAction: null

    readonly property int count: rowReader.count
    readonly property string state_: {
        if (!scanner)
            return "none"
        if (scanner.isScanning && !scanner.hasResponse)
            return "loading"
        if (scanner.scanError.length > 0 && !scanner.hasResponse)
            return "error"
        return scanner.hasResponse ? "results" : "none"
    }
    readonly property string shellKey: state_ === "results"
        ? "boll-results-" + count + "-" + (scanner.responseDate ? scanner.responseDate.getTime() : "")
        : "boll-" + state_

    implicitHeight: state_ === "none" ? 0 : shell.implicitHeight
    height: implicitHeight

    DeskTableRows {
        id: rowReader
        source: section.scanner ? section.scanner.rows : null
    }

    ScannerResultShell {
        id: shell
        width: section.width
        visible: section.state_ !== "none"
        contentKey: section.shellKey
        content: ({ loading: loadingCard, error: errorCard, results: resultList })[section.state_] ?? null
    }

    Component {
        id: loadingCard
        ScannerLoadingCard { objectName: "resultsLoading"; message: "Scanning stocks..." }
    }
    Component {
        id: errorCard
        ScannerErrorCard {
            objectName: "resultsError"
            title: "Scan did not finish"
            message: section.scanner ? section.scanner.scanError : ""
            onRetry: if (typeof section.retryAction === "function") section.retryAction()
        }
    }
    Component {
        id: resultList
        Column {
            spacing: DesignMetrics.w(12)
            LiveResultHeader {
                objectName: "resultsHeader"
                width: parent.width
                count: section.scanner.total !== null ? section.scanner.total : section.count
                noun: "stock"
                isLive: section.scanner.responseLive
                marketOpen: section.marketOpen
                refreshing: section.scanner.isScanning
                fetchedAt: section.scanner.fetchedAt
                marketDate: section.scanner.responseDate
            }
            ScannerEmptyCard {
                objectName: "resultsEmpty"
                width: parent.width
                visible: section.count === 0
                title: "No stocks matched"
                message: "Try a different signal, timeframe, or open More options to widen the band settings."
            }
            Column {
                objectName: "resultCards"
                width: parent.width
                spacing: DesignMetrics.w(8)
                opacity: section.scanner.isScanning ? 0.45 : 1
                Behavior on opacity { NumberAnimation { duration: 180 } }
                Repeater {
                    model: rowReader
                    delegate: BollingerResultCard {
                        width: parent ? parent.width : 0
                        signalKey: section.scanner.responseSignal
                        tapAction: () => {
                            if (typeof section.openAction === "function")
                                section.openAction(row)
                        }
                    }
                }
            }
        }
    }
}
