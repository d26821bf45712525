import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme
import Tessaron.ScannerKit

// One result of a mobile scanner drawn from the scan's column description:
// the stock column gives the symbol (with its trailing mark) and the name,
// the price and change columns stand at the right, and the stat columns
// (label over value, in their colours) line up beneath. The whole card taps.
//   ScannerResultTile { row: model.row; stockColumn: ...; statColumns: [...]; tapAction: () => ... }
// ScannerResultsSection picks the columns from a DeskScanResults.
ScannerPressable {
    id: tile

    required property var row
    property DeskScanColumn stockColumn: null
    property DeskScanColumn priceColumn: null
    property DeskScanColumn changeColumn: null
    property var statColumns: []
    property var tapAction: null

    readonly property string symbol: stockColumn ? String(stockColumn.valueOf(row) ?? "") : ""
    readonly property string name: !stockColumn ? ""
                                   : typeof stockColumn.nameOf === "function" ? (stockColumn.nameOf(row) ?? "")
                                   : (row && row.name ? String(row.name) : "")
    readonly property var change: changeColumn ? changeColumn.valueOf(row) : null
    readonly property bool hasChange: change !== null && change !== undefined && !isNaN(change)

    signal selectionClick()

    implicitWidth: parent ? parent.width : 343
    implicitHeight: panel.implicitHeight
    onTapped: {
        selectionClick()
        if (typeof tapAction === "function")
            tapAction()
    }

    function statText(column) {
        const text = column.textOf(tile.row)
        return text.length > 0 ? text : "-"
    }
    function statColor(column) {
        const colour = typeof column.colorOf === "function" ? column.colorOf(tile.row) : null
        return colour ? colour : AppColors.textPrimary
    }

    ScannerPanel {
        id: panel
        width: tile.width

        Column {
            width: parent.width
            spacing: DesignMetrics.w(10)

            Item {
                width: parent.width
                height: Math.max(names.implicitHeight, prices.implicitHeight)

                Column {
                    id: names
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - prices.width - DesignMetrics.w(10)
                    spacing: DesignMetrics.w(2)
                    Row {
                        width: parent.width
                        spacing: DesignMetrics.w(6)
                        AppText {
                            id: symbolText
                            objectName: "tileSymbol"
                            width: Math.min(implicitWidth, parent.width - (trailing.visible ? trailing.width + parent.spacing : 0))
                            text: tile.symbol
                            style: AppTextStyle.text14SemiBold.textPrimary
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        Loader {
                            id: trailing
                            anchors.verticalCenter: symbolText.verticalCenter
                            visible: active
                            active: tile.stockColumn !== null && tile.stockColumn.trailing !== null
                            sourceComponent: tile.stockColumn ? tile.stockColumn.trailing : null
                            onLoaded: if ("row" in item) item.row = Qt.binding(() => tile.row)
                        }
                    }
                    AppText {
                        objectName: "tileName"
                        width: parent.width
                        visible: tile.name.length > 0
                        text: tile.name
                        style: AppTextStyle.text11Regular.textSecondary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }

                Column {
                    id: prices
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(2)
                    AppText {
                        objectName: "tilePrice"
                        anchors.right: parent.right
                        visible: tile.priceColumn !== null
                        text: tile.priceColumn ? tile.statText(tile.priceColumn) : ""
                        style: AppTextStyle.text14SemiBold.textPrimary
                    }
                    AppText {
                        objectName: "tileChange"
                        anchors.right: parent.right
                        visible: tile.hasChange
                        text: tile.hasChange ? DeskFormat.percent(tile.change, 2, true) : ""
                        style: AppTextStyle.text12SemiBold.color(tile.change >= 0 ? AppColors.gain : AppColors.loss)
                    }
                }
            }

            Row {
                id: statsRow
                objectName: "tileStats"
                width: parent.width
                visible: tile.statColumns.length > 0
                spacing: DesignMetrics.w(10)
                readonly property real share: tile.statColumns.length > 0
                    ? (width - (tile.statColumns.length - 1) * (2 * spacing + 1)) / tile.statColumns.length : 0
                Repeater {
                    model: tile.statColumns
                    delegate: Row {
                        id: stat
                        required property var modelData
                        required property int index
                        spacing: DesignMetrics.w(10)
                        ScannerStatDivider {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: stat.index > 0
                            size: 24
                        }
                        ScannerMiniStat {
                            width: statsRow.share
                            label: stat.modelData.label
                            value: tile.statText(stat.modelData)
                            valueColor: tile.statColor(stat.modelData)
                        }
                    }
                }
            }
        }
    }
}
