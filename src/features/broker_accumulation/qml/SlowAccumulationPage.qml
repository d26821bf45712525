import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.BrokerAccumulation

// "/slow-accumulation": brokers quietly buying more than they sell over a
// period, within a band of kept shares. Both layouts share the page's state.
Item {
    id: slowPage
    objectName: "slowAccumulationPage"

    property var router: null
    readonly property var notifier: slow.value
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property var widths: [70, 75, 80, 70, 80, 75, 80, 75, 80]
    readonly property var looks: ["primary bold", "gain medium", "gain medium", "primary bold", "primary medium",
        "secondary bold", "secondary bold", "secondary bold", "secondary bold"]
    readonly property var alignments: ["left", "right", "right", "right", "right", "right", "right", "right", "right"]

    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    SlowAccumulationWatch { id: slow }
    AppRouterWatch { id: appRouter }

    // The first fetch waits for the first frame.
    Component.onCompleted: Qt.callLater(() => { if (slowPage.notifier) slowPage.notifier.refresh() })

    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function tapHeader(column) {
        selectionClick()
        notifier.tapHeader(column)
    }
    function pullToRefresh() {
        mediumImpact()
        notifier.refresh().then(() => slowPage.lightImpact())
    }

    Component {
        id: tableComponent
        AccDistTable {
            headers: slowPage.notifier.headers
            widths: slowPage.widths
            looks: slowPage.looks
            alignments: slowPage.alignments
            model: slowPage.notifier.rows
            sortColumn: slowPage.notifier.sortColumn
            sortAscending: slowPage.notifier.sortAscending
            showsMoreRow: slowPage.notifier.showsMoreRow
            onHeaderTapped: column => slowPage.tapHeader(column)
            onSymbolTapped: symbol => slowPage.openStock(symbol)
            onNearEnd: remaining => slowPage.notifier.scrolledNearEnd(remaining)
            onPulled: slowPage.pullToRefresh()
        }
    }

    Loader {
        objectName: "slowPhoneLoader"
        anchors.fill: parent
        active: slowPage.notifier !== null && !slowPage.DesktopLayout.isActive
        sourceComponent: Rectangle {
            color: AppColors.background
            Column {
                id: top
                width: parent.width
                spacing: DesignMetrics.w(8)
                CustomAppBar {
                    width: parent.width
                    title: "Slow Accumulation"
                    subtitle: "Uncover smart money quietly building positions over time"
                }
                BIAnimatedPillRow {
                    objectName: "slowSectors"
                    width: parent.width
                    options: slowPage.notifier.sectorOptions.map(o => o.id)
                    selected: slowPage.notifier.sector
                    labelOf: id => (slowPage.notifier.sectorOptions.find(o => o.id === id) || {name: ""}).name
                    onValueSelected: id => slowPage.notifier.sector = id
                    onSelectionClick: slowPage.selectionClick()
                }
                BISegmentedControl {
                    objectName: "slowPeriods"
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * DesignMetrics.w(16)
                    compact: true
                    segments: [0, 1, 2]
                    selected: slowPage.notifier.periodIndex
                    labelOf: i => slowPage.notifier.periodLabels[i]
                    onChanged: i => slowPage.notifier.periodIndex = i
                    onSelectionClick: slowPage.selectionClick()
                }
                BISegmentedControl {
                    objectName: "slowBands"
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * DesignMetrics.w(16)
                    compact: true
                    thumbColor: "#7C3AED"
                    segments: [0, 1, 2, 3]
                    selected: slowPage.notifier.bandIndex
                    labelOf: i => slowPage.notifier.bandLabels[i]
                    onChanged: i => slowPage.notifier.bandIndex = i
                    onSelectionClick: slowPage.selectionClick()
                }
                Item { width: 1; height: DesignMetrics.w(4) }
            }
            AccDistStateView {
                y: top.height
                width: parent.width
                height: parent.height - top.height
                notifier: slowPage.notifier
                table: tableComponent.createObject(null)
            }
        }
    }

    Loader {
        objectName: "slowDeskLoader"
        anchors.fill: parent
        active: slowPage.notifier !== null && slowPage.DesktopLayout.isActive
        sourceComponent: SmSlowAccumulationView {
            loading: !slowPage.notifier.ready && slowPage.notifier.error === ""
            error: slowPage.notifier.error
            refreshAction: () => slowPage.notifier.refresh()
            entries: slowPage.notifier.deskEntries
            timeframe: slowPage.notifier.timeframe
            timeframeAction: value => slowPage.notifier.selectTimeframe(value)
            bandOptions: slowPage.notifier.bandLabels.map((label, i) => ({band: i === 0 ? null : label, label: label}))
            bandIndex: slowPage.notifier.bandIndex
            bandAction: i => slowPage.notifier.bandIndex = i
            sectors: slowPage.notifier.sectorOptions.slice(1).map(o => ({id: o.id, index: o.name}))
            sectorId: slowPage.notifier.sector
            sectorAction: id => slowPage.notifier.sector = id
            hasMore: slowPage.notifier.sector === 0 && slowPage.notifier.hasMore
            loadingMore: slowPage.notifier.loadingMore
            loadMoreAction: () => slowPage.notifier.scrolledNearEnd(0)
            dateRange: slowPage.notifier.dateRange
            onSymbolTapped: symbol => slowPage.openStock(symbol)
        }
    }
}
