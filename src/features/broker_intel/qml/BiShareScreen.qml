import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.BrokerIntel

// One share screen (buyers' or sellers' large shares of a stock's volume):
// period and sector are this visit's, the tier filter the notifier's. The
// phone shows the filters over a sortable table; the desktop hands the same
// state to SmShareTool.
Item {
    id: screen

    property var notifier: null
    property bool buyers: true
    property string title
    property string subtitle
    property string qtyHeader
    property string emptyText
    // { tier, label } in the tier control's order; tier -1: all.
    property var tierOptions: []
    // { tier, label, tone } of the desktop's tier choices.
    property var deskTierChoices: []
    // The colour of a tier index.
    property var toneOf: index => AppColors.gain

    // This visit's choices.
    property string timeframe: "1D"
    property var sector: null

    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    readonly property bool desktop: screen.DesktopLayout.isActive
    readonly property bool waiting: notifier !== null && !notifier.hasData && notifier.error === ""
    readonly property bool failed: notifier !== null && notifier.error !== "" && !notifier.loading

    AppRouterWatch { id: router }

    Component.onCompleted: Qt.callLater(() => { if (screen.notifier) screen.notifier.loadWith(null, screen.timeframe) })

    function reload(nextTimeframe, nextSector, clearSector) {
        if (nextTimeframe !== undefined && nextTimeframe !== null)
            timeframe = nextTimeframe
        if (clearSector)
            sector = null
        else if (nextSector !== undefined && nextSector !== null)
            sector = nextSector
        if (notifier)
            notifier.loadWith(sector, timeframe)
    }
    function forceRefresh() {
        return notifier ? notifier.loadWith(sector, timeframe, true) : null
    }
    function openStock(symbol) {
        if (router.value && symbol)
            router.value.pushLocation(RouteLocations.stockDetail(symbol))
    }

    Loader {
        objectName: "biSharePhone"
        anchors.fill: parent
        active: !screen.desktop
        sourceComponent: phone
    }
    Loader {
        objectName: "biShareDesk"
        anchors.fill: parent
        active: screen.desktop
        sourceComponent: SmShareTool {
            buyers: screen.buyers
            title: screen.title
            loading: screen.notifier === null || screen.notifier.loading || screen.waiting
            error: screen.notifier && screen.notifier.error !== "" ? screen.notifier.error : ""
            dateRange: screen.notifier ? screen.notifier.dateRange : ""
            shareRows: screen.notifier ? screen.notifier.rows : null
            source: screen.notifier
            timeframe: screen.timeframe
            sector: screen.sector
            tierChoices: screen.deskTierChoices
            selectedTier: screen.notifier ? screen.notifier.tier : -1
            retryAction: () => screen.forceRefresh()
            refreshAction: () => screen.forceRefresh()
            timeframeAction: value => screen.reload(value)
            sectorAction: slug => slug === null ? screen.reload(null, null, true) : screen.reload(null, slug)
            tierAction: tier => { if (screen.notifier) screen.notifier.tier = tier }
            openAction: symbol => screen.openStock(symbol)
        }
    }

    Component {
        id: phone
        Item {
            CustomAppBar {
                id: bar
                width: parent.width
                title: screen.title
                subtitle: screen.subtitle
            }
            Column {
                id: filters
                anchors.top: bar.bottom
                anchors.topMargin: DesignMetrics.w(8)
                width: parent.width
                spacing: DesignMetrics.w(10)

                BISectorPickerRow {
                    objectName: "biSectorRow"
                    width: parent.width
                    selectedSlug: screen.sector
                    onSelectionClick: screen.selectionClick()
                    onSectorSelected: slug => slug === null ? screen.reload(null, null, true) : screen.reload(null, slug)
                }
                BISegmentedControl {
                    objectName: "biTimeframe"
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * x
                    compact: !screen.buyers
                    segments: ["1D", "1W", "1M"]
                    selected: screen.timeframe
                    onSelectionClick: screen.selectionClick()
                    onChanged: value => screen.reload(value)
                }
                BISegmentedControl {
                    objectName: "biTier"
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * x
                    compact: true
                    segments: screen.tierOptions.map(o => o.tier)
                    labelOf: tier => { const o = screen.tierOptions.find(t => t.tier === tier); return o ? o.label : "" }
                    selected: screen.notifier ? screen.notifier.tier : -1
                    onSelectionClick: screen.selectionClick()
                    onChanged: tier => { if (screen.notifier) screen.notifier.tier = tier }
                }
            }
            Item {
                id: content
                anchors.top: filters.bottom
                anchors.topMargin: DesignMetrics.w(10)
                anchors.bottom: parent.bottom
                width: parent.width

                ProgressRing {
                    objectName: "biLoading"
                    anchors.centerIn: parent
                    visible: screen.notifier === null || screen.notifier.loading || screen.waiting
                    width: 28
                    height: 28
                    color: AppColors.brandGreen
                }
                BiErrorView {
                    anchors.centerIn: parent
                    visible: screen.failed
                    message: screen.notifier ? screen.notifier.error : ""
                    onRetry: screen.forceRefresh()
                }
                BiEmptyView {
                    anchors.centerIn: parent
                    visible: screen.notifier !== null && screen.notifier.hasData && !screen.notifier.loading
                        && screen.notifier.isEmpty
                    text: screen.emptyText
                    dataDate: screen.notifier && screen.notifier.dateRange !== "" ? screen.notifier.dateRange : null
                }
                Column {
                    anchors.fill: parent
                    visible: screen.notifier !== null && screen.notifier.hasData && !screen.notifier.loading
                        && !screen.notifier.isEmpty
                    BIDataDateLabel {
                        id: dateLabel
                        width: parent.width
                        dataDate: screen.notifier && screen.notifier.dateRange !== "" ? screen.notifier.dateRange : null
                    }
                    AppRefreshIndicator {
                        objectName: "biShareRefresh"
                        width: parent.width
                        height: parent.height - dateLabel.height
                        refreshAction: () => {
                            screen.mediumImpact()
                            return Tasks.promise(screen.forceRefresh()).then(() => screen.lightImpact())
                        }
                        Flickable {
                            id: tableScroll
                            anchors.fill: parent
                            contentHeight: table.height
                            clip: true
                            SortableUniversalTable {
                                id: table
                                objectName: "biShareTable"
                                width: parent.width
                                shrinkWrap: true
                                // A day's leaders run to thousands of rows.
                                scrollingIn: tableScroll
                                headers: ["STOCK", "BROKER", screen.qtyHeader, "TOTAL VOL", "TIER"]
                                rows: screen.notifier ? screen.notifier.tableRows : []
                                columnAlignments: [Text.AlignLeft, Text.AlignHCenter, Text.AlignRight, Text.AlignRight,
                                    Text.AlignHCenter]
                                sortableColumns: [
                                    { columnIndex: 0, type: SortTypes.SortType.string },
                                    { columnIndex: 1, type: SortTypes.SortType.numeric },
                                    { columnIndex: 2, type: SortTypes.SortType.numeric },
                                    { columnIndex: 3, type: SortTypes.SortType.numeric }
                                ]
                                initialSortColumn: 2
                                initialSortOrder: TableSortOrders.TableSortOrder.descending
                                columnTextColors: ({ 2: screen.buyers ? AppColors.gain : AppColors.loss })
                                // The tier takes the broker's room: "Distribution Peak" is wider than a fifth of a phone.
                                columnFlex: ({ 1: 0.7, 4: 1.3 })
                                cellBuilders: ({ 4: tierCell })
                                onRowTap: (position, row) => { if (row && row.length > 0) screen.openStock(row[0]) }
                            }
                        }
                    }
                }
            }
            Component {
                id: tierCell
                TierBadge {
                    property int position
                    property int column
                    text: ""
                    tone: {
                        const o = screen.deskTierChoices.find(c => c.tableLabel === text)
                        return o ? o.tone : screen.deskTierChoices[1].tone
                    }
                }
            }
        }
    }
}
