import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.Market
import Tessaron.Desk
import Tessaron.PaperTrading

// "/paper-portfolio": the summary of the paper portfolio and one detailed
// card per priced holding; a card sells through the action dialog and the
// trade sheet.
Item {
    id: page
    objectName: "paperPortfolioPage"

    property var router: null
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property var priced: pricedWatch.value
    readonly property var summaryView: summaryWatch.value
    readonly property bool marketOpen: marketWatch.value ? marketWatch.value.isOpen : false
    readonly property double balance: portfolioWatch.value && portfolioWatch.value.present ? portfolioWatch.value.portfolio.virtualBalance : 0
    readonly property color green: AppColors.brandGreen
    readonly property var life: ({ alive: true })
    Component.onDestruction: life.alive = false
    // "loading", "error", "empty", "content".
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
    PaperMarketWatch { id: marketWatch }
    PaperTradingActionsWatch { id: actionsWatch }
    MarketSummaryStreamWatch { id: marketSummary }
    AppRouterWatch { id: appRouter }
    PaperFlows { id: flows }

    Component { id: actionDialog; StockActionDialog {} }
    Component { id: tradeSheet; PaperTradeSheet {} }

    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function refresh() {
        if (holdingsWatch.value)
            holdingsWatch.value.refresh()
        if (portfolioWatch.value)
            portfolioWatch.value.refresh()
        if (pendingWatch.value)
            pendingWatch.value.refresh()
        return Promise.resolve()
    }
    function sellFlow(holding) {
        const life = page.life
        actionDialog.createObject(page, { holding: holding, isMarketOpen: page.marketOpen }).present().then(action => {
            if (!life.alive)
                return
            if (action === "viewDetail") {
                page.openStock(holding.symbol)
                return
            }
            if (action !== "sell")
                return
            if (!marketWatch.value || !marketWatch.value.checkOpen()) {
                SnackBar.showErrorSnackBar(page, "Market is closed. Trading is only available during market hours.")
                return
            }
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

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Paper Portfolio"
        subtitle: {
            const stream = marketSummary.value
            return stream && stream.hasSummary && stream.summary.asOf !== "" ? stream.summary.asOf : "Virtual trading portfolio"
        }
        toolbarHeight: 56
        router: page.activeRouter
    }

    Item {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        BusyIndicator { anchors.centerIn: parent; visible: page.bodyState === "loading"; running: visible; palette.dark: page.green }
        Column {
            objectName: "errorState"
            anchors.centerIn: parent
            visible: page.bodyState === "error"
            spacing: 10
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 48; color: AppColors.loss }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text16SemiBold; text: "Failed to load portfolio" }
            PaperButton { objectName: "retryButton"; anchors.horizontalCenter: parent.horizontalCenter; tone: page.green; label: "Retry"; onClicked: holdingsWatch.value.refresh() }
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
            color: page.green
            refreshAction: () => page.refresh()
            Flickable {
                id: flick
                anchors.fill: parent
                contentHeight: column.implicitHeight + 48
                boundsBehavior: Flickable.DragOverBounds
                clip: true
                ScrollBar.vertical: ScrollBar {}
                Column {
                    id: column
                    x: 16
                    y: 16
                    width: flick.width - 32
                    spacing: 0
                    PaperLoadFailure {
                        objectName: "summaryFailure"
                        visible: page.refreshFailure !== ""
                        width: parent.width
                        bottomPadding: 12
                        title: page.summaryPhase === "failed" ? "Could not load the summary" : "Could not refresh the portfolio"
                        message: page.refreshFailure
                        onRetry: page.refresh()
                    }
                    // Never a summary of zeros for a failed read.
                    PortfolioSummaryCard {
                        visible: page.summaryPhase !== "failed"
                        width: parent.width
                        summary: page.summaryView && page.summaryView.hasValue ? page.summaryView.summary : null
                    }
                    Item { width: 1; height: 16 }
                    Repeater {
                        model: page.bodyState === "content" ? page.priced.rows : null
                        Column {
                            id: slot
                            required property int index
                            // The row itself, so a new price or a new read
                            // redraws the card as it does the summary.
                            required property var modelData
                            width: column.width
                            PortfolioHoldingCard {
                                width: parent.width
                                row: slot.modelData
                                onDetailRequested: page.openStock(row.symbol)
                                onSellRequested: page.sellFlow(row)
                            }
                            Rectangle {
                                visible: slot.index < page.priced.rows.count - 1
                                width: parent.width
                                height: visible ? 17 : 0
                                color: "transparent"
                                Rectangle { anchors.centerIn: parent; width: parent.width; height: 1; color: AppColors.divider }
                            }
                        }
                    }
                }
            }
        }
    }

    component SummaryInfo: Column {
        property string label
        property string value
        property color valueColor: AppColors.textTertiary
        spacing: 2
        AppText { font.family: "Poppins"; font.pixelSize: 11; color: AppColors.textSecondary; text: parent.label }
        AppText { width: parent.width; elide: Text.ElideRight; font.family: "Poppins"; font.pixelSize: 13; font.bold: true; color: parent.valueColor; text: parent.value }
    }

    component PortfolioSummaryCard: Rectangle {
        id: summaryCard
        property var summary: null
        function figure(name) { return summary ? summary[name] : 0 }
        readonly property double gain: figure("totalPnL")
        readonly property bool profit: PaperFormat.sign(gain, 12) >= 0
        readonly property color tone: profit ? AppColors.gain : AppColors.loss
        readonly property double today: figure("todaysGain")
        objectName: "portfolioSummaryCard"
        height: summaryColumn.implicitHeight + 28
        radius: 14
        color: AppColors.container
        Column {
            id: summaryColumn
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 12
            Rectangle {
                width: headingText.implicitWidth + 20
                height: 26
                radius: 13
                color: AppColors.surface
                AppText { id: headingText; anchors.centerIn: parent; font.family: "SpaceGrotesk"; font.pixelSize: 12; font.bold: true; text: "PORTFOLIO SUMMARY" }
            }
            Row {
                width: parent.width
                SummaryInfo { width: parent.width / 3; label: "Holdings"; value: String(summaryCard.figure("holdingsCount")) }
                SummaryInfo { objectName: "summaryInvestment"; width: parent.width / 3; label: "Investment"; value: PaperFormat.amount(summaryCard.figure("totalInvested")) }
                SummaryInfo { width: parent.width / 3; label: "Current Value"; value: PaperFormat.amount(summaryCard.figure("currentWorth")) }
            }
            Row {
                width: parent.width
                SummaryInfo {
                    objectName: "summaryGain"
                    width: parent.width / 3
                    label: "Estimated " + (summaryCard.profit ? "Gain" : "Loss")
                    valueColor: summaryCard.tone
                    value: PaperFormat.amount(summaryCard.gain)
                }
                SummaryInfo {
                    objectName: "summaryPercent"
                    width: parent.width / 3
                    label: "Gain/Loss Per."
                    valueColor: summaryCard.tone
                    // No sign for a gain; sign and colour follow the gain, not the percentage.
                    value: (summaryCard.profit ? "" : "-") + DeskFormat.percent(Math.abs(summaryCard.figure("pnLPercentage")), 2, false)
                }
                SummaryInfo {
                    objectName: "summaryToday"
                    width: parent.width / 3
                    label: "Today's Gain"
                    valueColor: PaperFormat.sign(summaryCard.today, 12) >= 0 ? AppColors.gain : AppColors.loss
                    value: PaperFormat.amount(summaryCard.today)
                }
            }
        }
    }

    component CardInfo: Column {
        property string label
        property string value
        property color valueColor: AppColors.textPrimary
        spacing: 2
        AppText { style: AppTextStyle.text10Regular; color: AppColors.textSecondary; text: parent.label }
        AppText { width: parent.width; elide: Text.ElideRight; style: AppTextStyle.text13Bold; color: parent.valueColor; text: parent.value }
    }

    component PortfolioHoldingCard: Rectangle {
        id: holdingCard
        property var row: null
        signal detailRequested()
        signal sellRequested()
        readonly property bool gain: PaperFormat.sign(row.estimatedGainLoss, 12) >= 0
        readonly property color tone: gain ? AppColors.gain : AppColors.loss
        objectName: "portfolioCard_" + row.symbol
        height: cardColumn.implicitHeight + 28
        radius: 14
        color: AppColors.container
        border.width: activeFocus ? 2 : 0
        border.color: page.green
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: row.symbol
        Accessible.onPressAction: sellRequested()
        Keys.onSpacePressed: sellRequested()
        Keys.onReturnPressed: sellRequested()
        TapHandler { onTapped: holdingCard.sellRequested() }
        Column {
            id: cardColumn
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 12
            Item {
                width: parent.width
                height: 40
                Item {
                    id: left
                    width: parent.width - right.width - 8
                    height: parent.height
                    Rectangle {
                        id: trendBox
                        width: 34
                        height: 34
                        radius: 8
                        anchors.verticalCenter: parent.verticalCenter
                        color: AppColors.withOpacityFactor(holdingCard.tone, 0.1)
                        AppIcon { anchors.centerIn: parent; name: holdingCard.gain ? "trending-up" : "trending-down"; size: 18; color: holdingCard.tone }
                    }
                    Column {
                        anchors.left: trendBox.right
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        AppText { style: AppTextStyle.text15Bold; textFormat: Text.PlainText; text: holdingCard.row.symbol }
                        AppText { width: parent.width; elide: Text.ElideRight; maximumLineCount: 1; style: AppTextStyle.text11Regular; color: AppColors.textSecondary; textFormat: Text.PlainText; text: holdingCard.row.name }
                    }
                    // The left part opens the stock page, not the dialog.
                    ExclusiveTap { onTapped: holdingCard.detailRequested() }
                }
                Column {
                    id: right
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        objectName: "cardLtp"
                        anchors.right: parent.right
                        style: AppTextStyle.text14Bold
                        text: PaperFormat.amount(holdingCard.row.lastTradedPrice > 0 ? holdingCard.row.lastTradedPrice : 0)
                    }
                    Row {
                        objectName: "cardChange"
                        visible: PaperFormat.sign(holdingCard.row.change, 12) !== 0
                        anchors.right: parent.right
                        spacing: 2
                        readonly property bool up: holdingCard.row.change > 0
                        readonly property color tone: up ? AppColors.gain : AppColors.loss
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: parent.up ? "arrow-up" : "arrow-down"; size: 12; color: parent.tone }
                        AppText {
                            style: AppTextStyle.text11Medium
                            color: parent.tone
                            text: (parent.up ? "+" : "") + PaperFormat.fixed(holdingCard.row.change, 2) + " (" + PaperFormat.fixed(holdingCard.row.changePercentage, 2) + "%)"
                        }
                    }
                }
            }
            Row {
                width: parent.width
                CardInfo { width: parent.width / 3; label: "Current Units"; value: PaperFormat.fixed(holdingCard.row.currentUnits, 0) }
                CardInfo { width: parent.width / 3; label: "WACC"; value: PaperFormat.amount(holdingCard.row.wacc) }
                CardInfo { objectName: "cardInvestment"; width: parent.width / 3; label: "Investment"; value: PaperFormat.amount(holdingCard.row.investment) }
            }
            Row {
                width: parent.width
                CardInfo {
                    objectName: "cardGain"
                    width: parent.width / 3
                    label: "Est. " + (holdingCard.gain ? "Gain" : "Loss")
                    valueColor: holdingCard.tone
                    value: PaperFormat.amount(holdingCard.row.estimatedGainLoss)
                }
                CardInfo {
                    objectName: "cardReturn"
                    width: parent.width / 3
                    label: "Return"
                    valueColor: holdingCard.tone
                    value: (holdingCard.gain ? "+" : "-") + PaperChecks.percentText(holdingCard.row.estimatedGainLoss, holdingCard.row.investment, 2, true) + "%"
                }
            }
            Row {
                width: parent.width
                CardInfo {
                    objectName: "cardToday"
                    width: parent.width / 3
                    label: "Today's Gain"
                    valueColor: PaperFormat.sign(holdingCard.row.todaysGain, 12) >= 0 ? AppColors.gain : AppColors.loss
                    value: PaperFormat.amount(holdingCard.row.todaysGain)
                }
            }
        }
    }
}
