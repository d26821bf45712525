import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.BrokerIntel

// "/matching-buy-sell": the day's stocks whose largest buyer and seller
// traded nearly the same units, by size band and sector. The band lives in
// the notifier; the sector is this visit's.
Page {
    id: root
    objectName: "matchingBuySellPage"
    background: Rectangle { color: AppColors.background }

    readonly property var notifier: watch.value
    readonly property var bandLabels: ["Small", "Mid", "High", "All"]
    readonly property bool waiting: notifier === null || notifier.loading || (!notifier.hasData && notifier.error === "")
    property var sector: null
    readonly property string explainer: "Matching Buy/Sell highlights stocks where one broker is the largest buyer and another is the largest seller, and their volumes overlap within 10%. This is a heuristic approximation — not exact floor-sheet matching — and is meant to surface likely block-trade pairs for further review.\n\nUse the threshold chips (10K+ / 25K+ / 50K+) to narrow results to larger pairs, and the sector chips to focus on a specific sector."

    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    MatchingBuySellWatch { id: watch }
    AppRouterWatch { id: router }

    Component.onCompleted: Qt.callLater(() => { if (root.notifier) root.notifier.loadSector(root.sector) })

    function pickSector(slug) {
        sector = slug
        return notifier.loadSector(slug)
    }
    function openStock(symbol) {
        if (router.value && symbol)
            router.value.pushLocation(RouteLocations.stockDetail(symbol))
    }

    Loader {
        objectName: "matchingDesk"
        anchors.fill: parent
        active: root.DesktopLayout.isActive
        sourceComponent: SmMatchingView {
            loading: root.waiting
            error: root.notifier && !root.notifier.loading ? root.notifier.error : ""
            pairs: root.notifier ? root.notifier.rows : null
            band: root.notifier ? root.notifier.band : 3
            sector: root.sector
            bandAction: b => root.notifier.setBand(b)
            sectorAction: slug => root.pickSector(slug)
            refreshAction: () => root.notifier.loadSector(root.sector)
        }
    }

    Loader {
        objectName: "matchingPhone"
        anchors.fill: parent
        active: !root.DesktopLayout.isActive
        sourceComponent: Item {
            CustomAppBar {
                id: bar
                width: parent.width
                title: "Matching Buy/Sell"
                subtitle: "See where buyers and sellers are perfectly matched"
                actions: [
                    Item {
                        objectName: "matchingAbout"
                        width: 44
                        height: 48
                        Accessible.role: Accessible.Button
                        Accessible.name: "About this signal"
                        AppIcon { anchors.centerIn: parent; name: "info"; size: DesignMetrics.sp(20); color: AppColors.textPrimary }
                        ToolTip.visible: aboutHover.hovered
                        ToolTip.text: "About this signal"
                        HoverHandler { id: aboutHover }
                        TapHandler { onTapped: FeatureExplainer.show(root, root.explainer) }
                    }
                ]
            }
            Column {
                id: filters
                anchors.top: bar.bottom
                anchors.topMargin: DesignMetrics.w(8)
                width: parent.width
                spacing: DesignMetrics.w(10)
                BISectorPickerRow {
                    objectName: "matchingSectors"
                    width: parent.width
                    selectedSlug: root.sector
                    onSelectionClick: root.selectionClick()
                    onSectorSelected: slug => root.pickSector(slug)
                }
                BISegmentedControl {
                    objectName: "matchingBands"
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * x
                    segments: [0, 1, 2, 3]
                    labelOf: b => root.bandLabels[b]
                    selected: root.notifier ? root.notifier.band : 3
                    onSelectionClick: root.selectionClick()
                    onChanged: b => root.notifier.setBand(b)
                }
            }
            Item {
                anchors.top: filters.bottom
                anchors.topMargin: DesignMetrics.w(10)
                anchors.bottom: parent.bottom
                width: parent.width
                ProgressRing {
                    objectName: "matchingLoading"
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
                    onRetry: root.notifier.loadSector(root.sector)
                }
                BiEmptyView {
                    anchors.centerIn: parent
                    visible: !root.waiting && root.notifier.error === "" && root.notifier.isEmpty
                    text: "No matching pairs at this threshold."
                }
                AppRefreshIndicator {
                    anchors.fill: parent
                    visible: !root.waiting && root.notifier.error === "" && !root.notifier.isEmpty
                    refreshAction: () => {
                        root.mediumImpact()
                        return Tasks.promise(root.notifier.loadSector(root.sector)).then(() => root.lightImpact())
                    }
                    Flickable {
                        anchors.fill: parent
                        contentHeight: table.height
                        clip: true
                        SortableUniversalTable {
                            id: table
                            objectName: "matchingTable"
                            width: parent.width
                            shrinkWrap: true
                            headers: ["STOCK", "BUYER", "SELLER", "UNITS", "VALUE"]
                            rows: root.notifier ? root.notifier.tableRows : []
                            columnAlignments: [Text.AlignLeft, Text.AlignHCenter, Text.AlignHCenter, Text.AlignRight,
                                Text.AlignRight]
                            sortableColumns: [
                                { columnIndex: 0, type: SortTypes.SortType.string },
                                { columnIndex: 3, type: SortTypes.SortType.numeric },
                                { columnIndex: 4, type: SortTypes.SortType.numeric }
                            ]
                            initialSortColumn: 3
                            initialSortOrder: TableSortOrders.TableSortOrder.descending
                            columnTextColors: ({ 1: AppColors.gain, 2: AppColors.loss })
                            onRowTap: (position, row) => { if (row && row.length > 0) root.openStock(row[0]) }
                        }
                    }
                }
            }
        }
    }
}
