import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.PaperTrading

// One priced holding of the terminal's PORTFOLIO tab; a tap (or Space)
// opens its details, again closes them.
Rectangle {
    id: card
    objectName: "holdingCard_" + symbol

    required property string symbol
    required property double currentUnits
    required property double lastTradedPrice
    required property double currentValue
    required property double estimatedGainLoss
    required property double investment
    required property double wacc
    required property double todaysGain
    required property double change
    required property double changePercentage
    property var router: null
    property bool expanded: false

    readonly property bool gain: (PaperFormat.sign(estimatedGainLoss, 12) >= 0)
    readonly property color green: AppColors.brandGreen
    readonly property color gainColor: gain ? green : AppColors.loss

    height: content.implicitHeight + 24
    radius: 12
    color: AppColors.card
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? green : AppColors.border
    clip: true
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: symbol + (expanded ? ", expanded" : "")
    Accessible.onPressAction: expanded = !expanded
    Keys.onSpacePressed: expanded = !expanded
    Keys.onReturnPressed: expanded = !expanded
    Behavior on height { NumberAnimation { duration: 200 } }

    component Cell: Column {
        property string label
        property string value
        property color valueColor: AppColors.textPrimary
        spacing: 2
        AppText { style: AppTextStyle.text10Regular; color: AppColors.textSecondary; text: parent.label }
        AppText { width: parent.width; elide: Text.ElideRight; style: AppTextStyle.text13SemiBold; color: parent.valueColor; text: parent.value }
    }

    TapHandler { onTapped: card.expanded = !card.expanded }

    Column {
        id: content
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10
        Item {
            width: parent.width
            height: 40
            Column {
                spacing: 2
                AppText { style: AppTextStyle.text15Bold; textFormat: Text.PlainText; text: card.symbol }
                AppText {
                    objectName: "unitsLine"
                    style: AppTextStyle.text11Regular
                    color: AppColors.textSecondary
                    text: PaperFormat.fixed(card.currentUnits, 1) + " Shares, LTP: " + DeskFormat.price(card.lastTradedPrice)
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                Column {
                    spacing: 2
                    AppText { anchors.right: parent.right; style: AppTextStyle.text14Bold; color: card.gainColor; text: PaperFormat.amount(card.currentValue) }
                    Row {
                        anchors.right: parent.right
                        spacing: 3
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: card.gain ? "trending-up" : "trending-down"; size: 12; color: card.gainColor }
                        // The icon and colour carry the sign.
                        AppText { objectName: "gainLine"; style: AppTextStyle.text11Medium; color: card.gainColor; text: PaperFormat.amount(Math.abs(card.estimatedGainLoss)) }
                    }
                }
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron-down"
                    size: 18
                    color: AppColors.textSecondary
                    rotation: card.expanded ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: 200 } }
                }
            }
        }
        Column {
            visible: card.expanded
            width: parent.width
            spacing: 10
            Rectangle { width: parent.width; height: 1; color: AppColors.divider }
            Row {
                width: parent.width
                Cell { width: parent.width / 2; label: "Avg. Cost (WACC)"; value: PaperFormat.amount(card.wacc) }
                Cell { width: parent.width / 2; label: "Investment"; value: PaperFormat.amount(card.investment) }
            }
            Row {
                width: parent.width
                Cell {
                    objectName: "pnlPercent"
                    width: parent.width / 2
                    label: "P&L %"
                    valueColor: card.gainColor
                    value: (card.gain ? "+" : "") + PaperChecks.percentText(card.estimatedGainLoss, card.investment, 2) + "%"
                }
                Cell {
                    objectName: "todayCell"
                    width: parent.width / 2
                    label: "Today's Gain"
                    valueColor: (PaperFormat.sign(card.todaysGain, 12) >= 0) ? card.green : AppColors.loss
                    value: PaperFormat.amount(card.todaysGain)
                }
            }
            Row {
                width: parent.width
                Cell {
                    objectName: "changeCell"
                    width: parent.width / 2
                    label: "Change"
                    valueColor: (PaperFormat.sign(card.change, 12) >= 0) ? card.green : AppColors.loss
                    value: ((PaperFormat.sign(card.change, 12) >= 0) ? "+" : "") + PaperFormat.fixed(card.change, 1) + " (" + PaperFormat.fixed(card.changePercentage, 2) + "%)"
                }
                Cell { width: parent.width / 2; label: "Current Value"; value: PaperFormat.amount(card.currentValue) }
            }
            PaperButton {
                objectName: "viewStockDetail"
                width: parent.width
                height: 40
                outlined: true
                tone: card.green
                label: "View Stock Detail"
                onClicked: if (card.router) card.router.pushLocation(RouteLocations.stockDetail(card.symbol))
            }
        }
    }
}
