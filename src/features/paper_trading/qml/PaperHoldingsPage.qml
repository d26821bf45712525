import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.Desk
import Tessaron.PaperTrading

// "/paper-holdings": the priced paper holdings under a summary header; a
// card sells through the action dialog and the trade sheet
// on the market-open flag of the build that drew it.
Item {
    id: page
    objectName: "paperHoldingsPage"

    property var router: null
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property var priced: pricedWatch.value
    readonly property var summaryView: summaryWatch.value
    readonly property bool marketOpen: marketWatch.value ? marketWatch.value.isOpen : false
    readonly property double balance: portfolioWatch.value && portfolioWatch.value.present ? portfolioWatch.value.portfolio.virtualBalance : 0
    readonly property color green: AppColors.brandGreen
    readonly property var life: ({ alive: true })
    Component.onDestruction: life.alive = false
    // By the holdings' phase: a failed refresh keeps the cards, the error
    // said above them.
    readonly property string bodyState: {
        const phase = priced ? priced.phase : "loading"
        return phase === "failed" ? "error" : (phase === "filled" ? "content" : phase)
    }
    readonly property string summaryPhase: summaryView ? summaryView.phase : "loading"
    readonly property string refreshFailure: summaryView ? summaryView.error : ""

    PaperPricedHoldingsWatch { id: pricedWatch }
    PaperSummaryWatch { id: summaryWatch }
    PaperPortfolioWatch { id: portfolioWatch }
    PaperHoldingsWatch { id: holdingsWatch }
    PendingSettlementsWatch { id: pendingWatch }

    // Retry: the holdings and whichever read of the totals failed.
    function refresh() {
        for (const notifier of [portfolioWatch.value, pendingWatch.value]) {
            if (notifier && notifier.error !== "")
                notifier.refresh()
        }
        if (holdingsWatch.value)
            holdingsWatch.value.refresh()
    }
    PaperMarketWatch { id: marketWatch }
    PaperTradingActionsWatch { id: actionsWatch }
    AppRouterWatch { id: appRouter }
    PaperFlows { id: flows }

    Component { id: actionDialog; StockActionDialog {} }
    Component { id: tradeSheet; PaperTradeSheet {} }

    function sellFlow(holding, openAtBuild) {
        const life = page.life
        actionDialog.createObject(page, { holding: holding, isMarketOpen: openAtBuild }).present().then(action => {
            if (!life.alive)
                return
            if (action === "viewDetail") {
                if (page.activeRouter)
                    page.activeRouter.pushLocation(RouteLocations.stockDetail(holding.symbol))
                return
            }
            if (action !== "sell" || !openAtBuild)
                return
            const rows = flows.rowsOf(page.priced ? page.priced.rows : null)
            return tradeSheet.createObject(page, { tradeType: "sell", holdings: rows, availableBalance: page.balance, holding: holding })
                .present().then(order => {
                    if (!life.alive || !order)
                        return
                    return Tasks.promise(actionsWatch.value.sell(order.stockName, order.symbol, order.price, order.quantity, order.wacc))
                        .then(result => {
                            if (!life.alive)
                                return
                            if (result.ok)
                                SnackBar.showSnackBar(page, PaperFormat.orderPlacedText("sell", order.quantity, order.symbol))
                            else
                                SnackBar.showErrorSnackBar(page, "Error: " + result.error)
                        })
                })
        })
    }

    Rectangle { anchors.fill: parent; color: AppColors.background }

    CustomAppBar { id: bar; width: parent.width; title: "My Holdings"; toolbarHeight: 56; router: page.activeRouter }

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
            AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text16SemiBold; text: "Failed to load holdings" }
            PaperButton { objectName: "retryButton"; anchors.horizontalCenter: parent.horizontalCenter; outlined: true; border.width: activeFocus ? 1 : 0; tone: page.green; label: "Retry"; onClicked: holdingsWatch.value.refresh() }
        }
        PaperEmptyState {
            objectName: "emptyState"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 400)
            visible: page.bodyState === "empty"
            icon: "briefcase"
            iconSize: 72
            title: "No holdings yet"
            message: "Buy some stocks to start building your paper portfolio"
        }

        AppRefreshIndicator {
            anchors.fill: parent
            visible: page.bodyState === "content"
            refreshAction: () => {
                if (holdingsWatch.value)
                    holdingsWatch.value.refresh()
                return Promise.resolve()
            }
            ListView {
                id: list
                objectName: "holdingsList"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                ScrollBar.vertical: ScrollBar {}
                topMargin: 16
                bottomMargin: 24
                spacing: 10
                model: page.bodyState === "content" ? page.priced.rows : null
                header: Column {
                    x: 16
                    width: list.width - 32
                    bottomPadding: 14
                    spacing: 12
                    PaperLoadFailure {
                        objectName: "summaryFailure"
                        visible: page.refreshFailure !== ""
                        width: parent.width
                        title: page.summaryPhase === "failed" ? "Could not load the totals" : "Could not refresh the holdings"
                        message: page.refreshFailure
                        onRetry: page.refresh()
                    }
                    // Never totals of zero for a failed read.
                    SummaryHeader {
                        id: header
                        visible: page.summaryPhase !== "failed"
                        width: parent.width
                        summary: page.summaryView && page.summaryView.hasValue ? page.summaryView.summary : null
                    }
                }
                delegate: HoldingCard {
                    // The row itself, so a new price or a new read redraws the
                    // card as it does the totals above.
                    required property var modelData
                    x: 16
                    width: list.width - 32
                    row: modelData
                    openAtBuild: page.marketOpen
                }
            }
        }
    }

    component MiniStat: Column {
        property string label
        property string value
        property color valueColor: AppColors.textPrimary
        spacing: 2
        AppText { style: AppTextStyle.text10Regular; color: AppColors.textSecondary; text: parent.label }
        AppText { width: parent.width; elide: Text.ElideRight; style: AppTextStyle.text13Bold; color: parent.valueColor; text: parent.value }
    }

    component SummaryHeader: Rectangle {
        id: summaryHeader
        property var summary: null
        function figure(name) { return summary ? summary[name] : 0 }
        readonly property double profit: figure("totalPnL")
        readonly property bool up: PaperFormat.sign(profit, 12) >= 0
        readonly property color tone: up ? AppColors.gain : AppColors.loss
        readonly property double today: figure("todaysGain")
        objectName: "holdingsSummary"
        height: headerColumn.implicitHeight + 28
        radius: 14
        color: AppColors.card
        border.width: 1
        border.color: AppColors.border
        Column {
            id: headerColumn
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 14
            Item {
                width: parent.width
                height: 52
                Column {
                    AppText { style: AppTextStyle.text12Regular; color: AppColors.textSecondary; text: "Total Value" }
                    AppText { objectName: "totalValue"; style: AppTextStyle.text24Bold; text: PaperFormat.amount(summaryHeader.figure("currentWorth")) }
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: badge.implicitWidth + 16
                    height: badge.implicitHeight + 10
                    radius: 10
                    color: AppColors.withOpacityFactor(summaryHeader.tone, 0.12)
                    Column {
                        id: badge
                        anchors.centerIn: parent
                        AppText {
                            objectName: "badgePercent"
                            anchors.right: parent.right
                            style: AppTextStyle.text14Bold
                            color: summaryHeader.tone
                            // Signed and coloured by the profit, to one decimal.
                            text: (summaryHeader.up ? "+" : "-") + DeskFormat.percent(Math.abs(summaryHeader.figure("pnLPercentage")), 1, false)
                        }
                        AppText {
                            objectName: "badgeAmount"
                            anchors.right: parent.right
                            style: AppTextStyle.text11Medium
                            color: summaryHeader.tone
                            text: PaperFormat.signedAmount(summaryHeader.profit)
                        }
                    }
                }
            }
            Row {
                width: parent.width
                MiniStat { objectName: "investedStat"; width: parent.width / 3; label: "Invested"; value: PaperFormat.amount(summaryHeader.figure("totalInvested")) }
                MiniStat {
                    objectName: "todayStat"
                    width: parent.width / 3
                    label: "Today's Gain"
                    valueColor: PaperFormat.sign(summaryHeader.today, 12) >= 0 ? AppColors.gain : AppColors.loss
                    value: PaperFormat.signedAmount(summaryHeader.today)
                }
                MiniStat { objectName: "holdingsStat"; width: parent.width / 3; label: "Holdings"; value: summaryHeader.figure("holdingsCount") + " stocks" }
            }
        }
    }

    component StripValue: Column {
        property string label
        property string value
        property color valueColor: AppColors.textPrimary
        spacing: 2
        AppText { style: AppTextStyle.text10Regular; color: AppColors.textSecondary; text: parent.label }
        AppText { style: AppTextStyle.text12Bold; color: parent.valueColor; text: parent.value }
    }

    component HoldingCard: Rectangle {
        id: holdingCard
        property var row: null
        property bool openAtBuild: false
        readonly property color profitColor: PaperFormat.sign(row.estimatedGainLoss, 12) >= 0 ? AppColors.gain : AppColors.loss
        readonly property color todayColor: PaperFormat.sign(row.todaysGain, 12) >= 0 ? AppColors.gain : AppColors.loss
        objectName: "holdingCard_" + row.symbol
        height: 128
        radius: 14
        color: AppColors.card
        border.width: activeFocus ? 2 : 1
        border.color: activeFocus ? page.green : AppColors.border
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: row.symbol
        Accessible.onPressAction: page.sellFlow(row, openAtBuild)
        Keys.onSpacePressed: page.sellFlow(row, openAtBuild)
        Keys.onReturnPressed: page.sellFlow(row, openAtBuild)
        TapHandler { onTapped: page.sellFlow(holdingCard.row, holdingCard.openAtBuild) }
        Rectangle {
            id: avatar
            x: 12
            y: 12
            width: 44
            height: 44
            radius: 10
            color: AppColors.withOpacityFactor(page.green, 0.1)
            AppText { anchors.centerIn: parent; style: AppTextStyle.text18Bold; color: page.green; textFormat: Text.PlainText; text: holdingCard.row.symbol === "" ? "?" : holdingCard.row.symbol.charAt(0) }
        }
        Column {
            anchors.left: avatar.right
            anchors.leftMargin: 10
            anchors.verticalCenter: avatar.verticalCenter
            AppText { style: AppTextStyle.text15Bold; textFormat: Text.PlainText; text: holdingCard.row.symbol }
            AppText { objectName: "unitsLine"; style: AppTextStyle.text11Regular; color: AppColors.textSecondary; text: PaperFormat.fixed(holdingCard.row.currentUnits, 0) + " units @ " + PaperFormat.amount(holdingCard.row.wacc) }
        }
        Column {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: avatar.verticalCenter
            AppText { anchors.right: parent.right; style: AppTextStyle.text14Bold; text: PaperFormat.amount(holdingCard.row.currentValue) }
            Row {
                anchors.right: parent.right
                spacing: 3
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: PaperFormat.sign(holdingCard.row.change, 12) >= 0 ? "trending-up" : "trending-down"; size: 12; color: holdingCard.todayColor }
                AppText {
                    objectName: "changeLine"
                    style: AppTextStyle.text11Medium
                    color: holdingCard.todayColor
                    text: (holdingCard.row.changePercentage >= 0 ? "+" : "-") + DeskFormat.percent(Math.abs(holdingCard.row.changePercentage), 2, false)
                }
            }
        }
        Rectangle {
            x: 12
            y: 68
            width: parent.width - 24
            height: 48
            radius: 10
            color: AppColors.withOpacityFactor(holdingCard.profitColor, 0.08)
            StripValue { objectName: "cardInvested"; x: 10; anchors.verticalCenter: parent.verticalCenter; label: "Invested"; value: PaperFormat.amount(holdingCard.row.investment) }
            StripValue { anchors.horizontalCenter: parent.horizontalCenter; anchors.verticalCenter: parent.verticalCenter; label: "P&L"; valueColor: holdingCard.profitColor; value: PaperFormat.signedAmount(holdingCard.row.estimatedGainLoss) }
            StripValue { anchors.right: parent.right; anchors.rightMargin: 10; anchors.verticalCenter: parent.verticalCenter; label: "Today"; valueColor: holdingCard.todayColor; value: PaperFormat.signedAmount(holdingCard.row.todaysGain) }
        }
    }
}
