import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.Market
import Tessaron.PortfolioState
import Tessaron.PortfolioSwitch
import Tessaron.PortfolioClassic
import Tessaron.PortfolioTransactions

// "/portfolio": the classic portfolio screen. Everything shown comes from the
// classic state; every change goes through its notifiers. On a wide window
// the phone layout stands centred in the route frame.
Item {
    id: page
    objectName: "portfolioPage"

    property var router: null
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property var portfolios: portfoliosWatch.value
    readonly property var holdings: holdingsWatch.value
    readonly property var summary: summaryWatch.value
    readonly property var selectedPortfolio: selectedWatch.value
    readonly property var selection: selectionWatch.value
    readonly property bool hasPortfolios: !!portfolios && portfolios.loaded && !portfolios.isEmpty
    readonly property string selectedId: selectedPortfolio && selectedPortfolio.present ? selectedPortfolio.portfolio.id : ""
    // "loading", "error", "none", "overview".
    readonly property string bodyState: {
        if (!portfolios || (!portfolios.loaded && portfolios.error === ""))
            return "loading"
        if (!portfolios.loaded)
            return "error"
        return portfolios.isEmpty ? "none" : "overview"
    }
    readonly property string subtitle: {
        const market = marketSummary.value
        if (market && market.hasSummary && market.summary.asOf !== "")
            return market.summary.asOf
        if (selectedId !== "")
            return selectedPortfolio.portfolio.name
        return "Manage your investments"
    }
    readonly property string instructionsText: "• Swipe left on any stock to remove it from your portfolio.\n"
        + "• Tap the bottom \"+\" icon to create or add another portfolio. The selected portfolio will be shown on the live dashboard.\n"
        + "• Use the top \"+\" icon to add new stocks to your portfolio.\n"
        + "• To edit any transaction: Open History → tap the stock → use the Edit option available at the top-left corner."

    // Sheets and pages of the transaction screens and the import, opened by
    // whoever hosts them; the page asks through these.
    signal addTransactionRequested(string portfolioId, var stock)
    signal importRequested(string portfolioId)
    signal portfolioActionsRequested(string portfolioId)
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()
    signal heavyImpact()

    // The page's own hosts: the transaction sheets, a portfolio's actions and
    // the import, which refreshes the holdings when it closes with true.
    ClassicPortfolioSheets { id: sheets; context: page }
    onAddTransactionRequested: (portfolioId, stock) => sheets.openAddTransaction(portfolioId, stock)
    onPortfolioActionsRequested: portfolioId => sheets.showActions(portfolioId)
    onImportRequested: portfolioId => {
        if (!activeRouter)
            return
        const name = selectedPortfolio && selectedPortfolio.present ? selectedPortfolio.portfolio.name : ""
        Tasks.promise(activeRouter.pushLocation(RouteLocations.importStocks(portfolioId, name)))
            .then(result => page.importClosed(result))
    }

    ClassicPortfoliosWatch { id: portfoliosWatch }
    ClassicHoldingsWatch { id: holdingsWatch }
    ClassicSummaryWatch { id: summaryWatch }
    SelectedPortfolioWatch { id: selectedWatch }
    SelectedPortfolioIdWatch { id: selectionWatch }
    ClassicHoldingsSyncWatch { id: sync }
    ClassicStockLookupWatch { id: stocks }
    MarketSummaryStreamWatch { id: marketSummary }
    AppRouterWatch { id: appRouter }
    PortfolioStyleOpener { id: styles; context: page; router: page.activeRouter }

    // After the first frame: the list starts loading if nobody asked yet, and
    // the classic holdings catch up with transactions written elsewhere.
    Component.onCompleted: Qt.callLater(() => {
        if (sync.value)
            sync.value.start()
    })

    function showAddStock(stock) {
        if (selectedId === "") {
            SnackBar.showErrorSnackBar(page, "Please create a portfolio first")
            return
        }
        addTransactionRequested(selectedId, stock === undefined ? null : stock)
    }
    function openHoldingSheet(row) {
        if (selectedId === "" || !stocks.value)
            return
        addTransactionRequested(selectedId, stocks.value.stockFor(row.symbol, row.name, row.priceText))
    }
    function openImport() {
        if (selectedId === "") {
            SnackBar.showErrorSnackBar(page, "Please create a portfolio first")
            return
        }
        importRequested(selectedId)
    }
    // What the import page closes with: true when something was imported.
    function importClosed(result) {
        if (result === true && page.visible && holdings)
            holdings.refresh()
    }
    function refreshPortfolio() {
        mediumImpact()
        return Tasks.promise(holdings.refresh()).then(() => page.lightImpact())
    }
    function recalculate() {
        mediumImpact()
        holdings.recalculate().then(error => {
            lightImpact()
            if (error === "" && page.visible)
                SnackBar.showSuccessSnackBar(page, "Portfolio recalculated successfully")
        })
    }
    function createPortfolio(name) {
        const trimmed = name.trim()
        if (trimmed === "")
            return false
        portfolios.create(trimmed, 0xFF009E72).then(result => {
            if (result.error === "") {
                if (page.selection)
                    page.selection.selectedId = result.id
            } else if (page.visible) {
                SnackBar.showErrorSnackBar(page, "Failed to create portfolio: " + result.error)
            }
        })
        return true
    }
    function deleteHolding(row, card) {
        const symbol = row.symbol
        AppDialogs.showDeleteConfirmation(page,
            "This will remove " + symbol + " and all its transactions from your portfolio. This action cannot be undone.",
            "Delete " + symbol + "?").then(answer => {
            if (answer !== true) {
                card.settle()
                return
            }
            heavyImpact()
            holdings.removeHolding(row.portfolioId, symbol).then(error => {
                if (!page.visible)
                    return
                if (error === "")
                    SnackBar.showSuccessSnackBar(page, symbol + " removed from portfolio")
                else
                    SnackBar.showErrorSnackBar(page, "Failed to delete: " + error)
            })
        })
    }
    function openMenuEntry(value) {
        if (value === "style") {
            selectionClick()
            styles.showPortfolioStyleSheet("settings", true)
        } else if (value === "import") {
            openImport()
        } else if (value === "recalculate") {
            recalculate()
        } else if (value === "instructions") {
            instructionsDialog.open()
        }
    }
    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function openHistory(symbol) {
        if (activeRouter)
            activeRouter.pushLocation("/transactions/" + encodeURIComponent(symbol))
    }

    Rectangle { anchors.fill: parent; color: AppColors.background }

    Item {
        id: frame
        width: Math.min(parent.width, 760)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter

        CustomAppBar {
            id: bar
            objectName: "portfolioAppBar"
            width: parent.width
            title: "Portfolio"
            subtitle: page.subtitle
            router: page.activeRouter
            actions: [
                DeskHover {
                    objectName: "addStockAction"
                    visible: page.hasPortfolios
                    width: visible ? 44 : 0
                    height: 44
                    radius: 8
                    tooltip: "Add Stock"
                    tapAction: () => page.showAddStock()
                    Item {
                        AppIcon { anchors.centerIn: parent; name: "circle-plus"; size: 22; color: AppColors.brandGreen }
                    }
                },
                DeskHover {
                    objectName: "menuAction"
                    accessibleName: "More options"
                    visible: page.hasPortfolios
                    width: visible ? 44 : 0
                    height: 44
                    radius: 8
                    tapAction: () => menu.popup()
                    Item {
                        AppIcon { anchors.centerIn: parent; name: "ellipsis-vertical"; size: 20; color: AppColors.textPrimary }
                    }
                    Menu {
                        id: menu
                        objectName: "portfolioMenu"
                        Repeater {
                            model: [
                                { value: "style", label: "Try the new portfolio", icon: "sparkles", green: true },
                                { value: "import", label: "Import Stocks", icon: "upload", green: false },
                                { value: "recalculate", label: "Recalculate Holdings", icon: "refresh-cw", green: false },
                                { value: "instructions", label: "Instructions", icon: "info", green: false },
                            ]
                            MenuItem {
                                required property var modelData
                                objectName: "menu_" + modelData.value
                                height: 48
                                contentItem: Row {
                                    spacing: 12
                                    readonly property color tone: modelData.green ? AppColors.brandGreen : AppColors.textPrimary
                                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: modelData.icon; size: 20; color: parent.tone }
                                    AppText { anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text14Medium; color: parent.tone; text: modelData.label }
                                }
                                background: Rectangle { color: parent.highlighted ? AppColors.container : AppColors.card }
                                onTriggered: page.openMenuEntry(modelData.value)
                            }
                        }
                    }
                }
            ]
        }

        Item {
            id: body
            anchors.top: bar.bottom
            anchors.bottom: strip.visible ? strip.top : parent.bottom
            width: parent.width

            BusyIndicator {
                objectName: "portfoliosLoading"
                anchors.centerIn: parent
                visible: page.bodyState === "loading"
                running: visible
                palette.dark: AppColors.brandGreen
            }

            Column {
                objectName: "portfoliosError"
                anchors.centerIn: parent
                visible: page.bodyState === "error"
                spacing: 12
                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 48; color: AppColors.loss }
                AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text16SemiBold; text: "Error loading portfolios" }
                ClassicGreenButton {
                    objectName: "retry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "Retry"
                    onTapped: page.portfolios.refresh()
                }
            }

            Column {
                objectName: "noPortfolios"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 360)
                visible: page.bodyState === "none"
                spacing: 12
                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "folder-open"; size: 80; color: AppColors.textTertiary }
                AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text18Bold; text: "No Portfolios Yet" }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    style: AppTextStyle.text13Regular
                    color: AppColors.textSecondary
                    text: "Create your first portfolio to start tracking your investments"
                }
                ClassicGreenButton {
                    objectName: "createPortfolio"
                    anchors.horizontalCenter: parent.horizontalCenter
                    icon: "plus"
                    label: "Create Portfolio"
                    onTapped: createDialog.open()
                }
            }

            Loader {
                objectName: "overviewLoader"
                anchors.fill: parent
                active: page.bodyState === "overview"
                sourceComponent: overviewComponent
            }
        }

        ClassicPortfolioStrip {
            id: strip
            anchors.bottom: parent.bottom
            width: parent.width
            visible: page.hasPortfolios
            portfolios: page.portfolios
            selection: page.selection
            selectedId: page.selectedId
            onCreateRequested: createDialog.open()
            onActionsRequested: id => page.portfolioActionsRequested(id)
        }
    }

    Component {
        id: overviewComponent
        AppRefreshIndicator {
            refreshAction: () => page.refreshPortfolio()
            Flickable {
                id: flick
                objectName: "overview"
                anchors.fill: parent
                contentHeight: overview.implicitHeight + 32
                boundsBehavior: Flickable.DragOverBounds
                clip: true
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: overview
                    x: 16
                    y: 16
                    width: flick.width - 32
                    spacing: 16

                    // Summary.
                    Item {
                        width: parent.width
                        height: summaryCard.visible ? summaryCard.height : 48
                        readonly property bool ready: !!page.summary && page.summary.hasValue
                        PortfolioSummaryCard {
                            id: summaryCard
                            width: parent.width
                            visible: parent.ready
                            figures: page.summary ? page.summary.figures : null
                        }
                        BusyIndicator {
                            anchors.centerIn: parent
                            visible: !!page.summary && page.summary.loading
                            running: visible
                        }
                        AppText {
                            objectName: "summaryError"
                            anchors.centerIn: parent
                            visible: !!page.summary && !page.summary.loading && !page.summary.hasValue
                            color: AppColors.loss
                            text: page.summary ? "Error: " + page.summary.error : ""
                        }
                    }

                    // Holdings.
                    Item {
                        objectName: "holdingsState"
                        width: parent.width
                        readonly property string phase: !page.holdings ? "loading"
                            : page.holdings.hasValue ? (page.holdings.isEmpty ? "empty" : "list")
                            : page.holdings.error !== "" ? "error" : "loading"
                        height: phase === "list" ? rows.height : (phase === "empty" ? empty.implicitHeight : 48)

                        BusyIndicator { anchors.centerIn: parent; visible: parent.phase === "loading"; running: visible }
                        AppText {
                            objectName: "holdingsError"
                            anchors.centerIn: parent
                            visible: parent.phase === "error"
                            color: AppColors.loss
                            text: page.holdings ? "Error: " + page.holdings.error : ""
                        }
                        Column {
                            id: empty
                            objectName: "emptyHoldings"
                            width: parent.width
                            visible: parent.phase === "empty"
                            spacing: 10
                            topPadding: 24
                            bottomPadding: 24
                            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "bar-chart"; size: 80; color: AppColors.textTertiary }
                            AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text16SemiBold; text: "No holdings in this portfolio" }
                            AppText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                style: AppTextStyle.text13Regular
                                color: AppColors.textSecondary
                                text: "Add a stock to start tracking your investments"
                            }
                            ClassicGreenButton {
                                objectName: "addFirstStock"
                                anchors.horizontalCenter: parent.horizontalCenter
                                label: "Add Your First Stock"
                                onTapped: page.showAddStock()
                            }
                        }
                        Column {
                            id: rows
                            objectName: "holdingRows"
                            width: parent.width
                            visible: parent.phase === "list"
                            Repeater {
                                model: page.holdings ? page.holdings.rows : null
                                Column {
                                    id: slot
                                    required property var modelData
                                    required property int index
                                    width: rows.width
                                    Item {
                                        visible: slot.index > 0
                                        width: parent.width
                                        height: 17
                                        Rectangle { y: 8; width: parent.width; height: 1; color: AppColors.divider }
                                    }
                                    // Swiped from the end towards the start, it asks before deleting.
                                    Item {
                                        id: swipe
                                        objectName: "holding_" + slot.modelData.portfolioId + "_" + slot.modelData.symbol
                                        width: parent.width
                                        height: card.height
                                        clip: true
                                        function settle() { card.x = 0 }
                                        Rectangle {
                                            anchors.fill: parent
                                            radius: 12
                                            color: AppColors.loss
                                            visible: card.x < 0
                                            Column {
                                                anchors.right: parent.right
                                                anchors.rightMargin: 20
                                                anchors.verticalCenter: parent.verticalCenter
                                                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "trash-2"; size: 22; color: "white" }
                                                AppText { style: AppTextStyle.text12SemiBold; color: "white"; text: "Delete" }
                                            }
                                        }
                                        PortfolioItemCard {
                                            id: card
                                            width: parent.width
                                            row: slot.modelData
                                            Behavior on x { enabled: !drag.active; NumberAnimation { duration: 180 } }
                                            onTapped: page.openHoldingSheet(slot.modelData)
                                            onStockOpened: symbol => page.openStock(symbol)
                                            onHistoryOpened: symbol => page.openHistory(symbol)
                                            onBuySellOpened: id => page.addTransactionRequested(id, null)
                                            onLightImpact: page.lightImpact()
                                            DragHandler {
                                                id: drag
                                                target: card
                                                yAxis.enabled: false
                                                xAxis.minimum: -card.width
                                                xAxis.maximum: 0
                                                onActiveChanged: {
                                                    if (active)
                                                        return
                                                    if (card.x < -card.width * 0.4) {
                                                        card.x = -card.width
                                                        page.mediumImpact()
                                                        page.deleteHolding(slot.modelData, swipe)
                                                    } else {
                                                        card.x = 0
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    // The instructions note.
                    Rectangle {
                        objectName: "instructionsNote"
                        width: parent.width
                        height: note.implicitHeight + 24
                        radius: 12
                        color: AppColors.surface
                        border.color: AppColors.divider
                        Column {
                            id: note
                            x: 12; y: 12
                            width: parent.width - 24
                            spacing: 6
                            Row {
                                spacing: 6
                                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "info"; size: 16; color: AppColors.textSecondary }
                                AppText { style: AppTextStyle.text13SemiBold; text: "Note" }
                            }
                            AppText {
                                width: parent.width
                                wrapMode: Text.WordWrap
                                style: AppTextStyle.text12Regular
                                color: AppColors.textSecondary
                                lineHeight: 1.3
                                text: page.instructionsText
                            }
                        }
                    }
                }
            }
        }
    }

    Dialog {
        id: createDialog
        objectName: "createPortfolioDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(page.width - 48, 360)
        modal: true
        title: "Create Portfolio"
        onOpened: {
            nameField.text = ""
            nameField.forceActiveFocus()
        }
        contentItem: Column {
            spacing: 4
            TextField {
                id: nameField
                objectName: "portfolioName"
                width: parent.width
                placeholderText: "Portfolio name"
                maximumLength: 30
            }
            AppText {
                anchors.right: parent.right
                style: AppTextStyle.text11Regular
                color: AppColors.textSecondary
                text: nameField.length + "/30"
            }
        }
        footer: Row {
            layoutDirection: Qt.RightToLeft
            spacing: 8
            padding: 12
            Button {
                objectName: "create"
                text: "Create"
                palette.buttonText: AppColors.brandGreen
                flat: true
                onClicked: {
                    if (page.createPortfolio(nameField.text))
                        createDialog.close()
                }
            }
            Button { objectName: "cancel"; text: "Cancel"; flat: true; onClicked: createDialog.close() }
        }
    }

    Dialog {
        id: instructionsDialog
        objectName: "instructionsDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(page.width - 48, 420)
        modal: true
        header: Row {
            padding: 16
            spacing: 8
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "info"; size: 20; color: AppColors.brandGreen }
            AppText { anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text16SemiBold; text: "Instructions" }
        }
        contentItem: AppText {
            wrapMode: Text.WordWrap
            style: AppTextStyle.text13Regular
            lineHeight: 1.3
            text: page.instructionsText
        }
        footer: Row {
            layoutDirection: Qt.RightToLeft
            padding: 12
            Button { objectName: "gotIt"; text: "Got it"; flat: true; onClicked: instructionsDialog.close() }
        }
    }
}
