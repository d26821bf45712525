import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Market
import Tessaron.Home

// One tab of the top traders page: its ranking as a sortable table, a ring
// until the first list, its empty text, or its error with "Retry" (which
// reloads this tab only). A failed reload keeps the table of the same period
// and sector.
Item {
    id: view

    property int tab: 0

    // The table was pulled down: the page refreshes.
    signal refreshRequested()

    readonly property TopRankingsNotifier ranking: watch.value
    readonly property bool hasRows: table.rows.length > 0
    readonly property bool waiting: ranking === null || (ranking.loading && !hasRows)
    readonly property bool failed: !waiting && ranking.error !== "" && !hasRows
    readonly property color tabColour: tab === 0 ? AppColors.gain : tab === 1 ? AppColors.loss : "transparent"

    function openStock(symbol) {
        const text = (symbol || "").trim()
        if (text !== "" && routerWatch.value)
            routerWatch.value.pushLocation("/stock-detail?symbol=" + encodeURIComponent(text))
    }

    TopTradersRankingWatch { id: watch; tab: view.tab }
    TopTradersRangeWatch { id: rangeWatch }
    TopTradersSectorWatch { id: sectorWatch }
    TopTradersTable {
        id: table
        tab: view.tab
        ranking: view.ranking
        range: rangeWatch.value
        sector: sectorWatch.value
    }
    AppRouterWatch { id: routerWatch }

    ProgressRing {
        objectName: "tabLoading"
        anchors.centerIn: parent
        visible: view.waiting
        width: 28
        height: 28
        color: AppColors.brandGreen
    }

    Column {
        objectName: "tabError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: view.failed
        spacing: 12
        AppText {
            objectName: "tabErrorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: view.ranking ? "Error: " + view.ranking.error : ""
            style: AppTextStyle.text13Regular.textSecondary
        }
        AppButton {
            objectName: "tabRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            label: "Retry"
            onClicked: if (view.ranking) view.ranking.refresh()
        }
    }

    AppText {
        objectName: "tabEmpty"
        anchors.centerIn: parent
        visible: !view.waiting && !view.failed && !view.hasRows
        text: table.emptyText
        style: AppTextStyle.text13Regular.textSecondary
    }

    AppRefreshIndicator {
        anchors.fill: parent
        visible: view.hasRows
        color: "#009E72"
        backgroundColor: AppColors.surface
        refreshAction: () => {
            view.refreshRequested()
            return Promise.resolve()
        }

        Flickable {
            anchors.fill: parent
            contentHeight: sortable.implicitHeight
            boundsBehavior: Flickable.DragAndOvershootBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            SortableUniversalTable {
                id: sortable
                objectName: "rankingTable"
                width: parent.width
                shrinkWrap: true
                headers: table.headers
                rows: table.rows
                headerColor: AppColors.card
                columnAlignments: [Text.AlignHCenter, Text.AlignHCenter, Text.AlignHCenter, Text.AlignHCenter,
                    Text.AlignHCenter]
                sortableColumns: [
                    { columnIndex: 1, type: SortTypes.SortType.string },
                    { columnIndex: 2, type: SortTypes.SortType.numeric },
                    { columnIndex: 3, type: SortTypes.SortType.percentage },
                    { columnIndex: 4, type: SortTypes.SortType.numeric }
                ]
                initialSortColumn: view.tab <= 1 ? 3 : 2
                initialSortOrder: view.tab === 1 ? TableSortOrders.TableSortOrder.ascending
                                                 : TableSortOrders.TableSortOrder.descending
                columnTextColors: view.tab <= 1 ? ({ 2: view.tabColour, 3: view.tabColour }) : ({})
                onRowTap: (position, row) => view.openStock(row[1])
            }
        }
    }
}
