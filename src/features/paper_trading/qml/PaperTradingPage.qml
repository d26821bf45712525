import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.Home
import Tessaron.Desk
import Tessaron.PaperTrading

// "/paper-trading": the home page of paper trading. The overview, pending
// settlements, shortcuts, a summary of the priced holdings and the holdings
// strip; the TRADE button opens the trade sheet. One layout in both the
// phone and the desktop frame.
Item {
    id: page
    objectName: "paperTradingPage"

    property var router: null
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property var portfolio: portfolioWatch.value
    readonly property var summaryView: summaryWatch.value
    readonly property var pending: pendingWatch.value
    readonly property var rank: rankWatch.value
    readonly property var priced: pricedWatch.value
    readonly property var market: marketWatch.value
    readonly property bool marketOpen: market ? market.isOpen : false
    readonly property string statusText: market ? market.statusMessage : ""
    readonly property var life: ({ alive: true })
    Component.onDestruction: life.alive = false

    // "loading", "error", "setup", "content".
    readonly property string bodyState: {
        if (!portfolio || (portfolio.loading && !portfolio.loaded))
            return "loading"
        if (portfolio.error !== "" && !portfolio.loaded)
            return "error"
        return portfolio.present ? "content" : "setup"
    }

    PaperPortfolioWatch { id: portfolioWatch }
    PaperSummaryWatch { id: summaryWatch }
    PendingSettlementsWatch { id: pendingWatch }
    PaperRankWatch { id: rankWatch }
    PaperPricedHoldingsWatch { id: pricedWatch }
    PaperMarketWatch { id: marketWatch }
    PaperTradingActionsWatch { id: actionsWatch }
    PaperShowNameWatch { id: showNameWatch }
    PaperLeaderboardWatch { id: leaderboardWatch }
    PaperHoldingsWatch { id: holdingsWatch }
    AppRouterWatch { id: appRouter }
    PaperFlows { id: flows }

    Component { id: capitalDialog; SetCapitalDialog {} }
    Component { id: actionDialog; StockActionDialog {} }
    Component { id: tradeSheet; PaperTradeSheet {} }
    Component { id: picker; StockSearchSheet {} }
    Component { id: optionsSheet; PaperTradeOptionsSheet {} }
    Component { id: visibilityDialog; LeaderboardVisibilityDialog {} }

    Timer {
        interval: 500
        running: true
        onTriggered: flows.settled(page.portfolio).then(notifier => {
            if (page.life.alive && notifier && notifier.loaded && !notifier.present)
                page.showSetCapitalDialog(true, false)
        })
    }

    function push(location) {
        if (activeRouter)
            activeRouter.pushLocation(location)
    }
    function showSetCapitalDialog(isInitial, isReset) {
        const life = page.life
        return flows.settled(page.portfolio).then(notifier => {
            if (!life.alive || !notifier || !notifier.loaded)
                return
            const had = notifier.present
            return capitalDialog.createObject(page, { currentCapital: had ? notifier.portfolio.virtualCapital : undefined,
                                                      isReset: isReset }).present().then(amount => {
                if (!life.alive)
                    return
                if (amount === null || amount === undefined) {
                    if (isInitial && page.activeRouter)
                        page.activeRouter.pop()
                    return
                }
                const text = "Rs " + DeskFormat.whole(amount)
                if (!had || isReset) {
                    const call = had ? notifier.reset(amount) : notifier.create(amount)
                    return Tasks.promise(call).then(result => {
                        if (!life.alive)
                            return
                        if (!result.ok)
                            SnackBar.showErrorSnackBar(page, "Error: " + result.error)
                        else if (had)
                            SnackBar.showWarningSnackBar(page, "Portfolio reset with " + text)
                        else
                            SnackBar.showSuccessSnackBar(page, "Paper trading activated with " + text)
                    })
                }
            })
        })
    }
    function refreshAll() {
        if (portfolio)
            portfolio.refresh()
        if (holdingsWatch.value)
            holdingsWatch.value.refresh()
        if (leaderboardWatch.value)
            leaderboardWatch.value.refresh()
        if (pending)
            pending.refresh()
        return Promise.resolve()
    }
    function showMarketClosedMessage() {
        SnackBar.showErrorSnackBar(page, "Market is closed. Trading is only available during market hours.")
    }
    function showTradeOptions(open, status) {
        const life = page.life
        optionsSheet.createObject(page, { isMarketOpen: open, statusText: status }).present().then(choice => {
            if (life.alive && (choice === "buy" || choice === "sell"))
                page.openTradeSheet(choice)
        })
    }
    function openSheet(type, holding, stock) {
        const life = page.life
        const rows = flows.rowsOf(page.priced ? page.priced.rows : null)
        const balance = page.portfolio && page.portfolio.present ? page.portfolio.portfolio.virtualBalance : 0
        return tradeSheet.createObject(page, { tradeType: type, holdings: rows, availableBalance: balance,
                                               holding: holding || null, preselectedStock: stock || null })
            .present().then(order => {
                if (life.alive && order)
                    page.executeTrade(order)
            })
    }
    function openTradeSheet(type) {
        if (!market || !market.checkOpen()) {
            showMarketClosedMessage()
            return
        }
        const life = page.life
        flows.settled(page.portfolio).then(notifier => {
            if (!life.alive || !notifier || !notifier.loaded)
                return
            if (!notifier.present) {
                page.showSetCapitalDialog(true, false)
                return
            }
            return flows.settled(page.priced).then(() => {
                if (!life.alive)
                    return
                // Unread holdings are no "No holdings to sell".
                if (type === "sell" && page.priced && page.priced.phase === "failed") {
                    SnackBar.showErrorSnackBar(page, "Could not load your holdings: " + page.priced.error)
                    return
                }
                if (type === "sell")
                    return page.openSheet("sell", null, null)
                return picker.createObject(page).present().then(stock => {
                    if (life.alive && stock)
                        page.openSheet("buy", null, stock)
                })
            })
        })
    }
    function onHoldingTapped(holding) {
        const life = page.life
        const open = page.marketOpen
        actionDialog.createObject(page, { holding: holding, isMarketOpen: open }).present().then(action => {
            if (!life.alive)
                return
            if (action === "viewDetail")
                page.push(RouteLocations.stockDetail(holding.symbol))
            else if (action === "sell" && open)
                page.openSheet("sell", holding, null)
            else if (action === "sell")
                page.showMarketClosedMessage()
        })
    }
    function executeTrade(order) {
        const life = page.life
        const actions = actionsWatch.value
        const buying = order.type === "buy"
        if (typeof order.symbol !== "string" || typeof order.stockName !== "string" || typeof order.quantity !== "number"
                || typeof order.price !== "number" || typeof order.wacc !== "number") {
            SnackBar.showErrorSnackBar(page, "Trade failed: Exception: the order is incomplete")
            return
        }
        const call = buying ? actions.buy(order.stockName, order.symbol, order.price, order.quantity)
                            : actions.sell(order.stockName, order.symbol, order.price, order.quantity, order.wacc)
        call.then(result => {
            if (!life.alive)
                return
            if (!result.ok) {
                SnackBar.showErrorSnackBar(page, "Trade failed: " + result.error)
                return
            }
            const message = PaperFormat.orderPlacedText(order.type, order.quantity, order.symbol)
            if (buying)
                SnackBar.showSuccessSnackBar(page, message)
            else
                SnackBar.showErrorSnackBar(page, message)
        })
    }
    function showLeaderboardVisibilityDialog() {
        const life = page.life
        const choice = showNameWatch.value
        if (!choice)
            return
        // The stored choice as it is now; a failed read opens nothing.
        choice.refresh().then(() => {
            if (!life.alive || choice.loading || choice.error)
                return
            const current = choice.showName
            return visibilityDialog.createObject(page, { showName: current }).present().then(value => {
                if (!life.alive || value === null || value === undefined || value === current)
                    return
                return Tasks.promise(choice.setShowName(value)).then(result => {
                    if (!life.alive || !result.ok)
                        return
                    SnackBar.showSnackBar(page, value ? "Your name is now visible on the leaderboard"
                                                      : "You now appear as \"Anonymous Trader\"")
                })
            })
        })
    }

    Rectangle { anchors.fill: parent; color: AppColors.background }

    CustomAppBar {
        id: bar
        objectName: "paperTradingAppBar"
        width: parent.width
        title: "Paper Trading"
        subtitle: "Practice with virtual money"
        toolbarHeight: 56
        router: page.activeRouter
        actions: [
            PaperIconAction { objectName: "historyAction"; icon: "history"; tooltip: "Transaction History"; onClicked: page.push("/paper-history") },
            PaperIconAction { objectName: "settingsAction"; icon: "settings"; tooltip: "Settings"; onClicked: page.showLeaderboardVisibilityDialog() }
        ]
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        BusyIndicator { anchors.centerIn: parent; visible: page.bodyState === "loading"; running: visible }

        Column {
            objectName: "errorState"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 400)
            visible: page.bodyState === "error"
            spacing: 12
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 56; color: AppColors.loss }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text18Bold; text: "Something went wrong" }
            AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; color: AppColors.textSecondary; text: page.portfolio ? page.portfolio.error : "" }
            PaperButton { objectName: "retryButton"; anchors.horizontalCenter: parent.horizontalCenter; tone: AppColors.violet; label: "Retry"; onClicked: page.portfolio.refresh() }
        }

        Column {
            objectName: "setupState"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 400)
            visible: page.bodyState === "setup"
            spacing: 16
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                radius: 48
                color: AppColors.withOpacityFactor(AppColors.violet, 0.12)
                AppIcon { anchors.centerIn: parent; name: "wallet"; size: 48; color: AppColors.violet }
            }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text22Bold; text: "Start Paper Trading" }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                style: AppTextStyle.text14Regular
                color: AppColors.textSecondary
                text: "Practice trading with virtual money.\nLearn without risking real capital."
            }
            PaperButton { objectName: "setCapitalButton"; width: parent.width; tone: AppColors.violet; label: "Set Virtual Capital"; onClicked: page.showSetCapitalDialog(true, false) }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text12Regular; color: AppColors.textTertiary; text: "You can set up to Rs 10,00,000" }
        }

        Loader {
            anchors.fill: parent
            active: page.bodyState === "content"
            sourceComponent: AppRefreshIndicator {
                refreshAction: () => page.refreshAll()
                Flickable {
                    id: flick
                    objectName: "homeContent"
                    anchors.fill: parent
                    contentHeight: content.implicitHeight + 116
                    boundsBehavior: Flickable.DragOverBounds
                    clip: true
                    ScrollBar.vertical: ScrollBar {}
                    Column {
                        id: content
                        x: 16
                        y: 16
                        width: flick.width - 32
                        spacing: 16
                        // Each card by the phase of what it shows: a failed read is
                        // said, with Retry, never zeros or nothing.
                        readonly property string summaryPhase: page.summaryView ? page.summaryView.phase : "loading"
                        readonly property string pricedPhase: page.priced ? page.priced.phase : "loading"
                        PaperOverviewCard {
                            width: parent.width
                            summary: content.summaryPhase === "filled" ? page.summaryView.summary : null
                            isLoading: content.summaryPhase === "loading"
                            failure: page.summaryView ? page.summaryView.error : ""
                            canSetCapital: !isLoading
                            onSetCapital: page.showSetCapitalDialog(false, true)
                            onRetry: page.refreshAll()
                        }
                        PendingSettlementsCard {
                            width: parent.width
                            settlements: page.pending ? page.pending.rows : null
                            isLoading: !page.pending || page.pending.phase === "loading"
                            failure: page.pending ? page.pending.error : ""
                            canViewAll: !isLoading
                            onViewAll: page.push("/pending-settlements")
                            onRetry: page.pending.refresh()
                        }
                        PaperQuickAccessCards {
                            width: parent.width
                            userRank: page.rank && page.rank.hasRank ? page.rank.rank : 0
                            onLiveMarketTapped: page.push("/top-traders")
                            onLeaderboardTapped: page.push("/paper-leaderboard")
                        }
                        Item { width: 1; height: 8; visible: summaryCard.visible }
                        PaperPortfolioSummary {
                            id: summaryCard
                            width: parent.width
                            visible: content.pricedPhase === "filled" && content.summaryPhase === "filled"
                            summary: page.summaryView && page.summaryView.hasValue ? page.summaryView.summary : null
                        }
                        PaperHoldingsList {
                            width: parent.width
                            holdings: content.pricedPhase === "filled" ? page.priced.rows : null
                            isLoading: content.pricedPhase === "loading"
                            failure: page.priced ? page.priced.error : ""
                            canSeeAll: content.pricedPhase === "filled"
                            onSeeAll: page.push("/paper-portfolio")
                            onHoldingTapped: holding => page.onHoldingTapped(holding)
                            onRetry: page.priced.refresh()
                        }
                    }
                }
            }
        }

        PaperButton {
            objectName: "tradeButton"
            visible: page.bodyState === "content"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            width: Math.min(parent.width - 64, 320)
            height: 52
            radius: 26
            fillColor: page.marketOpen ? AppColors.violet : AppColors.textTertiary
            icon: page.marketOpen ? "trending-up" : "timer"
            label: page.marketOpen ? "TRADE" : page.statusText
            onClicked: page.showTradeOptions(page.marketOpen, page.statusText)
        }
    }
}
