import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.BrokerIntel
import Tessaron.BrokerDominance

// "/broker-dominance": the stocks whose top buyers or top sellers outweigh
// the other side for the chosen period, sector, group, side and ratio. The
// filters and every loaded combination live in the notifier and outlive
// the page; both layouts show the same state.
Page {
    id: root
    objectName: "brokerDominancePage"
    background: Rectangle { color: AppColors.background }

    readonly property var notifier: watch.value
    readonly property bool waiting: notifier === null || notifier.loading
                                    || (!notifier.hasData && notifier.error === "")
    readonly property var periods: ["1D", "3D", "1W", "1M"]
    readonly property var ratioLabels: ["1.5×", "2×", "3×", "4×", "5×"]

    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    BrokerDominanceWatch { id: watch }
    AppRouterWatch { id: router }

    function openStock(symbol) {
        if (router.value && symbol)
            router.value.pushLocation(RouteLocations.stockDetail(symbol))
    }

    // The group and period are read once: the sheet keeps its words.
    function openDetail(symbol) {
        if (!notifier)
            return null
        const words = notifier.breakdown(symbol)
        if (words.symbol === undefined)
            return null
        root.selectionClick()
        const sheet = detailSheet.createObject(root, { words: words })
        sheet.present().then(answer => {
            if (answer === "open") {
                root.lightImpact()
                root.openStock(symbol)
            }
        })
        return sheet
    }

    function refresh() {
        root.mediumImpact()
        return Tasks.promise(root.notifier.refresh()).then(() => root.lightImpact())
    }

    Component {
        id: detailSheet
        BrokerDominanceSheet { }
    }

    Loader {
        objectName: "dominanceDesk"
        anchors.fill: parent
        active: root.DesktopLayout.isActive
        sourceComponent: SmDominanceView {
            loading: root.waiting
            error: root.notifier && !root.notifier.loading ? root.notifier.error : ""
            dateRange: root.notifier ? root.notifier.dateRange : ""
            rows: root.notifier ? root.notifier.rows : null
            timeframe: root.notifier ? root.notifier.timeframe : "1D"
            timeframeAction: t => root.notifier.timeframe = t
            sector: root.notifier ? root.notifier.sector : null
            sectorAction: s => root.notifier.sector = s
            group: root.notifier ? root.notifier.group : 0
            groupAction: g => root.notifier.group = g
            dominanceSide: root.notifier ? root.notifier.side : -1
            sideAction: s => root.notifier.side = s
            ratio: root.notifier ? root.notifier.ratio : 1
            ratioAction: r => root.notifier.ratio = r
            refreshAction: () => root.notifier.refresh()
        }
    }

    Loader {
        objectName: "dominancePhone"
        anchors.fill: parent
        active: !root.DesktopLayout.isActive
        sourceComponent: Item {
            CustomAppBar {
                id: bar
                width: parent.width
                title: "Broker Dominance"
                subtitle: "Who controls the stock — top buyers or top sellers"
            }
            Column {
                id: filters
                objectName: "dominanceFilters"
                anchors.top: bar.bottom
                anchors.topMargin: DesignMetrics.w(8)
                width: parent.width
                spacing: DesignMetrics.w(10)
                BISegmentedControl {
                    objectName: "dominancePeriods"
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * x
                    segments: root.periods
                    selected: root.notifier ? root.notifier.timeframe : "1D"
                    onSelectionClick: root.selectionClick()
                    onChanged: t => root.notifier.timeframe = t
                }
                BISectorPickerRow {
                    objectName: "dominanceSectors"
                    width: parent.width
                    selectedSlug: root.notifier ? root.notifier.sector : null
                    onSelectionClick: root.selectionClick()
                    onSectorSelected: slug => root.notifier.sector = slug
                }
                Row {
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * x
                    spacing: DesignMetrics.w(10)
                    // The side's longer labels take the larger part, so none is cut.
                    BISegmentedControl {
                        objectName: "dominanceGroups"
                        width: (parent.width - parent.spacing) * 0.42
                        compact: true
                        segments: [0, 1]
                        labelOf: g => g === 0 ? "Top 5" : "Top 10"
                        selected: root.notifier ? root.notifier.group : 0
                        onSelectionClick: root.selectionClick()
                        onChanged: g => root.notifier.group = g
                    }
                    BISegmentedControl {
                        objectName: "dominanceSides"
                        width: (parent.width - parent.spacing) * 0.58
                        compact: true
                        segments: [-1, 0, 1]
                        labelOf: s => s === 0 ? "Buyers" : s === 1 ? "Sellers" : "All"
                        selected: root.notifier ? root.notifier.side : -1
                        onSelectionClick: root.selectionClick()
                        onChanged: s => root.notifier.side = s
                    }
                }
                BISegmentedControl {
                    objectName: "dominanceRatios"
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * x
                    compact: true
                    segments: [0, 1, 2, 3, 4]
                    labelOf: r => root.ratioLabels[r]
                    selected: root.notifier ? root.notifier.ratio : 1
                    onSelectionClick: root.selectionClick()
                    onChanged: r => root.notifier.ratio = r
                }
                BIDataDateLabel {
                    objectName: "dominanceDate"
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * x
                    dataDate: root.notifier && root.notifier.hasData && root.notifier.dateRange !== ""
                              ? root.notifier.dateRange : null
                }
            }
            Item {
                anchors.top: filters.bottom
                anchors.topMargin: DesignMetrics.w(10)
                anchors.bottom: parent.bottom
                width: parent.width
                ProgressRing {
                    objectName: "dominanceLoading"
                    anchors.centerIn: parent
                    visible: root.waiting
                    width: 28
                    height: 28
                    color: "#009E72"
                }
                Column {
                    objectName: "dominanceError"
                    anchors.centerIn: parent
                    width: parent.width - DesignMetrics.w(48)
                    spacing: DesignMetrics.w(12)
                    visible: !root.waiting && root.notifier.error !== ""
                    AppText {
                        objectName: "dominanceErrorText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: root.notifier ? root.notifier.error : ""
                        style: AppTextStyle.base.size(13).textSecondary
                    }
                    AppButton {
                        objectName: "dominanceRetry"
                        anchors.horizontalCenter: parent.horizontalCenter
                        label: "Retry"
                        onClicked: root.notifier.refresh()
                    }
                }
                AppRefreshIndicator {
                    objectName: "dominanceEmptyRefresh"
                    anchors.fill: parent
                    visible: !root.waiting && root.notifier.error === "" && root.notifier.isEmpty
                    refreshAction: () => root.refresh()
                    Flickable {
                        anchors.fill: parent
                        contentHeight: height + 1
                        boundsBehavior: Flickable.DragOverBounds
                        Column {
                            anchors.centerIn: parent
                            spacing: DesignMetrics.w(10)
                            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "inbox"; size: 48; color: AppColors.textSecondary }
                            AppText {
                                objectName: "dominanceEmpty"
                                text: "No stocks match this filter."
                                style: AppTextStyle.base.size(13).textSecondary
                            }
                        }
                    }
                }
                AppRefreshIndicator {
                    anchors.fill: parent
                    visible: !root.waiting && root.notifier.error === "" && !root.notifier.isEmpty
                    refreshAction: () => root.refresh()
                    Flickable {
                        anchors.fill: parent
                        contentHeight: table.height
                        clip: true
                        SortableUniversalTable {
                            id: table
                            objectName: "dominanceTable"
                            width: parent.width
                            shrinkWrap: true
                            headers: ["STOCK", "TOP BUY", "TOP SELL", "RATIO", "SIDE"]
                            rows: root.notifier ? root.notifier.tableRows : []
                            sortableColumns: [{ columnIndex: 0, type: SortTypes.SortType.string },
                                { columnIndex: 1, type: SortTypes.SortType.numeric },
                                { columnIndex: 2, type: SortTypes.SortType.numeric },
                                { columnIndex: 3, type: SortTypes.SortType.numeric }]
                            initialSortColumn: 3
                            columnAlignments: [Text.AlignLeft, Text.AlignRight, Text.AlignRight, Text.AlignRight,
                                Text.AlignHCenter]
                            columnTextColors: ({ 1: AppColors.gain, 2: AppColors.loss })
                            cellBuilders: ({ 3: ratioCell, 4: sideCell })
                            onRowTap: (position, row) => { if (row && row.length > 0) root.openDetail(row[0]) }
                        }
                    }
                }
            }
            Component {
                id: ratioCell
                AppText {
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                    style: AppTextStyle.base.size(12).weight(700).textPrimary
                }
            }
            Component {
                id: sideCell
                Item {
                    property string text
                    TierBadge {
                        anchors.centerIn: parent
                        text: parent.text
                        tone: parent.text === "Buyers" ? AppColors.gain : AppColors.loss
                    }
                }
            }
        }
    }
}
