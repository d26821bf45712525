import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.MarketInfo

// The stocks of one sector sub-index with the day's prices, sorted by symbol
// at first; "SN" keeps the stock list's order.
Rectangle {
    id: phone
    objectName: "sectorStocksPhone"

    property string indexName
    property int subIndexId: 0
    property Router router: null

    color: AppColors.background

    SectorStocksPhoneModel { id: stocks; subIndexId: phone.subIndexId }

    CustomAppBar {
        id: bar
        width: parent.width
        title: phone.indexName
        router: phone.router
    }

    Item {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }

        ProgressRing {
            objectName: "sectorStocksLoading"
            anchors.centerIn: parent
            visible: stocks.status === "loading"
            width: 28
            height: 28
            color: AppColors.brandGreen
        }

        Column {
            objectName: "sectorStocksEmpty"
            anchors.centerIn: parent
            visible: stocks.status === "empty"
            spacing: 12
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "package"
                size: DesignMetrics.sp(40)
                color: AppColors.textSecondary
            }
            AppText {
                text: "No stocks found in this sector"
                style: AppTextStyle.text14Medium.textSecondary
            }
        }

        Column {
            objectName: "sectorStocksError"
            anchors.centerIn: parent
            visible: stocks.status === "error"
            spacing: 12
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "alert-circle"
                size: DesignMetrics.sp(40)
                color: AppColors.textSecondary
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Failed to load stocks"
                style: AppTextStyle.text14Medium.textSecondary
            }
            AppButton {
                objectName: "sectorStocksRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                label: "Retry"
                onClicked: stocks.retry()
            }
        }

        Component {
            id: signedCell
            AppText {
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                style: AppTextStyle.text12Medium
                color: text.startsWith("+") ? AppColors.gain : text.startsWith("-") ? AppColors.loss
                                                                                      : AppColors.textSecondary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        SortableUniversalTable {
            objectName: "sectorStocksTable"
            anchors.fill: parent
            visible: stocks.status === "table"
            headers: ["SN", "SYM", "LTP", "CH", "CH%", "PREV", "HIGH", "LOW"]
            rows: stocks.rows
            headerColor: AppColors.card
            columnAlignments: [Text.AlignHCenter, Text.AlignHCenter, Text.AlignHCenter, Text.AlignHCenter,
                Text.AlignHCenter, Text.AlignHCenter, Text.AlignHCenter, Text.AlignHCenter]
            columnFlex: ({ 0: 0.7, 1: 1.3 })
            sortableColumns: [
                { columnIndex: 1, type: SortTypes.SortType.string },
                { columnIndex: 2, type: SortTypes.SortType.numeric },
                { columnIndex: 3, type: SortTypes.SortType.numeric },
                { columnIndex: 4, type: SortTypes.SortType.percentage },
                { columnIndex: 5, type: SortTypes.SortType.numeric },
                { columnIndex: 6, type: SortTypes.SortType.numeric },
                { columnIndex: 7, type: SortTypes.SortType.numeric }
            ]
            initialSortColumn: 1
            initialSortOrder: TableSortOrders.TableSortOrder.ascending
            cellBuilders: ({ 3: signedCell, 4: signedCell })
            onRowTap: (position, row) => {
                if (row.length >= 2 && phone.router)
                    phone.router.pushLocation(RouteLocations.stockDetail(row[1]))
            }
        }
    }
}
