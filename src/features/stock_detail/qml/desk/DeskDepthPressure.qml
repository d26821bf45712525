import QtQuick
import Tessaron.Desk
import Tessaron.StockDetail

// Buyers against sellers of a stock's book, by the quantities bid and offered.
DeskSplitBar {
    objectName: "deskDepthPressure"

    property real buy: 0
    property real sell: 0

    leftAmount: buy
    rightAmount: sell
    leftColor: DeskPalette.gain
    rightColor: DeskPalette.loss
    leftLabel: "Buyers " + DeskStockFormat.buyersPercent(buy, sell) + "%"
    rightLabel: "Sellers " + DeskStockFormat.sellersPercent(buy, sell) + "%"
}
