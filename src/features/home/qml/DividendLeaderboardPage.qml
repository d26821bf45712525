import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Home

// Listed companies ranked by the dividend they declared for one fiscal year,
// by total percent or by yield, in the server's order; a card opens to the
// company's payout and its recent dividends. In the desktop layout it hands
// over to the desktop leaderboard.
Rectangle {
    id: page
    objectName: "dividendLeaderboardPage"

    property Router router: appRouter.value
    readonly property DividendLeaderboardNotifier board: watch.value
    readonly property bool hasEntries: board !== null && board.entries.count > 0
    readonly property bool byYield: board !== null && board.sort === "yield"
    readonly property bool desk: page.DesktopLayout.isActive

    color: AppColors.background

    AppRouterWatch { id: appRouter }
    DividendLeaderboardWatch { id: watch }
    DividendLeaderboardPageState { id: pageState; objectName: "pageState" }

    function openStock(symbol) {
        if (router)
            router.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function chooseSort(sort) {
        pageState.expandedSymbol = ""
        board.chooseSort(sort)
    }
    function chooseYear(year) {
        pageState.expandedSymbol = ""
        board.chooseFiscalYear(year)
    }

    Loader {
        objectName: "dividendDeskLoader"
        anchors.fill: parent
        active: page.desk
        sourceComponent: DeskDividendLeaderboardPage {}
    }

    CustomAppBar {
        id: bar
        visible: !page.desk
        width: parent.width
        title: "Dividend Leaderboard"
        backgroundColor: AppColors.background
        router: page.router
    }

    AppRefreshIndicator {
        objectName: "refresh"
        visible: !page.desk
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        refreshAction: () => page.board ? page.board.refresh() : null

        ListView {
            id: list
            objectName: "leaderboard"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            clip: true
            spacing: 6
            model: page.hasEntries ? page.board.entries : null
            boundsBehavior: Flickable.DragOverBounds
            ScrollBar.vertical: ScrollBar {}
            header: page.hasEntries ? leaderboardHead : centredState
            footer: Item { width: 1; height: 24 }
            // A header that comes after the rows would sit above the top:
            // until the user scrolls, the view starts at the header.
            property bool userScrolled: false
            onMovementStarted: userScrolled = true
            onOriginYChanged: if (!userScrolled) contentY = originY
            delegate: DividendLeaderboardCard {
                required property var modelData
                required property int index
                x: 12
                width: ListView.view.width - 24
                rank: index + 1
                entry: modelData
                byYield: page.byYield
                expanded: pageState.expandedSymbol === modelData.symbol
                onToggled: pageState.toggle(modelData.symbol)
                onOpenStock: page.openStock(modelData.symbol)
            }
        }
    }

    Component {
        id: leaderboardHead
        Column {
            width: list.width
            topPadding: 8
            bottomPadding: 6
            spacing: 10
            DividendHeroStrip {
                x: 12
                width: parent.width - 24
                board: page.board
                byYield: page.byYield
            }
            DividendSortToggle {
                x: 12
                width: parent.width - 24
                sort: page.board.sort
                busy: page.board.loading
                onChosen: sort => page.chooseSort(sort)
            }
            DividendFiscalYearRow {
                width: parent.width
                years: pageState.fiscalYears
                requested: page.board.requestedFiscalYear
                busy: page.board.loading
                onChosen: year => page.chooseYear(year)
            }
            DividendColumnHeader {
                x: 12
                width: parent.width - 24
                byYield: page.byYield
            }
        }
    }

    Component {
        id: centredState
        Item {
            width: list.width
            height: page.height * 0.7
            ProgressRing {
                objectName: "leaderboardLoading"
                anchors.centerIn: parent
                visible: page.board === null || page.board.loading
                color: AppColors.brandGreen
            }
            DividendErrorBlock {
                objectName: "leaderboardError"
                anchors.centerIn: parent
                width: parent.width - 48
                visible: page.board !== null && !page.board.loading && page.board.error !== ""
                message: page.board ? page.board.error : ""
                onRetry: page.board.refresh()
            }
            EmptyStateWidget {
                objectName: "leaderboardEmpty"
                anchors.fill: parent
                visible: page.board !== null && !page.board.loading && page.board.error === ""
                icon: "trophy"
                title: "No leaderboard data"
                message: "Dividend leaderboard is not available right now."
            }
        }
    }
}
