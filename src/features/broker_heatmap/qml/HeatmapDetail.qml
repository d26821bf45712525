import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.BrokerFlow
import Tessaron.SmartMoney
import Tessaron.BrokerHeatmap

// One sector's flow: its totals, buy and sell pressure, the brokers that
// bought and sold most, and its stocks. A picked row goes to the view.
Flickable {
    id: detail

    property var sector: null // SectorBrokerAggregation
    property HeatmapSectorRows rows: null
    property var pick: null
    property var samePick: (a, b) => false
    property var shortName: name => name
    property var allSectorsAction: null
    property var pickAction: null

    readonly property real net: sector ? sector.netAmount : 0
    readonly property color netColor: signColor(net)
    readonly property var pairs: HeatmapFigures.pairs(sector)
    readonly property real w: width - 40
    function signColor(x) { return x > 0 ? DeskPalette.gain : x < 0 ? DeskPalette.loss : DeskPalette.neutral }
    function picked(kind, key) { if (detail.pickAction) detail.pickAction({ kind: kind, key: key }) }
    // The live stock list, for company names and the day's change.
    SmStocksWatch { id: live }

    contentHeight: column.implicitHeight + 38
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        x: 20
        y: 14
        width: detail.w
        spacing: 0

        Item {
            width: parent.width
            height: 32
            DeskHover {
                id: back
                objectName: "heatmapAllSectorsLink"
                anchors.verticalCenter: parent.verticalCenter
                width: backRow.implicitWidth + 12
                height: 28
                radius: 6
                Accessible.name: "All sectors"
                tapAction: () => { if (detail.allSectorsAction) detail.allSectorsAction() }
                Row {
                    id: backRow
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow-left"; size: 14; color: DeskPalette.brandGreen }
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: "All sectors"; style: DeskText.label.weight(600).color(DeskPalette.brandGreen) }
                }
            }
            AppText {
                objectName: "heatmapSectorTitle"
                anchors.left: back.right
                anchors.leftMargin: 12
                anchors.right: pill.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: detail.sector ? detail.shortName(detail.sector.sectorName) : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                style: DeskText.h2
            }
            SmPill {
                id: pill
                objectName: "heatmapNetPill"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                label: detail.net >= 0 ? "Net buying" : "Net selling"
                color: detail.netColor
            }
        }
        Item { width: 1; height: 12 }

        SmStatStrip {
            objectName: "heatmapSectorStats"
            width: parent.width
            items: [
                DeskStat {
                    label: "Bought"; value: DeskFormat.rupees(detail.sector ? detail.sector.totalBuyAmount : 0)
                    sub: DeskFormat.compact(detail.sector ? detail.sector.totalBuyQty : 0) + " units"; valueColor: DeskPalette.gain
                },
                DeskStat {
                    label: "Sold"; value: DeskFormat.rupees(detail.sector ? detail.sector.totalSellAmount : 0)
                    sub: DeskFormat.compact(detail.sector ? detail.sector.totalSellQty : 0) + " units"; valueColor: DeskPalette.loss
                },
                DeskStat {
                    label: "Net flow"; value: HeatmapFigures.signedRupees(detail.net)
                    sub: HeatmapFigures.signedUnits(detail.sector ? detail.sector.netQuantity : 0) + " units"; valueColor: detail.netColor
                },
                DeskStat {
                    label: "Brokers"; value: DeskFormat.whole(detail.sector ? detail.sector.brokerCount : 0)
                    sub: (detail.sector ? detail.sector.stockCount : 0) + " stocks traded"
                }
            ]
        }
        Item { width: 1; height: 16 }

        DeskPanel {
            objectName: "heatmapPressure"
            width: parent.width
            title: "Buy and sell pressure"
            Column {
                width: parent.width
                spacing: 14
                SmBuySellBar {
                    width: parent.width
                    buy: detail.sector ? detail.sector.totalBuyQty : 0
                    sell: detail.sector ? detail.sector.totalSellQty : 0
                    buyLabel: "Bought"
                    sellLabel: "Sold"
                    thickness: 10
                }
                Row {
                    id: pairRow
                    width: parent.width
                    readonly property real cell: width / 4
                    DeskStat {
                        objectName: "heatmapBuyingPairs"
                        width: pairRow.cell; label: "Buying pairs"; value: DeskFormat.whole(detail.pairs.buying); valueColor: DeskPalette.gain
                        sub: detail.pairs.buyingPercent === null ? "" : detail.pairs.buyingPercent + "% of " + detail.pairs.total + " pairs"
                    }
                    DeskStat {
                        objectName: "heatmapSellingPairs"
                        width: pairRow.cell; label: "Selling pairs"; value: DeskFormat.whole(detail.pairs.selling); valueColor: DeskPalette.loss
                        sub: detail.pairs.sellingPercent === null ? "" : detail.pairs.sellingPercent + "% of " + detail.pairs.total + " pairs"
                    }
                    DeskStat {
                        objectName: "heatmapAvgBuy"
                        width: pairRow.cell; label: "Avg buy price"
                        value: detail.sector ? HeatmapFigures.averagePrice(detail.sector.totalBuyAmount, detail.sector.totalBuyQty) : "-"
                    }
                    DeskStat {
                        objectName: "heatmapAvgSell"
                        width: pairRow.cell; label: "Avg sell price"
                        value: detail.sector ? HeatmapFigures.averagePrice(detail.sector.totalSellAmount, detail.sector.totalSellQty) : "-"
                    }
                }
            }
        }
        Item { width: 1; height: 16 }

        Grid {
            id: brokerPanels
            readonly property bool sideBySide: detail.w >= 820
            width: parent.width
            columns: sideBySide ? 2 : 1
            spacing: 16
            HeatmapBrokerPanel {
                objectName: "heatmapTopBuyers"
                width: brokerPanels.sideBySide ? (brokerPanels.width - 16) / 2 : brokerPanels.width
                title: "Top buying brokers"
                buying: true
                model: detail.rows ? detail.rows.buyers : null
                pick: detail.pick
                samePick: detail.samePick
                pickAction: id => detail.picked("broker", id)
            }
            HeatmapBrokerPanel {
                objectName: "heatmapTopSellers"
                width: brokerPanels.sideBySide ? (brokerPanels.width - 16) / 2 : brokerPanels.width
                title: "Top selling brokers"
                buying: false
                model: detail.rows ? detail.rows.sellers : null
                pick: detail.pick
                samePick: detail.samePick
                pickAction: id => detail.picked("broker", id)
            }
        }
        Item { width: 1; height: 16 }

        DeskPanel {
            objectName: "heatmapStocksPanel"
            width: parent.width
            title: "Stocks in " + (detail.sector ? detail.shortName(detail.sector.sectorName) : "")
            DeskTable {
                objectName: "heatmapStocks"
                width: parent.width
                shrinkWrap: true
                rowHeight: 40
                model: detail.rows ? detail.rows.stocks : null
                isSelected: row => detail.samePick(detail.pick, { kind: "stock", key: row.symbol })
                rowTap: row => detail.picked("stock", row.symbol)
                columns: {
                    const all = [stockColumn, brokersColumn]
                    if (detail.w >= 760)
                        all.push(boughtColumn, soldColumn)
                    all.push(netUnitsColumn, netAmountColumn)
                    if (detail.w >= 640)
                        all.push(buyShareColumn)
                    if (detail.w >= 1000)
                        all.push(changeColumn)
                    return all
                }
            }
        }
    }

    DeskColumn {
        id: stockColumn
        label: "Stock"; flex: 3; sortRole: "symbol"
        cell: Component {
            SmStockCell {
                required property var row
                readonly property var stock: { void (live.value ? live.value.revision : 0); return live.value ? live.value.stock(row.symbol) : null }
                symbol: row.symbol
                caption: stock ? stock.companyName : ""
            }
        }
    }
    DeskColumn {
        id: brokersColumn
        label: "Brokers"; width: 80; numeric: true; sortRole: "brokers"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: String(row.brokers); style: DeskText.number } }
    }
    DeskColumn {
        id: boughtColumn
        label: "Bought"; width: 92; numeric: true; sortRole: "boughtQty"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.whole(row.boughtQty); style: DeskText.number } }
    }
    DeskColumn {
        id: soldColumn
        label: "Sold"; width: 92; numeric: true; sortRole: "soldQty"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.whole(row.soldQty); style: DeskText.number } }
    }
    DeskColumn {
        id: netUnitsColumn
        label: "Net units"; width: 96; numeric: true; sortRole: "netUnits"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: HeatmapFigures.signedUnits(row.netUnits); style: DeskText.number.color(detail.signColor(row.netUnits)) } }
    }
    DeskColumn {
        id: netAmountColumn
        label: "Net amount"; width: 104; numeric: true; sortRole: "netAmount"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: HeatmapFigures.signedRupees(row.netAmount); style: DeskText.number.color(detail.signColor(row.netAmount)) } }
    }
    DeskColumn {
        id: buyShareColumn
        label: "Buy share"; width: 110; numeric: true; sortRole: "buyShare"
        cell: Component { Item { required property var row; HeatmapPressureCell { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; buyPct: parent.row.buyShare } } }
    }
    SmChangeColumn { id: changeColumn; live: live.value }
}
