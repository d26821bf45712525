import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.PaperTrading

// "/paper-history": every paper order of the run, grouped by its Nepal day,
// newest day first, with the gross value of each, signed by the way the cash
// moves (a buy pays out, a sale takes in) and drawn in the side's colour.
Item {
    id: page
    objectName: "paperHistoryPage"

    property var router: null
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property var transactions: transactionsWatch.value
    readonly property int count: transactions ? transactions.rows.count : 0
    // By the read's phase: a failed refresh keeps the list, the error above it.
    readonly property string bodyState: {
        const phase = transactions ? transactions.phase : "loading"
        return phase === "failed" ? "error" : (phase === "filled" ? "list" : phase)
    }

    PaperTransactionsWatch { id: transactionsWatch }
    AppRouterWatch { id: appRouter }

    Rectangle { anchors.fill: parent; color: AppColors.background }

    CustomAppBar { id: bar; width: parent.width; title: "Transaction History"; toolbarHeight: 56; router: page.activeRouter }

    Item {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        BusyIndicator { anchors.centerIn: parent; visible: page.bodyState === "loading"; running: visible }
        Column {
            objectName: "errorState"
            anchors.centerIn: parent
            visible: page.bodyState === "error"
            spacing: 10
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 48; color: AppColors.loss }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text16SemiBold; text: "Failed to load history" }
            PaperButton { objectName: "retryButton"; anchors.horizontalCenter: parent.horizontalCenter; outlined: true; border.width: activeFocus ? 1 : 0; tone: AppColors.violet; label: "Retry"; onClicked: page.transactions.refresh() }
        }
        PaperEmptyState {
            objectName: "emptyState"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 400)
            visible: page.bodyState === "empty"
            icon: "history"
            iconSize: 72
            title: "No transactions yet"
            message: "Your buy and sell orders will appear here"
        }

        AppRefreshIndicator {
            anchors.fill: parent
            visible: page.bodyState === "list"
            refreshAction: () => {
                if (page.transactions)
                    page.transactions.refresh()
                return Promise.resolve()
            }
            ListView {
                id: list
                objectName: "historyList"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                ScrollBar.vertical: ScrollBar {}
                topMargin: 8
                bottomMargin: 24
                spacing: 8
                model: page.bodyState === "list" ? page.transactions.rows : null
                header: PaperLoadFailure {
                    objectName: "refreshFailure"
                    x: 16
                    width: list.width - 32
                    visible: !!page.transactions && page.transactions.error !== ""
                    height: visible ? implicitHeight + 12 : 0
                    title: "Could not refresh the history"
                    message: page.transactions ? page.transactions.error : ""
                    onRetry: page.transactions.refresh()
                }
                // The provider lists newest first, so a day's orders are adjacent.
                section.property: "dayKey"
                section.delegate: Item {
                    id: header
                    required property string section
                    // Looked up by key; reading `days` re-reads it when a day's figures change.
                    readonly property var day: page.transactions && page.transactions.days ? page.transactions.day(section) : undefined
                    objectName: "historyDay_" + section
                    width: list.width
                    height: 44
                    Row {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        Rectangle {
                            width: dayText.implicitWidth + 16
                            height: 24
                            radius: 12
                            color: AppColors.withOpacityFactor(AppColors.violet, 0.15)
                            AppText { id: dayText; objectName: "dayKeyText"; anchors.centerIn: parent; style: AppTextStyle.text12SemiBold; color: AppColors.violet; text: header.day ? header.day.dayLabel : "" }
                        }
                        AppText {
                            readonly property int count: header.day ? header.day.count : 0
                            objectName: "dayTrades"
                            anchors.verticalCenter: parent.verticalCenter
                            style: AppTextStyle.text12Regular
                            color: AppColors.textSecondary
                            text: count + " trades"
                        }
                    }
                }
                delegate: Rectangle {
                    id: tile
                    required property string symbol
                    required property string type
                    required property double units
                    required property double price
                    required property double amount
                    required property var date
                    readonly property bool isBuy: type === "buy"
                    readonly property color tone: isBuy ? AppColors.gain : AppColors.loss
                    objectName: "historyTile_" + symbol
                    x: 16
                    width: list.width - 32
                    height: 70
                    radius: 12
                    color: AppColors.card
                    border.width: 1
                    border.color: AppColors.border
                    Rectangle {
                        id: sideTile
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        radius: 10
                        color: AppColors.withOpacityFactor(tile.tone, 0.12)
                        AppIcon { anchors.centerIn: parent; name: tile.isBuy ? "arrow-down-right" : "arrow-up-right"; size: 20; color: tile.tone }
                    }
                    Column {
                        anchors.left: sideTile.right
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 1
                        Row {
                            spacing: 6
                            AppText { style: AppTextStyle.text14Bold; textFormat: Text.PlainText; text: tile.symbol }
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: sideText.implicitWidth + 10
                                height: 18
                                radius: 4
                                color: AppColors.withOpacityFactor(tile.tone, 0.15)
                                AppText { id: sideText; objectName: "sideText"; anchors.centerIn: parent; style: AppTextStyle.text10Bold; color: tile.tone; text: tile.isBuy ? "BUY" : "SELL" }
                            }
                        }
                        AppText { objectName: "unitsLine"; style: AppTextStyle.text11Regular; color: AppColors.textSecondary; text: PaperFormat.fixed(tile.units, 0) + " units @ " + PaperFormat.amount(tile.price) }
                        AppText { objectName: "timeLine"; style: AppTextStyle.text10Regular; color: AppColors.textTertiary; text: PaperText.clockTime(tile.date) }
                    }
                    Column {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        AppText { objectName: "amountLine"; anchors.right: parent.right; style: AppTextStyle.text14Bold; color: tile.tone; text: PaperFormat.signedAmount(tile.isBuy ? -tile.amount : tile.amount) }
                        Row {
                            anchors.right: parent.right
                            spacing: 3
                            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "wallet"; size: 11; color: tile.tone }
                            AppText { objectName: "walletLine"; style: AppTextStyle.text10Regular; color: tile.tone; text: "Wallet" }
                        }
                    }
                }
            }
        }
    }
}
