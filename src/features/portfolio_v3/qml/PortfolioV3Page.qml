import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.Market
import Tessaron.PortfolioKit
import Tessaron.PortfolioSwitch
import Tessaron.PortfolioV3
import Tessaron.PortfolioFileImport
import Tessaron.Depository
import Tessaron.Desk
import Tessaron.DeskFrame

// "/portfolio-v3": the new portfolio screen, one portfolio at a time, with
// the "Portfolio" and "Analysis" tabs. Every portfolio sheet opens from here
// and only this page acts on what it returns, while it is still shown. In the
// desktop layout the desk body stands in its place and opens the same sheets.
//
// The import chooser, the file import and the depository sync sheets are the
// import and depository features' (`importChooser`, `fileImportSheet`,
// `syncSheet`); a test may hand in its own.
Item {
    id: page
    objectName: "portfolioV3Page"

    property var router: null
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property var portfolio: watch.value
    readonly property string listState: portfolio ? portfolio.listState : "loading"
    readonly property var active: portfolio && portfolio.hasActive ? portfolio.active : ({})
    readonly property color accent: active.color !== undefined ? active.color : AppColors.brandGreen
    readonly property bool marketOpen: market.value && market.value.hasSummary && market.value.summary.isOpen
    readonly property var life: ({ shown: true })
    readonly property bool mounted: life.shown && visible

    property bool heroExpanded: false
    property bool chartExpanded: false
    property bool dividendsExpanded: false
    property int tab: 0
    property real tabPosition: 0

    // Seams for the import sheets: a Component whose root is a Pv3SheetScaffold.
    // The chooser closes with "meroShareAuto", "meroShareFile" or "tmsFile";
    // the sync sheet with the number of transactions it added. Each gets
    // `portfolioId` (and the file import `portfolioName`) set when opened.
    property Component importChooser: Component { Pv3ImportChooserSheet {} }
    property Component fileImportSheet: Component { Pv3FileImportSheet { Component.onCompleted: page.applyProps(this) } }
    property Component syncSheet: Component { Pv3SyncSheet { Component.onCompleted: page.applyProps(this) } }
    // Asked for the import chooser when none is handed in.
    signal importRequested(string portfolioId, string portfolioName)

    Pv3PortfolioWatch { id: watch }
    MarketSummaryStreamWatch { id: market }
    AppRouterWatch { id: appRouter }
    PortfolioStyleWatch { id: styleWatch }
    PortfolioStyleCheckInWatch { id: checkIn; objectName: "pv3StyleCheckIn" }
    PortfolioStyleOpener { id: styles; context: page; router: page.activeRouter }
    Connections {
        target: checkIn.value
        function onDue() { styles.showPortfolioStyleSheet("checkIn", true) }
    }
    Binding { target: checkIn.value; property: "mounted"; value: page.life.shown; when: !!checkIn.value }
    // The page's own sheets leave it visible, yet cover it as another page would.
    Binding { target: checkIn.value; property: "topMost"; value: page.visible && page.openSheets === 0; when: !!checkIn.value }

    Component.onCompleted: Qt.callLater(maybeShowIntro)
    Component.onDestruction: {
        life.shown = false
        if (checkIn.value)
            checkIn.value.dispose()
    }

    function maybeShowIntro() {
        if (!styleWatch.value || styleWatch.value.style !== "fresh")
            return
        if (life.shown && checkIn.value)
            checkIn.value.scheduleStyleCheckIn(false)
    }

    // Opens a sheet made from `component` with `props` set; promises its result.
    function openSheet(component, props) {
        if (!component)
            return Promise.resolve(undefined)
        pendingProps = props || {}
        // The desktop body opens the same sheets in desk dialogs.
        const shown = page.DesktopLayout.isActive
            ? DeskDialogs.showDeskSheetDialog(page, component, { maxWidth: (props && props.deskWidth) || 560 })
            : Pv3Sheets.showPv3Sheet(page, component)
        openSheets++
        const life = page.life
        const closed = () => { if (life.shown) page.openSheets-- }
        return shown.then(value => { closed(); return value }, error => { closed(); throw error })
    }
    // Sheets opened from the page and not yet closed.
    property int openSheets: 0
    property var pendingProps: ({})
    // The removal question while it is asked.
    property var confirmation: null
    function applyProps(item) {
        for (const key in pendingProps)
            if (key !== "deskWidth")
                item[key] = pendingProps[key]
    }
    function openStock(symbol) {
        if (page.activeRouter)
            page.activeRouter.pushLocation("/stock-detail?symbol=" + encodeURIComponent(symbol))
    }
    function openPortfolioStyle() { return styles.showPortfolioStyleSheet("settings", true) }
    function retryPortfolios() { watch.retry() }

    function goToTab(i) {
        if (i === tab)
            return
        pager.currentIndex = i
    }

    // Sheets and what follows them.
    function openSwitcher() { return openSheet(switcherSheet) }
    function openOverflowMenu() {
        return openSheet(menuSheet, { title: active.title }).then(key => {
            if (!mounted)
                return
            if (key === "log")
                return openTransactionLog()
            if (key === "import")
                return openImportChooser()
            if (key === "settings")
                return openCalculationSettings()
            if (key === "style")
                return styles.showPortfolioStyleSheet("settings", true)
        })
    }
    function openImportChooser() {
        const id = active.id
        if (!importChooser) {
            importRequested(id, active.name)
            return Promise.resolve()
        }
        return openSheet(importChooser, { portfolioId: id }).then(choice => {
            if (!mounted)
                return
            if (choice === "meroShareAuto")
                return openSync(id)
            if (choice === "meroShareFile" || choice === "tmsFile")
                return openFileImport()
        })
    }
    function openFileImport() {
        return openSheet(fileImportSheet, { portfolioId: active.id, portfolioName: active.name })
    }
    function openSync(portfolioId) {
        return openSheet(syncSheet, { portfolioId: portfolioId }).then(added => {
            const text = mounted && portfolio ? portfolio.syncAddedText(added) : ""
            if (text !== "")
                SnackBar.showSuccessSnackBar(page, text)
        })
    }
    function openAddTransaction(portfolioId, symbol) {
        return openSheet(transactionSheet, { portfolioId: portfolioId, symbol: symbol || "", transaction: null })
    }
    function openEditTransaction(transaction) {
        return openSheet(transactionSheet, { portfolioId: transaction.portfolioId, symbol: transaction.symbol, transaction: transaction })
    }
    function openPriceAlert(holding) {
        return openSheet(priceAlertSheet, { holding: holding }).then(saved => {
            if (saved === true && mounted)
                SnackBar.showSuccessSnackBar(page, "Alert set for " + holding.symbol)
        })
    }
    function openCalculationSettings() { return openSheet(settingsSheet) }
    function openTransactionLog() {
        return openSheet(logSheet, { deskWidth: 600 }).then(transaction => {
            if (transaction && mounted)
                return openEditTransaction(transaction)
        })
    }
    function openShare(card) { return openSheet(shareSheet, { card: card || 0 }) }
    function openFilterSheet() {
        return openSheet(choiceSheet, { title: "Show", options: portfolio.filterOptions(), current: portfolio.filter }).then(v => {
            if (v !== undefined && portfolio)
                portfolio.setFilter(v)
        })
    }
    function openSortSheet() {
        return openSheet(choiceSheet, { title: "Sort holdings", options: portfolio.sortOptions(), current: portfolio.sort }).then(v => {
            if (v !== undefined && portfolio)
                portfolio.setSort(v)
        })
    }
    function openHoldingDetail(symbol, portfolioId) {
        return openSheet(detailSheet, { symbol: symbol }).then(result => {
            if (!result || !mounted)
                return
            if (result.action === "add")
                return openAddTransaction(portfolioId, symbol)
            if (result.action === "edit")
                return openEditTransaction(result.transaction)
        })
    }
    function openHoldingBySymbol(symbol) {
        if (portfolio && portfolio.hasActive)
            return openHoldingDetail(symbol, portfolio.active.id)
    }
    function openHoldingActions(holding, portfolioId) {
        return openSheet(actionsSheet, { symbol: holding.symbol }).then(action => {
            if (!mounted)
                return
            if (action === "detail")
                return openHoldingDetail(holding.symbol, portfolioId)
            if (action === "add")
                return openAddTransaction(portfolioId, holding.symbol)
            if (action === "alert")
                return openPriceAlert(holding)
            if (action === "remove")
                return confirmRemoveHolding(holding)
        })
    }
    function confirmRemoveHolding(holding) {
        if (!portfolio)
            return Promise.resolve()
        const prompt = portfolio.removeHoldingPrompt(holding.symbol)
        confirmation = confirmDialog.createObject(page, { title: prompt.title, text: prompt.text, confirmText: "Remove" })
        return confirmation.present().then(sure => {
            confirmation = null
            if (sure !== true || !mounted)
                return
            return Tasks.promise(portfolio.removeHolding(prompt.ids)).then(result => {
                if (!result.ok && mounted)
                    SnackBar.showErrorSnackBar(page, "Could not remove it. Please try again.")
            })
        })
    }
    // The sheet stays open over an add: each one records at once.
    function openAllDividends(portfolioId) {
        return openSheet(allDividendsSheet, {
            summary: portfolio.dividends, add: index => page.recordDividend(index, portfolioId)
        })
    }
    function recordDividend(index, portfolioId) {
        if (!portfolio || !portfolioId)
            return Promise.resolve()
        const symbol = (portfolio.dividends.estimates[index] || {}).symbol || ""
        return Tasks.promise(portfolio.recordDividend(index, portfolioId)).then(result => {
            if (!mounted)
                return
            if (result.ok)
                SnackBar.showSuccessSnackBar(page, "Added " + symbol + " dividend to your portfolio")
            else
                SnackBar.showErrorSnackBar(page, "Could not add it. Please try again.")
        })
    }
    // Pull-to-refresh: the portfolios and their history afresh, then fresh prices.
    function refresh() {
        watch.retry()
        if (stocks.value)
            return Tasks.promise(stocks.value.refresh())
        return Promise.resolve()
    }
    StockWatch { id: stocks }

    Component { id: switcherSheet; Pv3PortfolioSwitcherSheet { portfolio: page.portfolio } }
    Component { id: menuSheet; Pv3MenuSheet { Component.onCompleted: page.applyProps(this) } }
    Component { id: choiceSheet; Pv3ChoiceSheet { Component.onCompleted: page.applyProps(this) } }
    Component { id: transactionSheet; Pv3TransactionSheet { portfolio: page.portfolio; Component.onCompleted: page.applyProps(this) } }
    Component { id: priceAlertSheet; Pv3PriceAlertSheet { Component.onCompleted: page.applyProps(this) } }
    Component { id: settingsSheet; Pv3CalculationSettingsSheet { portfolio: page.portfolio } }
    Component { id: logSheet; Pv3TransactionLogSheet { portfolio: page.portfolio } }
    Component { id: shareSheet; Pv3ShareSheet { portfolio: page.portfolio; Component.onCompleted: page.applyProps(this) } }
    Component { id: detailSheet; Pv3HoldingDetailSheet { portfolio: page.portfolio; Component.onCompleted: page.applyProps(this) } }
    Component { id: actionsSheet; Pv3HoldingActionsSheet { Component.onCompleted: page.applyProps(this) } }
    Component { id: allDividendsSheet; Pv3AllDividendsSheet { Component.onCompleted: page.applyProps(this) } }
    Component { id: confirmDialog; Pv3ConfirmDialog {} }

    Rectangle { anchors.fill: parent; color: AppColors.background }

    Loader {
        objectName: "deskBody"
        anchors.fill: parent
        active: page.DesktopLayout.isActive
        sourceComponent: DeskPortfolioV3Page { host: page; portfolio: page.portfolio }
    }

    Item {
        id: frame
        visible: !page.DesktopLayout.isActive
        enabled: visible
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 520)
        height: parent.height

        BusyIndicator {
            objectName: "pageSpinner"
            anchors.centerIn: parent
            running: visible
            visible: page.listState === "loading" || page.listState === "settling"
        }
        Pv3Message {
            objectName: "loadFailed"
            visible: page.listState === "failed"
            anchors.centerIn: parent
            width: parent.width - DesignMetrics.w(40)
            icon: "cloud-off"
            tint: AppColors.loss
            title: "Could not load your portfolio"
            text: "Please check your connection and try again."
            actionLabel: "Retry"
            action: () => watch.retry()
        }
        Pv3Message {
            objectName: "noPortfolios"
            visible: page.listState === "none"
            anchors.centerIn: parent
            width: parent.width - DesignMetrics.w(40)
            icon: "folder"
            tint: AppColors.brandGreen
            title: "Create your first portfolio"
            text: "Portfolios let you track different accounts separately."
            actionLabel: "Create portfolio"
            action: () => page.openSwitcher()
        }

        Column {
            id: body
            visible: page.listState === "ready"
            anchors.fill: parent

            Pv3PageHeader {
                id: header
                width: parent ? parent.width : 0
                portfolio: page.active
                accent: page.accent
                back: () => { if (page.activeRouter) page.activeRouter.pop() }
                switcher: () => page.openSwitcher()
                sync: () => page.openSync(page.active.id)
                share: () => page.openShare(0)
                menu: () => page.openOverflowMenu()
            }
            Pv3EmptyState {
                visible: !!page.portfolio && page.portfolio.isPortfolioEmpty
                width: parent ? parent.width : 0
                height: parent.height - header.height
                accent: page.accent
                sync: () => page.openSync(page.active.id)
                add: () => page.openAddTransaction(page.active.id)
            }
            Item {
                visible: !!page.portfolio && !page.portfolio.isPortfolioEmpty
                width: parent ? parent.width : 0
                height: parent.height - header.height
                Pv3Segmented {
                    id: tabs
                    objectName: "pageTabs"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width - DesignMetrics.w(32), DesignMetrics.w(240))
                    labels: ["Portfolio", "Analysis"]
                    position: page.tabPosition
                    picked: i => page.goToTab(i)
                }
                ListView {
                    id: pager
                    objectName: "pager"
                    anchors.top: tabs.bottom
                    anchors.topMargin: DesignMetrics.w(10)
                    anchors.bottom: parent.bottom
                    width: parent ? parent.width : 0
                    clip: true
                    orientation: ListView.Horizontal
                    snapMode: ListView.SnapOneItem
                    highlightRangeMode: ListView.StrictlyEnforceRange
                    highlightMoveDuration: 280
                    boundsBehavior: Flickable.DragOverBounds
                    model: 2
                    onCurrentIndexChanged: if (currentIndex !== page.tab) page.tab = currentIndex
                    onContentXChanged: if (width > 0) page.tabPosition = Math.max(0, Math.min(1, contentX / width))
                    delegate: Loader {
                        required property int index
                        width: pager.width
                        height: pager.height
                        // Under the desk body the tabs are not made: a tick would redraw them unseen.
                        active: !page.DesktopLayout.isActive
                        sourceComponent: index === 0 ? portfolioTab : healthTab
                    }
                }
            }
        }

        Pv3Pressable {
            objectName: "addButton"
            accessibleName: "Add transaction"
            visible: page.listState === "ready"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: DesignMetrics.w(20)
            width: DesignMetrics.w(56)
            height: width
            tapAction: () => page.openAddTransaction(page.active.id)
            Rectangle {
                width: DesignMetrics.w(56); height: width; radius: DesignMetrics.w(18)
                color: page.accent
                AppIcon { anchors.centerIn: parent; name: "plus"; size: DesignMetrics.w(24); color: "white" }
            }
        }
    }

    Component {
        id: healthTab
        Pv3HealthTab {
            portfolio: page.portfolio
            openHolding: symbol => page.openHoldingBySymbol(symbol)
            share: card => page.openShare(card)
        }
    }
    Component {
        id: portfolioTab
        Pv3PortfolioTab { host: page }
    }
}
