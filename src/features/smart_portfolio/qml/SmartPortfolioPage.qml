import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.Market
import Tessaron.PortfolioKit
import Tessaron.PortfolioState
import Tessaron.PortfolioTransactions
import Tessaron.SmartPortfolio

// "/smart-portfolio": a dashboard over the classic selected portfolio, four
// header figures and the Holdings, Performance, Transactions and Reports
// tabs, with the classic portfolio strip at the bottom. Its only write is a
// quick lot from the holdings table. One layout: on a wide window it stands
// in the route frame.
Item {
    id: page
    objectName: "smartPortfolioPage"

    property var router: null
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property var portfolios: portfoliosWatch.value
    readonly property var selection: selectionWatch.value
    readonly property var smart: smartWatch.value
    readonly property color brand: "#009E72"
    // "loading", "error", "empty", "content".
    readonly property string bodyState: {
        if (!portfolios || (!portfolios.loaded && portfolios.error === ""))
            return "loading"
        if (!portfolios.loaded)
            return "error"
        return portfolios.isEmpty ? "empty" : "content"
    }
    readonly property string subtitle: {
        const market = marketSummary.value
        if (market && market.hasSummary && market.summary.asOf !== "")
            return market.summary.asOf
        return "Investment Dashboard"
    }

    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    AppRouterWatch { id: appRouter }
    ClassicPortfoliosWatch { id: portfoliosWatch }
    SelectedPortfolioIdWatch { id: selectionWatch }
    SmartPortfolioWatch { id: smartWatch }
    MarketSummaryStreamWatch { id: marketSummary }

    function refresh() {
        page.mediumImpact()
        const done = () => page.lightImpact()
        if (!smart)
            return Promise.resolve().then(done)
        return Tasks.promise(smart.refresh()).then(done)
    }
    // A pull on any tab: the holdings and the transactions read again (the
    // indicator gives the haptics).
    readonly property var pullAction: () => page.smart ? page.smart.refresh() : undefined
    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function addLot(symbol) {
        page.selectionClick()
        const id = selection && selection.hasSelection ? selection.selectedId : ""
        if (id === "") {
            SnackBar.showErrorSnackBar(page, "No portfolio selected")
            return undefined
        }
        lotSymbol = symbol
        lotPortfolio = id
        return Pv3Sheets.showPv3Sheet(page, lotSheet)
    }
    property string lotSymbol
    property string lotPortfolio
    Component {
        id: lotSheet
        QuickAddLotSheet { smart: page.smart; symbol: page.lotSymbol; portfolioId: page.lotPortfolio; host: page }
    }

    Rectangle { anchors.fill: parent; color: AppColors.background }

    CustomAppBar {
        id: appBar
        width: parent.width
        title: "Smart Portfolio"
        subtitle: page.subtitle
        toolbarHeight: 56
        router: page.activeRouter
        actions: PortfolioIconButton {
            objectName: "smartRefresh"
            tip: "Refresh"
            glyph: "refresh-cw"
            onClicked: page.refresh()
        }
    }

    Item {
        id: bodyArea
        anchors.top: appBar.bottom
        anchors.bottom: switcher.visible ? switcher.top : parent.bottom
        width: parent.width

        BusyIndicator {
            anchors.centerIn: parent
            running: page.bodyState === "loading"
            visible: running
            palette.dark: page.brand
        }
        Column {
            objectName: "smartError"
            visible: page.bodyState === "error"
            anchors.centerIn: parent
            spacing: 10
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 48; color: AppColors.loss }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text14Medium.poppins; color: AppColors.textPrimary; text: "Error loading portfolios" }
            Button { objectName: "smartRetry"; anchors.horizontalCenter: parent.horizontalCenter; text: "Retry"; onClicked: page.portfolios.refresh() }
        }
        Column {
            objectName: "smartEmpty"
            visible: page.bodyState === "empty"
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 10
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "chart-pie"; size: 80; color: AppColors.textTertiary }
            AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; style: AppTextStyle.text18SemiBold.poppins; color: AppColors.textPrimary; text: "No Portfolio Found" }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                style: AppTextStyle.text13Regular.poppins
                color: AppColors.textSecondary
                text: "Create a portfolio first to view your smart portfolio dashboard"
            }
        }

        Column {
            id: content
            objectName: "smartContent"
            visible: page.bodyState === "content"
            anchors.fill: parent
            spacing: 8
            readonly property var header: page.smart ? page.smart.header : ({})

            Item {
                objectName: "dashboardHeader"
                x: 16
                width: parent.width - 32
                height: content.header.state === "data" ? grid.implicitHeight + 8 : content.header.state === "loading" ? 120 : 0
                BusyIndicator { anchors.centerIn: parent; running: content.header.state === "loading"; visible: running }
                Grid {
                    id: grid
                    y: 8
                    visible: content.header.state === "data"
                    width: parent.width
                    columns: 2
                    spacing: 8
                    readonly property real cell: (width - spacing) / 2
                    SmartMetricCard {
                        objectName: "card_Portfolio Value"
                        width: grid.cell
                        label: "Portfolio Value"
                        value: content.header.valueText || ""
                        tone: page.brand
                        icon: "wallet"
                    }
                    SmartMetricCard {
                        objectName: "card_Total P/L"
                        width: grid.cell
                        label: "Total P/L"
                        value: content.header.pnlText || ""
                        subValue: content.header.pnlPercentText || ""
                        note: content.header.pnlBasisText || ""
                        tone: content.header.pnlUp ? AppColors.gain : AppColors.loss
                        icon: content.header.pnlUp ? "trending-up" : "trending-down"
                    }
                    SmartMetricCard {
                        objectName: "card_Today's Change"
                        width: grid.cell
                        label: "Today's Change"
                        value: content.header.todayText || ""
                        tone: content.header.todayUp ? AppColors.gain : AppColors.loss
                        icon: "calendar-days"
                    }
                    SmartMetricCard {
                        objectName: "card_Total Invested"
                        width: grid.cell
                        label: "Total Invested"
                        value: content.header.investedText || ""
                        tone: AppColors.textPrimary
                        icon: "piggy-bank"
                    }
                }
            }

            CustomTabBarWidget {
                objectName: "smartTabs"
                width: parent.width
                height: parent.height - y
                labels: ["Holdings", "Performance", "Transactions", "Reports"]
                SmartHoldingsTab {
                    smart: page.smart
                    refreshAction: page.pullAction
                    onOpenStock: symbol => page.openStock(symbol)
                    onAddLot: symbol => page.addLot(symbol)
                    onSelectionClick: page.selectionClick()
                }
                SmartPerformanceTab { smart: page.smart; refreshAction: page.pullAction }
                SmartTransactionsTab { smart: page.smart; refreshAction: page.pullAction }
                SmartReportsTab { smart: page.smart; refreshAction: page.pullAction }
            }
        }
    }

    PortfolioSwitcher {
        id: switcher
        objectName: "smartPortfolioSwitcher"
        anchors.bottom: parent.bottom
        width: parent.width
        visible: page.bodyState === "content"
    }
}
