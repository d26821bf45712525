import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme

// One tab of the sector page: its table, or the spinner, the error with
// "Retry", or the empty text.
Item {
    id: tabPage

    property int tab: 0
    property var content: ({ state: "loading" })

    signal open(string symbol)
    signal retry()

    readonly property var headers: [
        ["SN", "SYM", "CH", "CH%", "LTP"], ["SN", "SYM", "CH", "CH%", "LTP"],
        ["SN", "SYM", "TURNOVER", "CH%", "LTP"], ["SN", "SYM", "VOLUME", "CH%", "LTP"]
    ][tab]
    readonly property var colours: tab === 0 ? ({ 2: AppColors.gain, 3: AppColors.gain })
        : tab === 1 ? ({ 2: AppColors.loss, 3: AppColors.loss }) : ({})

    SortableUniversalTable {
        objectName: "sectorTable"
        anchors.fill: parent
        visible: tabPage.content.state === "rows"
        headers: tabPage.headers
        rows: tabPage.content.rows ?? []
        sortableColumns: [
            { columnIndex: 1, type: SortTypes.SortType.string },
            { columnIndex: 2, type: SortTypes.SortType.numeric },
            { columnIndex: 3, type: SortTypes.SortType.percentage },
            { columnIndex: 4, type: SortTypes.SortType.numeric }
        ]
        columnAlignments: [Text.AlignHCenter, Text.AlignHCenter, Text.AlignHCenter, Text.AlignHCenter,
            Text.AlignHCenter]
        headerColor: AppColors.card
        rowHeight: DesignMetrics.w(44)
        initialSortColumn: tabPage.tab < 2 ? 3 : 2
        initialSortOrder: tabPage.tab === 1 ? TableSortOrders.TableSortOrder.ascending
            : TableSortOrders.TableSortOrder.descending
        columnTextColors: tabPage.colours
        onRowTap: (position, row) => {
            if (row.length >= 2)
                tabPage.open(row[1])
        }
    }

    ProgressRing {
        anchors.centerIn: parent
        width: DesignMetrics.w(28)
        height: DesignMetrics.w(28)
        color: AppColors.brandGreen
        visible: tabPage.content.state === "loading"
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * DesignMetrics.w(24)
        spacing: DesignMetrics.w(8)
        visible: tabPage.content.state === "error" || tabPage.content.state === "empty"
        AppText {
            objectName: "tabMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: tabPage.content.message ?? ""
            style: AppTextStyle.text13Regular.textSecondary
        }
        CustomButton {
            objectName: "tabRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: tabPage.content.state === "error"
            label: "Retry"
            onPressed: tabPage.retry()
        }
    }
}
