import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Home

// The phone body of a top list: the app bar, the shared sector drop-down and
// the ranked table (its own sort over the list's order; "SN" keeps the rank).
Rectangle {
    id: phone

    // 0 gainers, 1 losers, 2 turnover, 3 volume.
    property int list: 0
    property string title
    property Router router: null

    readonly property color moveColour: list === 0 ? AppColors.gain : AppColors.loss
    readonly property bool byChange: list <= 1

    color: AppColors.background

    TopListPageModel { id: model; objectName: "topListModel"; list: phone.list }

    function openStock(row) {
        if (row.length >= 2 && phone.router)
            phone.router.pushLocation(RouteLocations.stockDetail(row[1]))
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: phone.title
        router: phone.router
    }

    Rectangle {
        id: band
        objectName: "topListSectorBand"
        anchors.top: bar.bottom
        width: parent.width
        height: DesignMetrics.w(52)
        color: AppColors.background

        FilterBox {
            id: sectorBox
            objectName: "topListSector"
            x: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.width - 2 * x, DesignMetrics.w(260))
            label: model.shownSector
            // The menu is at most 300 tall; its sectors scroll.
            onTapped: CustomDropdown.show(sectorBox, model.sectors, name => name, model.shownSector, undefined,
                                          undefined, undefined, 300).then(chosen => {
                if (chosen !== undefined)
                    model.chooseSector(chosen)
            })
        }
    }

    Item {
        id: content
        anchors { top: band.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }

        ProgressRing {
            objectName: "topListLoading"
            anchors.centerIn: parent
            visible: model.status === "loading"
            width: 28
            height: 28
            color: AppColors.brandGreen
        }

        Column {
            objectName: "topListError"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            visible: model.status === "error"
            spacing: 12
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: model.message
                style: AppTextStyle.text13Regular.textSecondary
            }
            AppButton {
                objectName: "topListRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                label: "Retry"
                onClicked: model.refresh()
            }
        }

        AppText {
            objectName: "topListEmpty"
            anchors.centerIn: parent
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: model.status === "empty"
            text: model.message
            style: AppTextStyle.text13Regular.textSecondary
        }

        SortableUniversalTable {
            id: table
            objectName: "topListTable"
            anchors.fill: parent
            visible: model.status === "table"
            headers: model.headers
            rows: model.rows
            headerColor: AppColors.card
            columnAlignments: [Text.AlignHCenter, Text.AlignHCenter, Text.AlignHCenter, Text.AlignHCenter,
                Text.AlignHCenter]
            sortableColumns: phone.byChange
                ? [{ columnIndex: 1, type: SortTypes.SortType.string },
                   { columnIndex: 2, type: SortTypes.SortType.numeric },
                   { columnIndex: 3, type: SortTypes.SortType.percentage },
                   { columnIndex: 4, type: SortTypes.SortType.numeric }]
                : [{ columnIndex: 1, type: SortTypes.SortType.string },
                   { columnIndex: 2, type: SortTypes.SortType.numeric },
                   { columnIndex: 3, type: SortTypes.SortType.numeric },
                   { columnIndex: 4, type: SortTypes.SortType.percentage }]
            initialSortColumn: phone.byChange ? 3 : 2
            initialSortOrder: phone.list === 1 ? TableSortOrders.TableSortOrder.ascending
                                               : TableSortOrders.TableSortOrder.descending
            // Room for the amounts' headers beside a short rank.
            columnFlex: phone.byChange ? ({ 0: 0.7 }) : ({ 0: 0.6, 2: 1.4 })
            columnTextColors: phone.byChange ? ({ 2: phone.moveColour, 3: phone.moveColour }) : ({})
            onRowTap: (position, row) => phone.openStock(row)
        }
    }
}
