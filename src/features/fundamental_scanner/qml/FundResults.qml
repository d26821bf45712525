import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.FundamentalScanner

// The results: "Scanning stocks...", the failed scan with "Try again", or the
// count with the sort or "Clear filters", the hidden-filings notice, the
// search field and one tile per company (dimmed while a re-scan runs).
Item {
    id: section

    property var notifier: null
    property var retryAction: null
    property var resetAction: null
    property var openAction: null
    property var infoAction: null

    signal selectionClick()

    readonly property var n: notifier
    readonly property int responseCount: n ? n.responseCount : 0
    readonly property string search: n ? n.searchQuery.trim() : ""
    readonly property string stateKey: {
        if (!n)
            return ""
        if (n.isScanning && !n.hasResponse)
            return "fundamental-loading"
        if (n.scanError.length > 0 && !n.hasResponse)
            return "fundamental-error"
        if (!n.hasResponse)
            return ""
        return "fundamental-results-" + responseCount + "-" + n.sort + "-" + n.direction
    }

    implicitHeight: shell.implicitHeight

    ScannerResultShell {
        id: shell
        width: parent.width
        contentKey: section.stateKey
        content: section.stateKey === "fundamental-loading" ? loadingCard
                 : section.stateKey === "fundamental-error" ? errorCard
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
                height: Math.max(header.implicitHeight, DesignMetrics.w(28))
                AppText {
                    id: header
                    objectName: "resultsCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: !section.n ? ""
                        : section.search.length > 0 ? section.n.visibleCount + " of " + section.responseCount + " shown"
                        : section.n.total + " matching"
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
                AppText {
                    objectName: "clearFilters"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: section.n !== null && !section.n.isScanning && section.n.hasFilters
                    text: "Clear filters"
                    style: AppTextStyle.text12SemiBold.color(AppColors.brandGreen)
                    TapHandler { onTapped: if (typeof section.resetAction === "function") section.resetAction() }
                }
                Rectangle {
                    objectName: "sortPill"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: section.n !== null && !section.n.isScanning && !section.n.hasFilters
                    width: sortText.implicitWidth + DesignMetrics.w(20)
                    height: sortText.implicitHeight + DesignMetrics.w(8)
                    radius: height / 2
                    color: AppColors.card
                    border.color: AppColors.border
                    AppText {
                        id: sortText
                        anchors.centerIn: parent
                        text: section.n ? FundamentalWords.metricLabel(section.n.sort) + " " + (section.n.direction === "asc" ? "↑" : "↓") : ""
                        style: AppTextStyle.text11Medium.textSecondary
                    }
                }
            }
            ScannerPanel {
                objectName: "hiddenNotice"
                width: parent.width
                visible: section.n !== null && section.n.hiddenNoFiling > 0
                inset: DesignMetrics.w(10)
                Row {
                    width: parent.width
                    spacing: DesignMetrics.w(8)
                    AppIcon { name: "alert-triangle"; size: DesignMetrics.sp(17); color: "#C98F0A" }
                    AppText {
                        width: parent.width - DesignMetrics.sp(17) - parent.spacing
                        wrapMode: Text.WordWrap
                        text: section.n ? FundamentalWords.hiddenCard(section.n.hiddenNoFiling) : ""
                        style: AppTextStyle.text11Regular.textSecondary
                    }
                }
            }
            FundSearchField {
                objectName: "resultSearch"
                width: parent.width
                visible: section.responseCount > 0
                text: section.n ? section.n.searchQuery : ""
                onEdited: value => section.n.setSearchQuery(value)
                onSelectionClick: section.selectionClick()
            }
            ScannerEmptyCard {
                objectName: "noCompanies"
                width: parent.width
                visible: section.responseCount === 0
                title: "No companies match"
                message: "No companies match. Try a wider range or another sector."
            }
            ScannerEmptyCard {
                objectName: "noSearchMatch"
                width: parent.width
                visible: section.responseCount > 0 && section.n !== null && section.n.visibleCount === 0
                title: "No match for \"" + section.search + "\""
                message: "That symbol or company is not in the current results. Clear the search or widen the scan."
            }
            Column {
                objectName: "resultTiles"
                width: parent.width
                spacing: DesignMetrics.w(10)
                opacity: section.n && section.n.isScanning ? 0.45 : 1
                Behavior on opacity { NumberAnimation { duration: 180 } }
                Repeater {
                    model: section.n ? section.n.rows : null
                    delegate: FundResultTile {
                        required property int index
                        objectName: "resultTile" + index
                        width: section.width
                        visibleMetrics: section.n ? section.n.visibleMetrics : []
                        onTapped: if (typeof section.openAction === "function") section.openAction(symbol)
                        onInfo: if (typeof section.infoAction === "function") section.infoAction()
                    }
                }
            }
        }
    }
}
