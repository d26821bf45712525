import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.Market
import Tessaron.Home
import Tessaron.Desk
import Tessaron.PaperTrading


// "/torva-paper-trading": paper trading laid out like a broker's terminal,
// with TRADE, ORDER BOOK and PORTFOLIO tabs. The page owns the order being
// composed (stock, side, type, texts) and places it; one layout in both the
// phone and the desktop frame.
Item {
    id: page
    objectName: "torvaPaperTradingPage"

    property var router: null
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property var portfolio: portfolioWatch.value
    readonly property var market: marketWatch.value
    readonly property var actions: actionsWatch.value
    // Flows ask after each wait whether the page is still shown.
    readonly property var life: ({ alive: true })
    Component.onDestruction: life.alive = false

    // "loading", "error", "setup", "tabs".
    readonly property string bodyState: {
        if (!portfolio || (portfolio.loading && !portfolio.loaded))
            return "loading"
        if (portfolio.error !== "" && !portfolio.loaded)
            return "error"
        return portfolio.present ? "tabs" : "setup"
    }

    // The order being composed.
    property var selectedStock: null // as picked, not refreshed afterwards
    property bool isBuy: true
    property bool isLimit: true
    property bool placing: false
    property string quantityText: ""
    property string priceText: ""
    readonly property double quantity: PaperChecks.typedNumber(quantityText)
    readonly property double orderPrice: isLimit ? PaperChecks.typedNumber(priceText)
                                                 : (selectedStock ? selectedStock.ltp : 0)
    readonly property double estimatedTotal: PaperChecks.times(quantity, orderPrice)
    property alias currentTab: tabs.currentIndex

    PaperPortfolioWatch { id: portfolioWatch }
    PaperMarketWatch { id: marketWatch }
    PaperTradingActionsWatch { id: actionsWatch }
    PaperPricedHoldingsWatch { id: pricedWatch }
    AppRouterWatch { id: appRouter }
    PaperFlows { id: flows }

    Component { id: capitalDialog; SetCapitalDialog {} }
    Component { id: picker; StockSearchSheet {} }

    // The first visit without a portfolio asks for a capital by itself.
    Timer {
        id: setupCheck
        interval: 500
        running: true
        onTriggered: {
            flows.settled(page.portfolio).then(notifier => {
                if (page.life.alive && notifier && notifier.loaded && !notifier.present)
                    page.showSetCapitalDialog(true, false)
            })
        }
    }

    function closePage() {
        if (activeRouter)
            activeRouter.pop()
    }
    function showSetCapitalDialog(isInitial, isReset) {
        const life = page.life
        return flows.settled(page.portfolio).then(notifier => {
            if (!life.alive || !notifier || !notifier.loaded)
                return
            const had = notifier.present
            const capital = had ? notifier.portfolio.virtualCapital : undefined
            return capitalDialog.createObject(page, { currentCapital: capital, isReset: isReset }).present()
                .then(amount => {
                    if (!life.alive)
                        return
                    if (amount === null || amount === undefined) {
                        if (isInitial)
                            page.closePage()
                        return
                    }
                    const text = "Rs " + DeskFormat.whole(amount)
                    if (!had) {
                        return Tasks.promise(notifier.create(amount)).then(result => {
                            if (!life.alive)
                                return
                            if (result.ok)
                                SnackBar.showSuccessSnackBar(page, "Paper Trading activated with " + text)
                            else
                                SnackBar.showErrorSnackBar(page, "Error: " + result.error)
                        })
                    }
                    if (isReset) {
                        return Tasks.promise(notifier.reset(amount)).then(result => {
                            if (!life.alive)
                                return
                            if (result.ok)
                                SnackBar.showWarningSnackBar(page, "Portfolio reset with " + text)
                            else
                                SnackBar.showErrorSnackBar(page, "Error: " + result.error)
                        })
                    }
                })
        })
    }
    function ltpText(stock) {
        return PaperFormat.fixed(stock ? stock.ltp : 0, 1)
    }
    function onStockSelected(stock) {
        selectedStock = stock
        if (isLimit)
            priceText = ltpText(stock)
    }
    function openSearch() {
        const life = page.life
        picker.createObject(page).present().then(stock => {
            if (life.alive && stock)
                page.onStockSelected(stock)
        })
    }
    function setOrderType(limit) {
        isLimit = limit
        if (limit && selectedStock)
            priceText = ltpText(selectedStock)
    }
    function stockName(stock) {
        return stock.companyName !== "" ? stock.companyName : stock.securityName
    }
    function findHolding(symbol) {
        const rows = flows.rowsOf(pricedWatch.value ? pricedWatch.value.rows : null)
        return rows.find(row => row.symbol === symbol)
    }
    function executeTrade() {
        const stock = selectedStock
        const check = PaperChecks.terminalError(!!stock, market ? market.checkOpen() : false, quantityText, isLimit,
                                                priceText, stock ? stock.lowPrice : 0, stock ? stock.highPrice : 0)
        if (check !== "") {
            SnackBar.showErrorSnackBar(page, check)
            return
        }
        if (placing)
            return
        const life = page.life
        const buying = isBuy
        const units = quantity
        const price = orderPrice
        const symbol = stock.symbol
        flows.settled(page.portfolio).then(notifier => {
            if (!life.alive || !notifier || !notifier.loaded)
                return
            if (!notifier.present) {
                page.showSetCapitalDialog(true, false)
                return
            }
            page.placing = true
            let order
            if (buying) {
                order = Tasks.promise(page.actions.buy(page.stockName(stock), symbol, price, units))
            } else {
                order = flows.settled(pricedWatch.value).then(() => {
                    if (!life.alive)
                        return null
                    // Unread holdings are no "you hold none".
                    const priced = pricedWatch.value
                    if (priced && priced.phase === "failed") {
                        SnackBar.showErrorSnackBar(page, "Could not load your holdings: " + priced.error)
                        return null
                    }
                    const holding = page.findHolding(symbol)
                    if (!holding) {
                        SnackBar.showErrorSnackBar(page, "You don't hold any " + symbol + " shares")
                        return null
                    }
                    return Tasks.promise(page.actions.sell(page.stockName(stock), symbol, price, units, holding.wacc))
                })
            }
            return order.then(result => {
                if (!life.alive || !result)
                    return
                if (!result.ok) {
                    SnackBar.showErrorSnackBar(page, "Trade failed: " + result.error)
                    return
                }
                const message = PaperFormat.orderPlacedText(buying ? "buy" : "sell", units, symbol)
                if (buying)
                    SnackBar.showSuccessSnackBar(page, message)
                else
                    SnackBar.showErrorSnackBar(page, message)
                page.quantityText = ""
                if (page.isLimit && page.selectedStock)
                    page.priceText = page.ltpText(page.selectedStock)
            }).catch(error => {
                if (life.alive)
                    SnackBar.showErrorSnackBar(page, "Trade failed: " + error)
            }).then(() => {
                if (life.alive)
                    page.placing = false
            })
        })
    }

    Rectangle { anchors.fill: parent; color: AppColors.background }

    CustomAppBar {
        id: bar
        objectName: "torvaAppBar"
        width: parent.width
        title: "Paper Trading"
        subtitle: "Real trading experience"
        toolbarHeight: 56
        router: page.activeRouter
        actions: [
            PaperIconAction {
                objectName: "historyAction"
                icon: "history"
                tooltip: "Transaction History"
                onClicked: if (page.activeRouter) page.activeRouter.pushLocation("/paper-history")
            },
            PaperIconAction {
                objectName: "settingsAction"
                icon: "settings"
                tooltip: "Settings"
                onClicked: page.showSetCapitalDialog(false, true)
            }
        ]
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        BusyIndicator {
            objectName: "portfolioLoading"
            anchors.centerIn: parent
            visible: page.bodyState === "loading"
            running: visible
        }
        AppText {
            objectName: "portfolioError"
            anchors.centerIn: parent
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: page.bodyState === "error"
            color: AppColors.loss
            text: page.portfolio ? "Error: " + page.portfolio.error : ""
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
                color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.1)
                AppIcon { anchors.centerIn: parent; name: "trending-up"; size: 48; color: AppColors.brandGreen }
            }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text22Bold; text: "Start Paper Trading" }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                style: AppTextStyle.text14Regular
                color: AppColors.textSecondary
                text: "Experience real trading with virtual money.\nAll NEPSE rules, fees & T+2 settlement."
            }
            PaperButton {
                objectName: "setCapitalButton"
                width: parent.width
                tone: AppColors.brandGreen
                label: "Set Virtual Capital"
                onClicked: page.showSetCapitalDialog(true, false)
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                style: AppTextStyle.text12Regular
                color: AppColors.textTertiary
                text: "You can set up to Rs 10,00,000"
            }
        }

        PaperTabBar {
            id: tabBar
            objectName: "torvaTabs"
            visible: page.bodyState === "tabs"
            width: parent.width
            labels: ["TRADE", "ORDER BOOK", "PORTFOLIO"]
            currentIndex: tabs.currentIndex
            onTabClicked: index => tabs.currentIndex = index
        }
        SwipeView {
            id: tabs
            objectName: "torvaTabPages"
            // Its pages hold the stops; the view itself is none. A page off
            // screen is hidden once the view has come to rest, so that its
            // controls leave the Tab chain.
            activeFocusOnTab: false
            readonly property bool resting: contentItem.contentX === currentIndex * (width + spacing)
            visible: page.bodyState === "tabs"
            anchors.top: tabBar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            TorvaTradeTab {
                page: page
                visible: SwipeView.isCurrentItem || !tabs.resting
            }
            Loader {
                visible: SwipeView.isCurrentItem || !tabs.resting
                // Its pages are read afresh each time the tab is built anew.
                active: SwipeView.isCurrentItem || SwipeView.isNextItem || SwipeView.isPreviousItem
                sourceComponent: TorvaOrderBookTab {}
            }
            TorvaPortfolioTab {
                visible: SwipeView.isCurrentItem || !tabs.resting
                router: page.activeRouter
                onResetRequested: page.showSetCapitalDialog(false, true)
            }
        }
    }
}
