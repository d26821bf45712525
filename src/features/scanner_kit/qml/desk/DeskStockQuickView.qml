import QtQuick
import QtQml
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Kit
import Tessaron.Market
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.Watchlist
import Tessaron.AiWatchlist

// The inspector pane of a selected stock beside a list: live quote, the
// three actions, a candle chart with its timeframe switch, an optional
// section of the host's, and the day's key figures with the 52-week range.
// Everything shown comes from the market watches, so the pane follows the
// live data while it is open; a host may hand it other sources.
//   DeskStockQuickView { symbol: row.symbol; closeAction: () => selection = ""
//                        onWatchlistToggled: (symbol, name) => ... }
// The alert sheet belongs to the host: the pane reports the click. Without
// `savedSymbols` the star adds the stock to the selected watchlist or takes
// it out; a host that keeps its own list gives `savedSymbols` (upper-cased)
// and handles watchlistToggled.
Flickable {
    id: view

    property string symbol
    property Component extraSection: null
    property string extraSectionTitle: ""
    property var closeAction: null
    property var savedSymbols: null
    readonly property bool ownsWatchlist: savedSymbols === null
    readonly property var shownSymbols: !ownsWatchlist ? savedSymbols
                                        : watchlistItems.value ? watchlistItems.value.symbols : []
    // Why the last toggle did nothing, or empty.
    property string watchlistError: ""

    // Sources, from the application's watches unless the host gives others.
    property var stocks: stockWatch.value ? stockWatch.value.stocks : null
    property string marketStatus: summaryWatch.value && summaryWatch.value.hasSummary
                                  ? summaryWatch.value.summary.marketStatus : ""

    readonly property alias quickFacts: facts

    WatchlistItemsWatch { id: watchlistItems }
    // The star goes through the shared watchlist actions, which say how it went.
    WatchlistActions { id: watchlistActions; page: view; surface: "/stock-detail" }
    function toggleWatchlist(name) {
        watchlistActions.toggleWatchlist(name ?? "", view.symbol)
            .then(outcome => view.watchlistError = outcome && outcome.tone === "error" ? outcome.message : "")
    }

    // After the first frame and after each new symbol, for linked panes.
    signal published(string symbol)
    signal watchlistToggled(string symbol, string name)
    // suggestions: the alert levels to start from (none without a price).
    signal priceAlertRequested(string symbol, string name, real price, var suggestions)

    // Its whole height when a dialog sizes it; an inspector column is 360 wide.
    implicitWidth: 360
    implicitHeight: contentHeight
    contentWidth: width
    contentHeight: column.height + 14 + 20
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    StockWatch { id: stockWatch }
    MarketSummaryStreamWatch { id: summaryWatch }
    AppRouterWatch { id: router }

    DeskQuickViewModel {
        id: facts
        symbol: view.symbol
        stocks: view.stocks
        savedSymbols: view.shownSymbols
        marketStatus: view.marketStatus
        onPublished: symbol => {
            view.published(symbol)
            DeskWorkspaceLink.publish(view, symbol)
        }
    }

    // In a dialog the dialog closes as the stock's page opens.
    function openStock() {
        if (router.value)
            PopupPages.open(view, () => router.value.pushLocation(RouteLocations.stockDetail(facts.symbol)))
    }

    Column {
        id: column
        x: 16
        y: 14
        width: view.width - 32

        // Header: badge, symbol over name, close.
        Item {
            width: parent.width
            height: 36

            DeskSymbolBadge {
                id: badge
                objectName: "quickViewBadge"
                symbol: view.symbol
                size: 36
            }

            Column {
                anchors.left: badge.right
                anchors.leftMargin: 10
                anchors.right: closeButton.visible ? closeButton.left : parent.right
                anchors.rightMargin: closeButton.visible ? 8 : 0
                anchors.verticalCenter: parent.verticalCenter

                AppText {
                    objectName: "quickViewSymbol"
                    width: parent.width
                    text: view.symbol
                    style: DeskText.h2
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppText {
                    objectName: "quickViewName"
                    width: parent.width
                    visible: facts.name.length > 0
                    text: facts.name
                    style: DeskText.caption
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            DeskIconButton {
                id: closeButton
                objectName: "quickViewClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: typeof view.closeAction === "function"
                icon: "x"
                tooltip: "Close"
                boxSize: 28
                iconSize: 15
                pressAction: visible ? () => view.closeAction() : null
            }
        }

        Item { width: 1; height: 14 }

        QuickQuote {
            width: parent.width
            facts: view.quickFacts
        }

        Item { width: 1; height: 14 }

        // Actions: open (taking the free width), watchlist, alert.
        Item {
            width: parent.width
            height: 34

            DeskButton {
                objectName: "quickViewOpen"
                anchors.left: parent.left
                anchors.right: star.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                label: "Open stock"
                icon: "arrow-up-right"
                primary: true
                compact: true
                pressAction: () => view.openStock()
            }
            DeskIconButton {
                id: star
                objectName: "quickViewWatchlist"
                anchors.right: alert.left
                anchors.rightMargin: 4
                icon: "star"
                boxSize: 34
                iconSize: 17
                active: facts.watchlisted
                tooltip: view.watchlistError !== "" ? view.watchlistError
                         : facts.watchlisted ? "Remove from watchlist" : "Add to watchlist"
                pressAction: () => {
                    view.watchlistToggled(view.symbol, facts.name)
                    if (view.ownsWatchlist)
                        view.toggleWatchlist(facts.name)
                }
            }
            DeskIconButton {
                id: alert
                objectName: "quickViewAlert"
                anchors.right: parent.right
                icon: "bell-plus"
                boxSize: 34
                iconSize: 17
                tooltip: "Set a price alert"
                pressAction: () => view.priceAlertRequested(view.symbol, facts.name, facts.ltp, facts.alertSuggestions)
            }
        }

        Item { width: 1; height: 16 }

        DeskSegmented {
            objectName: "quickViewTimeframes"
            values: facts.timeframes
            selected: facts.timeframe
            dense: true
            changeAction: value => facts.timeframe = value
        }

        Item { width: 1; height: 8 }

        QuickChartBox {
            width: parent.width
            symbol: view.symbol
            timeframe: facts.timeframe
        }

        // The host's section.
        Column {
            width: parent.width
            visible: view.extraSection !== null
            topPadding: 16
            spacing: 8

            AppText {
                objectName: "quickViewExtraTitle"
                visible: view.extraSectionTitle.length > 0
                width: parent.width
                text: view.extraSectionTitle
                style: DeskText.overline
            }
            Loader {
                objectName: "quickViewExtra"
                width: parent.width
                active: view.extraSection !== null
                sourceComponent: view.extraSection
            }
        }

        // The day's figures and the year's range, once the stock is known.
        Column {
            width: parent.width
            visible: facts.found
            topPadding: 16
            spacing: 14

            KeyValues {
                objectName: "quickViewFigures"
                width: parent.width
                pairs: facts.keyFigures
            }
            DeskRangeBar {
                objectName: "quickViewRange"
                width: parent.width
                visible: facts.hasRange
                label: "52W range"
                low: facts.rangeLow
                high: facts.rangeHigh
                current: facts.ltp
            }
        }
    }
}
