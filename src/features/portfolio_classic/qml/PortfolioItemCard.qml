import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// The classic page's card of one stored holding with its live price. `row`
// is the holding's ClassicHoldingRow. The symbol and name open the stock,
// "History" its transactions, "Buy/Sell" the add sheet with no stock chosen;
// a tap anywhere else is `tapped`.
Rectangle {
    id: card
    objectName: "portfolioItemCard"

    property var row

    signal tapped()
    signal stockOpened(string symbol)
    signal historyOpened(string symbol)
    signal buySellOpened(string portfolioId)
    signal lightImpact()

    readonly property bool up: row ? row.up : true
    readonly property color gainColor: up ? AppColors.gain : AppColors.loss
    function signColor(sign) { return sign >= 0 ? AppColors.gain : AppColors.loss }
    function money(text) { return "Rs " + text }

    implicitHeight: body.implicitHeight + 24
    radius: 12
    color: AppColors.card
    border.color: AppColors.border
    Accessible.role: Accessible.Button
    Accessible.name: row ? row.symbol : ""
    Accessible.onPressAction: tapped()

    // Under everything: taps that land on no part of their own.
    TapHandler { onTapped: card.tapped() }

    Column {
        id: body
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(head.height, price.height)

            Row {
                id: head
                objectName: "stockHead"
                Accessible.role: Accessible.Link
                Accessible.name: card.row ? card.row.symbol + ", " + card.row.name : ""
                spacing: 10
                width: parent.width - price.width - 8
                Rectangle {
                    width: 36
                    height: 36
                    radius: 8
                    color: AppColors.withOpacityFactor(card.gainColor, 0.1)
                    AppIcon { anchors.centerIn: parent; name: "trending-up"; size: 18; color: card.gainColor }
                }
                Column {
                    width: head.width - 46
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        objectName: "symbol"
                        style: AppTextStyle.text14Bold
                        text: card.row ? card.row.symbol : ""
                    }
                    AppText {
                        width: parent.width
                        style: AppTextStyle.text11Regular
                        color: AppColors.textSecondary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        text: card.row ? card.row.name : ""
                    }
                }
                ExclusiveTap {
                    onTapped: {
                        card.lightImpact()
                        card.stockOpened(card.row.symbol)
                    }
                }
            }

            Column {
                id: price
                anchors.right: parent.right
                AppText {
                    objectName: "price"
                    anchors.right: parent.right
                    style: AppTextStyle.text14SemiBold
                    text: card.row ? card.money(card.row.priceText) : ""
                }
                Row {
                    objectName: "changeLine"
                    anchors.right: parent.right
                    visible: card.row ? card.row.changeSign !== 0 : false
                    spacing: 2
                    readonly property color tone: card.row && card.row.changeSign > 0 ? AppColors.gain : AppColors.loss
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: card.row && card.row.changeSign > 0 ? "arrow-up" : "arrow-down"
                        size: 12
                        color: parent.tone
                    }
                    AppText {
                        objectName: "changeText"
                        style: AppTextStyle.text11Medium
                        color: parent.tone
                        text: card.row ? card.row.changeLineText : ""
                    }
                }
            }
        }

        Grid {
            id: grid
            width: parent.width
            columns: 3
            rowSpacing: 10
            columnSpacing: 8
            readonly property real cell: (width - 2 * columnSpacing) / 3

            ClassicFigure { width: grid.cell; label: "Current Units"; value: card.row ? card.row.exactUnitsText : "" }
            ClassicFigure { width: grid.cell; label: "Sold Units"; value: card.row ? card.row.exactSoldUnitsText : "" }
            ClassicFigure { width: grid.cell; label: "Investment"; value: card.money(card.row ? card.row.investmentText : "") }
            ClassicFigure { width: grid.cell; label: "WACC"; value: card.money(card.row ? card.row.waccText : "") }
            ClassicFigure { width: grid.cell; label: "Sold Value"; value: card.money(card.row ? card.row.soldValueText : "") }
            ClassicFigure { width: grid.cell; label: "Current Value"; value: card.money(card.row ? card.row.currentValueText : "") }
            ClassicFigure {
                objectName: "estimated"
                width: grid.cell
                label: "Est. " + (card.up ? "Profit" : "Loss")
                value: card.row ? card.row.estimatedText : ""
                valueColor: card.gainColor
            }
            ClassicFigure { width: grid.cell; label: "Dividend"; value: card.money(card.row ? card.row.dividendText : "") }
            ClassicFigure {
                objectName: "today"
                width: grid.cell
                readonly property int sign: card.row ? card.row.todaySign : 0
                label: "Today's " + (sign >= 0 ? "Gain" : "Loss")
                value: card.row ? card.row.todaysGainText : ""
                valueColor: card.signColor(sign)
            }
            ClassicFigure {
                width: grid.cell
                label: "Realized P&L"
                value: card.row ? card.row.realGainText : ""
                valueColor: card.signColor(card.row ? card.row.realSign : 0)
            }
            ClassicFigure {
                objectName: "return"
                width: grid.cell
                label: "Return"
                value: card.row ? card.row.returnText : ""
                valueColor: card.gainColor
            }
            ClassicFigure {
                width: grid.cell
                readonly property int sign: card.row ? card.row.unrealSign : 0
                label: "Unreal. " + (sign >= 0 ? "Gain" : "Loss")
                value: card.row ? card.row.unrealText : ""
                valueColor: card.signColor(sign)
            }
            ClassicFigure { width: grid.cell; label: "Recv. Amount"; value: card.money(card.row ? card.row.receivableText : "") }
        }

        Row {
            anchors.right: parent.right
            spacing: 4
            Repeater {
                model: [
                    { name: "history", label: "History", icon: "history" },
                    { name: "buySell", label: "Buy/Sell", icon: "plus" },
                ]
                DeskHover {
                    required property var modelData
                    objectName: modelData.name
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.label
                    width: line.width + 16
                    height: 32
                    radius: 8
                    hoverColor: AppColors.withOpacityFactor(AppColors.brandGreen, 0.08)
                    tapAction: () => {
                        if (modelData.name === "history")
                            card.historyOpened(card.row.symbol)
                        else
                            card.buySellOpened(card.row.portfolioId)
                    }
                    Item {
                        Row {
                            id: line
                            anchors.centerIn: parent
                            spacing: 4
                            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: modelData.icon; size: 14; color: AppColors.brandGreen }
                            AppText { anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text12SemiBold; color: AppColors.brandGreen; text: modelData.label }
                        }
                    }
                }
            }
        }
    }
}
