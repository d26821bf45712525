import QtQuick
import Tessaron.StockDetail

// The desktop body of one tab of the stock page. A tab without a desk body
// of its own shows its phone view in a framed column.
Loader {
    id: tabBody
    objectName: "deskStockTabBody" + tabIndex

    required property int tabIndex
    required property Item page
    required property Item deskPage
    readonly property var pageState: page.pageState
    readonly property string symbol: page.symbol
    readonly property var bodies: [overview, technicals, depth, floorSheet, brokers, history, fundamentals, phone, dividends, news]

    sourceComponent: bodies[tabIndex] ?? null

    Component {
        id: phone
        DeskPhoneTabFrame {
            StockTabBody {
                anchors.fill: parent
                tabIndex: tabBody.tabIndex
                page: tabBody.page
                buyerFilter: tabBody.deskPage.buyerFilter
                sellerFilter: tabBody.deskPage.sellerFilter
                chartTimeframe: tabBody.deskPage.chartTimeframe
                onTimeframeChosen: (timeframe) => tabBody.deskPage.chartTimeframe = timeframe
            }
        }
    }
    Component {
        id: overview
        DeskStockOverview {
            stock: tabBody.pageState.stock
            symbol: tabBody.symbol
            chartTimeframe: tabBody.deskPage.chartTimeframe
            timeframeChosen: (timeframe) => tabBody.deskPage.chartTimeframe = timeframe
            openTab: (index) => tabBody.deskPage.select(index)
        }
    }
    Component {
        id: floorSheet
        DeskStockFloorSheetTab {
            stock: tabBody.pageState.stock
            buyerId: tabBody.deskPage.buyerFilter
            sellerId: tabBody.deskPage.sellerFilter
        }
    }
    Component {
        id: brokers
        DeskStockBrokersTab {
            symbol: tabBody.symbol
            showTrades: (buyer, seller) => tabBody.deskPage.showBrokerTrades(buyer, seller)
        }
    }
    Component {
        id: technicals
        DeskTechnicalsTab {
            symbol: tabBody.symbol
            livePrice: tabBody.pageState.stock.ltp
            openSeasonality: () => tabBody.page.openSeasonality()
        }
    }
    Component {
        id: depth
        DeskStockDepthTab { stock: tabBody.pageState.stock }
    }
    Component {
        id: history
        DeskStockHistoryTab { symbol: tabBody.symbol }
    }
    Component {
        id: fundamentals
        DeskStockFundamentalsTab { symbol: tabBody.symbol }
    }
    Component {
        id: dividends
        DeskStockDividendsTab { symbol: tabBody.symbol }
    }
    Component {
        id: news
        DeskStockNewsTab { symbol: tabBody.symbol }
    }
}
