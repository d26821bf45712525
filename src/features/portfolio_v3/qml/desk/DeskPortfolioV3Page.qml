import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.SnackBar
import Tessaron.PortfolioV3

// The desktop body of "/portfolio-v3": the header, a side pane of portfolios,
// filter, sort and tools, the figures, charts, holdings and dividends (or the
// analysis), and the holding inspector from 1180 pixels (a dialog below).
// Every command goes through `deskActions`, which opens the portfolio sheets of
// the phone page in desk dialogs.
Item {
    id: desk
    objectName: "deskPortfolioV3Page"

    property var host: null // the phone page, whose sheets and records the commands use
    property var portfolio: null // Pv3Portfolio
    readonly property var book: bookWatch.value

    property string view: "holdings"
    property string selectedSymbol: ""
    property bool wide: false
    property string lastTapSymbol: ""
    property real lastTapAt: 0
    readonly property var life: ({ shown: true })
    readonly property bool mounted: life.shown

    readonly property string listState: portfolio ? portfolio.listState : "loading"
    readonly property bool ready: listState === "ready"
    readonly property var active: portfolio && portfolio.hasActive ? portfolio.active : null
    readonly property bool empty: !!portfolio && portfolio.isPortfolioEmpty
    readonly property string activeId: active ? active.id : ""
    // Only the first load of the transactions shows placeholders.
    readonly property bool awaiting: !!book && book.awaitingTransactions
    readonly property bool shown: !empty && !awaiting
    readonly property color accent: active && active.color !== undefined ? active.color : DeskPalette.brandGreen

    DeskPv3BookWatch { id: bookWatch }

    Component.onDestruction: {
        life.shown = false
        dialogTimer.stop()
    }
    onActiveIdChanged: selectedSymbol = ""

    // The page's commands.
    QtObject {
        id: deskActions
        function portfolioId() { return desk.activeId }
        function editPortfolio(existing) { return desk.openEditor(existing) }
        function selectPortfolio(id) { if (desk.portfolio) desk.portfolio.select(id) }
        function addTransaction(symbol) {
            if (desk.host && desk.activeId !== "")
                return desk.host.openAddTransaction(desk.activeId, symbol || "")
        }
        function editTransaction(transaction) { if (desk.host) return desk.host.openEditTransaction(transaction) }
        function setAlert(symbol) {
            const holding = desk.portfolio ? desk.portfolio.openHoldings.find(h => h.symbol === symbol) : null
            if (desk.host && holding)
                return desk.host.openPriceAlert(holding)
        }
        function openStock(symbol) { if (desk.host) desk.host.openStock(symbol) }
        function refresh() { if (desk.host) return desk.host.refresh() }
        function sync() { if (desk.host && desk.activeId !== "") return desk.host.openSync(desk.activeId) }
        function share() { if (desk.host) return desk.host.openShare(0) }
        function portfolioStyle() { if (desk.host) return desk.host.openPortfolioStyle() }
        function calculationSettings() { if (desk.host) return desk.host.openCalculationSettings() }
        function importChooser() { if (desk.host && desk.activeId !== "") return desk.host.openImportChooser() }
        function transactionLog() { if (desk.host) return desk.host.openTransactionLog() }
        function recordDividend(row) {
            if (desk.host && desk.activeId !== "")
                return desk.host.recordDividend(row.index, desk.activeId)
            return Promise.resolve()
        }
        // Resolves true once every transaction of the symbol is gone.
        function removeHolding(symbol) {
            if (!desk.portfolio || !desk.book)
                return Promise.resolve(false)
            const prompt = desk.portfolio.removeHoldingPrompt(symbol)
            return DeskDialogs.showDeskConfirm(desk, "Remove", prompt.text, prompt.title, { destructive: true }).then(yes => {
                if (yes !== true || !desk.mounted)
                    return false
                return Tasks.promise(desk.book.removeHolding(symbol)).then(result => {
                    if (!result.ok && desk.mounted)
                        SnackBar.showErrorSnackBar(desk, "Could not remove it. Please try again.")
                    return result.ok === true
                })
            })
        }
    }
    property var editing: null
    function openEditor(existing) {
        editing = existing || null
        return DeskDialogs.showDeskSheetDialog(desk, editorDialog, { maxWidth: 440, heightFactor: 0.7 })
    }
    Component {
        id: editorDialog
        DeskPortfolioEditorDialog { existing: desk.editing; portfolio: desk.portfolio }
    }

    // Row taps: a second click within 350 ms opens the stock page instead.
    function holdingTap(symbol) {
        const now = Date.now()
        if (symbol === lastTapSymbol && lastTapAt > 0 && now - lastTapAt < 350) {
            lastTapAt = 0
            dialogTimer.stop()
            deskActions.openStock(symbol)
            return
        }
        lastTapSymbol = symbol
        lastTapAt = now
        showHolding(symbol, true)
    }
    function showHolding(symbol, delayDialog) {
        if (symbol !== selectedSymbol)
            selectedSymbol = symbol
        if (wide)
            return
        dialogTimer.stop()
        if (delayDialog)
            dialogTimer.restart()
        else
            openDialog(symbol)
    }
    function openDialog(symbol) {
        dialogSymbol = symbol
        return DeskDialogs.showDeskSheetDialog(desk, holdingDialog, { maxWidth: 420 })
    }
    property string dialogSymbol
    Timer {
        id: dialogTimer
        objectName: "deskPv3DialogTimer"
        interval: 350
        onTriggered: if (desk.mounted && desk.selectedSymbol !== "") desk.openDialog(desk.selectedSymbol)
    }
    Component {
        id: holdingDialog
        DeskPv3HoldingDetail {
            property var dialog: null
            implicitWidth: 420
            implicitHeight: 640
            symbol: desk.dialogSymbol
            actions: deskActions
            book: desk.book
            portfolio: desk.portfolio
            closeAction: () => { if (dialog) dialog.closeWith(undefined) }
        }
    }

    // Selection upkeep: a gone holding is dropped; wide, the first row is shown.
    function upkeep() {
        if (!book || !ready)
            return
        if (selectedSymbol !== "" && !book.holds(selectedSymbol))
            selectedSymbol = ""
        if (wide && selectedSymbol === "" && book.firstHolding !== "")
            selectedSymbol = book.firstHolding
    }
    Connections {
        target: desk.book
        function onChanged() { desk.upkeep() }
    }
    onWideChanged: upkeep()
    onReadyChanged: upkeep()

    Rectangle { anchors.fill: parent; color: DeskPalette.background }

    DeskToolHeader {
        id: header
        objectName: "deskPv3Header"
        width: parent.width
        readonly property bool compact: width < 1000
        readonly property bool hasPortfolio: desk.ready && !!desk.active
        readonly property bool showSwitch: hasPortfolio && !desk.empty && !!desk.portfolio && desk.portfolio.listState === "ready"
        title: hasPortfolio ? desk.active.title : "Portfolio"
        icon: DeskToolIcon { icon: "briefcase"; accent: header.hasPortfolio ? desk.accent : DeskPalette.brandGreen }
        trailing: DeskMarketFreshness { visible: header.hasPortfolio && implicitWidth > 0 }
        actions: [
            DeskSegmented {
                objectName: "deskPv3View"
                visible: header.showSwitch
                dense: true
                height: 28
                values: ["holdings", "analysis"]
                labelOf: v => v === "holdings" ? "Holdings" : "Analysis"
                selected: desk.view
                changeAction: v => desk.view = v
            },
            DeskIconButton {
                objectName: "deskPv3Refresh"
                visible: header.hasPortfolio
                icon: "refresh-cw"
                tooltip: "Refresh"
                pressAction: () => deskActions.refresh()
            },
            DeskIconButton {
                objectName: "deskPv3SyncIcon"
                visible: header.hasPortfolio && header.compact
                icon: "refresh-ccw-dot"
                tooltip: "Sync MeroShare"
                pressAction: () => deskActions.sync()
            },
            DeskButton {
                objectName: "deskPv3Sync"
                visible: header.hasPortfolio && !header.compact
                label: "Sync MeroShare"
                icon: "refresh-ccw-dot"
                compact: true
                pressAction: () => deskActions.sync()
            },
            DeskButton {
                objectName: "deskPv3Add"
                visible: header.hasPortfolio
                label: header.compact ? "Add" : "Add transaction"
                icon: "plus"
                primary: true
                compact: true
                pressAction: () => deskActions.addTransaction("")
            }
        ]
    }

    Item {
        id: bodyArea
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        onWidthChanged: desk.wide = width >= 1180
        Component.onCompleted: desk.wide = width >= 1180

        DeskPv3LoadingLayout {
            visible: desk.listState === "loading" || desk.listState === "settling"
            anchors.fill: parent
        }
        DeskError {
            objectName: "deskPv3Failed"
            visible: desk.listState === "failed"
            anchors.centerIn: parent
            retryAction: () => { if (desk.host) desk.host.retryPortfolios() }
        }
        DeskEmpty {
            objectName: "deskPv3NoPortfolios"
            visible: desk.listState === "none"
            anchors.centerIn: parent
            icon: "briefcase"
            title: "No portfolios"
            actionLabel: "Create portfolio"
            action: () => deskActions.editPortfolio(null)
        }

        DeskSplitView {
            id: split
            visible: desk.ready && !!desk.active
            anchors.fill: parent
            initialSideWidth: 236
            minSideWidth: 220
            maxSideWidth: 340
            sideMinTotalWidth: 720
            inspectorMinTotalWidth: 1180
            side: Component {
                DeskPv3SidePane {
                    actions: deskActions
                    portfolio: desk.portfolio
                    book: desk.book
                    showHoldingControls: desk.view === "holdings" && !desk.empty
                }
            }
            main: Component {
                Flickable {
                    id: scroll
                    objectName: "deskPv3Scroll"
                    contentHeight: content.implicitHeight + 32
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}

                    // The position is kept by portfolio and view; a kept one
                    // comes back once the content is tall enough for it.
                    readonly property string scrollKey: "desk-pv3-" + desk.activeId + "-" + desk.view
                    property string shownKey
                    property real pendingY: -1
                    function restoreScroll() {
                        shownKey = scrollKey
                        pendingY = desk.book ? desk.book.scrollOf(scrollKey) : 0
                        applyPending()
                    }
                    function applyPending() {
                        if (pendingY < 0)
                            return
                        const top = Math.min(pendingY, Math.max(0, contentHeight - height))
                        if (top >= pendingY)
                            pendingY = -1
                        contentY = top
                    }
                    onScrollKeyChanged: restoreScroll()
                    onContentHeightChanged: applyPending()
                    onHeightChanged: applyPending()
                    onMovementStarted: pendingY = -1
                    onContentYChanged: if (pendingY < 0 && shownKey === scrollKey && desk.book) desk.book.keepScroll(shownKey, contentY)
                    Component.onCompleted: restoreScroll()
                    Column {
                        id: content
                        x: 16
                        y: 16
                        width: scroll.width - 32
                        spacing: 16

                        DeskSkeleton {
                            objectName: "deskPv3FiguresLoading"
                            visible: desk.awaiting
                            width: parent.width
                            height: 96
                            radius: 12
                        }
                        DeskPv3SkeletonPanels {
                            visible: desk.awaiting
                            width: parent.width
                        }
                        DeskPv3KpiStrip {
                            visible: !desk.empty && !desk.awaiting
                            width: parent.width
                            book: desk.book
                        }
                        DeskNotice {
                            objectName: "deskPv3Unpriced"
                            visible: !desk.empty && !desk.awaiting && !!desk.book && desk.book.hasMissingPrice
                            width: parent.width
                            tint: DeskPalette.amber
                            text: desk.book ? desk.book.unpricedText : ""
                            link: DeskLinkButton { label: "Add prices"; icon: "arrow-right"; clickAction: () => deskActions.transactionLog() }
                        }
                        DeskPanel {
                            objectName: "deskPv3EmptyPortfolio"
                            visible: desk.empty && !desk.awaiting
                            width: parent.width
                            Column {
                                spacing: 14
                                Item { width: 1; height: 20 }
                                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "briefcase"; size: 40; color: DeskPalette.textMuted }
                                AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "No stocks yet"; style: DeskText.title }
                                Flow {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    spacing: 8
                                    DeskButton { objectName: "deskPv3EmptySync"; label: "Sync MeroShare"; icon: "refresh-ccw-dot"; primary: true; pressAction: () => deskActions.sync() }
                                    DeskButton { objectName: "deskPv3EmptyAdd"; label: "Add transaction"; icon: "plus"; pressAction: () => deskActions.addTransaction("") }
                                    DeskButton { objectName: "deskPv3EmptyImport"; label: "Import file"; icon: "upload"; pressAction: () => deskActions.importChooser() }
                                }
                                Item { width: 1; height: 20 }
                            }
                        }
                        // Overview row: performance beside sectors from 760.
                        Item {
                            objectName: "deskPv3Overview"
                            visible: desk.shown && desk.view === "holdings"
                            readonly property bool row: width >= 760
                            width: parent.width
                            height: row ? 300 : 300 + 16 + 280
                            DeskPv3PerformancePanel {
                                width: parent.row ? (parent.width - 16) * (parent.width >= 1100 ? 0.6 : 0.5) : parent.width
                                height: 300
                                portfolio: desk.portfolio
                                lineColor: desk.accent
                            }
                            DeskPv3SectorPanel {
                                x: parent.row ? parent.width - width : 0
                                y: parent.row ? 0 : 316
                                width: parent.row ? (parent.width - 16) * (parent.width >= 1100 ? 0.4 : 0.5) : parent.width
                                height: parent.row ? 300 : 280
                                book: desk.book
                            }
                        }
                        DeskPv3HoldingsPanel {
                            visible: desk.shown && desk.view === "holdings"
                            width: parent.width
                            viewTop: scroll.contentY - content.y - y
                            viewHeight: scroll.height
                            book: desk.book
                            selectedSymbol: desk.selectedSymbol
                            holdingTap: symbol => desk.holdingTap(symbol)
                            addTransaction: () => deskActions.addTransaction("")
                        }
                        DeskPv3DividendsPanel {
                            visible: desk.shown && desk.view === "holdings" && !!summary.visible
                            width: parent.width
                            summary: desk.book ? desk.book.dividends : ({})
                            recordAction: row => deskActions.recordDividend(row)
                        }
                        DeskPv3AnalysisView {
                            visible: desk.shown && desk.view === "analysis"
                            width: parent.width
                            // Hidden, it does not follow the figures.
                            analysis: desk.view === "analysis" && desk.book ? desk.book.analysis : ({})
                            showHolding: symbol => desk.showHolding(symbol, false)
                        }
                    }
                }
            }
            inspector: desk.selectedSymbol !== "" && !desk.empty ? inspectorComponent : null
        }
        Component {
            id: inspectorComponent
            DeskPv3HoldingDetail {
                symbol: desk.selectedSymbol
                actions: deskActions
                book: desk.book
                portfolio: desk.portfolio
            }
        }
    }
}
