import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.MacdSignal

// The results block: "Scanning stocks...", the failed scan with "Try again",
// or the count over one card per row (dimmed while a re-scan runs), or the
// empty card.
Item {
    id: section

    property var notifier: null
    property var retryAction: null
    property var openAction: null

    readonly property var n: notifier
    readonly property int count: n ? n.rows.count : 0
    readonly property string stateKey: {
        if (!n)
            return ""
        if (n.isScanning && !n.hasResponse)
            return "macd-loading"
        if (n.scanError.length > 0 && !n.hasResponse)
            return "macd-error"
        if (!n.hasResponse)
            return ""
        return "macd-results-" + count + "-" + n.responseDay
    }

    implicitHeight: shell.implicitHeight

    ScannerResultShell {
        id: shell
        width: parent.width
        contentKey: section.stateKey
        content: section.stateKey === "macd-loading" ? loadingCard
                 : section.stateKey === "macd-error" ? errorCard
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
                    label: section.n && section.n.responseDay.length > 0 ? ScanKit.dayLabel(section.n.responseDay) : "Latest"
                }
            }
            ScannerEmptyCard {
                objectName: "resultsNone"
                width: parent.width
                visible: section.count === 0
                icon: "search-x"
                title: "Nothing here yet"
                message: "No stocks match this signal right now. Try another signal or timeframe."
            }
            Column {
                objectName: "resultCards"
                width: parent.width
                spacing: DesignMetrics.w(10)
                visible: section.count > 0
                opacity: section.n && section.n.isScanning ? 0.45 : 1
                Behavior on opacity { NumberAnimation { duration: 180 } }
                Repeater {
                    model: section.n ? section.n.rows : null
                    delegate: MacdResultCard {
                        required property int index
                        objectName: "resultCard" + index
                        width: section.width
                        onTapped: if (typeof section.openAction === "function") section.openAction(symbol)
                    }
                }
            }
        }
    }
}
