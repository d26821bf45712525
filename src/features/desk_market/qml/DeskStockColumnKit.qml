import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket

// The standard stock columns of the market tables. A page gives the fields
// to show (DeskMarketColumn values in order), their widths and `wide`, and
// hands `columns` to its table:
//   DeskStockColumnKit { id: kit; fields: model.fields; widths: model.widths; wide: model.wide }
//   DeskMarketTable { columns: kit.columns }
QtObject {
    id: kit

    property var fields: []
    property var widths: []
    property bool wide: false

    function widthOf(field) {
        const at = fields.indexOf(field)
        return at >= 0 && at < widths.length ? widths[at] : 0
    }
    readonly property var columns: {
        const picked = []
        for (const field of fields) {
            const column = all[field]
            if (column) {
                if (field !== 0)
                    column.width = widthOf(field)
                picked.push(column)
            }
        }
        return picked
    }

    // The number columns' cells and the change pills are made in C++
    // (DeskStockNumCellMaker, DeskChangePillCellMaker); their `cell` stays the
    // same drawing in QML. The other cells name the fields
    // they read, so a tick hands them only rows whose figures they show moved.
    readonly property list<DeskColumn> all: [
        DeskColumn {
            label: "Stock"; flex: 1; sortRole: "symbol"; cellType: "symbol"
            rowFields: ["symbol", "companyName"]
            cell: Component {
                DeskSymbolCell {
                    required property var row
                    symbol: row.symbol
                    caption: kit.wide ? row.companyName : ""
                    tooltip: kit.wide ? "" : row.companyName
                }
            }
        },
        DeskColumn {
            label: "LTP"; numeric: true; sortRole: "ltp"
            cellMaker: DeskStockNumCellMaker { role: "ltp"; strong: true }
            cell: Component { DeskNum { required property var row; strong: true; text: DeskFormat.price(row.ltp) } }
        },
        DeskColumn {
            label: "Ch"; numeric: true; sortRole: "change"
            cellMaker: DeskStockNumCellMaker { role: "change"; format: "change" }
            cell: Component {
                DeskNum {
                    required property var row
                    text: DeskFormat.signedNumber(row.change)
                    color: DeskPalette.tones.change(DeskFormat.shownValue(row.change))
                }
            }
        },
        DeskColumn {
            label: "Ch %"; numeric: true; sortRole: "changePercent"
            rowFields: ["changePercent"]
            cellMaker: DeskChangePillCellMaker { role: "changePercent" }
            cell: Component {
                Item {
                    required property var row
                    DeskChangePill {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width)
                        value: parent.row.changePercent
                        compact: true
                        showIcon: false
                    }
                }
            }
        },
        DeskColumn {
            label: "Open"; numeric: true; sortRole: "openPrice"
            cellMaker: DeskStockNumCellMaker { role: "openPrice" }
            cell: Component { DeskNum { required property var row; text: DeskFormat.price(row.openPrice) } }
        },
        DeskColumn {
            label: "High"; numeric: true; sortRole: "highPrice"
            cellMaker: DeskStockNumCellMaker { role: "highPrice" }
            cell: Component { DeskNum { required property var row; text: DeskFormat.price(row.highPrice) } }
        },
        DeskColumn {
            label: "Low"; numeric: true; sortRole: "lowPrice"
            cellMaker: DeskStockNumCellMaker { role: "lowPrice" }
            cell: Component { DeskNum { required property var row; text: DeskFormat.price(row.lowPrice) } }
        },
        DeskColumn {
            label: "Prev close"; numeric: true; sortRole: "previousClose"
            cellMaker: DeskStockNumCellMaker { role: "previousClose" }
            cell: Component { DeskNum { required property var row; text: DeskFormat.price(row.previousClose) } }
        },
        DeskColumn {
            id: volumeColumn
            label: "Vol"; numeric: true; sortRole: "volume"
            cellMaker: DeskStockNumCellMaker { role: "volume"; format: "compact" }
            cell: Component { DeskNum { required property var row; text: DeskFormat.compact(row.volume) } }
        },
        DeskColumn {
            id: turnoverColumn
            label: "Turnover"; numeric: true; sortRole: "turnover"
            cellMaker: DeskStockNumCellMaker { role: "turnover"; format: "compact" }
            cell: Component { DeskNum { required property var row; text: DeskFormat.compact(row.turnover) } }
        },
        DeskColumn {
            label: "Trades"; numeric: true; sortRole: "trades"
            cellMaker: DeskStockNumCellMaker { role: "trades"; format: "whole" }
            cell: Component { DeskNum { required property var row; text: DeskFormat.whole(row.trades ?? null) } }
        },
        DeskColumn {
            label: "52W range"; numeric: true; sortRole: "rangePosition"
            rowFields: ["rangeLow", "rangeHigh", "ltp"]
            cell: Component {
                DeskRangeMini {
                    required property var row
                    low: row.rangeLow ?? null
                    high: row.rangeHigh ?? null
                    value: row.ltp
                }
            }
        }
    ]
}
