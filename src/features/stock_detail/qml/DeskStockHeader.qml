import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.DeskMarket

// The band at the top of the desktop stock page: who the stock is, its live
// price and change with the data's freshness, the day's figures and the
// page's actions. Wide (1100 and up): identity and actions, then price and
// figures; narrower, the price joins the first row.
Rectangle {
    id: header
    objectName: "deskStockHeader"

    required property var pageState
    readonly property var stock: pageState.stock
    readonly property bool wide: width >= 1100
    readonly property bool narrow: width < 900
    readonly property string displayName: stock.securityName ? stock.securityName
                                         : stock.companyName ? stock.companyName : stock.symbol
    readonly property bool tradable: (stock.status ? stock.status : "Yes").toLowerCase() === "yes"

    // The watchlist and add-to-portfolio actions stay hidden until the
    // features that own them set these: watchlistAction(name, symbol) toggles
    // the stock, watchlistSaved says whether it is saved, portfolioAction(symbol)
    // starts adding it to a portfolio.
    property var watchlistAction: null
    property bool watchlistSaved: false
    property var portfolioAction: null

    signal priceAlertRequested(string name, string symbol, real price)
    signal chartRequested(string symbol)

    color: DeskPalette.surface
    implicitHeight: content.implicitHeight + 32

    MarketSummaryStreamWatch { id: summaryWatch }
    MarketIndicesWatch { id: indicesWatch }
    // The dashboard's reading of the market's as-of label: the time while
    // live, the day after the close.
    DeskMarketClockSource {
        id: clock
        summary: summaryWatch.value
        indices: indicesWatch.value
    }

    Component {
        id: priceBlock
        Column {
        id: block
        spacing: 6
        readonly property color changeColor: DeskPalette.tones.change(DeskFormat.shownValue(header.stock.change))
        Row {
            spacing: 10
            AppText {
                objectName: "deskHeaderPrice"
                text: DeskFormat.price(header.stock.ltp)
                style: DeskText.numberHero
            }
            AppText {
                objectName: "deskHeaderChange"
                anchors.baseline: parent.children[0].baseline
                text: DeskFormat.signedNumber(header.stock.change)
                style: DeskText.number.size(16).color(block.changeColor)
            }
            DeskChangePill {
                anchors.verticalCenter: parent.verticalCenter
                value: header.stock.changePercent
            }
        }
        Loader {
            sourceComponent: clock.known ? freshness : freshnessSkeleton
        }
        Component {
            id: freshness
            DeskFreshness {
                objectName: "deskHeaderFreshness"
                live: clock.homeLive
                readonly property string tradingDay: live ? "" : DeskFormat.dataDate(header.pageState.businessDate)
                asOf: tradingDay !== "" ? tradingDay : clock.homeText
            }
        }
        Component {
            id: freshnessSkeleton
            DeskSkeleton { width: 104; height: 21; radius: 11 }
        }
        }
    }

    Component {
        id: actions
        Row {
        spacing: 8
        DeskIconButton {
            objectName: "deskHeaderWatchlistIcon"
            visible: header.narrow && typeof header.watchlistAction === "function"
            icon: "star"
            active: header.watchlistSaved
            tooltip: header.watchlistSaved ? "Remove from watchlist" : "Add to watchlist"
            pressAction: () => header.watchlistAction(header.displayName, header.stock.symbol)
        }
        DeskButton {
            objectName: "deskHeaderWatchlist"
            visible: !header.narrow && typeof header.watchlistAction === "function"
            icon: "star"
            label: header.watchlistSaved ? "In watchlist" : "Watchlist"
            pressAction: () => header.watchlistAction(header.displayName, header.stock.symbol)
        }
        DeskIconButton {
            objectName: "deskHeaderAlertIcon"
            visible: !header.wide
            icon: "bell"
            tooltip: "Set alert"
            pressAction: () => header.priceAlertRequested(header.displayName, header.stock.symbol, header.stock.ltp)
        }
        DeskButton {
            objectName: "deskHeaderAlert"
            visible: header.wide
            icon: "bell"
            label: "Set alert"
            pressAction: () => header.priceAlertRequested(header.displayName, header.stock.symbol, header.stock.ltp)
        }
        DeskIconButton {
            objectName: "deskHeaderPortfolioIcon"
            visible: !header.wide && typeof header.portfolioAction === "function"
            icon: "briefcase"
            tooltip: "Add to portfolio"
            pressAction: () => header.portfolioAction(header.stock.symbol)
        }
        DeskButton {
            objectName: "deskHeaderPortfolio"
            visible: header.wide && typeof header.portfolioAction === "function"
            icon: "briefcase"
            label: "Add to portfolio"
            pressAction: () => header.portfolioAction(header.stock.symbol)
        }
        DeskButton {
            objectName: "deskHeaderChart"
            primary: true
            icon: "candlestick-chart"
            label: header.narrow ? "Chart" : "Advanced chart"
            pressAction: () => header.chartRequested(header.stock.symbol)
        }
        }
    }

    Column {
        id: content
        x: 20
        y: 16
        width: parent.width - 40
        spacing: 16

        Item {
            width: parent.width
            height: Math.max(identity.height, trailing.height)

            Row {
                id: identity
                spacing: 12
                DeskSymbolBadge { symbol: header.stock.symbol; size: 42; anchors.verticalCenter: parent.verticalCenter }
                Column {
                    spacing: 4
                    anchors.verticalCenter: parent.verticalCenter
                    Row {
                        spacing: 8
                        AppText {
                            objectName: "deskHeaderSymbol"
                            text: header.stock.symbol.toUpperCase()
                            textFormat: Text.PlainText
                            style: DeskText.display.size(22)
                        }
                        DeskMetaChip {
                            objectName: "deskHeaderSector"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: header.stock.sectorName.length > 0
                            label: DeskFormat.deskSectorName(header.stock.sectorName)
                        }
                        DeskMetaChip {
                            objectName: "deskHeaderNotTradable"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !header.tradable
                            label: "Not tradable"
                            tone: DeskPalette.loss
                        }
                    }
                    AppText {
                        objectName: "deskHeaderName"
                        width: Math.min(implicitWidth, 480)
                        text: header.displayName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: DeskText.bodyMuted
                    }
                }
            }

            Row {
                id: trailing
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 20
                Loader { active: !header.wide; visible: active; sourceComponent: priceBlock }
                Loader { anchors.verticalCenter: parent.verticalCenter; sourceComponent: actions }
            }
        }

        Row {
            width: parent.width
            spacing: 16
            Loader { id: widePrice; active: header.wide; visible: active; sourceComponent: priceBlock }
            Rectangle {
                visible: header.wide
                width: 1
                height: 48
                anchors.verticalCenter: parent.verticalCenter
                color: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"
            }
            Row {
                id: stats
                objectName: "deskHeaderStats"
                anchors.verticalCenter: parent.verticalCenter
                readonly property real free: parent.width - (header.wide ? widePrice.width + 33 : 0)
                readonly property real rangeWidth: header.pageState.hasRange
                                                   ? Math.max(150, Math.min(230, free * 0.22)) : 0
                readonly property real cell: (free - rangeWidth) / 6
                Repeater {
                    model: [
                        { label: "Open", value: DeskFormat.price(header.stock.openPrice) },
                        { label: "High", value: DeskFormat.price(header.stock.highPrice) },
                        { label: "Low", value: DeskFormat.price(header.stock.lowPrice) },
                        { label: "Prev close", value: DeskFormat.price(header.stock.previousClose) },
                        { label: "Vol", value: DeskFormat.whole(header.stock.totalTradeQuantity) },
                        { label: "Turnover", value: DeskFormat.rupees(header.stock.totalTradeValue) }
                    ]
                    DeskStat {
                        required property var modelData
                        width: stats.cell
                        label: modelData.label
                        value: modelData.value
                    }
                }
                DeskRangeBar {
                    objectName: "deskHeaderRange"
                    visible: header.pageState.hasRange
                    width: stats.rangeWidth
                    label: "52W range"
                    low: header.pageState.rangeLow
                    high: header.pageState.rangeHigh
                    current: header.stock.ltp
                }
            }
        }
    }
}
