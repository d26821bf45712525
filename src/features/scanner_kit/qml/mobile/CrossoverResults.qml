import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// A crossover scanner's results block over its notifier: "Scanning stocks...",
// the failed scan with "Try again", or the count and the day over one tile per
// row (dimmed while a re-scan runs), or the tool's empty block. The tool gives
// its answer's day (`dayKey`, `dayLabel`), the `tile` delegate (which names
// itself and calls `openAction`), the tiles' column name and the `none` block
// (named "resultsNone").
Item {
    id: section

    property var notifier: null
    property var retryAction: null
    property var openAction: null
    // Tells one answer from the next: a new day or count makes the list anew.
    property string dayKey
    property string dayLabel
    property string listName
    property Component tile: null
    property Component none: null

    readonly property var n: notifier
    readonly property int count: n ? n.rows.count : 0
    readonly property string stateKey: {
        if (!n)
            return ""
        if (n.isScanning && !n.hasResponse)
            return "loading"
        if (n.scanError.length > 0 && !n.hasResponse)
            return "error"
        if (!n.hasResponse)
            return ""
        return "results-" + count + "-" + dayKey
    }

    function open(symbol) {
        if (typeof section.openAction === "function")
            section.openAction(symbol)
    }

    implicitHeight: shell.implicitHeight

    ScannerResultShell {
        id: shell
        width: parent.width
        contentKey: section.stateKey
        content: section.stateKey === "loading" ? loadingCard
                 : section.stateKey === "error" ? errorCard
                 : section.stateKey.length > 0 ? resultList : null
    }

    Component {
        id: loadingCard
        ScannerLoadingCard { objectName: "scanLoading"; width: section.width; message: "Scanning stocks..." }
    }
    Component {
        id: errorCard
        ScannerErrorCard {
            objectName: "scanErrorCard"
            width: section.width
            title: "Scan did not finish"
            message: section.n ? section.n.scanError : ""
            onRetry: if (typeof section.retryAction === "function") section.retryAction()
        }
    }
    Component {
        id: resultList
        Column {
            width: section.width
            spacing: DesignMetrics.w(10)
            Item {
                width: parent.width
                height: Math.max(header.implicitHeight, DesignMetrics.w(24))
                AppText {
                    id: header
                    objectName: "resultsCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: section.count + " Matching Stocks"
                    style: AppTextStyle.text16SemiBold.textPrimary
                }
                Row {
                    objectName: "resultsUpdating"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: section.n !== null && section.n.isScanning
                    spacing: DesignMetrics.w(6)
                    BusyIndicator { width: 12; height: 12; running: parent.visible; anchors.verticalCenter: parent.verticalCenter }
                    AppText { text: "Updating…"; style: AppTextStyle.text11Medium.color(AppColors.brandGreen) }
                }
                ScannerDatePill {
                    objectName: "resultsDate"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: section.n !== null && !section.n.isScanning
                    label: section.dayLabel
                }
            }
            Loader {
                width: parent.width
                visible: section.count === 0
                sourceComponent: section.none
            }
            Column {
                objectName: section.listName
                width: parent.width
                spacing: DesignMetrics.w(10)
                visible: section.count > 0
                opacity: section.n && section.n.isScanning ? 0.45 : 1
                Behavior on opacity { NumberAnimation { duration: 180 } }
                Repeater {
                    model: section.n ? section.n.rows : null
                    delegate: section.tile
                }
            }
        }
    }
}
