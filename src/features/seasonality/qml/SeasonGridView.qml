import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.Seasonality

// Every sector and the index against every month; a cell opens its figures.
Column {
    id: gridView
    objectName: "seasonGridView"

    property var page: null
    property int minBsYear: 0

    readonly property var notifier: compareWatch.value
    readonly property var grid: notifier && notifier.hasGrid ? notifier.grid : undefined

    spacing: DesignMetrics.w(10)

    function invalidate() {
        if (gridView.notifier)
            gridView.notifier.invalidate()
    }
    property var sheetRow: undefined
    property var sheetCell: undefined
    function showCell(row, cell) {
        gridView.sheetRow = row
        gridView.sheetCell = cell
        return sheetHost.createObject(gridView.page).presentWith(cellSheet)
    }

    SeasonalityCompareWatch { id: compareWatch }
    Binding { target: gridView.notifier; property: "minBsYear"; value: gridView.minBsYear; when: gridView.notifier !== null }

    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; sheetColor: AppColors.surface; cornerRadius: DesignMetrics.w(20); showsHandle: false }
    }
    Component {
        id: cellSheet
        SeasonCellSheet { row: gridView.sheetRow; cell: gridView.sheetCell }
    }

    ScannerLoadingCard {
        objectName: "seasonGridLoading"
        width: parent.width
        visible: gridView.notifier !== null && !gridView.notifier.hasGrid && gridView.notifier.error.length === 0
        message: "Building the grid..."
    }
    ScannerErrorCard {
        objectName: "seasonGridError"
        width: parent.width
        visible: gridView.notifier !== null && !gridView.notifier.hasGrid && gridView.notifier.error.length > 0
        title: "Could not load"
        message: gridView.notifier ? gridView.notifier.error : ""
        onRetry: gridView.notifier.invalidate()
    }
    ScannerPanel {
        width: parent.width
        visible: gridView.grid !== undefined
        Column {
            width: parent.width
            spacing: 0
            ScannerBlockLabel { width: parent.width; text: "AVERAGE MOVE BY MONTH" }
            Item { width: 1; height: DesignMetrics.w(4) }
            AppText {
                width: parent.width
                text: "Rows are sectors, columns are months. Tap any cell."
                style: AppTextStyle.text10Medium
                color: AppColors.textTertiary
                wrapMode: Text.WordWrap
            }
            Item { width: 1; height: DesignMetrics.w(12) }
            SeasonHeatmapView {
                width: parent.width
                page: gridView.page
                grid: gridView.grid
                highlightMonth: gridView.grid ? gridView.grid.todayMonth : 0
                cellAction: (row, cell) => gridView.showCell(row, cell)
            }
        }
    }
    SeasonDisclaimer {
        width: parent.width
        visible: gridView.grid !== undefined
        caveats: gridView.grid ? gridView.grid.caveats : []
    }
}
