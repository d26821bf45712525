import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.MarketInfo

// Every stock that pays a dividend, highest percent first; "SN" keeps that
// place whatever the table is sorted by. The same page in both layouts.
Rectangle {
    id: page
    objectName: "highestDividendPage"

    property Router router: appRouter.value

    color: AppColors.background

    AppRouterWatch { id: appRouter }
    HighestDividendModel { id: dividends }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Highest Dividend Stocks"
        router: page.router
    }

    Item {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }

        ProgressRing {
            objectName: "dividendLoading"
            anchors.centerIn: parent
            visible: dividends.status === "loading"
            width: 28
            height: 28
            color: AppColors.brandGreen
        }
        Column {
            objectName: "dividendError"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            visible: dividends.status === "error"
            spacing: 12
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Error: " + dividends.error
                style: AppTextStyle.text13Regular.textSecondary
            }
            AppButton {
                objectName: "dividendRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                label: "Retry"
                onClicked: dividends.refresh()
            }
        }
        EmptyStateWidget {
            objectName: "dividendEmpty"
            anchors.fill: parent
            visible: dividends.status === "empty"
            icon: "banknote"
            title: "No dividend data"
            message: "Stocks with dividend information will appear here."
        }
        SortableUniversalTable {
            objectName: "dividendTable"
            anchors.fill: parent
            visible: dividends.status === "table"
            headers: ["SN", "SYM", "Div %", "LTP"]
            rows: dividends.rows
            headerColor: AppColors.card
            rowHeight: 44
            columnAlignments: [Text.AlignHCenter, Text.AlignHCenter, Text.AlignHCenter, Text.AlignHCenter]
            sortableColumns: [
                { columnIndex: 1, type: SortTypes.SortType.string },
                { columnIndex: 2, type: SortTypes.SortType.percentage },
                { columnIndex: 3, type: SortTypes.SortType.numeric }
            ]
            initialSortColumn: 2
            initialSortOrder: TableSortOrders.TableSortOrder.descending
            columnTextColors: ({ 2: AppColors.gain })
            onRowTap: (position, row) => {
                if (row.length >= 2 && page.router)
                    page.router.pushLocation(RouteLocations.stockDetail(row[1]))
            }
        }
    }
}
