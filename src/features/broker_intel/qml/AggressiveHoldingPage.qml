import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.BrokerIntel

// "/aggressive-holding": stocks whose units accumulated over the year reach
// the threshold, in the server's order for the chosen sort. Threshold and
// sort live in the notifier and outlive the page.
Page {
    id: root
    objectName: "aggressiveHoldingPage"
    background: Rectangle { color: AppColors.background }

    readonly property var notifier: watch.value
    readonly property var sortLabels: ["Acc Units", "PBV Low", "EPS High", "Floated Shares"]
    readonly property var thresholdLabels: ["5L+", "7L+", "10L+"]
    readonly property bool waiting: notifier === null || notifier.loading || (!notifier.hasData && notifier.error === "")

    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    AggressiveHoldingWatch { id: watch }
    AppRouterWatch { id: router }

    Component.onCompleted: Qt.callLater(() => { if (root.notifier) root.notifier.refresh() })

    function openStock(symbol) {
        if (router.value && symbol)
            router.value.pushLocation(RouteLocations.stockDetail(symbol))
    }

    Loader {
        objectName: "holdingDesk"
        anchors.fill: parent
        active: root.DesktopLayout.isActive
        sourceComponent: SmHoldingsView {
            loading: root.waiting
            error: root.notifier && !root.notifier.loading ? root.notifier.error : ""
            rows: root.notifier ? root.notifier.rows : null
            threshold: root.notifier ? root.notifier.threshold : 0
            sort: root.notifier ? root.notifier.sort : 0
            thresholdAction: t => root.notifier.pickThreshold(t)
            sortAction: s => root.notifier.setSort(s)
            refreshAction: () => root.notifier.refresh()
        }
    }

    Loader {
        objectName: "holdingPhone"
        anchors.fill: parent
        active: !root.DesktopLayout.isActive
        sourceComponent: Item {
            CustomAppBar {
                id: bar
                width: parent.width
                title: "Aggressive Holdings"
                subtitle: "Spot big players sitting on massive positions"
            }
            Column {
                id: filters
                objectName: "holdingFilters"
                anchors.top: bar.bottom
                anchors.topMargin: DesignMetrics.w(8)
                width: parent.width
                spacing: DesignMetrics.w(10)
                BIAnimatedPillRow {
                    objectName: "holdingSorts"
                    width: parent.width
                    height: DesignMetrics.w(36)
                    options: [0, 1, 2, 3]
                    selected: root.notifier ? root.notifier.sort : 0
                    labelOf: s => root.sortLabels[s]
                    onSelectionClick: root.selectionClick()
                    onValueSelected: s => root.notifier.setSort(s)
                }
                BISegmentedControl {
                    objectName: "holdingThresholds"
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * x
                    compact: true
                    thumbColor: "#009E72"
                    segments: [0, 1, 2]
                    labelOf: t => root.thresholdLabels[t]
                    selected: root.notifier ? root.notifier.threshold : 0
                    onSelectionClick: root.selectionClick()
                    onChanged: t => root.notifier.pickThreshold(t)
                }
            }
            Item {
                anchors.top: filters.bottom
                anchors.topMargin: DesignMetrics.w(10)
                anchors.bottom: parent.bottom
                width: parent.width
                ProgressRing {
                    objectName: "holdingLoading"
                    anchors.centerIn: parent
                    visible: root.waiting
                    width: 28
                    height: 28
                    color: "#009E72"
                }
                BiErrorView {
                    anchors.centerIn: parent
                    visible: !root.waiting && root.notifier.error !== ""
                    message: root.notifier ? root.notifier.error : ""
                    onRetry: root.notifier.refresh()
                }
                BiEmptyView {
                    anchors.centerIn: parent
                    visible: !root.waiting && root.notifier.error === "" && root.notifier.isEmpty
                    text: "No stocks meet this threshold."
                }
                AppRefreshIndicator {
                    anchors.fill: parent
                    visible: !root.waiting && root.notifier.error === "" && !root.notifier.isEmpty
                    refreshAction: () => {
                        root.mediumImpact()
                        return Tasks.promise(root.notifier.refresh()).then(() => root.lightImpact())
                    }
                    Flickable {
                        anchors.fill: parent
                        contentHeight: table.height
                        clip: true
                        SortableUniversalTable {
                            id: table
                            objectName: "holdingTable"
                            width: parent.width
                            shrinkWrap: true
                            headers: ["STOCK", "ACC. UNITS", "PBV", "EPS (Rs)", "FLOAT"]
                            rows: root.notifier ? root.notifier.tableRows : []
                            columnAlignments: [Text.AlignLeft, Text.AlignRight, Text.AlignRight, Text.AlignRight,
                                Text.AlignRight]
                            columnTextColors: ({ 1: AppColors.gain })
                            cellBuilders: ({ 2: missingOr, 3: missingOr, 4: missingOr })
                            onRowTap: (position, row) => { if (row && row.length > 0) root.openStock(row[0]) }
                        }
                    }
                }
            }
            Component {
                id: missingOr
                AppText {
                    objectName: "holdingFigure"
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                    style: AppTextStyle.base.size(12)
                    color: text === "—" ? AppColors.textTertiary : AppColors.textPrimary
                }
            }
        }
    }
}
