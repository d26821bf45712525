import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The portfolio's transactions as cards, newest first, with a type filter
// and flat-rate estimates of each trade's charges.
Item {
    id: tab
    objectName: "smartTransactionsTab"

    property var smart: null
    property var refreshAction: null
    readonly property var rows: smart ? smart.transactionRows : []
    readonly property var badges: ({
        buy: { label: "BUY", color: AppColors.gain, icon: "arrow-down" },
        sell: { label: "SELL", color: AppColors.loss, icon: "arrow-up" },
        bonus: { label: "BONUS", color: "#7B1FA2", icon: "gift" },
        dividend: { label: "DIV", color: "#009E72", icon: "coins" },
    })

    SmartChipRow {
        id: chips
        namePrefix: "txFilter"
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(8)
        width: parent.width - 2 * x
        labels: ["All", "Buy", "Sell", "Dividend", "Bonus"]
        selected: tab.smart ? tab.smart.transactionFilter : 0
        onChosen: index => tab.smart.setTransactionFilter(index)
    }
    BusyIndicator {
        anchors.centerIn: parent
        running: !!tab.smart && tab.smart.transactionsState === "loading"
        visible: running
    }
    AppText {
        objectName: "transactionsMessage"
        anchors.centerIn: parent
        visible: !!tab.smart && (tab.smart.transactionsState === "error" || (tab.smart.transactionsState === "data" && tab.rows.length === 0))
        style: AppTextStyle.text13Regular.poppins
        color: AppColors.textSecondary
        text: !tab.smart ? "" : tab.smart.transactionsState === "error" ? "Error loading transactions" : "No transactions found"
    }
    AppRefreshIndicator {
        objectName: "transactionsPull"
        visible: !!tab.smart && tab.smart.transactionsState === "data"
        anchors.top: chips.bottom
        anchors.topMargin: DesignMetrics.w(8)
        anchors.bottom: parent.bottom
        width: parent.width
        color: "#009E72"
        refreshAction: tab.refreshAction
        ListView {
            id: list
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            objectName: "transactionList"
            clip: true
            spacing: 8
            bottomMargin: 16
            model: tab.rows
            delegate: Rectangle {
                id: card
                required property var modelData
                readonly property var badge: tab.badges[modelData.type]
                readonly property bool dividend: modelData.type === "dividend"
                objectName: "txCard_" + modelData.id
                x: DesignMetrics.w(16)
                width: list.width - 2 * x
                height: cardColumn.implicitHeight + 24
                radius: DesignMetrics.w(12)
                color: AppColors.card
                border.width: 1
                border.color: AppColors.border

                component Detail: Column {
                    property string label
                    property string value
                    property bool total: false
                    property bool fee: false
                    AppText { style: AppTextStyle.text10Medium.poppins; color: AppColors.textTertiary; text: parent.label }
                    AppText {
                        objectName: "detail_" + parent.label
                        style: parent.fee ? (parent.total ? AppTextStyle.text12Bold.poppins : AppTextStyle.text12Regular.poppins)
                                          : AppTextStyle.text13SemiBold.poppins
                        color: parent.fee && !parent.total ? AppColors.textSecondary : AppColors.textPrimary
                        text: parent.value
                    }
                }

                Column {
                    id: cardColumn
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 10
                    Item {
                        width: parent.width
                        height: 24
                        Rectangle {
                            id: badgeBox
                            objectName: "badge"
                            width: badgeRow.implicitWidth + 12
                            height: 24
                            radius: 6
                            color: Qt.rgba(card.badge.color.r, card.badge.color.g, card.badge.color.b, 0.15)
                            Row {
                                id: badgeRow
                                anchors.centerIn: parent
                                spacing: 4
                                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: card.badge.icon; size: 12; color: card.badge.color }
                                AppText { anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text11SemiBold.poppins; color: card.badge.color; text: card.badge.label }
                            }
                        }
                        AppText {
                            anchors.left: badgeBox.right
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            style: AppTextStyle.text14Bold.poppins
                            color: AppColors.textPrimary
                            text: card.modelData.symbol
                        }
                        AppText {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            style: AppTextStyle.text11Regular.poppins
                            color: AppColors.textSecondary
                            text: card.modelData.date
                        }
                    }
                    Row {
                        width: parent.width
                        Detail { visible: card.dividend; width: parent.width / 2; label: "Amount"; value: card.modelData.amountText }
                        Detail { visible: !card.dividend; width: parent.width / 3; label: "Qty"; value: card.modelData.unitsText }
                        Detail { visible: !card.dividend; width: parent.width / 3; label: "Price"; value: card.modelData.priceText }
                        Detail { width: parent.width / (card.dividend ? 2 : 3); label: "Total"; value: card.modelData.totalText }
                    }
                    Rectangle { visible: !card.dividend; width: parent.width; height: 1; color: AppColors.divider }
                    Row {
                        visible: !card.dividend
                        width: parent.width
                        Detail { width: parent.width / 3; fee: true; label: "Broker (0.4%)"; value: card.modelData.brokerText }
                        Detail { width: parent.width / 3; fee: true; label: "SEBON (0.015%)"; value: card.modelData.sebonText }
                        Detail { width: parent.width / 3; fee: true; total: true; label: "Net Amount"; value: card.modelData.netText }
                    }
                }
            }
        }
    }
}
